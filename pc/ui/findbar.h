#pragma once

#include <QList>
#include <QPointer>
#include <QTextCursor>
#include <QToolBar>

class QLabel;
class QLineEdit;
class QTextEdit;

// Finds text in the page on display: a bar under the page with the text to find, the previous
// and next match (Shift+Return, Return) and a line that says which match is shown or that
// there is none. Every match is marked, the shown one selected; the marks stand out on the
// light and on the dark page. Escape closes the bar and gives the focus back to where it was.
class FindBar final : public QToolBar
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FindBar)

public:
    explicit FindBar(QTextEdit *page, QWidget *parent = nullptr);

    // Shows the bar with the focus in its text, all selected, and marks the matches.
    void openBar();
    // Hides the bar and removes the marks; the focus goes back where openBar() found it.
    void closeBar();

    QLineEdit *textField() const { return field; }
    QString statusText() const;
    int matchCount() const { return int(matches.size()); }
    int currentMatch() const { return current; }

public slots:
    void findNext();
    void findPrevious();

private:
    void search();
    void showMatch(int index);
    void mark();

    QTextEdit *page;
    QLineEdit *field;
    QLabel *status;
    QPointer<QWidget> returnFocus;
    QList<QTextCursor> matches;
    int current = -1;
};
