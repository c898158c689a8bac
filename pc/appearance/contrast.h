#pragma once

#include <QColor>

// How legible a text colour is on a background, as the WCAG contrast ratio (1 to 21), and the
// nearest colours that reach a given ratio. Plain colour arithmetic, usable without a window.
namespace Contrast {

// The least ratio every text of the window keeps against its background: WCAG's level AA for
// text of normal size, which our previews and page texts are.
inline constexpr double minimumRatio = 4.5;

// The relative luminance of an opaque colour (0 black to 1 white).
double luminance(const QColor &color);
double ratio(const QColor &a, const QColor &b);
// The colour the eye sees where text of this colour, with its alpha, is drawn over background.
QColor over(const QColor &text, const QColor &background);
// The colour itself when it reaches the ratio on background; otherwise the same hue made darker
// (on a light background) or lighter (on a dark one), the least step that reaches it.
QColor legibleOn(const QColor &color, const QColor &background, double least = minimumRatio);
// Black or white, whichever stands out more on the fill: one of them always reaches 4.58.
QColor textOn(const QColor &fill);

} // namespace Contrast
