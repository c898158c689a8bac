#include "elidedlinecache.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QRawFont>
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

// Lays text out in one line as drawText does for a text that is not wrapped.
QTextLine layOutLine(QTextLayout &layout, const QString &text, const QFont &font)
{
    layout.setText(text);
    layout.setFont(font);
    QTextOption option;
    option.setAlignment(Qt::AlignLeft);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // A width no line reaches.
    line.setLineWidth(0x01000000);
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    return line;
}

// Whether elidedText cuts the text by its glyphs' widths alone: left to right, in scripts whose
// letters do not join, without direction controls or the separator of length variants.
bool cutByWidths(const QString &text)
{
    for (const QChar c : text) {
        switch (c.script()) {
        case QChar::Script_Common:
        case QChar::Script_Inherited:
        case QChar::Script_Latin:
        case QChar::Script_Greek:
        case QChar::Script_Cyrillic:
            break;
        default:
            return false;
        }
        switch (c.direction()) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirLRE:
        case QChar::DirRLE:
        case QChar::DirLRO:
        case QChar::DirRLO:
        case QChar::DirPDF:
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
        case QChar::DirPDI:
            return false;
        default:
            break;
        }
        if (c.unicode() == 0x9c)
            return false;
    }
    return true;
}

// The glyphs of the characters of a line near a cut, each character's asked once.
class GlyphsNearCut
{
public:
    explicit GlyphsNearCut(const QTextLine &line) : line(line) {}

    // Whether the characters on both sides of position share their glyphs (a ligature): the
    // widths elidedText adds up count such glyphs whole with the first character.
    bool insideCluster(int position)
    {
        const QList<QGlyphRun> &before = of(position - 1);
        const QList<QGlyphRun> &after = of(position);
        if (before.isEmpty() || after.isEmpty())
            return true;
        const QGlyphRun &last = before.last();
        const QGlyphRun &first = after.first();
        return last.glyphIndexes().isEmpty() || first.glyphIndexes().isEmpty() ||
               (last.glyphIndexes().last() == first.glyphIndexes().first() &&
                last.positions().last() == first.positions().first());
    }

private:
    const QList<QGlyphRun> &of(int character)
    {
        auto it = glyphs.find(character);
        if (it == glyphs.end())
            it = glyphs.insert(character, line.glyphRuns(character, 1));
        return it.value();
    }

    const QTextLine &line;
    QHash<int, QList<QGlyphRun>> glyphs;
};

// What cutRuns found: the glyphs and the characters the cut keeps.
struct Cut
{
    QList<QGlyphRun> runs;
    qreal width = 0;
    qreal height = 0;
    int kept = 0;
};

