#include "resultlist.h"

#include "content/dictionaryname.h"
#include "definitionrows.h"
#include "pages/wordlink.h"
#include "resourceicon.h"
#include "searchresultdelegate.h"

namespace {

// A hit's row answers its roles from the hit itself: of the hundred rows of a keystroke only the
// few on screen are ever read, so nothing is copied into variants for the others.
class HitItem final : public QListWidgetItem
{
public:
    explicit HitItem(const SearchResult &result) : result(result) {}

    QVariant data(int role) const override
    {
        switch (role) {
        case Qt::DecorationRole:
            return dictionaryIcon(result.dictionaryId);
        case ResultWordRole:
            return result.word;
        case ResultPreviewRole:
            // A search lists a hundred hits and the list shows a few: a hit's preview is read
            // when its row is first painted.
            if (result.previewMeaningId != 0) {
                result.preview = previewOfMeaning(result.previewMeaningId);
                result.previewMeaningId = 0;
            }
            return result.preview;
        case ResultLinkRole:
            return result.link;
        case ResultLemmaRole:
            return result.lemma.isEmpty() ? QVariant() : QVariant(result.lemma);
        case Qt::ToolTipRole:
            return dictionaryName(result.dictionaryId);
        case Qt::AccessibleTextRole:
            return QString(result.word + QLatin1String(", ") + dictionaryName(result.dictionaryId));
        default:
            return QListWidgetItem::data(role);
        }
    }

    QListWidgetItem *clone() const override { return new HitItem(*this); }

private:
    mutable SearchResult result;
};

QListWidgetItem *hitItem(const SearchResult &result)
{
    return new HitItem(result);
}

// A suggestion searches for its text when activated; a notice does nothing.
QListWidgetItem *textItem(ResultRowKind kind, const QString &line, const QString &preview,
                          const QString &search = QString())
{
    auto *item = new QListWidgetItem;
    item->setData(ResultKindRole, int(kind));
    item->setData(ResultWordRole, line);
    item->setData(ResultPreviewRole, preview);
    if (!search.isEmpty())
        item->setData(ResultLinkRole, QString(searchLinkPrefix + search));
    if (kind == ResultRowKind::Notice)
        item->setFlags(Qt::ItemIsEnabled);
    return item;
}

} // namespace

ResultList::ResultList(QWidget *parent) : QListWidget(parent)
{
    setItemDelegate(new SearchResultDelegate(this));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setIconSize(QSize(36, 36));
    setAccessibleName(tr("Search results"));
}

void ResultList::showSearch(const QList<SearchResult> &hits, const SearchRescue &rescue,
                            const QString &typed)
{
    clear();
    for (const ResultRow &row : resultRows(hits, rescue)) {
        switch (row.kind) {
        case ResultRowKind::Hit:
            addItem(hitItem(row.hit));
            break;
        case ResultRowKind::Notice:
            if (row.eachWord)
                addItem(textItem(row.kind, tr("Results for each word"),
                                 tr("No words found for %1 as a whole").arg(typed)));
            else
                addItem(textItem(row.kind, tr("Showing results for %1").arg(row.text),
                                 tr("No words found for %1").arg(typed)));
            break;
        case ResultRowKind::Suggestion:
            addItem(textItem(row.kind, tr("Did you mean %1?").arg(row.text),
                             row.besideHits ? tr("Search for %1 instead").arg(row.text)
                                            : tr("Search for %1").arg(row.text),
                             row.text));
            break;
        }
    }
    scrollToTop();
    layOutNow();
}

void ResultList::showDefinitions(const DefinitionResults &results)
{
    clear();
    const auto addHit = [this](const DefinitionHit &hit) {
        QListWidgetItem *item = hitItem(hit.result);
        QList<int> marks;
        for (const TermSpan &span : hit.marks)
            marks << int(span.start) << int(span.length);
        item->setData(ResultMarksRole, QVariant::fromValue(marks));
        addItem(item);
    };
    for (const DefinitionHit &hit : results.hits)
        addHit(hit);
    if (!results.nearHits.isEmpty())
        addItem(textItem(ResultRowKind::Notice, DefinitionRows::nearHitsLine(),
                         DefinitionRows::nearHitsText()));
    for (const DefinitionHit &hit : results.nearHits)
        addHit(hit);
    if (results.indexMissing)
        addItem(textItem(ResultRowKind::Notice, DefinitionRows::missingIndexLine(),
                         DefinitionRows::missingIndexText()));
    scrollToTop();
    layOutNow();
}

void ResultList::addOffer(const QString &line, const QString &preview, const QString &link)
{
    QListWidgetItem *item = textItem(ResultRowKind::Suggestion, line, preview);
    item->setData(ResultLinkRole, link);
    addItem(item);
    layOutNow();
}

// The view lays new rows out on a zero timer, after the window has already drawn the key's
// frame: the rows would then come in a second frame and a second flush. Laid out now, they are
// painted in the same frame as the search box.
void ResultList::layOutNow()
{
    executeDelayedItemsLayout();
}

int ResultList::firstActiveRow() const
{
    int row = 0;
    while (row + 1 < count() && !(item(row)->flags() & Qt::ItemIsSelectable))
        ++row;
    return row;
}
