#pragma once

#include <QObject>

class QAction;
class QMenuBar;

// The Edit menu: Cut, Copy and Paste act on the focused search box or page, each enabled only
// when it can act there; Focus Search and Find in Page are asked of the window.
class EditMenu : public QObject
{
    Q_OBJECT

public:
    // Adds the menu to the menu bar.
    EditMenu(QMenuBar *menuBar, QObject *parent);

signals:
    void focusSearchRequested();
    void findRequested();

private:
    void cut();
    void copy();
    void paste();
    void updateActions();

    QAction *cutAction = nullptr;
    QAction *copyAction = nullptr;
    QAction *pasteAction = nullptr;
};
