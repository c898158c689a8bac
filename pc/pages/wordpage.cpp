#include "wordpage.h"

#include "content/contentstore.h"
#include "meaning/meaningparser.h"
#include "meaning/meaningrenderer.h"
#include "pagetemplate.h"
#include "speech/stressmarks.h"
#include "wordlink.h"

#include <QCoreApplication>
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

// The headword followed by its speaker button. The button rides in the WORD slot so that the
// template stays as it is; it is a say link, which the navigation runs and never records.
QString headwordWithSpeaker(const QString &headword, const QString &transcription, int dictionaryId)
{
    const QString tip = QCoreApplication::translate("WordPage", "Say the word aloud (%1)")
                            .arg(QLatin1String(sayHeadwordShortcut));
    return headword + QStringLiteral("&nbsp;<a href=\"%1\" title=\"%2\"><img "
                                     "src=\"qrc:/assets/speaker_24.png\" /></a>")
                          .arg(sayLink(spokenHeadword(headword, transcription), dictionaryId),
                               tip.toHtmlEscaped());
}

} // namespace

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
    sqlite3_finalize(entry);

    QString page = readTemplate();
    fillTemplate(
        page, QStringLiteral("ICON"),
        QStringLiteral("<img width=\"48\" height=\"48\" src=\"qrc:/assets/dict%1_48.png\" />")
            .arg(dictionaryId));
    fillTemplate(page, QStringLiteral("WORD"),
                 headwordWithSpeaker(headword, transcription, dictionaryId));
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
