/*
 * Builds the Edit menu and routes its clipboard commands to whichever widget holds the keyboard
 * focus at that moment. No target is stored: each command asks the application for the focus
 * widget again and does nothing if its type does not fit. Opening the menu runs the same type test
 * to set which commands are enabled.
 */
#include "editmenu.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenuBar>
#include <QTextBrowser>

EditMenu::EditMenu(QMenuBar *menuBar, QObject *parent) : QObject(parent)
{
    QMenu *editMenu = menuBar->addMenu(tr("&Edit"));
    cutAction = editMenu->addAction(tr("Cu&t"));
    cutAction->setShortcut(QKeySequence::Cut);
    connect(cutAction, &QAction::triggered, this, &EditMenu::cut);
    copyAction = editMenu->addAction(tr("&Copy"));
    copyAction->setShortcut(QKeySequence::Copy);
    connect(copyAction, &QAction::triggered, this, &EditMenu::copy);
    pasteAction = editMenu->addAction(tr("&Paste"));
    pasteAction->setShortcut(QKeySequence::Paste);
    connect(pasteAction, &QAction::triggered, this, &EditMenu::paste);
    editMenu->addSeparator();
    QAction *focusAction = editMenu->addAction(tr("Focus &Search"));
    focusAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+L"), QKeySequence::NativeText));
    // Signal chained to signal: the window decides how to answer, so this class needs no pointer
    // to the search box or the find bar.
    connect(focusAction, &QAction::triggered, this, &EditMenu::focusSearchRequested);
    QAction *findAction = editMenu->addAction(tr("&Find in Page"));
    findAction->setShortcut(QKeySequence::Find);
    connect(findAction, &QAction::triggered, this, &EditMenu::findRequested);
    connect(editMenu, &QMenu::aboutToShow, this, &EditMenu::updateActions);
}

void EditMenu::cut()
{
    if (auto *edit = qobject_cast<QLineEdit *>(QApplication::focusWidget()))
        edit->cut();
}

void EditMenu::copy()
{
    // The cast also accepts subclasses, so the DictBrowser page matches QTextBrowser; with no
    // focus widget both casts give null and nothing is copied.
    QWidget *focus = QApplication::focusWidget();
    if (auto *edit = qobject_cast<QLineEdit *>(focus))
        edit->copy();
    else if (auto *browser = qobject_cast<QTextBrowser *>(focus))
        browser->copy();
}

void EditMenu::paste()
{
    if (auto *edit = qobject_cast<QLineEdit *>(QApplication::focusWidget()))
        edit->paste();
}

void EditMenu::updateActions()
{
    QWidget *focus = QApplication::focusWidget();
    if (auto *edit = qobject_cast<QLineEdit *>(focus)) {
        cutAction->setEnabled(edit->hasSelectedText());
        copyAction->setEnabled(edit->hasSelectedText());
        // Only text counts: a clipboard holding just an image yields an empty string, which leaves
        // Paste disabled.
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
