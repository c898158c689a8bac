#pragma once

#include <QApplication>

// A developer's trace of where the milliseconds go, from an input event to the pixels on screen
// and from the process start to the first frame. With LUMORA_TRACE naming a file, the program
// writes one line per event that makes a frame (keys, paints, the window updates that paint and
// flush the backing store, exposures) and per other event that took a millisecond or more, with
// its start on the monotonic clock (the clock of Python's time.monotonic, so that a measuring
// script can set them beside the X server's events), its duration and its receiver; and one
// line per start-up step. Only the window's thread is traced. bench/keystroketime.py and
// bench/startuptime.py read it. Without the variable nothing is written and an event costs one
// more test.
//   E <start ns> <took µs> <depth> <event> <class>/<objectName> <widget x y w h> <painted x y w h>
//   S <ns> <step>
// Rectangles are in the window's coordinates; the painted one only for paint events.
class TracingApplication : public QApplication
{
    Q_OBJECT

public:
    TracingApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // Marks the end of a start-up step (a literal name); callable before the application exists.
    static void step(const char *name);
};
