#include "noresultspage.h"

#include "pagetemplate.h"
#include "search/searchrescue.h"
#include "search/textwords.h"
#include "wordlink.h"

#include <QFile>

namespace {

// How many rows a search of all dictionaries would show for the typed text: its hits, else its
// rescue's.
int rowsInAllDictionaries(const QString &typed)
{
    const QString query = withoutSurroundingMarks(typed).toLower();
    int count = 0;
    const QList<SearchResult> hits = searchWords(query, &count, SearchMode::All);
    if (!hits.isEmpty())
        return int(hits.size());
    const SearchRescue rescue = rescueSearch(query, hits, SearchMode::All, typed.toLower());
    return int(rescue.results.size() + (rescue.results.isEmpty() ? rescue.suggestions.size() : 0));
}

} // namespace

NoResultsPage::NoResultsPage(const QString &typedText) : typed(typedText) {}

NoResultsPage NoResultsPage::forSearch(const QString &typedText, SearchMode mode,
                                       const RescueTries &tries)
{
    NoResultsPage page(typedText);
    if (mode != SearchMode::All) {
        const int rows = rowsInAllDictionaries(typedText);
        // One word has a text of its own, so English needs no catalogue for it. The search in
        // definitions hides the headwords themselves.
        if (mode == SearchMode::InDefinitions && rows > 0)
            page.addOffer(tr("Search the headwords of all dictionaries"), searchAllLink(typedText));
        else if (rows == 1)
            page.addOffer(tr("1 word in other dictionaries"), searchAllLink(typedText));
        else if (rows > 1)
            page.addOffer(tr("%n words in other dictionaries", nullptr, rows),
                          searchAllLink(typedText));
    }
    if (tries.layouts)
        page.addTried(tr("the same keys on the other keyboard layouts"));
    if (tries.transliteration)
        page.addTried(tr("Bulgarian written in Latin letters"));
    if (tries.spelling)
        page.addTried(tr("words spelt a letter or two differently"));
    if (tries.eachWord)
        page.addTried(tr("each word on its own"));
    return page;
}

QString quotedText(const QString &typed)
{
    constexpr qsizetype longest = 60;
    const QString text = typed.trimmed();
    return text.size() <= longest ? text : text.left(longest) + QChar(0x2026);
}

void NoResultsPage::addOffer(const QString &offerText, const QString &link)
{
    offerList.append({offerText, link});
}

void NoResultsPage::addTried(const QString &what)
{
    tried.append(what);
}

QString NoResultsPage::html() const
{
    QFile file(QStringLiteral(":/assets/noresults.html"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QString page = QString::fromUtf8(file.readAll());
    fillTemplate(page, QStringLiteral("HEADING"),
                 tr("No words found for “%1”").arg(quotedText(typed)).toHtmlEscaped());
    QStringList lines;
    for (const Offer &offer : offerList)
        lines.append(QStringLiteral("<a href=\"%1\">%2</a>")
                         .arg(offer.link.toHtmlEscaped(), offer.text.toHtmlEscaped()));
    if (lines.isEmpty())
        lines.append(tr("Check the spelling, or type fewer letters.").toHtmlEscaped());
    fillTemplate(page, QStringLiteral("OFFERS"), lines.join(QLatin1String("<br />")));
    fillTemplate(page, QStringLiteral("TRIED"),
                 tried.isEmpty() ? QString()
                                 : tr("Also tried: %1.").arg(tried.join(tr(", "))).toHtmlEscaped());
    return page;
}
