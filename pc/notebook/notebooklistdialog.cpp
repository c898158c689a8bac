#include "notebooklistdialog.h"

#include "content/dictionaryname.h"
#include "notebookcontrol.h"
#include "ui/resourceicon.h"
#include "ui/searchresultdelegate.h"

#include <QAbstractListModel>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

// The rows for the result painter: the dictionary's icon, the word and a dimmer line; a day's
// heading is a notice row.
class NotebookRowModel final : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    void setRows(QList<NotebookRow> newRows)
    {
        beginResetModel();
        rows = std::move(newRows);
        endResetModel();
    }
    const QList<NotebookRow> &allRows() const { return rows; }

    int rowCount(const QModelIndex &parent) const override
    {
        return parent.isValid() ? 0 : int(rows.size());
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        if (!index.isValid())
            return Qt::NoItemFlags;
        return rows.at(index.row()).heading ? Qt::ItemIsEnabled
                                            : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= rows.size())
            return QVariant();
        const NotebookRow &row = rows.at(index.row());
        switch (role) {
        case Qt::DecorationRole:
            return row.heading ? QVariant() : QVariant(dictionaryIcon(row.dictionaryId));
        case ResultWordRole:
            return row.heading
                       ? QLocale().toString(QDate::fromJulianDay(row.day), QLocale::LongFormat)
                       : row.word;
        case ResultPreviewRole:
            if (row.heading)
                return QString();
            return row.translation.isEmpty() ? dictionaryName(row.dictionaryId) : row.translation;
        case ResultLinkRole:
            return row.link;
        case ResultKindRole:
            return int(row.heading ? ResultRowKind::Notice : ResultRowKind::Hit);
        case Qt::AccessibleTextRole:
        case Qt::DisplayRole:
            return row.heading ? data(index, ResultWordRole)
                               : QVariant(row.word + QLatin1String(", ") +
                                          dictionaryName(row.dictionaryId));
        default:
            return QVariant();
        }
    }

private:
    QList<NotebookRow> rows;
};

