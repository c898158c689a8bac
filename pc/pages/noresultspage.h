#pragma once

#include "content/contentstore.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

struct RescueTries;

// The typed text as a message quotes it: trimmed, and a pasted page cut to its first words with
// an ellipsis, since a message cannot show it and laying out one endless word takes the window
// a tenth of a second.
QString quotedText(const QString &typed);

// The page shown in place of an empty result list: it says in words that nothing was found for
// the typed text, offers what may help, each offer a link, and names the searches tried in vain.
// Other searches add their own offers through addOffer before the page is built.
class NoResultsPage
{
    Q_DECLARE_TR_FUNCTIONS(NoResultsPage)

public:
    struct Offer
    {
        QString text; // plain text, escaped on the page
        QString link;
    };

    explicit NoResultsPage(const QString &typed);

    // The page for a search in a mode that found nothing, with the offers every such search
    // gets: the headword search of all dictionaries when the mode hides hits of it, then the
    // rescue's tries.
    static NoResultsPage forSearch(const QString &typed, SearchMode mode, const RescueTries &tried);

    // Offers show in the order they were added.
    void addOffer(const QString &text, const QString &link);
    void addTried(const QString &what);
    const QList<Offer> &offers() const { return offerList; }

    // The page's HTML, from the embedded template; every text escaped.
    QString html() const;

private:
    QString typed;
    QList<Offer> offerList;
    QStringList tried;
};
