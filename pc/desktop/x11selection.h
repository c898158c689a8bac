#pragma once

#include <QByteArray>
#include <QString>

// One X11 selection read over a connection of its own, within a time bound: the program that
// owns the selection answers the request, and one that never does (hung, stopped, hostile)
// gives nothing after timeoutMs instead of holding the reader. The toolkit's own clipboard
// waits up to 15 seconds for an answer, on the thread that asked. Any thread may call it.
enum class X11Selection { Primary, Clipboard };

struct X11SelectionText
{
    QString text;
    bool ownerSilent = false; // an owner there did not answer in time
    bool reached = true;      // the X display could be opened
};

// display: the X display's name (empty: $DISPLAY). At most maxBytes of a long selection are
// read, as a look-up takes only its beginning.
X11SelectionText readX11Selection(const QByteArray &display, X11Selection which, int timeoutMs,
                                  int maxBytes = 256 * 1024);
