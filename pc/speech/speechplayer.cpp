#include "speechplayer.h"

#include "speech/speechsynth.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QDeadlineTimer>
#include <QIODevice>
#include <QMediaDevices>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QTimer>
#include <QWaitCondition>

#include <algorithm>
#include <deque>

namespace {

// How far the synthesiser may run ahead of the audio output.
constexpr qint64 aheadMs = 500;
// How long a closing player waits for its synthesiser to leave the engine, which it does at its
// next piece of sound.
constexpr int closeWaitMs = 1000;

} // namespace

// What the player and its synthesiser thread share, all under mutex: the request that the
// synthesiser has still to begin (only the latest; a newer one replaces it), and the sound of the
// utterance the player wants, made but not yet read by the audio output.
struct SpeechChannel
{
    QMutex mutex;
    QWaitCondition changed;
    SpeechPlayer *player = nullptr; // null once the player goes; the synthesiser then ends
    quint64 wanted = 0;    // the utterance the player wants; the synthesis of any other stops
    quint64 requested = 0; // the utterance the synthesiser has to begin; 0 when none
    QString text;
    QString voice;
    std::deque<QByteArray> pieces; // sound not yet read
    qsizetype readOffset = 0;      // into the first piece
    qsizetype buffered = 0;        // bytes not yet read
    qsizetype capacity = 0;        // bytes the synthesiser may be ahead; set by the first piece
    bool soundBegun = false;       // the wanted utterance has sent its first piece
    bool complete = false;         // the wanted utterance's synthesis has ended

    // The player's side.
    void request(quint64 id, const QString &newText, const QString &newVoice);
    void cancel();
    void close();
    qint64 read(char *data, qint64 maxSize, bool &drained);
    qsizetype available();

    // The synthesiser's side.
    bool take(quint64 &id, QString &takenText, QString &takenVoice);
    bool push(quint64 id, int rate, const qint16 *samples, int count);
    void end(quint64 id, bool ok);

private:
    void clearLocked();
};

void SpeechChannel::clearLocked()
{
    requested = 0;
    text.clear();
    voice.clear();
    pieces.clear();
    readOffset = 0;
    buffered = 0;
    soundBegun = false;
    complete = false;
    changed.wakeAll();
}

void SpeechChannel::request(quint64 id, const QString &newText, const QString &newVoice)
{
    QMutexLocker lock(&mutex);
    clearLocked();
    wanted = id;
    requested = id;
    text = newText;
    voice = newVoice;
}

void SpeechChannel::cancel()
{
    QMutexLocker lock(&mutex);
    wanted = 0;
    clearLocked();
}

void SpeechChannel::close()
{
    QMutexLocker lock(&mutex);
    player = nullptr;
    wanted = 0;
    clearLocked();
}

qint64 SpeechChannel::read(char *data, qint64 maxSize, bool &drained)
{
    QMutexLocker lock(&mutex);
    qint64 count = 0;
    while (count < maxSize && !pieces.empty()) {
        const QByteArray &piece = pieces.front();
        const qint64 n = std::min<qint64>(maxSize - count, piece.size() - readOffset);
        std::copy_n(piece.constData() + readOffset, n, data + count);
        count += n;
        readOffset += n;
        if (readOffset == piece.size()) {
            pieces.pop_front();
            readOffset = 0;
        }
    }
    buffered -= count;
    drained = complete && buffered == 0;
    if (count > 0)
        changed.wakeAll();
    return count;
}

qsizetype SpeechChannel::available()
{
    QMutexLocker lock(&mutex);
    return buffered;
}

bool SpeechChannel::take(quint64 &id, QString &takenText, QString &takenVoice)
{
    QMutexLocker lock(&mutex);
    while (player && requested == 0)
        changed.wait(&mutex);
    if (!player)
        return false;
    id = requested;
    requested = 0;
    takenText = std::exchange(text, QString());
    takenVoice = std::exchange(voice, QString());
    return true;
}

// Called by the synthesiser with each piece of sound, and with none between parts of a long text:
// holds the synthesiser back while the buffer is full, and tells it to stop once the player wants
// another utterance or none.
bool SpeechChannel::push(quint64 id, int rate, const qint16 *samples, int count)
{
    QMutexLocker lock(&mutex);
    const qsizetype bytes = qsizetype(std::max(count, 0)) * 2;
    if (capacity == 0)
        capacity = qsizetype(rate) * 2 * aheadMs / 1000;
    while (id == wanted && player && buffered > 0 && buffered + bytes > capacity)
        changed.wait(&mutex);
    if (id != wanted || !player)
        return false;
    if (bytes == 0)
        return true;
    pieces.emplace_back(reinterpret_cast<const char *>(samples), bytes);
    buffered += bytes;
    if (!soundBegun) {
        soundBegun = true;
        SpeechPlayer *receiver = player;
        QMetaObject::invokeMethod(
            receiver, [receiver, id, rate] { receiver->soundReady(id, rate); },
            Qt::QueuedConnection);
    }
    return true;
}

