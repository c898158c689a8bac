#include "loudness.h"
#include "nullsink.h"
#include "speechwindowfixture.h"
#include "ui/dictbrowser.h"
#include "ui/mainwindow.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QtTest>

// The say button and the page's Say with a sound device: a null sink on a sound server that the
// test starts, whose monitor records what was played.
class TestSpeechSound : public QObject
{
    Q_OBJECT

    NullSink *sound = nullptr;
    SpeechWindowFixture *f = nullptr;

    // Presses the say button and waits for the word to be said to its end; the seconds of speech
    // that reached the sink, or a negative number when it did not start or end.
    double sayWord()
    {
        sound->startRecording();
        emit f->webView()->anchorClicked(QUrl(f->sayHref()));
        if (!QTest::qWaitFor([this] { return f->isSpeaking(); }, 5000))
            return -1;
        if (!QTest::qWaitFor([this] { return !f->isSpeaking(); }, 10000))
            return -2;
        const Loudness loudness = measure(sound->stopRecording(), NullSink::sampleRate);
        return loudness.voiced * loudness.seconds;
    }

private slots:
    void initTestCase()
    {
        sound = new NullSink;
        if (!sound->failure().isEmpty())
            QSKIP(qPrintable("no sound server could be started: " + sound->failure()));
        QVERIFY(!QMediaDevices::audioOutputs().isEmpty());
        f = new SpeechWindowFixture;
        QVERIFY(f->openDictionary());
    }
    void init() { QVERIFY(f->showWindow()); }
    void cleanup() { f->closeWindow(); }
    void cleanupTestCase()
    {
        delete f;
        delete sound;
    }

    // The word is heard to its end; a long text stops at the next press, at once and for the
    // sound server too; the word is then heard again, whole.
    void playStopReplay_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("English") << "water"
                                 << "The water runs over the stones and down to the sea. ";
        QTest::newRow("Bulgarian") << "вода"
                                   << "Водата тече по камъните и слиза до морето. ";
    }
    void playStopReplay()
    {
        QFETCH(QString, word);
        QFETCH(QString, sentence);
        QVERIFY(f->openWord(word));

        const double first = sayWord();
        QVERIFY2(first > 0.2, qPrintable(QString::number(first)));
        QVERIFY(f->status().isEmpty());

        const QString text = sentence.repeated(200);
        f->window()->sayText(text);
        QVERIFY(f->isSpeaking());
        QTRY_COMPARE(sound->streamCount(), 1);
        f->window()->sayText(text);
        QVERIFY(!f->isSpeaking());
        QTRY_COMPARE(sound->streamCount(), 0);

        const double again = sayWord();
        QVERIFY2(again > 0.2, qPrintable(QString::number(again)));
        QVERIFY(f->status().isEmpty());
    }

    // Presses that come faster than speech starts never pile up: after 500 presses on a long
    // text the window is quiet (an even count ends stopped) and the next press speaks.
    void pressesDoNotQueue()
    {
        QVERIFY(f->openWord("water"));
        const QString text = QString("Water and stone. ").repeated(20000);
        for (int i = 0; i < 500; ++i)
            f->window()->sayText(text);
        QVERIFY(!f->isSpeaking());
        QTRY_COMPARE(sound->streamCount(), 0);
        const double said = sayWord();
        QVERIFY2(said > 0.2, qPrintable(QString::number(said)));
    }

    // The sound server going away in the middle of a text is said in the status bar. (Last: the
    // server does not come back.)
    void lostSoundServerIsSaid()
    {
        QVERIFY(f->openWord("water"));
        f->window()->sayText(QString("The water runs over the stones. ").repeated(200));
        QTRY_COMPARE(sound->streamCount(), 1);
        sound->kill();
        QTRY_COMPARE_WITH_TIMEOUT(f->status(), QString("The sound output failed"), 10000);
        QVERIFY(!f->isSpeaking());
    }
};

QTEST_MAIN(TestSpeechSound)
#include "tst_speechsound.moc"
