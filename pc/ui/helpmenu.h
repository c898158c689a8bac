#pragma once

#include <QObject>

class QMainWindow;

// The Help menu: the window's keyboard shortcuts (F1) and the About box, each opened over the
// window without blocking it.
class HelpMenu : public QObject
{
    Q_OBJECT

public:
    // Adds the menu to the window's menu bar.
    explicit HelpMenu(QMainWindow *window);

private:
    void showShortcuts();
    void showAbout();

    QMainWindow *window;
};
