#pragma once

#include <QCache>
#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QString>
#include <QTextLayout>

class QPainter;

// Lines of text cut to a width with an ellipsis, shaped and laid out once. Drawing one paints
// exactly what QPainter::drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, elided) paints, where
// elided is QFontMetrics::elidedText(text, Qt::ElideRight, rect.width()), without shaping the
// text again: a list repainted, or a row that comes back on the next keystroke, costs only its
// glyphs' blending. The most recently drawn lines are kept.
class ElidedLineCache
{
public:
    explicit ElidedLineCache(int capacity = 128);

    // Draws text with the painter's font and pen.
    void draw(QPainter *painter, const QRect &rect, const QString &text);
    // Forgets every line: their glyphs belong to the fonts they were shaped with.
    void clear();

private:
    struct Key
    {
        QString text;
        QFont font;
        int width = 0;
        int height = 0;
        bool operator==(const Key &other) const;
    };
    friend size_t qHash(const Key &key, size_t seed);

    // A line laid out as drawText lays it out: its top within the rectangle, and whether its
    // box leaves the rectangle, in which case drawText clips the drawing to the rectangle.
    struct Line
    {
        QTextLayout layout;
        // A line cut from the layout of its text or of a start of it: its glyphs, drawn in place
        // of the layout.
        QList<QGlyphRun> runs;
        qreal top = 0;
        bool clipped = false;
    };

    Line *layOut(const Key &key);

    // The font, width and kept length of the last line cut from its layout.
    struct LastCut
    {
        QFont font;
        int width = 0;
        int kept = 0;
    };
    LastCut lastCut;

    QCache<Key, Line> lines;
};
