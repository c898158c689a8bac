#pragma once

#include "speech/speechinterface.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QThread;
class SoundOutput;
struct SpeechChannel;

// Says texts aloud without blocking the window: the synthesiser runs on a thread of its own, at
// most a short stretch of sound ahead of the audio output, which plays it as it comes and drops
// what it has played; the audio output has a thread of its own too (one for the process), since
// opening it waits for the sound server. A stop only tells them to give up, which the synthesiser
// does at its next piece of sound; a request replaces any that the synthesiser has not begun.
// Nothing of the audio system is touched before the first request.
class SpeechPlayer final : public QObject, public SpeechOutput
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SpeechPlayer)
    Q_PROPERTY(bool speaking READ isSpeaking NOTIFY finished)

public:
    // What the audio output tells of an utterance's sound.
    enum class OutputEvent { Started, Ended, Failed };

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
    friend struct SpeechChannel; // tells of the synthesiser's and the output's progress

    void soundReady(quint64 utterance, int sampleRate);
    void synthesisEnded(quint64 utterance, bool ok);
    void outputEvent(quint64 utterance, OutputEvent event);
    void fail(SpeechFailure failure);

    std::shared_ptr<SpeechChannel> channel;
    QPointer<QThread> worker;      // the synthesiser
    SoundOutput *output = nullptr; // on the audio thread, from the first sound on
    quint64 utterance = 0;         // the request being said; 0 when none
    quint64 lastUtterance = 0;
    bool soundSent = false; // the utterance's sound has gone to the output
    bool speaking = false;
};
