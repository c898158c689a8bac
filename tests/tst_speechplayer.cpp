#include "loudness.h"
#include "nullsink.h"
#include "speech/speechplayer.h"
#include "speech/speechvoice.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSignalSpy>
#include <QtTest>

// The player with a sound device, a null sink on a sound server that the test starts: failures
// told, requests that replace each other, stops that leave nothing behind.
class TestSpeechPlayer : public QObject
{
    Q_OBJECT

    NullSink *sound = nullptr;

    static QString longText()
    {
        return QString("The water runs over the stones and down to the sea. ").repeated(20000);
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<SpeechFailure>();
        sound = new NullSink;
        if (!sound->failure().isEmpty())
            QSKIP(qPrintable("no sound server could be started: " + sound->failure()));
        QVERIFY(!QMediaDevices::audioOutputs().isEmpty());
    }
    void cleanupTestCase() { delete sound; }

    // A voice the synthesiser does not have is a failure, told once, and the player is free.
    void failedSynthesisIsTold()
    {
        SpeechPlayer player;
        QSignalSpy failed(&player, &SpeechPlayer::failed);
        QSignalSpy finished(&player, &SpeechPlayer::finished);
        QSignalSpy started(&player, &SpeechPlayer::started);
        player.start("house", "xx-none");
        QVERIFY(player.isSpeaking());
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0).at(0).value<SpeechFailure>(), SpeechFailure::SynthesisFailed);
        QCOMPARE(started.count(), 0);
        QVERIFY(!player.isSpeaking());
    }

    // A text with nothing to say ends quietly: no sound, no failure.
    void nothingToSay_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("voice");
        QTest::newRow("no letters, voice by letters") << "12 - 3"
                                                      << "";
        QTest::newRow("spaces only") << "  \n\t "
                                     << "en-us";
    }
    void nothingToSay()
    {
        QFETCH(QString, text);
        QFETCH(QString, voice);
        SpeechPlayer player;
        QSignalSpy failed(&player, &SpeechPlayer::failed);
        QSignalSpy started(&player, &SpeechPlayer::started);
        player.start(text, voice);
        QTRY_VERIFY(!player.isSpeaking());
        QTest::qWait(200);
        QCOMPARE(started.count(), 0);
        QCOMPARE(failed.count(), 0);
        QCOMPARE(sound->streamCount(), 0);
    }

    // A stop before the first sound leaves nothing behind: the sound that the synthesiser was
    // making never reaches the output.
    void stopBeforeTheFirstSound()
    {
        SpeechPlayer player;
        QSignalSpy finished(&player, &SpeechPlayer::finished);
        QSignalSpy started(&player, &SpeechPlayer::started);
        player.start(longText(), QLatin1String(englishVoice));
        player.stop();
        QCOMPARE(finished.count(), 1);
        QVERIFY(!player.isSpeaking());
        QTest::qWait(500);
        QCOMPARE(started.count(), 0);
        QCOMPARE(sound->streamCount(), 0);
    }

    // A new request replaces the one in progress, whichever voice: only the new text is heard,
    // to its end, and the long text is not taken up again.
    void newRequestReplacesTheOld_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("dictionaryId");
        QTest::newRow("English") << "house" << 5;
        QTest::newRow("Bulgarian") << "вода\u0301" << 2;
    }
    void newRequestReplacesTheOld()
    {
        QFETCH(QString, word);
        QFETCH(int, dictionaryId);
        SpeechPlayer player;
        QSignalSpy finished(&player, &SpeechPlayer::finished);
        player.toggle(longText(), 1);
        QTRY_COMPARE(sound->streamCount(), 1);
        sound->startRecording();
        player.start(word, voiceForDictionary(dictionaryId));
        QCOMPARE(finished.count(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 10000);
        const Loudness heard = measure(sound->stopRecording(), NullSink::sampleRate);
        QVERIFY2(heard.voiced * heard.seconds > 0.2 && heard.voiced * heard.seconds < 1.5,
                 qPrintable(QString::number(heard.voiced * heard.seconds)));
        QTRY_COMPARE(sound->streamCount(), 0);
    }
};

QTEST_MAIN(TestSpeechPlayer)
#include "tst_speechplayer.moc"
