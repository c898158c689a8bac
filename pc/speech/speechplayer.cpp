#include "speechplayer.h"

#include "speech/speechsynth.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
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
// How long a closing player waits for its threads to end.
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
    qint64 read(quint64 id, char *data, qint64 maxSize, bool &drained);
    qsizetype available();

    // The synthesiser's side.
    bool take(quint64 &id, QString &takenText, QString &takenVoice);
    bool push(quint64 id, int rate, const qint16 *samples, int count);
    void end(quint64 id, bool ok);

    // The audio output's side, on its thread.
    void tell(quint64 id, SpeechPlayer::OutputEvent event);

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

qint64 SpeechChannel::read(quint64 id, char *data, qint64 maxSize, bool &drained)
{
    QMutexLocker lock(&mutex);
    if (id != wanted) {
        drained = true; // an output that the player has left
        return 0;
    }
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

void SpeechChannel::tell(quint64 id, SpeechPlayer::OutputEvent event)
{
    QMutexLocker lock(&mutex);
    if (!player)
        return;
    SpeechPlayer *receiver = player;
    QMetaObject::invokeMethod(
        receiver, [receiver, id, event] { receiver->outputEvent(id, event); },
        Qt::QueuedConnection);
}

namespace {

// One thread plays the sound of every player, for the life of the process: the sound server's
// connection answers on the thread that first opened a stream.
QThread *audioThread()
{
    static QThread *const thread = [] {
        auto *audio = new QThread;
        audio->setObjectName(QStringLiteral("speech output"));
        audio->start();
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, audio,
                         [audio] {
                             audio->quit();
                             audio->wait(QDeadlineTimer(closeWaitMs));
                         });
        return audio;
    }();
    return thread;
}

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
    PcmStream(std::shared_ptr<SpeechChannel> source, quint64 utterance, QObject *parent)
        : QIODevice(parent), channel(std::move(source)), id(utterance)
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
        qint64 count = channel->read(id, data, maxSize, drained);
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
    quint64 id;
    qint64 total = 0;
    bool drained = false;
};

// The audio output, on a thread of its own: opening a stream waits for the sound server, which
// must not hold the window. It plays one utterance at a time and tells the player, through the
// channel, when its sound has started, has been heard to its end, or has failed.
class SoundOutput final : public QObject
{
public:
    explicit SoundOutput(std::shared_ptr<SpeechChannel> source) : channel(std::move(source)) {}
    // Not close(): its deleteLater may come after the thread's last round of deletions. The sink
    // and the stream go with their parent.
    ~SoundOutput() override
    {
        if (sink) {
            sink->disconnect(this);
            sink->stop();
        }
    }

    void open(quint64 id, int sampleRate);
    void close();

private:
    void stateChanged();
    void end(SpeechPlayer::OutputEvent event);

    // How long the audio output may still be playing after the sink has taken the last sample.
    static constexpr int playOutMarginMs = 250;

    std::shared_ptr<SpeechChannel> channel;
    QAudioSink *sink = nullptr;
    PcmStream *stream = nullptr;
    QElapsedTimer playClock; // since the first sound went to the sink
    quint64 playing = 0;
};

void SoundOutput::open(quint64 id, int sampleRate)
{
    close();
    playing = id;
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    stream = new PcmStream(channel, id, this);
    sink = new QAudioSink(QMediaDevices::defaultAudioOutput(), format, this);
    connect(sink, &QAudioSink::stateChanged, this, &SoundOutput::stateChanged);
    sink->start(stream);
    if (!sink)
        return; // ended by its state change
    if (sink->error() != QAudio::NoError) {
        end(SpeechPlayer::OutputEvent::Failed);
        return;
    }
    playClock.start();
    channel->tell(id, SpeechPlayer::OutputEvent::Started);
}

void SoundOutput::close()
{
    if (sink) {
        sink->disconnect(this);
        sink->stop();
        sink->deleteLater(); // this may run inside its signal
        sink = nullptr;
    }
    if (stream) {
        stream->deleteLater();
        stream = nullptr;
    }
    playing = 0;
}

void SoundOutput::end(SpeechPlayer::OutputEvent event)
{
    channel->tell(playing, event);
    close();
}

void SoundOutput::stateChanged()
{
    if (!sink)
        return;
    const QAudio::State state = sink->state();
    const QAudio::Error error = sink->error();
    if (error != QAudio::NoError && error != QAudio::UnderrunError) {
        end(SpeechPlayer::OutputEvent::Failed);
    } else if (state == QAudio::StoppedState) {
        end(SpeechPlayer::OutputEvent::Ended);
    } else if (state == QAudio::IdleState && stream->isDrained()) {
        // Idle means the sink has taken the last sample, not that it has been heard: the
        // output's own buffer still holds the end. Finish once that has played out.
        const qint64 lengthMs =
            stream->delivered() * 1000 / (qint64(sink->format().sampleRate()) * 2);
        const qint64 left = qMax<qint64>(0, lengthMs - playClock.elapsed()) + playOutMarginMs;
        const quint64 id = playing;
        QTimer::singleShot(left, this, [this, id] {
            if (id == playing)
                end(SpeechPlayer::OutputEvent::Ended);
        });
    }
}

SpeechPlayer::SpeechPlayer(QObject *parent)
    : QObject(parent), channel(std::make_shared<SpeechChannel>())
{
    channel->player = this;
}

// The synthesiser leaves at its next piece of sound; waiting for that is bounded, and a thread
// that takes longer is left to end on its own. The output closes on its thread.
SpeechPlayer::~SpeechPlayer()
{
    stop();
    channel->close();
    if (output)
        output->deleteLater();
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
    soundSent = false;
    utterance = ++lastUtterance;
    channel->request(utterance, text, voice);
    if (!worker) {
        worker = QThread::create(synthesise, channel);
        connect(worker, &QThread::finished, worker, &QObject::deleteLater);
        worker->start();
    }
}

// Never waits: the synthesiser sees the change at its next piece of sound and gives up, and the
// audio output closes on its own thread.
void SpeechPlayer::stop()
{
    if (utterance != 0) {
        channel->cancel();
        utterance = 0;
    }
    if (soundSent) {
        soundSent = false;
        SoundOutput *target = output;
        QMetaObject::invokeMethod(
            target, [target] { target->close(); }, Qt::QueuedConnection);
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
    if (id != utterance)
        return;
    if (!output) {
        output = new SoundOutput(channel);
        output->moveToThread(audioThread());
    }
    soundSent = true;
    SoundOutput *target = output;
    QMetaObject::invokeMethod(
        target, [target, id, sampleRate] { target->open(id, sampleRate); }, Qt::QueuedConnection);
}

void SpeechPlayer::synthesisEnded(quint64 id, bool ok)
{
    if (id != utterance)
        return;
    if (!ok)
        fail(SpeechFailure::SynthesisFailed);
    else if (!soundSent)
        stop(); // nothing to say
}

void SpeechPlayer::outputEvent(quint64 id, OutputEvent event)
{
    if (id != utterance)
        return;
    switch (event) {
    case OutputEvent::Started:
        emit started();
        break;
    case OutputEvent::Ended:
        stop();
        break;
    case OutputEvent::Failed:
        fail(SpeechFailure::SoundOutputFailed);
        break;
    }
}
