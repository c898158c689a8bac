#pragma once

#include "speech/speechinterface.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QAudioSink;
class QThread;
class PcmStream;
struct SpeechChannel;

// Says texts aloud without blocking the window: the synthesiser runs on a thread of its own, at
// most a short stretch of sound ahead of the audio output, which plays it as it comes and drops
// what it has played. A stop only tells the synthesiser to give up, which it does at its next
// piece of sound; a request replaces any that the synthesiser has not begun. Nothing of the audio
// system is touched before the first request.
class SpeechPlayer final : public QObject, public SpeechOutput
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SpeechPlayer)
    Q_PROPERTY(bool speaking READ isSpeaking NOTIFY finished)

public:
    explicit SpeechPlayer(QObject *parent = nullptr);
    ~SpeechPlayer() override;

    void toggle(const QString &text, int dictionaryId) override;
    // Starts saying text in the espeak-ng voice, or with no voice in the voice of its letters,
    // after stopping whatever is being said. Without an audio output nothing is synthesised and
    // failed(NoSoundOutput) is emitted.
    void start(const QString &text, const QString &voice);
    void stop();
    bool isSpeaking() const { return speaking; }

signals:
    // The first sound has reached the audio output.
    void started();
    void finished();
    // Emitted before finished when a request ends without its sound being played out.
    void failed(SpeechFailure failure);

private:
    friend struct SpeechChannel; // tells of the synthesiser's progress

    void soundReady(quint64 utterance, int sampleRate);
    void synthesisEnded(quint64 utterance, bool ok);
    void audioStateChanged();
    void fail(SpeechFailure failure);

    // How long the audio output may still be playing after the sink has taken the last sample.
    static constexpr int playOutMarginMs = 250;

    std::shared_ptr<SpeechChannel> channel;
    QPointer<QThread> worker;
    QAudioSink *sink = nullptr;
    PcmStream *stream = nullptr;
    QElapsedTimer playClock; // since the first sound went to the sink
    quint64 utterance = 0;   // the request being said; 0 when none
    quint64 lastUtterance = 0;
    bool speaking = false;
};
