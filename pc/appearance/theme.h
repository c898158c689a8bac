#pragma once

#include <QLatin1String>
#include <QString>

// The theme decision and the settings that the window keeps, each key declared once with its
// default. The settings values are these keys, never translated texts.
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

namespace SettingsKey {

inline constexpr QLatin1String geometry("geometry");
inline constexpr QLatin1String searchMode("search_mode");
inline constexpr int defaultSearchMode = 0;
inline constexpr QLatin1String theme("theme");
inline constexpr QLatin1String defaultTheme = Theme::systemName;
inline constexpr QLatin1String accent("accent");
// The accent's default is the first accent of the table (Accent::defaultName).

} // namespace SettingsKey
