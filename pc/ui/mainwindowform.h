#pragma once

class QAction;
class QComboBox;
class QHBoxLayout;
class QLineEdit;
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
    QLineEdit *searchEdit = nullptr; // in the tool bar, after the back button
    QComboBox *modeCombo = nullptr;  // its index is the SearchMode

    void setupUi(QMainWindow *window);
};
