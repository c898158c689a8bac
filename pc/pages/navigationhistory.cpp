#include "navigationhistory.h"

namespace NavigationHistory {

namespace {

void recordPending(QStringList &history, bool &pendingSearch, const QString &searchLink)
{
    if (pendingSearch && !searchLink.isEmpty())
        history.prepend(searchLink);
    pendingSearch = false;
}

} // namespace

void recordPage(QStringList &history, QStringList &forward, bool &pendingSearch,
                const QString &link, const QString &searchLink)
{
    recordPending(history, pendingSearch, searchLink);
    history.prepend(link);
    forward.clear();
}

void recordLicence(QStringList &history, QStringList &forward, bool &pendingSearch,
                   const QString &link)
{
    history.prepend(link);
    forward.clear();
    pendingSearch = false;
}

QString stepBack(QStringList &history, QStringList &forward, bool &pendingSearch,
                 const QString &searchLink)
{
    if (history.isEmpty())
        return QString();
    if (pendingSearch) {
        pendingSearch = false;
        if (!searchLink.isEmpty())
            forward.prepend(searchLink);
        return history.first();
    }
    forward.prepend(history.takeFirst());
    return history.isEmpty() ? QString() : history.first();
}

QString stepForward(QStringList &history, QStringList &forward, bool &pendingSearch,
                    const QString &searchLink)
{
    if (forward.isEmpty())
        return QString();
    recordPending(history, pendingSearch, searchLink);
    const QString link = forward.takeFirst();
    history.prepend(link);
    return link;
}

} // namespace NavigationHistory
