#include "mainwindow.h"

#include "definitionrows.h"
#include "desktop/lookuptext.h"
#include "dictbrowser.h"
#include "editmenu.h"
#include "findbar.h"
#include "helpmenu.h"
#include "mainwindowform.h"
#include "notebook/notebookcontrol.h"
#include "pages/navigationhistory.h"
#include "pages/noresultspage.h"
#include "pages/pagezoom.h"
#include "pages/wordlink.h"
#include "pages/wordpage.h"
#include "pageview/pagenavigator.h"
#include "popup/popuplookup.h"
#include "product.h"
#include "resultlist.h"
#include "search/headwordindexloader.h"
#include "search/textwords.h"
#include "searchoutcome.h"
#include "searchresultdelegate.h"
#include "settingsstore.h"
#include "speechcontrol.h"
#include "waitcursorguard.h"
#include "windowappearance.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolBar>

namespace {

MainWindow *theMainWindow = nullptr;

const char organizationName[] = LUMORA_PRODUCT_DOMAIN;
const char applicationName[] = "Lumora";

// Below this a saved geometry is no window a reader made.
constexpr QSize smallestRestoredSize(240, 160);

// The settings kept here; the appearance keeps its own.
namespace SettingsKey {
const QLatin1String geometry("geometry");
const QLatin1String searchMode("search_mode");
const QLatin1String zoom("zoom");
const QLatin1String everyDictionary("every_dictionary");
} // namespace SettingsKey

} // namespace

MainWindow *mainWindow()
{
    return theMainWindow;
}

