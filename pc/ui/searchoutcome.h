#pragma once

#include "content/contentstore.h"
#include "pages/noresultspage.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

class ResultList;
struct SearchRescue;

// One search of the box's text as the window shows it: the rows it puts in the result list, the
// status bar's text, and the page that says nothing was found when no row is listed. The
// headword search (with its rescue and the offer of the definitions) and the search in the
// definitions each fill it their own way.
class SearchOutcome
{
    Q_DECLARE_TR_FUNCTIONS(SearchOutcome)

public:
    // Searches query (the typed text without its surrounding marks, lower-cased) in the mode and
    // puts its rows in the list; typed is the text as the user wrote it.
    static SearchOutcome run(const QString &query, const QString &typed, SearchMode mode,
                             ResultList *list);

    QString status;
    // Set when the list holds no row: the page shown in its place.
    std::optional<NoResultsPage> nothingFound;
    // The rescue answered before the headwords were read: asked again once they are.
    bool withoutWords = false;

private:
    static SearchOutcome ofHeadwords(const QString &query, const QString &typed, SearchMode mode,
                                     ResultList *list);
    static SearchOutcome ofDefinitions(const QString &query, const QString &typed,
                                       ResultList *list);
    static QString headwordStatus(int found, const SearchRescue &rescue, const QString &typed);
};
