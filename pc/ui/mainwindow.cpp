#include "mainwindow.h"

#include "appearance/accent.h"
#include "appearance/theme.h"
#include "colorscheme.h"
#include "content/dictionaryname.h"
#include "dictbrowser.h"
#include "mainwindowform.h"
#include "pages/navigationhistory.h"
#include "pages/pagezoom.h"
#include "pages/stressmarks.h"
#include "pages/wordlink.h"
#include "pages/wordpage.h"
#include "product.h"
#include "searchresultdelegate.h"
#include "waitcursorguard.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLibrary>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QSettings>
#include <QShortcut>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

namespace {

MainWindow *theMainWindow = nullptr;

const char organizationName[] = LUMORA_PRODUCT_DOMAIN;
const char applicationName[] = "Lumora";
const char homePageUrl[] = "qrc:/assets/main.html";

// Qt reads and decodes an icon's PNG as soon as the icon is made, which cost more than the
// search itself when done for every row of every keystroke; the five icons are made once.
QIcon dictionaryIcon(int dictionaryId)
{
    const QString path = QStringLiteral(":/assets/dict%1_36.png").arg(dictionaryId);
    if (dictionaryId < 1 || dictionaryId > 5)
        return QIcon(path);
    static QIcon icons[5];
    QIcon &icon = icons[dictionaryId - 1];
    if (icon.isNull())
        icon = QIcon(path);
    return icon;
}

QListWidgetItem *resultItem(const SearchResult &result)
{
    auto *item = new QListWidgetItem;
    item->setData(Qt::DecorationRole, dictionaryIcon(result.dictionaryId));
    item->setData(ResultWordRole, result.word);
    item->setData(ResultPreviewRole, result.preview);
    item->setData(ResultLinkRole, result.link);
    if (!result.lemma.isEmpty())
        item->setData(ResultLemmaRole, result.lemma);
    const QString dictionary = dictionaryName(result.dictionaryId);
    item->setData(Qt::ToolTipRole, dictionary);
    item->setData(Qt::AccessibleTextRole, QString(result.word + QLatin1String(", ") + dictionary));
    return item;
}

// A row of the rescue; a suggestion searches for its text when activated, a notice does nothing.
QListWidgetItem *rescueItem(ResultRowKind kind, const QString &line, const QString &preview,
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

    searchEdit = new QLineEdit;
    searchEdit->setPlaceholderText(tr("Search Lumora"));
    searchEdit->setMinimumHeight(36);
    searchEdit->setStyleSheet(QStringLiteral("QLineEdit { margin-left: 6px; }"));
    QFont searchFont = searchEdit->font();
    searchFont.setPixelSize(22);
    searchEdit->setFont(searchFont);
    searchEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    searchEdit->setAccessibleName(tr("Search"));
    ui->mainToolBar->addWidget(searchEdit);

    modeCombo = new QComboBox;
    modeCombo->setMinimumHeight(36);
    modeCombo->setEditable(false);
    modeCombo->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    modeCombo->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    QFont modeFont = modeCombo->font();
    modeFont.setPixelSize(18);
    modeCombo->setFont(modeFont);
    modeCombo->addItem(QIcon(), tr("Search All"));
    modeCombo->addItem(QIcon(), tr("English only"));
    modeCombo->addItem(QIcon(), tr("Bulgarian related"));
    modeCombo->setAccessibleName(tr("Search mode"));
    ui->mainToolBar->addWidget(modeCombo);

    pageStack = new QStackedWidget(this);
    resultList = new QListWidget(this);
    resultList->setItemDelegate(new SearchResultDelegate(resultList));
    resultList->setUniformItemSizes(true);
    resultList->setSelectionMode(QAbstractItemView::SingleSelection);
    resultList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    resultList->setIconSize(QSize(36, 36));
    resultList->setAccessibleName(tr("Search results"));
    ui->webView->setAccessibleName(tr("Page"));

    if (QLayout *layout = ui->centralWidget->layout()) {
        layout->removeWidget(ui->webView);
        pageStack->addWidget(ui->webView);
        pageStack->addWidget(resultList);
        layout->addWidget(pageStack);
    }

    setupEditMenu();
    buildThemeMenu();
    buildAccentMenu();
    setupDictionaryShortcuts();
    setupZoomShortcuts();
    setupSpeechShortcut();

    auto *backShortcut =
        new QShortcut(QKeySequence(QStringLiteral("Ctrl+Left"), QKeySequence::NativeText), this);
    backShortcut->setContext(Qt::WindowShortcut);
    connect(backShortcut, &QShortcut::activated, this, &MainWindow::triggerBack);

    connect(searchEdit, &QLineEdit::textChanged, this, &MainWindow::searchTextChanged);
    connect(modeCombo, &QComboBox::currentIndexChanged, this, &MainWindow::currentIndexChanged);
    connect(ui->webView, &QTextBrowser::anchorClicked, this, &MainWindow::linkClicked);
    connect(resultList, &QListWidget::itemActivated, this, &MainWindow::resultActivated);
    connect(ColorSchemeHints::instance(), &ColorSchemeHints::colorSchemeChanged, this,
            &MainWindow::systemColorSchemeChanged);

    qApp->installEventFilter(this);

    QTimer::singleShot(0, searchEdit, [this] { searchEdit->setFocus(Qt::OtherFocusReason); });

    pendingSearch = false;
    showHomePage();

    settings = new QSettings(QLatin1String(organizationName), QLatin1String(applicationName), this);
    restoreGeometry(settings->value(SettingsKey::geometry).toByteArray());
    modeCombo->setCurrentIndex(
        settings->value(SettingsKey::searchMode, SettingsKey::defaultSearchMode).toInt());
    applyTheme(settings->value(SettingsKey::theme, SettingsKey::defaultTheme).toString());
    applyAccent(settings->value(SettingsKey::accent, Accent::defaultName()).toString());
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
    searchEdit->setText(text);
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
    settings->setValue(SettingsKey::searchMode, index);
    searchClicked();
}

void MainWindow::searchClicked()
{
    const QString text = searchEdit->text();
    if (!text.isEmpty())
        searchTextChanged(text);
}

void MainWindow::searchTextChanged(const QString &text)
{
    WaitCursorGuard busy;
    dictionaryLinks.clear();
    const QString query = text.toLower();
    if (query.isEmpty()) {
        showHomePage();
    } else {
        int found = 0;
        const SearchMode mode = SearchMode(modeCombo->currentIndex());
        const QList<SearchResult> results = searchWords(query, &found, mode);
        populateResults(results);
        const SearchRescue rescue = rescueSearch(query, results, mode);
        showRescue(rescue, text);
        resultList->scrollToTop();
        pendingSearch = true;
        ui->statusBar->showMessage(searchStatus(found, rescue, text));
        showResultsPage();
    }
    updateBackAction();
}

void MainWindow::populateResults(const QList<SearchResult> &results)
{
    resultList->clear();
    for (const SearchResult &result : results)
        resultList->addItem(resultItem(result));
}

// The rescue of a search around its own hits: a line above the results of another reading, or
// "Did you mean" rows that search.
void MainWindow::showRescue(const SearchRescue &rescue, const QString &typed)
{
    switch (rescue.kind) {
    case RescueKind::None:
        break;
    case RescueKind::ShowingResultsFor:
        resultList->addItem(rescueItem(ResultRowKind::Notice,
                                       tr("Showing results for %1").arg(rescue.text),
                                       tr("No words found for %1").arg(typed)));
        for (const SearchResult &result : rescue.results)
            resultList->addItem(resultItem(result));
        break;
    case RescueKind::DidYouMean:
        resultList->insertItem(
            0, rescueItem(ResultRowKind::Suggestion, tr("Did you mean %1?").arg(rescue.text),
                          tr("Search for %1 instead").arg(rescue.text), rescue.text));
        break;
    case RescueKind::Suggestions:
        for (const QString &suggestion : rescue.suggestions)
            resultList->addItem(rescueItem(ResultRowKind::Suggestion,
                                           tr("Did you mean %1?").arg(suggestion),
                                           tr("Search for %1").arg(suggestion), suggestion));
        break;
    }
}

QString MainWindow::searchStatus(int found, const SearchRescue &rescue, const QString &typed) const
{
    if (rescue.kind == RescueKind::ShowingResultsFor)
        return tr("No words found for %1; showing results for %2").arg(typed, rescue.text);
    if (rescue.kind == RescueKind::Suggestions)
        return tr("No words found for %1; did you mean %2?")
            .arg(typed, rescue.suggestions.join(tr(", ")));
    // One word has a text of its own, so English needs no catalogue; the rest go by the
    // translation's plural forms.
    return found == 1 ? tr("Found 1 word") : tr("Found %n words", nullptr, found);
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

// Navigation and history

void MainWindow::navigateTo(const QString &link, bool addToHistory)
{
    if (link.startsWith(sayLinkPrefix)) {
        sayFromLink(link);
        return;
    }
    WaitCursorGuard busy;
    if (link.startsWith(wordLinkPrefix)) {
        dictionaryLinks.clear();
        const QString page = buildWordPage(link.mid(wordLinkPrefix.size()), &dictionaryLinks);
        if (page.isEmpty())
            return;
        ui->webView->setPage(page);
        showBrowserPage();
        ui->statusBar->showMessage(QString());
        if (addToHistory) {
            NavigationHistory::recordPage(history, pendingSearch, link, searchEdit->text());
            updateBackAction();
        }
    } else if (link.startsWith(searchLinkPrefix)) {
        const QString query = link.mid(searchLinkPrefix.size()).toLower();
        if (!query.isEmpty()) {
            searchTextChanged(query);
            pendingSearch = false;
        }
    } else if (!licencePageUrl(link).isEmpty()) {
        dictionaryLinks.clear();
        ui->webView->showResource(QUrl(licencePageUrl(link)));
        showBrowserPage();
        ui->statusBar->showMessage(QString());
        if (addToHistory) {
            NavigationHistory::recordLicence(history, pendingSearch, link);
            updateBackAction();
        }
    }
}

void MainWindow::linkClicked(const QUrl &url)
{
    const QString text = url.toString();
    if (text.startsWith(QLatin1String("http://")) || text.startsWith(QLatin1String("https://")) ||
        text.startsWith(QLatin1String("mailto:"))) {
        QDesktopServices::openUrl(url);
        return;
    }
    navigateTo(text, true);
}

void MainWindow::backClicked()
{
    const QString link = NavigationHistory::stepBack(history, pendingSearch);
    if (link.isEmpty())
        showHomePage();
    else
        navigateTo(link, false);
}

void MainWindow::switchToDictionary(int n)
{
    if (n < 1 || n > dictionaryLinks.size())
        return;
    const QString link = dictionaryLinks.at(n - 1);
    navigateTo(link, true);
}

void MainWindow::showHomePage()
{
    dictionaryLinks.clear();
    ui->webView->showResource(QUrl(QLatin1String(homePageUrl)));
    showBrowserPage();
    ui->statusBar->showMessage(QString());
    updateBackAction();
}

void MainWindow::updateBackAction()
{
    ui->actionBack->setEnabled(!history.isEmpty());
}

void MainWindow::triggerBack()
{
    if (ui->actionBack->isEnabled())
        ui->actionBack->activate(QAction::Trigger);
}

// Menus, shortcuts and keys

void MainWindow::setupEditMenu()
{
    QMenu *editMenu = ui->menuBar->addMenu(tr("&Edit"));
    cutAction = editMenu->addAction(tr("Cu&t"));
    cutAction->setShortcut(QKeySequence::Cut);
    connect(cutAction, &QAction::triggered, this, &MainWindow::editCut);
    copyAction = editMenu->addAction(tr("&Copy"));
    copyAction->setShortcut(QKeySequence::Copy);
    connect(copyAction, &QAction::triggered, this, &MainWindow::editCopy);
    pasteAction = editMenu->addAction(tr("&Paste"));
    pasteAction->setShortcut(QKeySequence::Paste);
    connect(pasteAction, &QAction::triggered, this, &MainWindow::editPaste);
    editMenu->addSeparator();
    QAction *focusAction = editMenu->addAction(tr("Focus &Search"));
    focusAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+L"), QKeySequence::NativeText));
    connect(focusAction, &QAction::triggered, this, &MainWindow::focusSearch);
    connect(editMenu, &QMenu::aboutToShow, this, &MainWindow::updateEditActions);
}

void MainWindow::setupDictionaryShortcuts()
{
    for (int i = 1; i <= 4; ++i) {
        auto *shortcut = new QShortcut(
            QKeySequence(QStringLiteral("Ctrl+%1").arg(i), QKeySequence::NativeText), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, i] { switchToDictionary(i); });
    }
}

void MainWindow::setupZoomShortcuts()
{
    const auto addZoom = [this](const QKeySequence &keys, int direction) {
        auto *shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, direction] {
            if (direction == 0)
                ui->webView->setZoom(PageZoom::normal);
            else
                ui->webView->zoomBy(direction);
        });
    };
    addZoom(QKeySequence::ZoomIn, 1);
    // Ctrl+= is the same key as Ctrl++ without Shift on most layouts.
    addZoom(QKeySequence(QStringLiteral("Ctrl+="), QKeySequence::PortableText), 1);
    addZoom(QKeySequence::ZoomOut, -1);
    addZoom(QKeySequence(QStringLiteral("Ctrl+0"), QKeySequence::PortableText), 0);
}

