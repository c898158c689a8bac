#include "speechplayer.h"

#include "speech/speechsynth.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>

// The sound of one utterance, filled by the synthesiser and drained by the audio sink. Until
// the synthesis is complete an empty queue reads as a moment of silence, so that the sink never
// takes a slow piece for the end.
class PcmStream final : public QIODevice
{
public:
    explicit PcmStream(QObject *parent) : QIODevice(parent) { open(QIODevice::ReadOnly); }

    void append(const QByteArray &samples) { pending.append(samples); }
    qint64 totalSize() const { return pending.size(); }
    void finish() { complete = true; }
    bool isDrained() const { return complete && pending.size() == offset; }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override
    {
        return pending.size() - offset + QIODevice::bytesAvailable();
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 available = pending.size() - offset;
        if (available == 0) {
            if (complete)
                return 0;
            const qint64 gap = qMin<qint64>(maxSize, 441) & ~qint64(1);
            std::fill_n(data, gap, '\0');
            return gap;
        }
        const qint64 count = qMin(available, maxSize);
        std::copy_n(pending.constData() + offset, count, data);
        offset += count;
        return count;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray pending;
    qsizetype offset = 0;
    bool complete = false;
};

SpeechPlayer::SpeechPlayer(QObject *parent) : QObject(parent) {}

SpeechPlayer::~SpeechPlayer()
{
    cancelSynthesis();
}

void SpeechPlayer::toggle(const QString &text, const QString &voice)
{
    if (speaking) {
        stop();
        return;
    }
    if (text.trimmed().isEmpty() || voice.isEmpty())
        return;
    if (QMediaDevices::defaultAudioOutput().isNull()) {
        emit noSoundOutput();
        return;
    }
    startSynthesis(text, voice);
}

void SpeechPlayer::stop()
{
    cancelSynthesis();
    if (sink) {
        sink->disconnect(this);
        sink->stop();
        sink->deleteLater();
        sink = nullptr;
    }
    if (stream) {
        stream->deleteLater();
        stream = nullptr;
    }
    if (speaking) {
        speaking = false;
        emit finished();
    }
}

void SpeechPlayer::cancelSynthesis()
{
    ++utterance;
    if (cancelled)
        cancelled->store(true);
    // The synthesiser stops at its next piece of sound, a few milliseconds away.
    if (worker)
        worker->wait();
}

void SpeechPlayer::startSynthesis(const QString &text, const QString &voice)
{
    speaking = true;
    const quint64 id = utterance;
    auto flag = std::make_shared<std::atomic_bool>(false);
    cancelled = flag;
    // The destructor waits for the thread, so the player outlives it; pieces still queued when
    // the player goes are dropped with it.
    SpeechPlayer *self = this;
    worker = QThread::create([self, flag, id, text, voice] {
        const int rate = speechSampleRate();
        const SpeechSink send = [&](const qint16 *samples, int count) {
            if (flag->load())
                return false;
            const QByteArray piece(reinterpret_cast<const char *>(samples), qsizetype(count) * 2);
            QMetaObject::invokeMethod(
                self, [self, id, rate, piece] { self->receive(id, rate, piece, false); },
                Qt::QueuedConnection);
            return true;
        };
        synthesizeSpeech(text, voice, send);
        if (!flag->load())
            QMetaObject::invokeMethod(
                self, [self, id, rate] { self->receive(id, rate, QByteArray(), true); },
                Qt::QueuedConnection);
    });
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start();
}

void SpeechPlayer::receive(quint64 id, int sampleRate, const QByteArray &samples, bool last)
{
    if (id != utterance || !speaking)
        return;
    if (!sink && !samples.isEmpty() && sampleRate > 0) {
        QAudioFormat format;
        format.setSampleRate(sampleRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        stream = new PcmStream(this);
        stream->append(samples);
        sink = new QAudioSink(QMediaDevices::defaultAudioOutput(), format, this);
        connect(sink, &QAudioSink::stateChanged, this, &SpeechPlayer::audioStateChanged);
        sink->start(stream);
        playClock.start();
        emit started();
    } else if (stream) {
        stream->append(samples);
    }
    if (last) {
        if (stream)
            stream->finish();
        else
            stop(); // nothing to say
    }
}

void SpeechPlayer::audioStateChanged()
{
    if (!sink)
        return;
    const QAudio::State state = sink->state();
    if (state == QAudio::StoppedState) {
        stop();
    } else if (state == QAudio::IdleState && stream->isDrained()) {
        // Idle means the sink has taken the last sample, not that it has been heard: the
        // output's own buffer still holds the end. Finish once that has played out.
        const qint64 lengthMs =
            stream->totalSize() * 1000 / (qint64(sink->format().sampleRate()) * 2);
        const qint64 left = qMax<qint64>(0, lengthMs - playClock.elapsed()) + playOutMarginMs;
        const quint64 id = utterance;
        QTimer::singleShot(left, this, [this, id] {
            if (id == utterance)
                stop();
        });
    }
}
