#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class LookupPopup;
class QAction;
class QMenu;
class QSettings;
class QSystemTrayIcon;
class SelectionWatch;
class SpeechControl;

// Look-up where the reader reads: the pop-up beside the pointer (asked for by the look-up
// command or the desktop), and the watch on the selection that pops up what is selected in
// other programs, with its two View menu items (kept as settings) and, while it watches, an icon
// in the desktop's tray where there is one. The pop-up and the tray icon are made on first use:
// a program that never pops up pays nothing for them.
class PopupLookup : public QObject
{
    Q_OBJECT

public:
    // What the pop-up takes from the window: its look, read at every pop-up.
    struct Look
    {
        bool dark = false;
        QString accent;
    };

    PopupLookup(QMenu *viewMenu, QSettings *settings, SpeechControl *speech, QObject *parent);

    // Pops text up beside the pointer; an empty text pops up the reader's selection (on Wayland
    // read once the pop-up has the focus, which token lets the compositor give it).
    void popUp(const QString &text, const Look &look, const QByteArray &token = QByteArray());
    bool isPoppedUp() const;
    LookupPopup *popup() const { return window; }

    bool isWatching() const;
    void setWatching(bool on);
    // Whether closing the main window should leave the program running: the watch is on and
    // its icon is in the tray.
    bool keepsRunning() const;

signals:
    // The pop-up's "Open in Lumora".
    void openRequested(const QString &text);
    // The watch wants the window's look for a pop-up of a selection.
    void selectionPopUpRequested(const QString &text);
    // The tray icon's Show and Quit.
    void showRequested();
    void quitRequested();
    // The pop-up closed (the program may end when nothing else shows).
    void popupClosed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    LookupPopup *ensurePopup();
    void updateTray();

    QSettings *settings = nullptr;
    SpeechControl *speech = nullptr;
    LookupPopup *window = nullptr;
    SelectionWatch *watch = nullptr;
    QAction *watchAction = nullptr;
    QAction *ctrlAction = nullptr;
    QSystemTrayIcon *tray = nullptr;
    QMenu *trayMenu = nullptr;
};