void MainWindow::editCut()
{
    if (auto *edit = qobject_cast<QLineEdit *>(QApplication::focusWidget()))
        edit->cut();
}

void MainWindow::editCopy()
{
    QWidget *focus = QApplication::focusWidget();
    if (auto *edit = qobject_cast<QLineEdit *>(focus))
        edit->copy();
    else if (auto *browser = qobject_cast<QTextBrowser *>(focus))
        browser->copy();
}

void MainWindow::editPaste()
{
    if (auto *edit = qobject_cast<QLineEdit *>(QApplication::focusWidget()))
        edit->paste();
}

void MainWindow::focusSearch()
{
    searchEdit->setFocus(Qt::OtherFocusReason);
    searchEdit->selectAll();
}

void MainWindow::updateEditActions()
{
    QWidget *focus = QApplication::focusWidget();
    if (auto *edit = qobject_cast<QLineEdit *>(focus)) {
        cutAction->setEnabled(edit->hasSelectedText());
        copyAction->setEnabled(edit->hasSelectedText());
        pasteAction->setEnabled(
            !QGuiApplication::clipboard()->text(QClipboard::Clipboard).isEmpty());
    } else if (auto *browser = qobject_cast<QTextBrowser *>(focus)) {
        cutAction->setEnabled(false);
        copyAction->setEnabled(browser->textCursor().hasSelection());
        pasteAction->setEnabled(false);
    } else {
        cutAction->setEnabled(false);
        copyAction->setEnabled(false);
        pasteAction->setEnabled(false);
    }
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
    searchEdit->setFocus(Qt::OtherFocusReason);
    searchEdit->setText(text);
    return true;
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent *>(event)->button() == Qt::BackButton) {
        triggerBack();
        return true;
    }
    // Qt clears the status bar with an empty tip whenever the pointer crosses a menu; the
    // found-words message must stay until a search or a page replaces it.
    if (event->type() == QEvent::StatusTip)
        return static_cast<QStatusTipEvent *>(event)->tip().isEmpty();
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
            // The first row that opens something: a "Showing results for" line above the
            // rescued hits is only a notice.
            int row = 0;
            while (row + 1 < resultList->count() &&
                   !(resultList->item(row)->flags() & Qt::ItemIsSelectable))
                ++row;
            resultList->setCurrentRow(row);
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
    QSettings store{QLatin1String(organizationName), QLatin1String(applicationName)};
    store.setValue(SettingsKey::geometry, saveGeometry());
    QMainWindow::closeEvent(event);
}

