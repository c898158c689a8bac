/*
 * Adds the Help menu and opens its two dialogs, each created afresh on request. The window is
 * parent to this object and to both dialogs.
 */
#include "helpmenu.h"

#include "abouttext.h"
#include "shortcutsdialog.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>

HelpMenu::HelpMenu(QMainWindow *window) : QObject(window), window(window)
{
    QMenu *helpMenu = window->menuBar()->addMenu(tr("&Help"));
    QAction *shortcutsAction = helpMenu->addAction(tr("&Keyboard Shortcuts"));
    shortcutsAction->setShortcut(QKeySequence(Qt::Key_F1));
    connect(shortcutsAction, &QAction::triggered, this, &HelpMenu::showShortcuts);
    connect(helpMenu->addAction(tr("&About Lumora")), &QAction::triggered, this,
            &HelpMenu::showAbout);
}

void HelpMenu::showShortcuts()
{
    // open() returns at once, so the dialog must live on the heap; WA_DeleteOnClose frees it when
    // closed rather than leaving it until the window goes.
    auto *dialog = new ShortcutsDialog(windowShortcuts(window), window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void HelpMenu::showAbout()
{
    auto *box = new QMessageBox(QMessageBox::NoIcon, tr("About Lumora"), aboutLumoraText(),
                                QMessageBox::Ok, window);
    box->setTextFormat(Qt::RichText);
    // Takes the place of the standard icon, which NoIcon left out.
    box->setIconPixmap(window->windowIcon().pixmap(64, 64));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