void SpeechChannel::end(quint64 id, bool ok)
{
    QMutexLocker lock(&mutex);
    if (id != wanted || !player)
        return;
    complete = true;
    SpeechPlayer *receiver = player;
    QMetaObject::invokeMethod(
        receiver, [receiver, id, ok] { receiver->synthesisEnded(id, ok); }, Qt::QueuedConnection);
}

namespace {

bool hasVisibleCharacter(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return !c.isSpace(); });
}

// The synthesiser's thread: one request after another, until the player goes.
void synthesise(const std::shared_ptr<SpeechChannel> &channel)
{
    quint64 id = 0;
    QString text;
    QString voice;
    while (channel->take(id, text, voice)) {
        if (voice.isEmpty())
            voice = voiceForText(text);
        bool ok = true; // a text without letters has nothing to say
        if (!voice.isEmpty()) {
            const int rate = speechSampleRate();
            ok = rate > 0 &&
                 synthesizeSpeech(text, voice,
                                  [&channel, id, rate](const qint16 *samples, int count) {
                                      return channel->push(id, rate, samples, count);
                                  });
        }
        text.clear();
        channel->end(id, ok);
    }
}

} // namespace

// The sound of the utterance being said, read from the channel by the audio sink. Until the
// synthesis is complete an empty buffer reads as a moment of silence, so that the sink never
// takes a slow piece for the end.
class PcmStream final : public QIODevice
{
public:
    PcmStream(std::shared_ptr<SpeechChannel> source, QObject *parent)
        : QIODevice(parent), channel(std::move(source))
    {
        open(QIODevice::ReadOnly);
    }

    // Bytes handed to the sink, silence included.
    qint64 delivered() const { return total; }
    bool isDrained() const { return drained; }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override
    {
        return channel->available() + QIODevice::bytesAvailable();
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        qint64 count = channel->read(data, maxSize, drained);
        if (count == 0 && !drained) {
            count = qMin<qint64>(maxSize, 441) & ~qint64(1);
            std::fill_n(data, count, '\0');
        }
        total += count;
        return count;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    std::shared_ptr<SpeechChannel> channel;
    qint64 total = 0;
    bool drained = false;
};

SpeechPlayer::SpeechPlayer(QObject *parent)
    : QObject(parent), channel(std::make_shared<SpeechChannel>())
{
    channel->player = this;
}

SpeechPlayer::~SpeechPlayer()
{
    stop();
    channel->close();
    if (worker && worker->wait(QDeadlineTimer(closeWaitMs)))
        delete worker;
}

void SpeechPlayer::toggle(const QString &text, int dictionaryId)
{
    if (speaking)
        stop();
    else
        start(text, voiceForDictionary(dictionaryId));
}

void SpeechPlayer::start(const QString &text, const QString &voice)
{
    stop();
    if (!hasVisibleCharacter(text))
        return;
    if (QMediaDevices::defaultAudioOutput().isNull()) {
        emit failed(SpeechFailure::NoSoundOutput);
        return;
    }
    speaking = true;
    utterance = ++lastUtterance;
    channel->request(utterance, text, voice);
    if (!worker) {
        worker = QThread::create(synthesise, channel);
        connect(worker, &QThread::finished, worker, &QObject::deleteLater);
        worker->start();
    }
}

// Never waits: the synthesiser sees the change at its next piece of sound and gives up.
void SpeechPlayer::stop()
{
    if (utterance != 0) {
        channel->cancel();
        utterance = 0;
    }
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

void SpeechPlayer::fail(SpeechFailure failure)
{
    emit failed(failure);
    stop();
}

void SpeechPlayer::soundReady(quint64 id, int sampleRate)
{
    if (id != utterance || sink)
        return;
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    stream = new PcmStream(channel, this);
    sink = new QAudioSink(QMediaDevices::defaultAudioOutput(), format, this);
    connect(sink, &QAudioSink::stateChanged, this, &SpeechPlayer::audioStateChanged);
    sink->start(stream);
    if (!sink)
        return; // stopped by its state change
    if (sink->error() != QAudio::NoError) {
        fail(SpeechFailure::SoundOutputFailed);
        return;
    }
    playClock.start();
    emit started();
}

void SpeechPlayer::synthesisEnded(quint64 id, bool ok)
{
    if (id != utterance)
        return;
    if (!ok)
        fail(SpeechFailure::SynthesisFailed);
    else if (!sink)
        stop(); // nothing to say
}

void SpeechPlayer::audioStateChanged()
{
    if (!sink)
        return;
    const QAudio::State state = sink->state();
    const QAudio::Error error = sink->error();
    if (error != QAudio::NoError && error != QAudio::UnderrunError) {
        fail(SpeechFailure::SoundOutputFailed);
    } else if (state == QAudio::StoppedState) {
        stop();
    } else if (state == QAudio::IdleState && stream->isDrained()) {
        // Idle means the sink has taken the last sample, not that it has been heard: the
        // output's own buffer still holds the end. Finish once that has played out.
        const qint64 lengthMs =
            stream->delivered() * 1000 / (qint64(sink->format().sampleRate()) * 2);
        const qint64 left = qMax<qint64>(0, lengthMs - playClock.elapsed()) + playOutMarginMs;
        const quint64 id = utterance;
        QTimer::singleShot(left, this, [this, id] {
            if (id == utterance)
                stop();
        });
    }
}
