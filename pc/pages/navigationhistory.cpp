/*
 * Edits the caller's link list and pending flag in place and keeps no state of its own; index 0 is
 * the newest entry.
 */
#include "navigationhistory.h"

#include "wordlink.h"

namespace NavigationHistory {

void recordPage(QStringList &history, bool &pendingSearch, const QString &link,
                const QString &searchText)
{
    // Prepended before the link, so it lies directly beneath it: stepBack drops the link and
    // returns this search.
    if (pendingSearch && !searchText.isEmpty())
        history.prepend(searchLinkPrefix + searchText);
    history.prepend(link);
    pendingSearch = false;
}

void recordLicence(QStringList &history, bool &pendingSearch, const QString &link)
{
    history.prepend(link);
    pendingSearch = false;
}

QString stepBack(QStringList &history, bool &pendingSearch)
{
    if (history.isEmpty())
        return QString();
    if (pendingSearch) {
        pendingSearch = false;
        return history.first();
    }
    history.removeFirst();
    return history.isEmpty() ? QString() : history.first();
}

} // namespace NavigationHistory
