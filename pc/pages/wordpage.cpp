#include "wordpage.h"

#include "content/contentstore.h"
#include "content/dictionaryname.h"
#include "format/meaningparser.h"
#include "meaning/meaningrenderer.h"
#include "pages/stressmarks.h"
#include "pagetemplate.h"
#include "search/termmatch.h"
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

// The tooltip and text alternative of a dictionary icon: the dictionary's name and, for the
// first four entries of the headword, the Ctrl+n that opens it.
QString iconTitle(int dictionaryId, int position)
{
    QString title = dictionaryName(dictionaryId);
    if (position >= 0 && position < 4)
        title =
            QCoreApplication::translate("WordPage", "%1 (Ctrl+%2)").arg(title).arg(position + 1);
    title = title.toHtmlEscaped();
    return QStringLiteral(" title=\"%1\" alt=\"%1\"").arg(title);
}

// The headword as shown (escaped), followed by the button that says it. The button rides in the
// WORD slot so that the template stays as it is; it is a say link, which the navigation runs and
// never records. The link is percent-encoded, so it is safe inside the attribute.
QString headwordWithSpeaker(const QString &shown, const QString &link)
{
    const QString tip = QCoreApplication::translate("WordPage", "Say the word aloud (%1)")
                            .arg(QLatin1String(sayHeadwordShortcut));
    return shown.toHtmlEscaped() + QStringLiteral("&nbsp;<a href=\"%1\" title=\"%2\"><img "
                                                  "src=\"qrc:/assets/speaker_24.png\" /></a>")
                                       .arg(link, tip.toHtmlEscaped());
}

// The rendered meaning with the words of a search in the definitions marked, so that the reader
// sees why the entry was found. Only the text between tags is searched, and entities count as
// separators.
QString markFoundWords(const QString &html, const QString &findText)
{
    TypedTerms terms = typedTerms(findText);
    if (terms.words.isEmpty())
        return html;
    addLemmaStems(terms, lemmasOf);
    QString text = html;
    bool inTag = false, inEntity = false;
    for (QChar &c : text) {
        const bool hide = inTag || inEntity || c == QLatin1Char('<') || c == QLatin1Char('&');
        inTag = (inTag || c == QLatin1Char('<')) && c != QLatin1Char('>');
        inEntity = (inEntity || c == QLatin1Char('&')) && c != QLatin1Char(';');
        if (hide)
            c = QLatin1Char(' ');
    }
    QString marked;
    qsizetype done = 0;
    for (const TermSpan &span : findTerms(text, terms)) {
        marked += QStringView(html).mid(done, span.start - done);
        marked += QStringView(u"<span class=\"match\">");
        marked += QStringView(html).mid(span.start, span.length);
        marked += QStringView(u"</span>");
        done = span.start + span.length;
    }
    marked += QStringView(html).mid(done);
    return marked;
}

} // namespace

QString formAndLemma(const QString &word, const QString &lemma)
{
    return lemma.isEmpty() ? word : word + QStringLiteral(" \u2192 ") + lemma;
}

WordPage buildWordPage(const QString &keyText)
{
    const WordKey key = decodeWordKey(keyText);
    if (key == 0)
        return WordPage();
    const int wordId = wordIdOf(key);

    QString headword, transcription;
    int lemmaId = 0, dictionaryId = 0, entryWordId = 0;
    QByteArray meaning;
    {
        const Statement owned = prepareEntry(key);
        sqlite3_stmt *entry = owned.get();
        if (!stepRow(entry))
            return WordPage();
        headword = columnText(entry, EntryWord);
        lemmaId = sqlite3_column_int(entry, EntryInflectionOf);
        transcription = columnText(entry, EntryTranscription);
        dictionaryId = sqlite3_column_int(entry, EntryDictionaryId);
        const int meaningId = sqlite3_column_int(entry, EntryMeaningId);
        meaning = decodeMeaningBlob(sqlite3_column_blob(entry, EntryMeaningBlob),
                                    sqlite3_column_bytes(entry, EntryMeaningBlob), meaningId);
        entryWordId = sqlite3_column_int(entry, EntryLinkWordId);
    }
    // A form reached through its lemma's entry names the lemma, whose entry this is.
    const QString lemma = entryWordId != wordId ? wordText(entryWordId) : QString();

    // Every entry of the headword in dictionary order: the n-th is what Ctrl+n opens, which
    // the icons' tooltips tell.
    WordPage result;
    QList<int> allRowIds;
    const Statement all = prepareAllEntries(wordId, lemmaId);
    while (stepRow(all.get())) {
        result.dictionaryLinks.append(
            wordLink(sqlite3_column_int(all.get(), 0), sqlite3_column_int(all.get(), 2)));
        allRowIds.append(sqlite3_column_int(all.get(), 2));
    }

    QString page = readTemplate();
    fillTemplate(page, QStringLiteral("ICON"),
                 QStringLiteral("<img width=\"48\" height=\"48\" "
                                "src=\"qrc:/assets/dict%1_48.png\"%2 />")
                     .arg(dictionaryId)
                     .arg(iconTitle(dictionaryId, allRowIds.indexOf(linkRowIdOf(key)))));
    result.sayLink = sayLink(spokenHeadword(headword, transcription), dictionaryId);
    fillTemplate(page, QStringLiteral("WORD"),
                 headwordWithSpeaker(formAndLemma(headword, lemma), result.sayLink));
    if (!transcription.isEmpty())
        fillTemplate(page, QStringLiteral("TRANSCRIPTION"), transcription.toHtmlEscaped());
    const bool wordNet = dictionaryId == int(DictionaryId::EnglishDictionary);
    fillTemplate(
        page, QStringLiteral("MEANING"),
        markFoundWords(renderMeaning(parseMeaning(QString::fromUtf8(meaning), headword, wordNet)),
                       findTextOf(keyText)));

    QString similar;
    const Statement otherEntries = prepareOtherEntries(wordId, lemmaId, dictionaryId);
    if (sqlite3_stmt *others = otherEntries.get()) {
        while (stepRow(others)) {
            const int rowId = sqlite3_column_int(others, 2);
            const QString link = wordLink(sqlite3_column_int(others, 0), rowId);
            const int otherDictionary = sqlite3_column_int(others, 1);
            similar += QStringLiteral("<a href=\"%1\"><img src=\"qrc:/assets/dict%2_36.png\"%3 "
                                      "/></a>&nbsp;")
                           .arg(link)
                           .arg(otherDictionary)
                           .arg(iconTitle(otherDictionary, allRowIds.indexOf(rowId)));
        }
    }
    fillTemplate(page, QStringLiteral("SIMILAR"), similar);

    // An unreadable template is no page at all.
    if (page.isEmpty())
        return WordPage();
    result.html = page;
    return result;
}
