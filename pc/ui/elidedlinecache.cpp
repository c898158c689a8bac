#include "elidedlinecache.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLine>
#include <QtMath>

namespace {

// drawText gives tabs, line breaks and mnemonics meanings of their own and aligns a right-to-left
// line by rules of its own: such a line is left to it.
bool plainLine(const QString &text, Qt::LayoutDirection direction)
{
    if (direction != Qt::LeftToRight)
        return false;
    for (const QChar c : text) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('&') ||
            c == QChar::LineSeparator)
            return false;
    }
    return true;
}

} // namespace

bool ElidedLineCache::Key::operator==(const Key &other) const
{
    return width == other.width && height == other.height && text == other.text &&
           font == other.font;
}

size_t qHash(const ElidedLineCache::Key &key, size_t seed)
{
    return qHashMulti(seed, key.text, key.width, key.height, qHash(key.font));
}

ElidedLineCache::ElidedLineCache(int capacity) : lines(capacity) {}

ElidedLineCache::Line *ElidedLineCache::layOut(const Key &key)
{
    const QFontMetrics metrics(key.font);
    auto *line = new Line;
    // A text that fits is its own cut: shaped once, for the width and the drawing alike. One
    // that looks wider than the rectangle (a meaning's preview) is cut first instead.
    const bool cutFirst = key.text.size() * metrics.averageCharWidth() > key.width;
    QString shown = cutFirst ? metrics.elidedText(key.text, Qt::ElideRight, key.width) : key.text;
    for (bool cut = cutFirst;; cut = true) {
        line->layout.setText(shown);
        line->layout.setFont(key.font);
        QTextOption option;
        option.setAlignment(Qt::AlignLeft);
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        line->layout.setTextOption(option);
        line->layout.setCacheEnabled(true);
        line->layout.beginLayout();
        QTextLine textLine = line->layout.createLine();
        // As drawText does for a text that is not wrapped: a width no line reaches.
        textLine.setLineWidth(0x01000000);
        textLine.setPosition(QPointF(0, 0));
        line->layout.endLayout();
        if (cut || textLine.naturalTextWidth() <= key.width) {
            const qreal height = textLine.height();
            // drawText rounds the centred line's top down the rectangle.
            line->top = qCeil((key.height - height) / 2);
            line->clipped =
                !QRectF(0, 0, key.width, key.height)
                     .contains(QRectF(0, line->top, textLine.naturalTextWidth(), height));
            return line;
        }
        shown = metrics.elidedText(key.text, Qt::ElideRight, key.width);
    }
}

void ElidedLineCache::clear()
{
    lines.clear();
}

void ElidedLineCache::draw(QPainter *painter, const QRect &rect, const QString &text)
{
    if (!plainLine(text, painter->layoutDirection())) {
        painter->drawText(
            rect, Qt::AlignLeft | Qt::AlignVCenter,
            QFontMetrics(painter->font()).elidedText(text, Qt::ElideRight, rect.width()));
        return;
    }
    const Key key{text, painter->font(), rect.width(), rect.height()};
    Line *line = lines.object(key);
    if (!line) {
        line = layOut(key);
        lines.insert(key, line);
    }
    if (line->clipped) {
        painter->save();
        painter->setClipRect(rect, Qt::IntersectClip);
    }
    line->layout.lineAt(0).draw(painter, QPointF(rect.x(), rect.y() + line->top));
    if (line->clipped)
        painter->restore();
}
