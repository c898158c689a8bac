/*
 * Asks the clipboard object for its selection mode first, then for its ordinary contents.
 */
#include "desktopselection.h"

#include <QClipboard>
#include <QGuiApplication>

QString desktopSelectionText()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (clipboard->supportsSelection()) {
        const QString selection = clipboard->text(QClipboard::Selection);
        // Blank text counts as none.
        if (!selection.trimmed().isEmpty())
            return selection;
    }
    return clipboard->text(QClipboard::Clipboard);
}
