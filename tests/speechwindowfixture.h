#pragma once

#include "fixturedatabase.h"

#include <QString>
#include <QTemporaryDir>

class DictBrowser;
class MainWindow;
class QLineEdit;
class QListWidget;
class QStackedWidget;

// The main window over a dictionary of two words, English "water" (WordNet) and Bulgarian "вода"
// (stressed on its last syllable), for the tests of speech in the window. Settings go to a
// folder of its own.
class SpeechWindowFixture
{
public:
    SpeechWindowFixture();
    ~SpeechWindowFixture();
    SpeechWindowFixture(const SpeechWindowFixture &) = delete;
    SpeechWindowFixture &operator=(const SpeechWindowFixture &) = delete;

    // Opens the dictionary; false when it could not be written or opened.
    bool openDictionary();
    // A new window with fresh settings, shown and made the process-wide one.
    bool showWindow();
    void closeWindow();

    MainWindow *window() const { return mainWindow; }
    QLineEdit *searchEdit() const;
    QListWidget *resultList() const;
    QStackedWidget *pageStack() const;
    DictBrowser *webView() const;
    QString status() const;
    // The speech module's player; null until the window has loaded the module.
    QObject *player() const;
    bool isSpeaking() const;

    // Shows the word page of the first result for word; false when there is none.
    bool openWord(const QString &word);
    // The link of the page's speaker button; empty when it has none.
    QString sayHref() const;

    QString settingsPath() const { return settingsDir.path(); }

private:
    QTemporaryDir settingsDir;
    FixtureDatabase dictionary;
    MainWindow *mainWindow = nullptr;
};
