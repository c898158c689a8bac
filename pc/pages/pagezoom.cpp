/*
 * Steps a zoom percentage within its limits and rewrites the font sizes of a stylesheet to match,
 * copying the rest of it unchanged.
 */
#include "pagezoom.h"

#include <QRegularExpression>

namespace PageZoom {

int stepped(int percent, int direction)
{
    const int next = percent + (direction > 0 ? step : direction < 0 ? -step : 0);
    return qBound(minimum, next, maximum);
}

QString scaledStyleSheet(const QString &css, int percent)
{
    if (percent == normal)
        return css;
    static const QRegularExpression size(
        QStringLiteral("(font-size\\s*:\\s*)(\\d+(?:\\.\\d+)?)(pt|px)"));
    QString result;
    result.reserve(css.size() + 32);
    qsizetype last = 0;
    QRegularExpressionMatchIterator it = size.globalMatch(css);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const double scaled = match.captured(2).toDouble() * percent / 100.0;
        // Copies up to the number only; its unit follows with the next copy, since last stops
        // right after the digits.
        result += QStringView(css).mid(last, match.capturedStart(2) - last);
        // At most four significant digits: 12.5pt at 110 percent becomes 13.75pt.
        result += QString::number(scaled, 'g', 4);
        last = match.capturedEnd(2);
    }
    result += QStringView(css).mid(last);
    return result;
}

} // namespace PageZoom
