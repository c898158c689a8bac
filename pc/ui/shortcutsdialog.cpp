#include "shortcutsdialog.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Merging is by exact description. With "Copy" listed for Ctrl+C, a second "Copy" with Ctrl+C and
// Ctrl+Insert leaves one entry holding Ctrl+C, Ctrl+Insert. Objects with an empty description
// share one entry in the same way.
void add(QList<ShortcutEntry> &entries, const QString &description, const QList<QKeySequence> &keys)
{
    QList<QKeySequence> present;
    for (const QKeySequence &key : keys)
        if (!key.isEmpty())
            present.append(key);
    // Most menu entries have no shortcut; leaving here keeps them from becoming rows with an empty
    // keys column.
    if (present.isEmpty())
        return;
    for (ShortcutEntry &entry : entries) {
        if (entry.description == description) {
            for (const QKeySequence &key : present)
                if (!entry.keys.contains(key))
                    entry.keys.append(key);
            return;
        }
    }
    entries.append({description, present});
}

} // namespace

QList<ShortcutEntry> windowShortcuts(const QWidget *window)
{
    QList<ShortcutEntry> entries;
    for (const QObject *object : window->findChildren<QObject *>()) {
        // iconText, when none was set, is the action's text without its mnemonic mark and trailing
        // dots, so "&Open..." is listed as "Open".
        if (const auto *action = qobject_cast<const QAction *>(object))
            add(entries, action->iconText(), action->shortcuts());
        else if (const auto *shortcut = qobject_cast<const QShortcut *>(object))
            add(entries, shortcut->whatsThis(), shortcut->keys());
    }
    return entries;
}

ShortcutsDialog::ShortcutsDialog(const QList<ShortcutEntry> &entries, QWidget *parent)
    : QDialog(parent), list(new QTableWidget(int(entries.size()), 2, this))
{
    setWindowTitle(tr("Keyboard Shortcuts"));
    list->setHorizontalHeaderLabels({tr("Command"), tr("Keys")});
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->verticalHeader()->hide();
    list->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    list->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    for (int row = 0; row < entries.size(); ++row) {
        const ShortcutEntry &entry = entries.at(row);
        QStringList keys;
        for (const QKeySequence &key : entry.keys)
            keys.append(key.toString(QKeySequence::NativeText));
        list->setItem(row, 0, new QTableWidgetItem(entry.description));
        list->setItem(row, 1, new QTableWidgetItem(keys.join(tr(", "))));
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(list);
    layout->addWidget(buttons);
    fitTexts();
}

// Wide enough for every description and its keys in whatever language, as far as the screen
// allows; on a narrower screen the descriptions wrap rather than lose their ends.
void ShortcutsDialog::fitTexts()
{
    list->resizeColumnsToContents();
    const QMargins margins = layout()->contentsMargins();
    const int wanted = list->columnWidth(0) + list->columnWidth(1) + 2 * list->frameWidth() +
                       list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + margins.left() +
                       margins.right();
    const QScreen *screen = this->screen();
    const int room = screen ? screen->availableGeometry().width() * 9 / 10 : wanted;
    list->setWordWrap(true);
    list->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    resize(qMax(520, qMin(wanted, room)), 560);
    list->resizeRowsToContents();
}
