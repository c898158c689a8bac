#include "searchoutcome.h"

#include "definitionrows.h"
#include "resultlist.h"
#include "search/definitionsearch.h"
#include "search/search.h"
#include "search/searchrescue.h"

SearchOutcome SearchOutcome::run(const QString &query, const QString &typed, SearchMode mode,
                                 ResultList *list)
{
    if (mode == SearchMode::InDefinitions)
        return ofDefinitions(query, typed, list);
    return ofHeadwords(query, typed, mode, list);
}

SearchOutcome SearchOutcome::ofDefinitions(const QString &query, const QString &typed,
                                           ResultList *list)
{
    SearchOutcome outcome;
    const DefinitionResults found = searchDefinitions(query);
    list->showDefinitions(found);
    outcome.status = DefinitionRows::status(found);
    // A notice counts as a row, so a missing index, which adds one, leads to no page here.
    if (list->count() == 0)
        outcome.nothingFound = NoResultsPage::forSearch(typed, SearchMode::InDefinitions, {});
    return outcome;
}

SearchOutcome SearchOutcome::ofHeadwords(const QString &query, const QString &typed,
                                         SearchMode mode, ResultList *list)
{
    SearchOutcome outcome;
    int found = 0;
    const QList<SearchResult> results = searchWords(query, &found, mode, Previews::Later);
    const SearchRescue rescue = rescueSearch(query, results, mode, typed.toLower());
    outcome.withoutWords = rescue.withoutWords;
    list->showSearch(results, rescue, typed);
    outcome.status = headwordStatus(found, rescue, typed);
    // No headword holds the text: perhaps a meaning does.
    if (results.isEmpty() && list->count() > 0)
        list->addOffer(DefinitionRows::offerLine(), DefinitionRows::offerText(typed),
                       DefinitionRows::offerLink);
    if (list->count() == 0) {
        NoResultsPage page = NoResultsPage::forSearch(typed, mode, rescue.tried);
        page.addOffer(DefinitionRows::offerText(typed), DefinitionRows::offerLink);
        outcome.nothingFound = std::move(page);
    }
    return outcome;
}

QString SearchOutcome::headwordStatus(int found, const SearchRescue &rescue, const QString &typed)
{
    if (rescue.kind == RescueKind::ShowingResultsFor)
        return tr("No words found for %1; showing results for %2")
            .arg(quotedText(typed), quotedText(rescue.text));
    if (rescue.kind == RescueKind::EachWord)
        return tr("No words found for %1; showing results for each word").arg(quotedText(typed));
    if (rescue.kind == RescueKind::Suggestions)
        return tr("No words found for %1; did you mean %2?")
            .arg(quotedText(typed), rescue.suggestions.join(tr(", ")));
    // One word has a text of its own, so English needs no catalogue; the rest go by the
    // translation's plural forms.
    return found == 1 ? tr("Found 1 word") : tr("Found %n words", nullptr, found);
}
