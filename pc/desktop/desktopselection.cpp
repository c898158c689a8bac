#include "desktopselection.h"

#include "x11selection.h"

DesktopSelection x11DesktopSelection(const QByteArray &display, bool *reached)
{
    DesktopSelection selection;
    const X11SelectionText primary =
        readX11Selection(display, X11Selection::Primary, selectionTimeoutMs);
    if (reached)
        *reached = primary.reached;
    if (!primary.reached)
        return selection;
    selection.ownerSilent = primary.ownerSilent;
    if (!primary.text.trimmed().isEmpty()) {
        selection.text = primary.text;
        return selection;
    }
    const X11SelectionText clipboard =
        readX11Selection(display, X11Selection::Clipboard, selectionTimeoutMs);
    selection.text = clipboard.text;
    selection.ownerSilent =
        selection.text.isEmpty() && (primary.ownerSilent || clipboard.ownerSilent);
    return selection;
}
