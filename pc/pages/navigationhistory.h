#pragma once

#include <QString>
#include <QStringList>

// The rules of the history behind the back command, over the window's own values: the visited
// internal links, most recent first, and whether the result list shows a search that the
// history does not record yet (pendingSearch).
namespace NavigationHistory {

// A page opened with recording: a pending search goes in first as a search entry with the text
// as typed (not for an empty text), then the link; nothing is pending afterwards.
void recordPage(QStringList &history, bool &pendingSearch, const QString &link,
                const QString &searchText);
// A licence page: only its link, never a search entry before it.
void recordLicence(QStringList &history, bool &pendingSearch, const QString &link);
// One back step: the link to show again, without recording it, or an empty text for the home
// page. A pending search only uncovers the newest entry; otherwise the newest entry goes.
QString stepBack(QStringList &history, bool &pendingSearch);

} // namespace NavigationHistory
