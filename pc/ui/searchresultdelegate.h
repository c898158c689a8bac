#pragma once

#include "elidedlinecache.h"
#include "search/resultrows.h"

#include <QStyledItemDelegate>

#include <functional>

// Item data of a result row.
enum ResultRole {
    ResultWordRole = Qt::UserRole + 1,
    ResultPreviewRole = Qt::UserRole + 2,
    ResultLinkRole = Qt::UserRole + 3,
    ResultLemmaRole = Qt::UserRole + 4, // the lemma a form reached, painted after the word
    ResultKindRole = Qt::UserRole + 5,  // a ResultRowKind
    ResultMarksRole = Qt::UserRole + 6, // QList<int>: start and length of each word of the
                                        // preview to mark, in order
};

// The colours of a row's headword and of its dimmer preview, on the row's fill (Highlight when
// selected, Base otherwise): the preview is dimmed only as far as it stays legible.
struct ResultRowColors
{
    QColor fill;
    QColor word;
    QColor preview;
};
ResultRowColors resultRowColors(const QPalette &palette, bool selected);

// Paints a result row 48 pixels high: the dictionary icon, the headword in bold and a dimmer
// one-line preview, whose marked words are bold in the headword's colour. A selected row is
// filled with the palette's Highlight colour.
class SearchResultDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SearchResultDelegate)

public:
    explicit SearchResultDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // Which hits are saved words, by their links: those show a star at the right.
    void setSavedTest(std::function<bool(const QString &link)> test)
    {
        savedTest = std::move(test);
    }

private:
    // The rows' texts, laid out once: painting is const, the cache is not.
    mutable ElidedLineCache lines;
    std::function<bool(const QString &link)> savedTest;
};