// The glyphs that draw elidedText(text, Qt::ElideRight, width) for a text wider than width and
// cut by its widths (cutByWidths), taken from the layout of the text or of a start of it that
// holds the cut with room to spare (guard characters past it): elidedText keeps the graphemes
// that fit beside an ellipsis, whose widths are those of the layout. What it keeps but its last
// grapheme is drawn from the layout, that grapheme and the ellipsis are shaped together, as the
// ellipsis is kerned against it. No runs when the cut cannot be taken so, or when its glyphs
// come from more than one font (the line's height would then be another's).
Cut cutRuns(const QTextLayout &layout, const QTextLine &line, const QFont &font, int width,
            int guard)
{
    constexpr char16_t ellipsis = 0x2026;
    const QString text = layout.text();
    // elidedText takes the ellipsis of the font itself, not of a fallback.
    const QRawFont raw = QRawFont::fromFont(font);
    if (!raw.isValid() || !raw.supportsCharacter(QChar(ellipsis)))
        return {};
    const QList<QPointF> advances =
        raw.advancesForGlyphIndexes(raw.glyphIndexesForString(QString(QChar(ellipsis))));
    if (advances.size() != 1)
        return {};
    const qreal available = width - advances.first().x();
    if (available <= 0)
        return {};
    // The cut is the last grapheme boundary before the one that reaches the available width.
    int cut = layout.previousCursorPosition(line.xToCursor(available));
    while (cut > 0 && line.cursorToX(cut) >= available)
        cut = layout.previousCursorPosition(cut);
    for (int next = layout.nextCursorPosition(cut);
         next < text.size() && line.cursorToX(next) < available;
         next = layout.nextCursorPosition(cut))
        cut = next;
    const int last = layout.previousCursorPosition(cut);
    const int reached = layout.nextCursorPosition(cut);
    GlyphsNearCut near(line);
    if (cut <= 0 || last >= cut || reached + guard >= text.size() || near.insideCluster(cut) ||
        near.insideCluster(reached) || (last > 0 && near.insideCluster(last)))
        return {};

    QTextLayout end;
    const QTextLine endLine = layOutLine(end, text.mid(last, cut - last) + QChar(ellipsis), font);
    QList<QGlyphRun> runs = last > 0 ? line.glyphRuns(0, last) : QList<QGlyphRun>();
    const qreal x = line.cursorToX(last);
    for (QGlyphRun run : endLine.glyphRuns()) {
        QList<QPointF> positions = run.positions();
        for (QPointF &position : positions)
            position.rx() += x;
        run.setPositions(positions);
        runs.append(run);
    }
    for (const QGlyphRun &run : std::as_const(runs)) {
        if (run.rawFont() != runs.first().rawFont())
            return {};
    }
    return {runs, x + endLine.naturalTextWidth(), endLine.height(), cut};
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
    const auto finish = [&](qreal width, qreal height) {
        // drawText rounds the centred line's top down the rectangle.
        line->top = qCeil((key.height - height) / 2);
        line->clipped =
            !QRectF(0, 0, key.width, key.height).contains(QRectF(0, line->top, width, height));
        return line;
    };
    qreal cutWidth = 0;
    qreal cutHeight = 0;
    const auto cutLine = [&](const QTextLine &textLine, int guard) {
        Cut cut = cutRuns(line->layout, textLine, key.font, key.width, guard);
        if (cut.runs.isEmpty())
            return false;
        lastCut = {key.font, key.width, cut.kept};
        cutWidth = cut.width;
        cutHeight = cut.height;
        line->runs = std::move(cut.runs);
        // The glyphs are the runs' own copies.
        line->layout.setText(QString());
        return true;
    };
    const bool byWidths = cutByWidths(key.text);
    // Lines of one font and width are cut near the same length (the previews of a list): a start
    // of the text a little longer than the last cut holds the cut, and the rest of the text is
    // never shaped. Shaping is most of what a row costs.
    constexpr int startGuard = 8;
    const qsizetype start = lastCut.kept + 3 * startGuard;
    if (byWidths && lastCut.kept > 0 && start < key.text.size() && lastCut.width == key.width &&
        lastCut.font == key.font) {
        QTextLine textLine = layOutLine(line->layout, key.text.left(start), key.font);
        if (textLine.cursorToX(int(start)) > key.width && cutLine(textLine, startGuard))
            return finish(cutWidth, cutHeight);
    }
    // A text that fits is its own cut: shaped once, for the width and the drawing alike. One
    // that does not is cut from that same layout when it can be (a meaning's preview), else
    // by elidedText and shaped again.
    QTextLine textLine = layOutLine(line->layout, key.text, key.font);
    qreal width = textLine.naturalTextWidth();
    qreal height = textLine.height();
    // A line's natural width takes in its last glyph's overhang; elidedText goes by advances.
    if (width > key.width && textLine.cursorToX(int(key.text.size())) > key.width) {
        if (byWidths && cutLine(textLine, 0))
            return finish(cutWidth, cutHeight);
        textLine = layOutLine(line->layout, metrics.elidedText(key.text, Qt::ElideRight, key.width),
                              key.font);
        width = textLine.naturalTextWidth();
        height = textLine.height();
    }
    return finish(width, height);
}

void ElidedLineCache::clear()
{
    lines.clear();
    lastCut = {};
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
    const QPointF origin(rect.x(), rect.y() + line->top);
    if (line->runs.isEmpty()) {
        line->layout.lineAt(0).draw(painter, origin);
    } else {
        for (const QGlyphRun &run : std::as_const(line->runs))
            painter->drawGlyphRun(origin, run);
    }
    if (line->clipped)
        painter->restore();
}
