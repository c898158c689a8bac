#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

// Watches the X11 primary selection: a text selected in another program comes out as selected()
// once the selection has rested for a short pause, and only when it is a phrase (a long
// selection is ignored), when no window of this program has the focus and this program does not
// own the selection, and, if so set, while Ctrl is held. Other platforms hand the selection to
// the focused program only, so nothing is watched there.
class SelectionWatch : public QObject
{
    Q_OBJECT

public:
    static constexpr int pauseMs = 350;

    explicit SelectionWatch(QObject *parent);

    // Whether the platform lets a program watch the selection: X11.
    static bool isAvailable();

    void setEnabled(bool on);
    bool isEnabled() const { return enabled; }
    void setCtrlRequired(bool required) { ctrlRequired = required; }

signals:
    void selected(const QString &text);

private:
    void changed();
    void rested();

    QTimer pause;
    bool enabled = false;
    bool connected = false;
    bool ctrlRequired = false;
};
