#pragma once

class QAction;
class QHBoxLayout;
class QMainWindow;
class QMenuBar;
class QStatusBar;
class QToolBar;
class QWidget;
class DictBrowser;

// The window's fixed parts. A plain structure: the objects belong to their Qt parents.
struct MainWindowForm
{
    QAction *actionBack = nullptr;
    QWidget *centralWidget = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    DictBrowser *webView = nullptr;
    QMenuBar *menuBar = nullptr;
    QToolBar *mainToolBar = nullptr;
    QStatusBar *statusBar = nullptr;

    void setupUi(QMainWindow *window);
};
