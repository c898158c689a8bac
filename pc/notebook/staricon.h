#pragma once

#include <QIcon>

class QPainter;
class QRectF;

// The notebook's mark of a saved word: a five-pointed star, filled gold when saved, a grey
// outline when not; the same on light and dark backgrounds.
void paintStar(QPainter *painter, const QRectF &rect, bool filled);

// The tool bar's star: its On state filled, its Off state an outline.
QIcon starIcon();
