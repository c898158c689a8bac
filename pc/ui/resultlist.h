#pragma once

#include "search/definitionsearch.h"
#include "search/resultrows.h"

#include <QListWidget>

// The search result list: one item per row of resultRows, dressed with the dictionary's icon,
// the texts the painter reads (SearchResultDelegate's roles) and the texts a screen reader says.
// A notice row can be neither selected nor activated; a suggestion row carries a search link.
class ResultList : public QListWidget
{
    Q_OBJECT

public:
    explicit ResultList(QWidget *parent = nullptr);

    // Replaces the rows with those of a search for typed (as the user wrote it).
    void showSearch(const QList<SearchResult> &hits, const SearchRescue &rescue,
                    const QString &typed);
    // Replaces the rows with the hits of a search in the definitions, their snippets' words
    // marked; for a database without the index, one notice that says so.
    void showDefinitions(const DefinitionResults &results);
    // Appends a row that runs a command link when activated.
    void addOffer(const QString &line, const QString &preview, const QString &link);
    // The first row that opens something, skipping notices; 0 when every row is a notice.
    int firstActiveRow() const;

private:
    void layOutNow();
};