void setMainWindow(MainWindow *window)
{
    theMainWindow = window;
}

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent), ui(new MainWindowForm)
{
    ui->setupUi(this);
    setWindowTitle(tr("Lumora for PC v%1").arg(QStringLiteral(LUMORA_VERSION)));

    searchEdit = ui->searchEdit;
    modeCombo = ui->modeCombo;
    pageStack = new QStackedWidget(this);
    resultList = new ResultList(this);
    ui->webView->setAccessibleName(tr("Page"));

    if (QLayout *layout = ui->centralWidget->layout()) {
        layout->removeWidget(ui->webView);
        pageStack->addWidget(ui->webView);
        pageStack->addWidget(resultList);
        layout->addWidget(pageStack);
    }

    settings = openSettings(QLatin1String(organizationName), QLatin1String(applicationName), this);

    // The find bar sits under the page, above the status bar, and only while it is used.
    findBar = new FindBar(ui->webView, this);
    addToolBar(Qt::BottomToolBarArea, findBar);
    connect(pageStack, &QStackedWidget::currentChanged, findBar, [this](int index) {
        if (index != 0)
            findBar->closeBar();
    });

    setupQuitAction();
    setupDefinitionsAction();
    setupForwardAction();
    auto *editMenu = new EditMenu(ui->menuBar, this);
    connect(editMenu, &EditMenu::focusSearchRequested, this, &MainWindow::focusSearch);
    connect(editMenu, &EditMenu::findRequested, this, [this] {
        if (pageStack->currentIndex() == 0)
            findBar->openBar();
    });
    appearance = new WindowAppearance({this, ui->mainToolBar, searchEdit, ui->webView, resultList},
                                      settings, this);
    setupPageLayoutAction();
    notebook = new NotebookControl(this, ui->mainToolBar, ui->menuBar, settings);
    notebook->attachResultList(resultList);
    connect(notebook, &NotebookControl::openRequested, this,
            [this](const QString &link) { navigateTo(link, true); });
    connect(notebook, &NotebookControl::message, ui->statusBar,
            [this](const QString &text) { ui->statusBar->showMessage(text); });
    connect(pageStack, &QStackedWidget::currentChanged, notebook,
            [this](int index) { notebook->setPageInFront(index == 0); });
    new HelpMenu(this);
    setupDictionaryShortcuts();
    setupZoomShortcuts();
    setupSpeech();
    setupPages();
    setupPopups();

    auto *backShortcut =
        new QShortcut(QKeySequence(QStringLiteral("Ctrl+Left"), QKeySequence::NativeText), this);
    backShortcut->setContext(Qt::WindowShortcut);
    backShortcut->setWhatsThis(ui->actionBack->iconText());
    connect(backShortcut, &QShortcut::activated, this, &MainWindow::triggerBack);

    connect(searchEdit, &QLineEdit::textChanged, this, &MainWindow::searchTextChanged);
    connect(modeCombo, &QComboBox::currentIndexChanged, this, &MainWindow::currentIndexChanged);
    connect(ui->webView, &DictBrowser::sayRequested, this, &MainWindow::sayText);
    connect(ui->webView, &DictBrowser::searchRequested, this, &MainWindow::setSearchText);
    connect(ui->webView, &DictBrowser::lookUpRequested, this,
            [this](const QString &word) { lookUp(word); });
    connect(resultList, &QListWidget::itemActivated, this, &MainWindow::resultActivated);
    connect(HeadwordIndexLoader::instance(), &HeadwordIndexLoader::ready, this,
            &MainWindow::headwordsRead);

    qApp->installEventFilter(this);

    QTimer::singleShot(0, searchEdit, [this] { searchEdit->setFocus(Qt::OtherFocusReason); });

    pendingSearch = false;
    showHomePage();

    // A geometry saved on a screen no longer attached, or made by hand, is ignored: the window
    // keeps its built-in size and the window manager places it.
    const QByteArray geometry = settings->value(SettingsKey::geometry).toByteArray();
    QList<QRect> screens;
    for (const QScreen *screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    if (savedGeometryFits(geometry, screens, smallestRestoredSize))
        restoreGeometry(geometry);
    ui->webView->setZoom(settings->value(SettingsKey::zoom, PageZoom::normal).toInt());
    // A mode the selector lacks is the default, never a blank selector written back as -1.
    const int mode = settings->value(SettingsKey::searchMode, int(SearchMode::All)).toInt();
    modeCombo->setCurrentIndex(mode >= 0 && mode < modeCombo->count() ? mode
                                                                      : int(SearchMode::All));
    connect(appearance, &WindowAppearance::settingsUnsaved, this, &MainWindow::sayUnsaved);
    appearance->restore();
}

MainWindow::~MainWindow()
{
    qApp->removeEventFilter(this);
    delete ui;
}

void MainWindow::setSearchText(const QString &text)
{
    if (text.isEmpty())
        return;
    // The box takes the focus before the list covers the page, so that the focus stays where
    // the search can be refined instead of falling into the list.
    searchEdit->setFocus(Qt::OtherFocusReason);
    // The same text changes nothing in the box, yet the reader asked for its results.
    if (searchEdit->text() == text)
        searchTextChanged(text);
    else
        searchEdit->setText(text);
}

bool MainWindow::isDark() const
{
    return appearance->isDark();
}

QString MainWindow::accentName() const
{
    return appearance->accentName();
}

void MainWindow::lookUp(const QString &selection, bool ownerSilent)
{
    const QString text = lookupText(selection);
    if (text.isEmpty()) {
        focusSearch();
        ui->statusBar->showMessage(
            ownerSilent ? tr("The program that holds the selection does not answer; nothing was "
                             "looked up")
                        : tr("No text is selected to look up"));
        return;
    }
    setSearchText(text);
    QListWidgetItem *first = resultList->item(resultList->firstActiveRow());
    if (first && (first->flags() & Qt::ItemIsSelectable) &&
        isLookupHit(first->data(ResultWordRole).toString(), text)) {
        resultList->setCurrentItem(first);
        resultActivated(first);
    }
    focusSearch();
}

QMenu *MainWindow::createPopupMenu()
{
    return nullptr;
}

void MainWindow::showBrowserPage()
{
    if (pageStack)
        pageStack->setCurrentIndex(0);
}

void MainWindow::showResultsPage()
{
    if (pageStack)
        pageStack->setCurrentIndex(1);
}

// Search interaction

void MainWindow::currentIndexChanged(int index)
{
    const bool stored = storeSetting(settings, SettingsKey::searchMode, index);
    searchClicked();
    if (!stored)
        sayUnsaved();
}

// A settings store that cannot be written keeps the choices of this run only: said once.
void MainWindow::sayUnsaved()
{
    if (unsavedSaid)
        return;
    unsavedSaid = true;
    ui->statusBar->showMessage(tr("Your settings cannot be saved: %1 cannot be written")
                                   .arg(QDir::toNativeSeparators(settings->fileName())));
}

void MainWindow::searchClicked()
{
    const QString text = searchEdit->text();
    if (!text.isEmpty())
        searchTextChanged(text);
}

void MainWindow::searchTextChanged(const QString &text)
{
    runSearch(text, SearchMode(modeCombo->currentIndex()));
}

void MainWindow::runSearch(const QString &text, SearchMode mode)
{
    WaitCursorGuard busy;
    pages->leaveHeadword();
    searchedWithoutWords.clear();
    // A pasted text's quotes and full stop are no part of what is looked up.
    const QString query = withoutSurroundingMarks(text).toLower();
    pendingSearchLink.clear();
    if (query.isEmpty()) {
        showHomePage();
    } else {
        const SearchOutcome outcome = SearchOutcome::run(query, text, mode, resultList);
        // How the history runs this search again: a search in the definitions made in another
        // mode keeps its own kind.
        pendingSearchLink = mode == SearchMode::InDefinitions &&
                                    modeCombo->currentIndex() != int(SearchMode::InDefinitions)
                                ? searchDefinitionsLink(text)
                                : searchLinkPrefix + text;
        if (outcome.withoutWords)
            searchedWithoutWords = text;
        pendingSearch = true;
        ui->statusBar->showMessage(outcome.status);
        if (outcome.nothingFound)
            showNothingFound(*outcome.nothingFound);
        else
            showResultsPage();
    }
    sayIfDamaged();
    updateBackAction();
}

// The first miss is answered before the headwords are read; once they are, it is asked again
// while its answer is still on screen.
void MainWindow::headwordsRead()
{
    if (pendingSearch && !searchedWithoutWords.isEmpty() &&
        searchEdit->text() == searchedWithoutWords)
        searchClicked();
}

// A search that failed inside SQLite found nothing only because the file is damaged: that is
// said once, beside the messages, and searching goes on.
void MainWindow::sayIfDamaged()
{
    if (takeDatabaseError() == DatabaseError::None || damageNotice)
        return;
    damageNotice = new QLabel(tr("The dictionary file is damaged"));
    damageNotice->setObjectName(QStringLiteral("damageNotice"));
    ui->statusBar->addPermanentWidget(damageNotice);
}

// Never a blank pane: the page says that nothing was found and offers the way on.
void MainWindow::showNothingFound(const NoResultsPage &page)
{
    pages->showPage(page.html());
    showBrowserPage();
    notebook->showingPage(QString());
}

void MainWindow::resultActivated(QListWidgetItem *item)
{
    if (!item)
        return;
    const QString link = item->data(ResultLinkRole).toString();
    if (link.startsWith(searchLinkPrefix)) // a suggestion: its text goes into the box
        setSearchText(link.mid(searchLinkPrefix.size()));
    else if (!link.isEmpty())
        navigateTo(link, true);
}

// The text in the box, searched once in the definitions: the mode selector keeps its mode, so
// that the next word typed is searched as before.
void MainWindow::searchInDefinitions()
{
    const QString text = searchEdit->text();
    if (!text.isEmpty())
        runSearch(text, SearchMode::InDefinitions);
}

// Navigation and history

// The page view shows word and licence pages and hands its searches here (setupPages); the
// window records what it showed.
void MainWindow::navigateTo(const QString &link, bool addToHistory)
{
    const QString shown = pages->open(link);
    sayIfDamaged();
    if (shown.isEmpty())
        return;
    showBrowserPage();
    ui->statusBar->showMessage(QString());
    // The notebook's star is for words; a licence page has none.
    const bool word = PageNavigator::kindOf(shown) == PageNavigator::Kind::Word;
    notebook->showingPage(word ? shown : QString());
    if (!addToHistory)
        return;
    if (word)
        NavigationHistory::recordPage(history, forwardHistory, pendingSearch, shown,
                                      pendingSearchLink);
    else
        NavigationHistory::recordLicence(history, forwardHistory, pendingSearch, shown);
    updateBackAction();
}

void MainWindow::setupPages()
{
    pages = new PageNavigator(ui->webView, speech, this);
    pages->setLayout(everyDictionaryAction->isChecked() ? PageLayout::EveryDictionary
                                                        : PageLayout::OneEntry);
    connect(pages, &PageNavigator::linkClicked, this,
            [this](const QString &link) { navigateTo(link, true); });
    connect(pages, &PageNavigator::failed, ui->statusBar,
            [this](const QString &message) { ui->statusBar->showMessage(message); });
    connect(pages, &PageNavigator::definitionsRequested, this, &MainWindow::searchInDefinitions);
    connect(pages, &PageNavigator::searchTextRequested, this, &MainWindow::setSearchText);
    connect(pages, &PageNavigator::searchRequested, this, [this](const QString &query) {
        searchTextChanged(query);
        pendingSearch = false;
    });
    connect(pages, &PageNavigator::searchDefinitionsRequested, this, [this](const QString &text) {
        runSearch(text, SearchMode::InDefinitions);
        pendingSearch = false;
    });
    // The reader asked for the hits the mode hides: the mode becomes all dictionaries, which
    // runs the search again; the box text is the one the offer was made for.
    connect(pages, &PageNavigator::searchAllRequested, this, [this](const QString &text) {
        searchEdit->setText(text);
        if (modeCombo->currentIndex() != int(SearchMode::All))
            modeCombo->setCurrentIndex(int(SearchMode::All));
        else
            searchClicked();
    });
}

void MainWindow::backClicked()
{
    const QString link =
        NavigationHistory::stepBack(history, forwardHistory, pendingSearch, pendingSearchLink);
    if (link.isEmpty())
        showHomePage();
    else
        navigateTo(link, false);
    updateBackAction();
}

void MainWindow::forwardClicked()
{
    const QString link =
        NavigationHistory::stepForward(history, forwardHistory, pendingSearch, pendingSearchLink);
    if (!link.isEmpty())
        navigateTo(link, false);
    updateBackAction();
}

void MainWindow::switchToDictionary(int n)
{
    const QStringList dictionaryLinks = pages->dictionaryLinks();
    if (n < 1 || n > dictionaryLinks.size())
        return;
    // Every entry is on the page already: Ctrl+n goes to its section.
    if (everyDictionaryAction->isChecked()) {
        ui->webView->scrollToAnchor(entrySectionName(n));
        return;
    }
    const QString link = dictionaryLinks.at(n - 1);
    navigateTo(link, true);
}

QStringList MainWindow::currentDictionaryLinks() const
{
    return pages->dictionaryLinks();
}

void MainWindow::showHomePage()
{
    pages->showHome();
    showBrowserPage();
    notebook->showingPage(QString());
    ui->statusBar->showMessage(QString());
    updateBackAction();
}

void MainWindow::updateBackAction()
{
    ui->actionBack->setEnabled(!history.isEmpty());
    forwardAction->setEnabled(!forwardHistory.isEmpty());
}

void MainWindow::triggerBack()
{
    if (ui->actionBack->isEnabled())
        ui->actionBack->activate(QAction::Trigger);
}

// Menus, shortcuts and keys

void MainWindow::setupPageLayoutAction()
{
    everyDictionaryAction = appearance->viewMenu()->addAction(tr("All Dictionaries on One &Page"));
    everyDictionaryAction->setCheckable(true);
    everyDictionaryAction->setChecked(
        settings->value(SettingsKey::everyDictionary, false).toBool());
    connect(everyDictionaryAction, &QAction::toggled, this, [this](bool every) {
        if (!storeSetting(settings, SettingsKey::everyDictionary, every ? 1 : 0))
            sayUnsaved();
        pages->setLayout(every ? PageLayout::EveryDictionary : PageLayout::OneEntry);
        // The word on show is shown again in the chosen layout.
        if (!pages->dictionaryLinks().isEmpty() && !history.isEmpty() &&
            history.first().startsWith(wordLinkPrefix))
            navigateTo(history.first(), false);
    });
}

void MainWindow::setupForwardAction()
{
    // Listed on the shortcuts page beside Go Back; the tool bar keeps its one button.
    forwardAction = new QAction(tr("Go Forward"), this);
    forwardAction->setObjectName(QStringLiteral("actionForward"));
    forwardAction->setShortcuts(
        {QKeySequence(Qt::ALT | Qt::Key_Right), QKeySequence(Qt::Key_Forward)});
    forwardAction->setShortcutContext(Qt::WindowShortcut);
    forwardAction->setEnabled(false);
    addAction(forwardAction);
    connect(forwardAction, &QAction::triggered, this, &MainWindow::forwardClicked);
}

void MainWindow::setupDefinitionsAction()
{
    // A window action rather than a key of the box, so that the shortcuts page lists it.
    auto *action = new QAction(tr("Search in Definitions"), this);
    action->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    connect(action, &QAction::triggered, this, &MainWindow::searchInDefinitions);
}

void MainWindow::setupQuitAction()
{
    // A window-wide action without a menu of its own (the menu bar keeps Edit, View, Help);
    // the shortcuts page lists it. Closing saves the window's geometry, and the last window
    // closed ends the program.
    auto *quitAction = new QAction(tr("&Quit"), this);
    quitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quitAction->setShortcutContext(Qt::WindowShortcut);
    addAction(quitAction);
    connect(quitAction, &QAction::triggered, this, &QWidget::close);
}

void MainWindow::setupDictionaryShortcuts()
{
    for (int i = 1; i <= 4; ++i) {
        auto *shortcut = new QShortcut(
            QKeySequence(QStringLiteral("Ctrl+%1").arg(i), QKeySequence::NativeText), this);
        shortcut->setContext(Qt::WindowShortcut);
        shortcut->setWhatsThis(tr("Show the headword's entry %1 of its dictionaries").arg(i));
        connect(shortcut, &QShortcut::activated, this, [this, i] { switchToDictionary(i); });
    }
}

void MainWindow::setupZoomShortcuts()
{
    const auto addZoom = [this](const QKeySequence &keys, int direction) {
        auto *shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        shortcut->setWhatsThis(direction > 0   ? tr("Zoom In")
                               : direction < 0 ? tr("Zoom Out")
                                               : tr("Normal Size"));
        connect(shortcut, &QShortcut::activated, this, [this, direction] {
            if (direction == 0)
                ui->webView->setZoom(PageZoom::normal);
            else
                ui->webView->zoomBy(direction);
        });
    };
    listFont = resultList->font();
    connect(ui->webView, &DictBrowser::zoomChanged, this, &MainWindow::zoomChanged);
    addZoom(QKeySequence::ZoomIn, 1);
    // Ctrl+= is the same key as Ctrl++ without Shift on most layouts.
    addZoom(QKeySequence(QStringLiteral("Ctrl+="), QKeySequence::PortableText), 1);
    addZoom(QKeySequence::ZoomOut, -1);
    addZoom(QKeySequence(QStringLiteral("Ctrl+0"), QKeySequence::PortableText), 0);
}

void MainWindow::focusSearch()
{
    searchEdit->setFocus(Qt::OtherFocusReason);
    searchEdit->selectAll();
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    QMainWindow::keyPressEvent(event);
    if (event->key() == Qt::Key_Escape)
        focusSearch();
    else if (event->key() == Qt::Key_F3)
        setSearchText(ui->webView->selectedText().trimmed());
}

// A printable key typed in the page or the list starts a new search with it.
bool MainWindow::typeToSearch(QKeyEvent *event)
{
    const QString text = event->text();
    if (text.isEmpty() || !text.at(0).isPrint() || text.at(0).isSpace() ||
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    setSearchText(text);
    return true;
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent *>(event)->button() == Qt::BackButton) {
        triggerBack();
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent *>(event)->button() == Qt::ForwardButton) {
        if (forwardAction->isEnabled())
            forwardAction->trigger();
        return true;
    }
    // Qt clears the status bar with an empty tip whenever the pointer crosses a menu; the
    // found-words message must stay until a search or a page replaces it.
    if (event->type() == QEvent::StatusTip)
        return static_cast<QStatusTipEvent *>(event)->tip().isEmpty();
    // Letting a key go makes the box restart its text cursor's blink, which the press already
    // did, and repaint the cursor as it is: a second frame and flush for every key typed that
    // changes no pixel.
    if (event->type() == QEvent::KeyRelease && watched == searchEdit &&
        !static_cast<QKeyEvent *>(event)->text().isEmpty())
        return true;
    if (event->type() != QEvent::KeyPress)
        return false;

    auto *keyEvent = static_cast<QKeyEvent *>(event);
    const int key = keyEvent->key();
    if (watched == searchEdit) {
        // The line edit would take Ctrl+Left as a word jump; here it is the back command.
        if (key == Qt::Key_Left && keyEvent->modifiers() == Qt::ControlModifier) {
            triggerBack();
            return true;
        }
        if (key == Qt::Key_Tab) {
            modeCombo->setFocus(Qt::TabFocusReason);
            return true;
        }
        if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down) &&
            resultList->count() > 0) {
            showResultsPage();
            // A "Showing results for" line above the rescued hits is only a notice.
            resultList->setCurrentRow(resultList->firstActiveRow());
            resultList->setFocus(Qt::OtherFocusReason);
            return true;
        }
    } else if (watched == modeCombo) {
        if (key == Qt::Key_Backtab) {
            searchEdit->setFocus(Qt::BacktabFocusReason);
            return true;
        }
    } else if (watched == resultList || watched == resultList->viewport()) {
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && resultList->currentItem()) {
            resultActivated(resultList->currentItem());
            return true;
        }
        return typeToSearch(keyEvent);
    } else if (watched == ui->webView || watched == ui->webView->viewport()) {
        return typeToSearch(keyEvent);
    }
    return false;
}