// Theme and accent

void MainWindow::buildThemeMenu()
{
    if (!viewMenu)
        viewMenu = ui->menuBar->addMenu(tr("&View"));
    QMenu *themeMenu = viewMenu->addMenu(tr("&Theme"));
    themeGroup = new QActionGroup(this);
    themeGroup->setExclusive(true);
    const QList<QPair<QString, QString>> themes = {
        {tr("&System"), Theme::systemName},
        {tr("&Light"), Theme::lightName},
        {tr("&Dark"), Theme::darkName},
    };
    for (const auto &[title, name] : themes) {
        QAction *action = themeMenu->addAction(title);
        action->setCheckable(true);
        action->setData(name);
        themeGroup->addAction(action);
    }
    connect(themeGroup, &QActionGroup::triggered, this,
            [this](QAction *action) { applyTheme(action->data().toString()); });
}

void MainWindow::buildAccentMenu()
{
    if (!viewMenu)
        viewMenu = ui->menuBar->addMenu(tr("&View"));
    QMenu *accentMenu = viewMenu->addMenu(tr("&Accent"));
    accentGroup = new QActionGroup(this);
    accentGroup->setExclusive(true);
    for (const Accent::Entry &entry : Accent::all()) {
        QAction *action = accentMenu->addAction(Accent::title(entry.name));
        action->setCheckable(true);
        action->setData(entry.name);
        accentGroup->addAction(action);
    }
    connect(accentGroup, &QActionGroup::triggered, this,
            [this](QAction *action) { applyAccent(action->data().toString()); });
}

