#pragma once

#include <QFrame>
#include <QString>

class DictBrowser;
class PageNavigator;
class QLabel;
class QLineEdit;
class SpeechControl;

// The small window of a look-up beside the pointer: a search line over the page of the first
// hit (its dictionary icons lead to its other entries, its speaker says it) and a link that
// takes the text to the main window. Frameless and above other windows; Escape, a click
// elsewhere or the loss of the focus closes it. Typing searches anew, as in the main window.
// Where the platform lets no program place its windows (Wayland), the compositor places it.
class LookupPopup : public QFrame
{
    Q_OBJECT

public:
    explicit LookupPopup(SpeechControl *speech, QWidget *parent = nullptr);

    // Shows the first hit for text in the theme and accent given, beside the pointer on the
    // pointer's screen, and takes the keyboard.
    void popUp(const QString &text, bool dark, const QString &accent);
    QString searchText() const;
    DictBrowser *page() const { return browser; }

signals:
    // "Open in Lumora": the text, for the main window.
    void openRequested(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;

private:
    void search(const QString &text);
    void place();
    void open();

    QLineEdit *edit = nullptr;
    DictBrowser *browser = nullptr;
    PageNavigator *pages = nullptr;
    QLabel *openLink = nullptr;
};
