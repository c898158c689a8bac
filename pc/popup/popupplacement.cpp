#include "popupplacement.h"

#include <QString>

#include <algorithm>

namespace {

// The start of a span of length beside the pointer along one axis of the area [low, high).
int placeBeside(int pointer, int length, int low, int high)
{
    int start = pointer + popupPointerGap;
    if (start + length > high)
        start = pointer - popupPointerGap - length;
    // Moved in, the far edge first, so that an area too small keeps the near one.
    start = std::min(start, high - length);
    return std::max(start, low);
}

} // namespace

QRect popupGeometry(const QPoint &pointer, const QSize &size, const QRect &available)
{
    if (available.isEmpty())
        return QRect(pointer + QPoint(popupPointerGap, popupPointerGap), size);
    const int x = placeBeside(pointer.x(), size.width(), available.left(),
                              available.left() + available.width());
    const int y = placeBeside(pointer.y(), size.height(), available.top(),
                              available.top() + available.height());
    return QRect(QPoint(x, y), size);
}

bool isWatchedPhrase(const QString &text)
{
    // Measured before the trimming too: a huge selection is never copied to be trimmed.
    if (text.size() > 4 * maxWatchedLength)
        return false;
    const QString phrase = text.simplified();
    if (phrase.isEmpty() || phrase.size() > maxWatchedLength)
        return false;
    return phrase.count(QLatin1Char(' ')) < maxWatchedWords;
}