namespace {

// Checks the actions whose data is name; none stays checked when no action carries it.
void checkActionNamed(QActionGroup *group, const QString &name)
{
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    for (QAction *action : group->actions())
        action->setChecked(action->data().toString() == name);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
}

} // namespace

void MainWindow::applyTheme(const QString &name)
{
    settings->setValue(SettingsKey::theme, name);
    checkActionNamed(themeGroup, name);
    ColorSchemeHints *hints = ColorSchemeHints::instance();
    switch (Theme::requestFor(name)) {
    case Theme::Request::Light:
        hints->setColorScheme(ColorSchemeHints::Scheme::Light);
        break;
    case Theme::Request::Dark:
        hints->setColorScheme(ColorSchemeHints::Scheme::Dark);
        break;
    case Theme::Request::FollowDesktop:
        hints->setColorScheme(ColorSchemeHints::Scheme::Unknown);
        break;
    }
    applyDark(Theme::isDark(name, hints->colorScheme() == ColorSchemeHints::Scheme::Dark));
}

void MainWindow::applyDark(bool value)
{
    dark = value;
    applyPalette(this, dark);
    updateToolbarStyle();
    ui->webView->setDark(dark);
    updateAccentPalette();
}

void MainWindow::applyPalette(QWidget *widget, bool wantDark)
{
    const bool paletteIsDark = QApplication::palette().color(QPalette::Window).lightness() < 128;
    if (paletteIsDark == wantDark)
        return;
    QPalette palette = widget->style()->standardPalette();
    if (wantDark) {
        const QColor window(Theme::darkColors.window);
        const QColor text(Theme::darkColors.text);
        const QColor dim(Theme::darkColors.dim);
        const QColor blue(Theme::darkColors.accentBlue);
        palette.setColor(QPalette::Window, window);
        palette.setColor(QPalette::WindowText, text);
        palette.setColor(QPalette::Base, QColor(Theme::darkColors.base));
        palette.setColor(QPalette::AlternateBase, window);
        palette.setColor(QPalette::Text, text);
        palette.setColor(QPalette::Button, window);
        palette.setColor(QPalette::ButtonText, text);
        palette.setColor(QPalette::ToolTipBase, window);
        palette.setColor(QPalette::ToolTipText, text);
        palette.setColor(QPalette::PlaceholderText, dim);
        palette.setColor(QPalette::Link, blue);
        palette.setColor(QPalette::Highlight, blue);
        palette.setColor(QPalette::HighlightedText, Qt::white);
        palette.setColor(QPalette::Disabled, QPalette::Text, dim);
        palette.setColor(QPalette::Disabled, QPalette::WindowText, dim);
        palette.setColor(QPalette::Disabled, QPalette::ButtonText, dim);
    }
    QApplication::setPalette(palette);
}

