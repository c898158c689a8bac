#include "wordpage.h"

#include "content/contentstore.h"
#include "content/dictionaryname.h"
#include "format/meaningparser.h"
#include "meaning/meaningrenderer.h"
#include "pages/stressmarks.h"
#include "pages/transcriptiontext.h"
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

namespace {

// One entry as the page shows it: what the database holds for it, its meaning rendered.
struct EntryText
{
    QString headword;
    QString transcription;
    QString lemma; // the lemma a form reached, whose entry this is; empty otherwise
    int lemmaId = 0;
    int dictionaryId = 0;
    QString meaning;
    bool shortened = false; // the meaning was cut at maxShownMeaningBytes
};

bool readEntry(WordKey key, const QString &findText, EntryText &entry)
{
    QByteArray meaning;
    int entryWordId = 0;
    int meaningSize = 0;
    {
        const Statement owned = prepareEntry(key);
        sqlite3_stmt *row = owned.get();
        if (!stepRow(row))
            return false;
        entry.headword = columnText(row, EntryWord);
        entry.lemmaId = sqlite3_column_int(row, EntryInflectionOf);
        entry.transcription = columnText(row, EntryTranscription);
        entry.dictionaryId = sqlite3_column_int(row, EntryDictionaryId);
        const int meaningId = sqlite3_column_int(row, EntryMeaningId);
        meaningSize = sqlite3_column_bytes(row, EntryMeaningBlob);
        entry.shortened = meaningSize > maxShownMeaningBytes;
        meaning = decodeMeaningBlob(sqlite3_column_blob(row, EntryMeaningBlob),
                                    qMin(meaningSize, maxShownMeaningBytes), meaningId);
        entryWordId = sqlite3_column_int(row, EntryLinkWordId);
    }
    // A form reached through its lemma's entry names the lemma, whose entry this is.
    entry.lemma = entryWordId != wordIdOf(key) ? wordText(entryWordId) : QString();
    const bool wordNet = entry.dictionaryId == int(DictionaryId::EnglishDictionary);
    QString text = QString::fromUtf8(meaning);
    if (entry.shortened) {
        // At the last line break, so that no sense is cut in two; a cut character is dropped.
        const qsizetype lineEnd = text.lastIndexOf(QLatin1Char('\n'));
        text.truncate(lineEnd > text.size() / 2 ? lineEnd : text.size() - 1);
    }
    entry.meaning =
        markFoundWords(renderMeaning(parseMeaning(text, entry.headword, wordNet)), findText);
    if (entry.shortened)
        entry.meaning += QStringLiteral("<p class=\"shortened\"><i>%1</i></p>")
                             .arg(QCoreApplication::translate(
                                      "WordPage", "This entry is too long to show whole (%1 KB): "
                                                  "its first %2 KB are shown.")
                                      .arg(meaningSize / 1024)
                                      .arg(maxShownMeaningBytes / 1024)
                                      .toHtmlEscaped());
    // A Bulgarian "transcription" is the headword with its stress marked (къ́ща): no sounds, so it
    // is shown as the headword, never between the slashes of a transcription.
    if (spokenHeadword(entry.headword, entry.transcription) == entry.transcription &&
        entry.transcription != entry.headword) {
        entry.headword = entry.transcription;
        entry.transcription.clear();
    }
    return true;
}

// The n-th entry's (from 1) heading on a page of every entry, in the anchor that Ctrl+n scrolls
// to: the anchor holds the heading, since the page view keeps no empty anchor.
QString anchored(int n, const QString &html)
{
    return QStringLiteral("<a name=\"%1\">%2</a>").arg(entrySectionName(n), html);
}

// The headword's other entries, each under its dictionary's icon and name, in dictionary order:
// the sections below the entry on show when the page holds every dictionary.
QString otherEntrySections(const QStringList &links, int shownPosition, const EntryText &shown)
{
    QString sections;
    for (qsizetype i = 0; i < links.size(); ++i) {
        if (i == shownPosition)
            continue;
        EntryText entry;
        if (!readEntry(decodeWordKey(links.at(i).mid(wordLinkPrefix.size())), QString(), entry))
            continue;
        sections += QStringLiteral("<hr /><p class=\"dictionary_name\">") +
                    // The span keeps the heading's own colour inside the anchor, which pages colour
                    // as links.
                    anchored(int(i) + 1,
                             QStringLiteral("<span class=\"dictionary_name\"><img "
                                            "src=\"qrc:/assets/dict%1_36.png\" />&nbsp;%2</span>")
                                 .arg(entry.dictionaryId)
                                 .arg(dictionaryName(entry.dictionaryId).toHtmlEscaped())) +
                    QStringLiteral("</p>");
        // The headword again only where it differs: a form reached in one dictionary only.
        const QString word = formAndLemma(entry.headword, entry.lemma);
        if (word != formAndLemma(shown.headword, shown.lemma))
            sections += QStringLiteral("<p class=\"word\">%1</p>").arg(word.toHtmlEscaped());
        if (!entry.transcription.isEmpty() && entry.transcription != shown.transcription)
            sections += QStringLiteral("<p class=\"transcription\">%1</p>")
                            .arg(transcriptionHtml(entry.transcription));
        sections +=
            QStringLiteral("<p class=\"meaning\">") + entry.meaning + QStringLiteral("</p>");
    }
    return sections;
}

} // namespace

QString entrySectionName(int n)
{
    return QStringLiteral("entry%1").arg(n);
}

WordPage buildWordPage(const QString &keyText, PageLayout layout)
{
    const WordKey key = decodeWordKey(keyText);
    if (key == 0)
        return WordPage();
    const int wordId = wordIdOf(key);
    EntryText shown;
    if (!readEntry(key, findTextOf(keyText), shown))
        return WordPage();
    const int dictionaryId = shown.dictionaryId;
    const int lemmaId = shown.lemmaId;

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
    const int position = int(allRowIds.indexOf(linkRowIdOf(key)));
    const QString icon = QStringLiteral("<img width=\"48\" height=\"48\" "
                                        "src=\"qrc:/assets/dict%1_48.png\"%2 />")
                             .arg(dictionaryId)
                             .arg(iconTitle(dictionaryId, position));
    fillTemplate(page, QStringLiteral("ICON"),
                 layout == PageLayout::EveryDictionary && position >= 0
                     ? anchored(position + 1, icon)
                     : icon);
    result.sayLink = sayLink(spokenHeadword(shown.headword, shown.transcription), dictionaryId);
    fillTemplate(page, QStringLiteral("WORD"),
                 headwordWithSpeaker(formAndLemma(shown.headword, shown.lemma), result.sayLink));
    if (!shown.transcription.isEmpty())
        fillTemplate(page, QStringLiteral("TRANSCRIPTION"), transcriptionHtml(shown.transcription));
    fillTemplate(page, QStringLiteral("MEANING"), shown.meaning);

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
    if (layout == PageLayout::EveryDictionary) {
        const qsizetype end = page.lastIndexOf(QLatin1String("</body>"));
        if (end >= 0)
            page.insert(end, otherEntrySections(result.dictionaryLinks, position, shown));
    }
    result.html = page;
    result.shortened = shown.shortened;
    return result;
}

QString entryLinkTarget(const QString &link)
{
    const DictionaryText named = decodeEntryLink(link);
    if (named.text.isEmpty())
        return QString();
    const Statement entry = prepareEntryNamed(named.text, named.dictionaryId);
    if (!stepRow(entry.get()))
        return QString();
    return wordLink(sqlite3_column_int(entry.get(), 0), sqlite3_column_int(entry.get(), 1));
}
