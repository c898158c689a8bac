#include "searchresultdelegate.h"

#include "pages/wordpage.h"

#include <QApplication>
#include <QPainter>

namespace {

constexpr int rowHeight = 48;
constexpr int iconSize = 36;
constexpr int margin = 8;

} // namespace

SearchResultDelegate::SearchResultDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

QSize SearchResultDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return QSize(0, rowHeight);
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
    const int width = right - textLeft - margin;

    QColor base = selected ? option.palette.color(QPalette::HighlightedText)
                           : option.palette.color(QPalette::Text);
    QColor previewColor = base;
    previewColor.setAlpha(selected ? 200 : 140);

    painter->save();
    const auto kind = ResultRowKind(index.data(ResultKindRole).toInt());
    QFont wordFont = option.font;
    wordFont.setWeight(kind == ResultRowKind::Notice ? QFont::Normal : QFont::Bold);
    wordFont.setItalic(kind != ResultRowKind::Hit);
    if (wordFont.pointSize() > 0)
        wordFont.setPointSize(wordFont.pointSize() + 2);
    const QFontMetrics wordMetrics(wordFont);
    const int wordHeight = wordMetrics.height();
    painter->setFont(wordFont);
    painter->setPen(base);
    painter->drawText(QRect(textLeft, top + 4, width, wordHeight), Qt::AlignLeft | Qt::AlignVCenter,
                      wordMetrics.elidedText(formAndLemma(index.data(ResultWordRole).toString(),
                                                          index.data(ResultLemmaRole).toString()),
                                             Qt::ElideRight, width));

    const QFontMetrics previewMetrics(option.font);
    painter->setFont(option.font);
    painter->setPen(previewColor);
    painter->drawText(
        QRect(textLeft, top + 4 + wordHeight + 1, width, previewMetrics.height()),
        Qt::AlignLeft | Qt::AlignVCenter,
        previewMetrics.elidedText(index.data(ResultPreviewRole).toString(), Qt::ElideRight, width));
    painter->restore();
}