void MainWindow::updateToolbarStyle()
{
    // The application palette for this window: before the event loop runs, a new application
    // palette has not reached the window's own palette yet.
    if (dark)
        ui->mainToolBar->setStyleSheet(
            QStringLiteral("QToolBar { background:%1; border:0px; }")
                .arg(QApplication::palette(this).color(QPalette::Window).name(QColor::HexRgb)));
    else
        ui->mainToolBar->setStyleSheet(QString());
    // The dark box (#252525) hardly differs from the bar (#2e2e2e): it gets a frame of its own.
    if (searchEdit)
        searchEdit->setStyleSheet(
            dark ? QStringLiteral("QLineEdit { margin-left: 6px; border:1px solid #7a7a7a; "
                                  "border-radius:3px; padding:0px 4px; }")
                 : QStringLiteral("QLineEdit { margin-left: 6px; }"));
}

void MainWindow::updateAccentPalette()
{
    if (!resultList)
        return;
    const Accent::Entry &entry = Accent::find(accent);
    const QColor color(dark ? entry.darkColor : entry.lightColor);
    QPalette palette = resultList->palette();
    palette.setBrush(QPalette::All, QPalette::Highlight, color);
    palette.setBrush(QPalette::All, QPalette::HighlightedText,
                     color.lightnessF() > 0.6 ? QColor(Qt::black) : QColor(Qt::white));
    resultList->setPalette(palette);
    resultList->viewport()->update();
}