// Settings

void MainWindow::closeEvent(QCloseEvent *event)
{
    settings->setValue(SettingsKey::geometry, saveGeometry());
    settings->sync();
    // While the watch is on and the tray shows it, closing leaves the program watching.
    if (!quitting && popupLookup->keepsRunning()) {
        hide();
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if ((event->type() == QEvent::ApplicationPaletteChange ||
         event->type() == QEvent::PaletteChange) &&
        appearance)
        appearance->paletteChanged();
}

// Look-up beside the pointer: the pop-up and the watch on the selection.

void MainWindow::setupPopups()
{
    popupLookup = new PopupLookup(appearance->viewMenu(), settings, speech, this);
    connect(popupLookup, &PopupLookup::openRequested, this, &MainWindow::openLookUp);
    connect(popupLookup, &PopupLookup::selectionPopUpRequested, this,
            [this](const QString &text) { popUp(text); });
    connect(popupLookup, &PopupLookup::showRequested, this, [this] {
        show();
        raise();
        activateWindow();
    });
    connect(popupLookup, &PopupLookup::quitRequested, this, [this] {
        quitting = true;
        close();
        QCoreApplication::quit();
    });
}

void MainWindow::popUp(const QString &text, const QByteArray &token)
{
    popupLookup->popUp(text, {isDark(), accentName()}, token);
}

void MainWindow::openLookUp(const QString &text)
{
    show();
    raise();
    activateWindow();
    lookUp(text);
}

// Speech: say links run here and never reach the history; its failures go to the status bar.

// The zoom is the reader's for every run, and the result list's text grows with the page's.
void MainWindow::zoomChanged(int percent)
{
    if (!storeSetting(settings, SettingsKey::zoom, percent))
        sayUnsaved();
    QFont font = listFont;
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * percent / PageZoom::normal);
    else
        font.setPixelSize(qMax(1, font.pixelSize() * percent / PageZoom::normal));
    resultList->setFont(font);
}

void MainWindow::setupSpeech()
{
    speech = new SpeechControl(this);
    connect(speech, &SpeechControl::failed, ui->statusBar,
            [this](const QString &message) { ui->statusBar->showMessage(message); });
    auto *shortcut = new QShortcut(
        QKeySequence(QLatin1String(sayHeadwordShortcut), QKeySequence::NativeText), this);
    shortcut->setContext(Qt::WindowShortcut);
    shortcut->setWhatsThis(tr("Say the Headword or the Selection"));
    connect(shortcut, &QShortcut::activated, this, &MainWindow::sayHeadword);
}

// The shortcut says the page's selection when there is one, like the page's own Say, and
// otherwise the headword through the speaker button's link.
void MainWindow::sayHeadword()
{
    if (pageStack->currentIndex() != 0)
        return;
    const QString selection = ui->webView->selectedText().trimmed();
    if (!selection.isEmpty()) {
        sayText(selection);
        return;
    }
    if (!pages->sayLink().isEmpty())
        speech->sayLink(pages->sayLink());
}

void MainWindow::sayText(const QString &text)
{
    speech->sayText(text);
}
