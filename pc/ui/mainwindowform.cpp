/*
 * Builds the window's fixed parts in one pass and leaves pointers to them in the form's fields.
 * The page view fills a central widget without margins, while the back action, the search box and
 * the mode selector share the tool bar. Each object gets its Qt parent at construction or from the
 * call that places it, so the window deletes them all. The signal connections come last, because
 * one needs the back action and the other looks child objects up by name.
 */
#include "mainwindowform.h"

#include "dictbrowser.h"
#include "resourceicon.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMetaObject>
#include <QStatusBar>
#include <QToolBar>

void MainWindowForm::setupUi(QMainWindow *window)
{
    // A name the caller has already given is kept.
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("MainWindow"));
    window->resize(735, 526);

    actionBack = new QAction(window);
    actionBack->setObjectName(QStringLiteral("actionBack"));
    actionBack->setIcon(resourceIcon(QStringLiteral(":/assets/back.png")));

    centralWidget = new QWidget(window);
    centralWidget->setObjectName(QStringLiteral("centralWidget"));
    QSizePolicy expanding(QSizePolicy::Expanding, QSizePolicy::Expanding);
    expanding.setHorizontalStretch(0);
    expanding.setVerticalStretch(0);
    // setSizePolicy() replaces the whole policy, so the widget's own height-for-width flag is
    // copied in first; the same object is reused for the page view below.
    expanding.setHeightForWidth(centralWidget->sizePolicy().hasHeightForWidth());
    centralWidget->setSizePolicy(expanding);

    horizontalLayout = new QHBoxLayout(centralWidget);
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));

    webView = new DictBrowser(centralWidget);
    webView->setObjectName(QStringLiteral("webView"));
    expanding.setHeightForWidth(webView->sizePolicy().hasHeightForWidth());
    webView->setSizePolicy(expanding);
    webView->setContextMenuPolicy(Qt::DefaultContextMenu);
    webView->setAcceptDrops(false);
    horizontalLayout->addWidget(webView);

    window->setCentralWidget(centralWidget);

    menuBar = new QMenuBar(window);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    menuBar->setGeometry(QRect(0, 0, 735, 21));
    window->setMenuBar(menuBar);

    mainToolBar = new QToolBar(window);
    mainToolBar->setObjectName(QStringLiteral("mainToolBar"));
    mainToolBar->setMovable(false);
    mainToolBar->setAllowedAreas(Qt::TopToolBarArea);
    mainToolBar->setIconSize(QSize(36, 36));
    mainToolBar->setFloatable(false);
    window->addToolBar(Qt::TopToolBarArea, mainToolBar);

    statusBar = new QStatusBar(window);
    statusBar->setObjectName(QStringLiteral("statusBar"));
    window->setStatusBar(statusBar);

    mainToolBar->addAction(actionBack);
    mainToolBar->addSeparator();

    // Made without a parent: addWidget() hands the box over to the tool bar.
    searchEdit = new QLineEdit;
    searchEdit->setObjectName(QStringLiteral("searchEdit"));
    searchEdit->setMinimumHeight(36);
    searchEdit->setStyleSheet(QStringLiteral("QLineEdit { margin-left: 6px; }"));
    QFont searchFont = searchEdit->font();
    searchFont.setPixelSize(22);
    searchEdit->setFont(searchFont);
    searchEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    mainToolBar->addWidget(searchEdit);

    modeCombo = new QComboBox;
    modeCombo->setMinimumHeight(36);
    modeCombo->setEditable(false);
    // The width is measured once, when the selector is first shown, so a longer entry added after
    // that would not widen it.
    modeCombo->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    modeCombo->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    QFont modeFont = modeCombo->font();
    modeFont.setPixelSize(18);
    modeCombo->setFont(modeFont);
    // In SearchMode order.
    for (const char *mode : {QT_TRANSLATE_NOOP("MainWindow", "Search All"),
                             QT_TRANSLATE_NOOP("MainWindow", "English only"),
                             QT_TRANSLATE_NOOP("MainWindow", "Bulgarian related"),
                             QT_TRANSLATE_NOOP("MainWindow", "In definitions")})
        modeCombo->addItem(QIcon(), QCoreApplication::translate("MainWindow", mode));
    // The entries now stand at indexes 0 to 3, and the first one added became the current one, so
    // the window starts in "Search All".
    mainToolBar->addWidget(modeCombo);

    // The texts are translated once, here, so a translator has to be installed before this call to
    // have an effect.
    window->setWindowTitle(QCoreApplication::translate("MainWindow", "Lumora for PC"));
    actionBack->setText(QCoreApplication::translate("MainWindow", "Go Back"));
    // The tool tip spells the shortcut out in a text of its own, so a change to the key sequence
    // below has to be made here too.
    actionBack->setToolTip(QCoreApplication::translate("MainWindow", "Go Back (Alt + Left)"));
    //: A key sequence: keep the key names in English, they are parsed as written.
    actionBack->setShortcut(QKeySequence(QCoreApplication::translate("MainWindow", "Alt+Left"),
                                         QKeySequence::NativeText));
    searchEdit->setPlaceholderText(QCoreApplication::translate("MainWindow", "Search Lumora"));
    searchEdit->setAccessibleName(QCoreApplication::translate("MainWindow", "Search"));
    modeCombo->setAccessibleName(QCoreApplication::translate("MainWindow", "Search mode"));

    // The slot is found by its text at run time, since the window is known here only as a
    // QMainWindow. If backClicked() is renamed, this still compiles, but the button does nothing
    // and Qt prints a warning.
    QObject::connect(actionBack, SIGNAL(triggered()), window, SLOT(backClicked()));
    QMetaObject::connectSlotsByName(window);
}