void MainWindow::systemColorSchemeChanged()
{
    if (settings->value(SettingsKey::theme, SettingsKey::defaultTheme).toString() ==
        Theme::systemName)
        applyDark(ColorSchemeHints::instance()->colorScheme() == ColorSchemeHints::Scheme::Dark);
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::PaletteChange)
        updateToolbarStyle();
}

void MainWindow::applyAccent(const QString &name)
{
    settings->setValue(SettingsKey::accent, name);
    accent = name;
    checkActionNamed(accentGroup, name);
    ui->webView->setAccent(name);
    updateAccentPalette();
}

// Speech: say links run here and never reach the history.

void MainWindow::setupSpeechShortcut()
{
    auto *shortcut = new QShortcut(
        QKeySequence(QLatin1String(sayHeadwordShortcut), QKeySequence::NativeText), this);
    shortcut->setContext(Qt::WindowShortcut);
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
    const QString html = ui->webView->pageHtml();
    const QString attribute = QStringLiteral("href=\"");
    const qsizetype start = html.indexOf(attribute + sayLinkPrefix);
    if (start < 0)
        return;
    const qsizetype from = start + attribute.size();
    const qsizetype end = html.indexOf(QLatin1Char('"'), from);
    if (end > from)
        sayFromLink(html.mid(from, end - from));
}

void MainWindow::sayFromLink(const QString &link)
{
    const SayRequest request = decodeSayLink(link);
    if (QObject *player = speechPlayer())
        QMetaObject::invokeMethod(player, "toggle", Q_ARG(QString, request.text),
                                  Q_ARG(QString, voiceForDictionary(request.dictionaryId)));
}

void MainWindow::sayText(const QString &text)
{
    if (QObject *player = speechPlayer())
        QMetaObject::invokeMethod(player, "toggle", Q_ARG(QString, text),
                                  Q_ARG(QString, voiceForText(text)));
}

// The synthesiser and the audio libraries live in a module beside the program, loaded here on
// the first request, so that they cost start-up nothing.
QObject *MainWindow::speechPlayer()
{
    if (speech)
        return speech;
    QLibrary module(QCoreApplication::applicationDirPath() +
                    QStringLiteral("/../" LUMORA_SPEECH_MODULE));
    using Create = QObject *(*)(QObject *);
    const auto create = reinterpret_cast<Create>(module.resolve("lumoraCreateSpeechPlayer"));
    if (!create) {
        ui->statusBar->showMessage(tr("Speech is not available"));
        return nullptr;
    }
    speech = create(this);
    connect(speech, SIGNAL(noSoundOutput()), this, SLOT(showNoSoundOutput()));
    return speech;
}

void MainWindow::showNoSoundOutput()
{
    ui->statusBar->showMessage(tr("No sound output is available"));
}
