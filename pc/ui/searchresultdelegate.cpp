#include "searchresultdelegate.h"

#include "appearance/contrast.h"
#include "notebook/staricon.h"
#include "pages/wordpage.h"

#include <QApplication>
#include <QPainter>

namespace {

constexpr int rowHeight = 48;
constexpr int iconSize = 36;
constexpr int margin = 8;

// Draws the preview's text cut to the rectangle's width, its marked words in markFont and
// markColor: piece by piece, each one after the last, clipped at the rectangle's right edge.
void drawMarkedLine(QPainter *painter, const QRect &rect, const QString &line,
                    const QList<int> &marks, const QFont &font, const QColor &color,
                    const QColor &markColor)
{
    QFont markFont = font;
    markFont.setWeight(QFont::Bold);
    const QFontMetrics metrics(font);
    const QFontMetrics markMetrics(markFont);
    const QString shown = metrics.elidedText(line, Qt::ElideRight, rect.width());
    // The elided text keeps the start of the line; a mark past its end is not drawn.
    const qsizetype kept = shown == line ? line.size() : qMax(qsizetype(0), shown.size() - 1);
    // The clip stays set when this function returns; the caller's restore() removes it.
    painter->setClipRect(rect);
    int x = rect.left();
    qsizetype done = 0;
    const auto draw = [&](qsizetype from, qsizetype to, bool marked) {
        if (to <= from)
            return;
        const QString piece = shown.mid(from, to - from);
        painter->setFont(marked ? markFont : font);
        painter->setPen(marked ? markColor : color);
        painter->drawText(QRect(x, rect.top(), rect.right() - x + 1, rect.height()),
                          Qt::AlignLeft | Qt::AlignVCenter, piece);
        // The step uses the metrics of the font the piece was drawn in, so the next piece starts
        // where this one ends.
        x += (marked ? markMetrics : metrics).horizontalAdvance(piece);
    };
    // With marks 4, 3, 10, 5 and a text cut to 12 characters plus the ellipsis, the pieces are 0-4
    // plain, 4-7 bold, 7-10 plain, 10-12 bold, and the ellipsis plain.
    for (qsizetype i = 0; i + 1 < marks.size(); i += 2) {
        // The lower bound is the end of the last piece, so overlapping marks do not draw a
        // character twice.
        const qsizetype start = qBound(done, qsizetype(marks.at(i)), kept);
        const qsizetype end = qBound(start, qsizetype(marks.at(i) + marks.at(i + 1)), kept);
        draw(done, start, false);
        draw(start, end, true);
        done = end;
    }
    draw(done, shown.size(), false);
}

} // namespace

ResultRowColors resultRowColors(const QPalette &palette, bool selected)
{
    ResultRowColors colors;
    colors.fill = palette.color(selected ? QPalette::Highlight : QPalette::Base);
    colors.word = palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    colors.preview = colors.word;
    for (int alpha = selected ? 200 : 140; alpha <= 255; alpha += 5) {
        colors.preview.setAlpha(alpha);
        if (Contrast::ratio(Contrast::over(colors.preview, colors.fill), colors.fill) >=
            Contrast::minimumRatio)
            break;
    }
    return colors;
}

SearchResultDelegate::SearchResultDelegate(QObject *parent) : QStyledItemDelegate(parent)
{
    // Fonts added or removed may change which font draws a text: its glyphs are shaped anew.
    connect(qApp, &QGuiApplication::fontDatabaseChanged, this, [this] { lines.clear(); });
}

// 48 pixels, or more when a zoomed font needs it: the headword's line, the preview's and the
// gaps painted around them.
QSize SearchResultDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    QFont wordFont = option.font;
    if (wordFont.pointSize() > 0)
        wordFont.setPointSize(wordFont.pointSize() + 2);
    const int needed =
        4 + QFontMetrics(wordFont).height() + 1 + QFontMetrics(option.font).height() + 4;
    return QSize(0, qMax(rowHeight, needed));
}

void SearchResultDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    opt.text.clear();
    opt.icon = QIcon();

    const QRect rect = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    if (selected) {
        painter->fillRect(rect, option.palette.highlight());
    } else {
        QStyle *style = option.widget ? option.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, option.widget);
    }

    const int left = rect.left();
    const int top = rect.top();
    const int right = rect.left() + rect.width() - 1;
    int textLeft = left + margin;
    const QIcon icon = qvariant_cast<QIcon>(index.data(Qt::DecorationRole));
    if (!icon.isNull()) {
        const QRect iconRect(left + margin, top + (rect.height() - iconSize) / 2, iconSize,
                             iconSize);
        icon.paint(painter, iconRect, Qt::AlignCenter, QIcon::Normal, QIcon::Off);
        textLeft = left + 52;
    }
    const auto kind = ResultRowKind(index.data(ResultKindRole).toInt());
    int width = right - textLeft - margin;
    if (savedTest && kind == ResultRowKind::Hit &&
        savedTest(index.data(ResultLinkRole).toString())) {
        constexpr int starSize = 18;
        width -= starSize + margin;
        paintStar(painter,
                  QRectF(right - margin - starSize, top + (rect.height() - starSize) / 2, starSize,
                         starSize),
                  true);
    }

    const ResultRowColors colors = resultRowColors(option.palette, selected);
    const QColor &base = colors.word;
    const QColor &previewColor = colors.preview;

    painter->save();
    QFont wordFont = option.font;
    wordFont.setWeight(kind == ResultRowKind::Notice ? QFont::Normal : QFont::Bold);
    wordFont.setItalic(kind != ResultRowKind::Hit);
    if (wordFont.pointSize() > 0)
        wordFont.setPointSize(wordFont.pointSize() + 2);
    const QFontMetrics wordMetrics(wordFont);
    const int wordHeight = wordMetrics.height();
    painter->setFont(wordFont);
    painter->setPen(base);
    lines.draw(painter, QRect(textLeft, top + 4, width, wordHeight),
               formAndLemma(index.data(ResultWordRole).toString(),
                            index.data(ResultLemmaRole).toString()));

    const QFontMetrics previewMetrics(option.font);
    const QRect previewRect(textLeft, top + 4 + wordHeight + 1, width, previewMetrics.height());
    const QString preview = index.data(ResultPreviewRole).toString();
    const QList<int> marks = index.data(ResultMarksRole).value<QList<int>>();
    if (marks.isEmpty()) {
        painter->setFont(option.font);
        painter->setPen(previewColor);
        lines.draw(painter, previewRect, preview);
    } else {
        drawMarkedLine(painter, previewRect, preview, marks, option.font, previewColor, base);
    }
    painter->restore();
}
