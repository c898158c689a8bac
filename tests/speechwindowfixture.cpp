/*
 * Builds a main window over a two-word dictionary and hands the speech tests its widgets, found by
 * type or by object name. The accessors use the window pointer without a check, so showWindow must
 * come before them. closeWindow sets that pointer back to null, which lets it run before each new
 * window and again from the destructor.
 */
#include "speechwindowfixture.h"

#include "content/contentstore.h"
#include "ui/dictbrowser.h"
#include "ui/mainwindow.h"

#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QSettings>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTest>

SpeechWindowFixture::SpeechWindowFixture()
    : dictionary({{1, "water", 0, "ˈwɔtɚ"}, {2, "вода", 0, "вода\u0301"}},
                 {{1, 5, "a liquid"}, {2, 2, "water"}})
{
    // Comes before any window here, because setPath has no effect on QSettings objects that exist
    // already.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
}

SpeechWindowFixture::~SpeechWindowFixture()
{
    // The window goes while the database is still open; the dictionary and the settings folder are
    // members and go after this body.
    closeWindow();
    closeDatabase();
}

bool SpeechWindowFixture::openDictionary()
{
    return dictionary.isValid() && dictionary.open();
}

bool SpeechWindowFixture::showWindow()
{
    closeWindow();
    QSettings(LUMORA_TEST_ORG, "Lumora").clear();
    mainWindow = new MainWindow;
    setMainWindow(mainWindow);
    mainWindow->show();
    return QTest::qWaitForWindowActive(mainWindow);
}

void SpeechWindowFixture::closeWindow()
{
    // Unregistered before the delete, so that the process-wide pointer does not outlive the
    // window. Without a window the delete does nothing.
    setMainWindow(nullptr);
    delete mainWindow;
    mainWindow = nullptr;
}

QLineEdit *SpeechWindowFixture::searchEdit() const
{
    return mainWindow->findChild<QLineEdit *>();
}

QListWidget *SpeechWindowFixture::resultList() const
{
    return mainWindow->findChild<QListWidget *>();
}

QStackedWidget *SpeechWindowFixture::pageStack() const
{
    return mainWindow->findChild<QStackedWidget *>();
}

DictBrowser *SpeechWindowFixture::webView() const
{
    return mainWindow->findChild<DictBrowser *>("webView");
}

QString SpeechWindowFixture::status() const
{
    return mainWindow->statusBar()->currentMessage();
}

QObject *SpeechWindowFixture::player() const
{
    return mainWindow->findChild<QObject *>("speechPlayer");
}

bool SpeechWindowFixture::isSpeaking() const
{
    const QObject *speech = player();
    return speech && speech->property("speaking").toBool();
}

bool SpeechWindowFixture::openWord(const QString &word)
{
    searchEdit()->setFocus();
    searchEdit()->setText(word);
    if (resultList()->count() == 0)
        return false;
    // Stands in for the user's activation of the first row. Directly connected slots have run when
    // emit returns, so the page index can be read at once.
    emit resultList()->itemActivated(resultList()->item(0));
    return pageStack()->currentIndex() == 0;
}

QString SpeechWindowFixture::sayHref() const
{
    static const QRegularExpression href("href=\"(vellox://say\\?[^\"]*)\"");
    return href.match(webView()->pageHtml()).captured(1);
}
