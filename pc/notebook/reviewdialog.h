#pragma once

#include "notebookstore.h"

#include <QDialog>

class DictBrowser;
class NotebookControl;
class QLabel;
class QPushButton;

// A review of the saved words that are due: each word's card shows the word; Space shows its
// page, and 1 to 4 (Again, Hard, Good, Easy) grade it, which schedules its next review. The
// number still due stays in sight.
class ReviewDialog : public QDialog
{
    Q_OBJECT

public:
    ReviewDialog(NotebookControl *control, QWidget *parent);

    int remaining() const { return int(due.size()); }
    bool isAnswerShown() const { return answerShown; }
    QString currentWord() const { return due.isEmpty() ? QString() : due.first().entry.word; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showCard();
    void showAnswer();
    void grade(int value);

    NotebookControl *control;
    QList<SavedWord> due;
    int reviewed = 0;
    bool answerShown = false;
    QLabel *countLabel, *wordLabel, *hintLabel;
    DictBrowser *page;
    QPushButton *showButton;
    QList<QPushButton *> gradeButtons;
};
