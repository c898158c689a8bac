#pragma once

#include <QLatin1String>
#include <QString>

// The theme decision: the three theme names (the stored values, never translated texts), what
// each asks of the desktop and whether it shows the dark look.
namespace Theme {

inline constexpr QLatin1String systemName("system");
inline constexpr QLatin1String lightName("light");
inline constexpr QLatin1String darkName("dark");

// What the window asks of the desktop's colour scheme for a theme setting.
enum class Request { FollowDesktop, Light, Dark };
Request requestFor(const QString &theme);
// Whether a theme setting shows the dark look, given whether the desktop's scheme is dark. Any
// value other than "light" and "dark" follows the desktop.
bool isDark(const QString &theme, bool desktopDark);

// The dark palette, as "#rrggbb".
struct DarkColors
{
    QLatin1String window{"#2e2e2e"};
    QLatin1String text{"#e6e6e6"};
    QLatin1String base{"#252525"};
    QLatin1String dim{"#9a9a9a"};
    QLatin1String accentBlue{"#4ea3f0"};
};
inline constexpr DarkColors darkColors;

} // namespace Theme
