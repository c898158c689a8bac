#pragma once

#include "notebooklists.h"

#include <QDialog>

class NotebookControl;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class NotebookRowModel;

// The word list (newest first) or the history (grouped by day), filtered as the reader types:
// Return or a double click opens the word's page, Delete removes the row. The word list exports
// itself, the history the day of the chosen row.
class NotebookListDialog : public QDialog
{
    Q_OBJECT

public:
    enum class Kind { Words, History };

    NotebookListDialog(Kind kind, NotebookControl *control, QWidget *parent);

    // Reads the notebook again and shows what the filter lets through.
    void reload();
    QListView *view() const { return list; }
    QLineEdit *filterBox() const { return filter; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refilter();
    void openCurrent();
    void removeCurrent();
    void clearAll();
    void exportRows(bool anki);
    const NotebookRow *currentRow() const;
    void updateButtons();

    Kind listKind;
    NotebookControl *control;
    QLineEdit *filter;
    QListView *list;
    NotebookRowModel *model;
    QLabel *count;
    QPushButton *openButton, *removeButton, *ankiButton, *textButton;
    QPushButton *clearButton = nullptr;
    QList<SavedWord> words;
    QList<HistoryRecord> records;
};
