#pragma once

#include <QString>
#include <QStringList>

// The rules of the history behind the back and forward commands, over the window's own values:
// the visited internal links, most recent first (the page on screen at the front), the links a
// back step left behind, nearest first, and whether the result list shows a search that the
// history does not record yet (pendingSearch). A search is recorded as its link, which says how
// to run it again.
namespace NavigationHistory {

// A page opened with recording: a pending search goes in first as its search link (not for an
// empty link), then the page's link; nothing is pending afterwards, and the way forward is gone,
// as in a browser.
void recordPage(QStringList &history, QStringList &forward, bool &pendingSearch,
                const QString &link, const QString &searchLink);
// A licence page: only its link, never a search entry before it.
void recordLicence(QStringList &history, QStringList &forward, bool &pendingSearch,
                   const QString &link);
// One back step: the link to show again, without recording it, or an empty text for the home
// page. A pending search only uncovers the newest entry, and its link is the way forward;
// otherwise the newest entry goes and becomes the way forward.
QString stepBack(QStringList &history, QStringList &forward, bool &pendingSearch,
                 const QString &searchLink);
// One forward step: the link a back step left, now the newest entry again (a pending search
// goes in before it), or an empty text when there is no way forward.
QString stepForward(QStringList &history, QStringList &forward, bool &pendingSearch,
                    const QString &searchLink);

} // namespace NavigationHistory