NotebookListDialog::NotebookListDialog(Kind kind, NotebookControl *control, QWidget *parent)
    : QDialog(parent), listKind(kind), control(control), filter(new QLineEdit(this)),
      list(new QListView(this)), model(new NotebookRowModel(this)), count(new QLabel(this)),
      openButton(new QPushButton(tr("&Open"), this)),
      removeButton(new QPushButton(tr("&Remove"), this)),
      ankiButton(new QPushButton(
          kind == Kind::Words ? tr("Export to &Anki…") : tr("Export the Day to &Anki…"), this)),
      textButton(new QPushButton(
          kind == Kind::Words ? tr("Export as &Text…") : tr("Export the Day as &Text…"), this))
{
    setObjectName(kind == Kind::Words ? QStringLiteral("wordListDialog")
                                      : QStringLiteral("historyDialog"));
    setWindowTitle(kind == Kind::Words ? tr("Saved Words") : tr("History"));
    filter->setPlaceholderText(tr("Filter"));
    filter->setAccessibleName(tr("Filter"));
    filter->setClearButtonEnabled(true);
    list->setModel(model);
    auto *delegate = new SearchResultDelegate(list);
    if (kind == Kind::History)
        delegate->setSavedTest([control](const QString &link) { return control->isSaved(link); });
    list->setItemDelegate(delegate);
    list->setUniformItemSizes(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setIconSize(QSize(36, 36));
    list->setAccessibleName(windowTitle());
    connect(list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &NotebookListDialog::updateButtons);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(openButton);
    buttons->addWidget(removeButton);
    if (kind == Kind::History) {
        clearButton = new QPushButton(tr("&Clear All…"), this);
        buttons->addWidget(clearButton);
        connect(clearButton, &QPushButton::clicked, this, &NotebookListDialog::clearAll);
    }
    buttons->addStretch();
    buttons->addWidget(ankiButton);
    buttons->addWidget(textButton);
    auto *close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(filter);
    layout->addWidget(list);
    layout->addWidget(count);
    layout->addLayout(buttons);
    layout->addWidget(close);
    resize(560, 600);

    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(filter, &QLineEdit::textChanged, this, &NotebookListDialog::refilter);
    connect(list, &QListView::activated, this, &NotebookListDialog::openCurrent);
    connect(openButton, &QPushButton::clicked, this, &NotebookListDialog::openCurrent);
    connect(removeButton, &QPushButton::clicked, this, &NotebookListDialog::removeCurrent);
    connect(ankiButton, &QPushButton::clicked, this, [this] { exportRows(true); });
    connect(textButton, &QPushButton::clicked, this, [this] { exportRows(false); });
    connect(control, &NotebookControl::changed, this, &NotebookListDialog::reload);
    filter->installEventFilter(this);
    list->installEventFilter(this);
    reload();
}

void NotebookListDialog::reload()
{
    if (listKind == Kind::Words)
        words = control->store()->savedWords();
    else
        records = control->store()->history();
    refilter();
}

void NotebookListDialog::refilter()
{
    const QString text = filter->text();
    const QString before = currentRow() ? currentRow()->link : QString();
    QList<NotebookRow> rows =
        listKind == Kind::Words ? wordListRows(words, text) : historyRows(records, text);
    qsizetype shown = 0;
    for (const NotebookRow &row : rows)
        shown += row.heading ? 0 : 1;
    model->setRows(std::move(rows));
    const qsizetype total = listKind == Kind::Words ? words.size() : records.size();
    count->setText(listKind == Kind::Words ? tr("Saved words: %1").arg(total)
                                           : tr("Pages opened: %1").arg(total));
    if (shown == 0 && total > 0)
        count->setText(tr("Nothing matches the filter"));
    // The first word stays chosen, so that Return opens it straight from the filter.
    int select = -1;
    const QList<NotebookRow> &all = model->allRows();
    for (int i = 0; i < all.size(); ++i) {
        if (all.at(i).heading)
            continue;
        if (select < 0 || all.at(i).link == before) {
            select = i;
            if (all.at(i).link == before)
                break;
        }
    }
    if (select >= 0)
        list->setCurrentIndex(model->index(select));
    updateButtons();
}

const NotebookRow *NotebookListDialog::currentRow() const
{
    const QModelIndex index = list->currentIndex();
    if (!index.isValid() || index.row() >= model->allRows().size())
        return nullptr;
    const NotebookRow &row = model->allRows().at(index.row());
    return row.heading ? nullptr : &row;
}

void NotebookListDialog::updateButtons()
{
    const bool any = currentRow() != nullptr;
    openButton->setEnabled(any);
    removeButton->setEnabled(any);
    if (listKind == Kind::History) {
        ankiButton->setEnabled(any);
        textButton->setEnabled(any);
        clearButton->setEnabled(!records.isEmpty());
    } else {
        ankiButton->setEnabled(!words.isEmpty());
        textButton->setEnabled(!words.isEmpty());
    }
}

void NotebookListDialog::openCurrent()
{
    const NotebookRow *row = currentRow();
    if (!row)
        return;
    const QString link = row->link, word = row->word;
    accept();
    control->open(link, word);
}

void NotebookListDialog::removeCurrent()
{
    const NotebookRow *row = currentRow();
    if (!row)
        return;
    const int at = list->currentIndex().row();
    if (listKind == Kind::Words)
        control->removeWord(row->entryId, row->word);
    else
        control->removeHistory(row->ids);
    // The row that took the removed one's place is chosen, so that Delete can go on.
    const QList<NotebookRow> &all = model->allRows();
    for (int i = qMin(at, int(all.size()) - 1); i >= 0; --i) {
        if (!all.at(i).heading) {
            list->setCurrentIndex(model->index(i));
            break;
        }
    }
    updateButtons();
}

void NotebookListDialog::clearAll()
{
    if (QMessageBox::question(this, tr("Clear History"),
                              tr("Remove every page from the history?")) != QMessageBox::Yes)
        return;
    control->clearHistory();
}

void NotebookListDialog::exportRows(bool anki)
{
    QList<NotebookEntry> entries;
    QString name;
    if (listKind == Kind::Words) {
        // What the filter lets through, in the list's order.
        QHash<int, qsizetype> wordOfEntry;
        for (qsizetype i = 0; i < words.size(); ++i)
            wordOfEntry.insert(words.at(i).entry.entryId, i);
        for (const NotebookRow &row : model->allRows())
            if (wordOfEntry.contains(row.entryId))
                entries.append(words.at(wordOfEntry.value(row.entryId)).entry);
        name = tr("Lumora saved words");
    } else {
        const NotebookRow *chosen = currentRow();
        if (!chosen)
            return;
        QStringList links;
        for (const NotebookRow &row : model->allRows())
            if (!row.heading && row.day == chosen->day)
                links.append(row.link);
        entries = control->entriesOf(links);
        name =
            tr("Lumora history of %1")
                .arg(QLocale().toString(QDate::fromJulianDay(chosen->day), QLocale::ShortFormat));
    }
    control->exportEntries(entries, name, anki, this);
}

bool NotebookListDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (watched == filter) {
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            openCurrent();
            return true;
        }
        if (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up ||
            key->key() == Qt::Key_PageDown || key->key() == Qt::Key_PageUp) {
            QCoreApplication::sendEvent(list, event);
            return true;
        }
    } else if (watched == list) {
        if (key->key() == Qt::Key_Delete) {
            removeCurrent();
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            openCurrent();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
