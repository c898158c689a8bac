#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <memory>

class QAudioSink;
class QThread;
class PcmStream;

// Says texts aloud without blocking the window: the synthesiser runs on a thread of its own and
// its sound goes to the default audio output as it is made. Nothing of the audio system is
// touched before the first request.
class SpeechPlayer final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SpeechPlayer)
    Q_PROPERTY(bool speaking READ isSpeaking NOTIFY finished)

public:
    explicit SpeechPlayer(QObject *parent = nullptr);
    ~SpeechPlayer() override;

    // Starts saying text in the espeak-ng voice; while something is being said, stops it instead.
    // Without an audio output nothing is synthesised and noSoundOutput is emitted.
    Q_INVOKABLE void toggle(const QString &text, const QString &voice);
    void stop();
    bool isSpeaking() const { return speaking; }

signals:
    void noSoundOutput();
    // The first sound has reached the audio output.
    void started();
    void finished();

private:
    void startSynthesis(const QString &text, const QString &voice);
    void receive(quint64 utterance, int sampleRate, const QByteArray &samples, bool last);
    void audioStateChanged();
    void cancelSynthesis();

    // How long the audio output may still be playing after the sink has taken the last sample.
    static constexpr int playOutMarginMs = 250;

    QPointer<QThread> worker;
    std::shared_ptr<std::atomic_bool> cancelled;
    QAudioSink *sink = nullptr;
    PcmStream *stream = nullptr;
    QElapsedTimer playClock; // since the first sound went to the sink
    quint64 utterance = 0;
    bool speaking = false;
};
