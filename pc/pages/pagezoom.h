#pragma once

#include <QString>

// Page zoom: every font size of a stylesheet scaled, so that each line of a page grows alike
// (the toolkit's own zoom changes only the text whose size the stylesheet leaves open).
namespace PageZoom {

// At 70 % the page's smallest text (12 pt) still draws at about 8.5 pt, the least a reader
// reads without strain; below it the step only made the page unreadable.
constexpr int minimum = 70;
constexpr int maximum = 300;
constexpr int normal = 100;
constexpr int step = 10;

// The percentage one step in or out (direction > 0 or < 0) from percent, kept within range.
int stepped(int percent, int direction);
// The stylesheet with every "font-size:<n>pt" or "<n>px" multiplied by percent / 100; other
// units (percentages, em) scale with their parent already and stay as they are.
QString scaledStyleSheet(const QString &css, int percent);

} // namespace PageZoom
