#include "wordpage.h"

#include "content/contentstore.h"
#include "meaning/meaningparser.h"
#include "meaning/meaningrenderer.h"
#include "pagetemplate.h"
#include "wordlink.h"

#include <QFile>
#include <sqlite3.h>

namespace {

QString readTemplate()
{
    QFile file(QStringLiteral(":/assets/word.html"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace

QString formAndLemma(const QString &word, const QString &lemma)
{
    return lemma.isEmpty() ? word : word + QStringLiteral(" \u2192 ") + lemma;
}

QString buildWordPage(const QString &keyText, QStringList *dictionaryLinks)
{
    const WordKey key = decodeWordKey(keyText);
    if (key == 0)
        return QString();
    const int wordId = wordIdOf(key);

    sqlite3_stmt *entry = prepareEntry(key);
    if (!entry)
        return QString();
    if (sqlite3_step(entry) != SQLITE_ROW) {
        sqlite3_finalize(entry);
        return QString();
    }
    const QString headword = columnText(entry, 0);
    const int lemmaId = sqlite3_column_int(entry, 1);
    const QString transcription = columnText(entry, 2);
    const int dictionaryId = sqlite3_column_int(entry, 3);
    const int meaningId = sqlite3_column_int(entry, 4);
    const QByteArray meaning =
        decodeMeaningBlob(sqlite3_column_blob(entry, 5), sqlite3_column_bytes(entry, 5), meaningId);
    const int entryWordId = sqlite3_column_int(entry, 6);
    sqlite3_finalize(entry);
    // A form reached through its lemma's entry names the lemma, whose entry this is.
    const QString lemma = entryWordId != wordId ? wordText(entryWordId) : QString();

    QString page = readTemplate();
    fillTemplate(
        page, QStringLiteral("ICON"),
        QStringLiteral("<img width=\"48\" height=\"48\" src=\"qrc:/assets/dict%1_48.png\" />")
            .arg(dictionaryId));
    fillTemplate(page, QStringLiteral("WORD"), formAndLemma(headword, lemma));
    if (!transcription.isEmpty())
        fillTemplate(page, QStringLiteral("TRANSCRIPTION"), transcription);
    const bool wordNet = dictionaryId == int(DictionaryId::EnglishDictionary);
    fillTemplate(page, QStringLiteral("MEANING"),
                 renderMeaning(parseMeaning(QString::fromUtf8(meaning), headword, wordNet)));

    QString similar;
    if (sqlite3_stmt *others = prepareOtherEntries(wordId, lemmaId, dictionaryId)) {
        while (sqlite3_step(others) == SQLITE_ROW) {
            similar += QStringLiteral("<a href=\"vellox://word?id=%1%2\"><img "
                                      "src=\"qrc:/assets/dict%3_36.png\" /></a>&nbsp;")
                           .arg(quint32(sqlite3_column_int(others, 0)), 0, 16)
                           .arg(quint32(sqlite3_column_int(others, 2)), 8, 16, QLatin1Char('0'))
                           .arg(sqlite3_column_int(others, 1));
        }
        sqlite3_finalize(others);
    }
    fillTemplate(page, QStringLiteral("SIMILAR"), similar);

    if (dictionaryLinks) {
        if (sqlite3_stmt *all = prepareAllEntries(wordId, lemmaId)) {
            while (sqlite3_step(all) == SQLITE_ROW)
                dictionaryLinks->append(
                    wordLink(sqlite3_column_int(all, 0), sqlite3_column_int(all, 2)));
            sqlite3_finalize(all);
        }
    }
    return page;
}
