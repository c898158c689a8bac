/*
 * Turns a stored theme name into a request; isDark builds on it and consults desktopDark only when
 * the request is FollowDesktop.
 */
#include "theme.h"

namespace Theme {

Request requestFor(const QString &theme)
{
    if (theme == lightName)
        return Request::Light;
    if (theme == darkName)
        return Request::Dark;
    return Request::FollowDesktop;
}

bool isDark(const QString &theme, bool desktopDark)
{
    switch (requestFor(theme)) {
    case Request::Light:
        return false;
    case Request::Dark:
        return true;
    case Request::FollowDesktop:
        break;
    }
    return desktopDark;
}

} // namespace Theme
