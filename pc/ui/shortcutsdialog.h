#pragma once

#include <QDialog>
#include <QKeySequence>
#include <QList>
#include <QString>

class QTableWidget;

// One line of the shortcuts page: what a command does and the keys that run it.
struct ShortcutEntry
{
    QString description;
    QList<QKeySequence> keys;
};

// Every key that a window's actions and QShortcut objects define, in the order they were
// made, one entry per description (a command with two shortcuts is one line). An action is
// described by its text, a QShortcut by its whatsThis text; one without is listed with an
// empty description, which the page shows as it is.
QList<ShortcutEntry> windowShortcuts(const QWidget *window);

// The Keyboard Shortcuts page: the entries as a table of descriptions and keys, in the
// platform's own key names.
class ShortcutsDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ShortcutsDialog)

public:
    explicit ShortcutsDialog(const QList<ShortcutEntry> &entries, QWidget *parent = nullptr);

    QTableWidget *table() const { return list; }

private:
    void fitTexts();

    QTableWidget *list;
};
