#pragma once

#include "notebookstore.h"

#include <QObject>
#include <QPointer>
#include <QSet>

class MainWindow;
class NotebookListDialog;
class QAction;
class QListWidget;
class QMenuBar;
class QSettings;
class QToolBar;
class QWidget;
class ReviewDialog;

// The notebook as the window meets it: the star in the tool bar (Ctrl+D) that saves the word
// on show, the Notebook menu (word list, history, review, exports, whether history is kept),
// the result rows' menu and their stars, and the status bar's word of what failed. The store
// opens on first use or shortly after the window starts, never before it shows; a notebook
// that cannot be opened is said once and everything else goes on without it.
class NotebookControl : public QObject
{
    Q_OBJECT

public:
    NotebookControl(MainWindow *window, QToolBar *toolBar, QMenuBar *menuBar, QSettings *settings);

    // The page view shows a word link's page, or (empty) any other page.
    void showingPage(const QString &link);
    // Whether the page view is in front (the result list may cover it): the star acts on the
    // page only while it shows.
    void setPageInFront(bool inFront);
    // Gives the result list its context menu and its saved words their star.
    void attachResultList(QListWidget *list);

    bool isSaved(const QString &link);
    NotebookStore *store();
    int today() const;

    // The commands, also for the dialogs; each says its outcome in the status bar.
    void toggleSaved();
    bool saveWord(const QString &link);
    void removeWord(int entryId, const QString &word);
    void removeHistory(const QList<qint64> &ids);
    void clearHistory();
    void recordReview(const SavedWord &word, ReviewSchedule::Grade grade);
    // Opens a word of the notebook or the history by its link, or searches for it when the
    // link no longer leads to that word.
    void open(const QString &link, const QString &word);
    // Asks for a file and writes the entries as a deck package (anki) or as text.
    void exportEntries(const QList<NotebookEntry> &entries, const QString &deckName, bool anki,
                       QWidget *parent);
    bool writeExport(const QString &path, const QList<NotebookEntry> &entries,
                     const QString &deckName, bool anki);
    QList<NotebookEntry> entriesOf(const QStringList &links) const;

    NotebookListDialog *showWordList();
    NotebookListDialog *showHistory();
    ReviewDialog *startReview();

signals:
    void openRequested(const QString &link);
    void message(const QString &text);
    // The saved words or the history changed, here or in another program on the same file.
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool ready();
    void refreshSaved();
    void updateStar();
    bool keepsHistory() const;

    MainWindow *window;
    QSettings *settings;
    QAction *starAction;
    QAction *keepHistoryAction;
    QList<QAction *> shortcutActions;
    QListWidget *resultList = nullptr;
    NotebookStore notebook;
    bool tried = false;
    QString currentLink;
    bool pageInFront = true;
    QSet<int> savedIds;
    qint64 seenVersion = -1;
    QPointer<NotebookListDialog> wordList, historyList;
    QPointer<ReviewDialog> review;
};
