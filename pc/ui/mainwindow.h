#pragma once

#include "search/search.h"

#include <QByteArray>
#include <QFont>
#include <QMainWindow>
#include <QStringList>

class FindBar;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidgetItem;
class QSettings;
class QStackedWidget;
class NoResultsPage;
class NotebookControl;
class PageNavigator;
class PopupLookup;
class ResultList;
class SpeechControl;
class WindowAppearance;
struct MainWindowForm;

// The one top-level window: tool bar (back, search box, mode selector) over a stack of the page
// view and the result list. It wires the rooms together (the form, ResultList, the page view
// with its PageNavigator, SearchOutcome, EditMenu, HelpMenu, WindowAppearance, SpeechControl,
// PopupLookup), keeps the history and filters the application's keys. It owns the history of
// visited links and the settings object.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Puts a non-empty text into the search box, which runs the search; empty text is ignored.
    void setSearchText(const QString &text);
    // Looks up a text from another program: the search box gets it (trimmed of the white space
    // and punctuation around it) and searches, and when the first hit is that very word its
    // page opens, as Down and Return would; the search box keeps the focus.
    // ownerSilent: the text is empty because the program that holds the selection did not
    // answer, which the status bar says.
    void lookUp(const QString &selection, bool ownerSilent = false);
    // Says a text aloud in the voice of its letters; a second call while it speaks stops it.
    void sayText(const QString &text);
    // Pops text up beside the pointer in the window's look, the window itself left as it is; an
    // empty text pops up the reader's selection.
    void popUp(const QString &text, const QByteArray &token = QByteArray());
    PopupLookup *popups() const { return popupLookup; }
    // Shows the window in front (from a hidden one too) and looks text up in it.
    void openLookUp(const QString &text);

    // Read-only views of the navigation state, most recent entry first.
    QStringList historyEntries() const { return history; }
    QStringList forwardEntries() const { return forwardHistory; }
    bool isSearchPending() const { return pendingSearch; }
    QStringList currentDictionaryLinks() const;
    bool isDark() const;
    QString accentName() const;
    // The tool bar is fixed: no menu of the window may offer to hide it.
    QMenu *createPopupMenu() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void currentIndexChanged(int index);
    void searchTextChanged(const QString &text);
    void resultActivated(QListWidgetItem *item);
    void backClicked();
    void forwardClicked();
    void searchClicked();
    void focusSearch();
    void switchToDictionary(int n);
    void sayHeadword();
    void headwordsRead();

private:
    void showBrowserPage();
    void showResultsPage();
    void sayIfDamaged();
    void sayUnsaved();
    void showNothingFound(const NoResultsPage &page);
    void searchInDefinitions();
    void runSearch(const QString &text, SearchMode mode);
    void navigateTo(const QString &link, bool addToHistory);
    void showHomePage();
    void updateBackAction();
    void triggerBack();
    void setupQuitAction();
    void setupDefinitionsAction();
    void setupForwardAction();
    void setupPageLayoutAction();
    void setupDictionaryShortcuts();
    void setupZoomShortcuts();
    void zoomChanged(int percent);
    bool typeToSearch(QKeyEvent *event);
    void setupSpeech();
    void setupPages();
    void setupPopups();

    MainWindowForm *ui = nullptr;
    QLineEdit *searchEdit = nullptr;
    QComboBox *modeCombo = nullptr;
    QStackedWidget *pageStack = nullptr;
    ResultList *resultList = nullptr;
    QSettings *settings = nullptr;
    WindowAppearance *appearance = nullptr;
    QStringList history;
    QStringList forwardHistory;
    QFont listFont; // the result list's font at 100 %
    // The link that runs the search on screen again, recorded once a page is opened from it.
    QString pendingSearchLink;
    QAction *forwardAction = nullptr;
    QAction *everyDictionaryAction = nullptr;
    bool pendingSearch = false;
    FindBar *findBar = nullptr;
    SpeechControl *speech = nullptr;
    PageNavigator *pages = nullptr;
    PopupLookup *popupLookup = nullptr;
    bool quitting = false;          // the tray's Quit: closing really ends the program
    QString searchedWithoutWords;   // the last search, when its rescue came before the headwords
    QLabel *damageNotice = nullptr; // shown once a search meets a damaged dictionary file
    bool unsavedSaid = false;       // the settings store refused a write, and the reader knows
    NotebookControl *notebook = nullptr;
};

// The process-wide window, set by start-up right after it is built; null before.
MainWindow *mainWindow();
void setMainWindow(MainWindow *window);
