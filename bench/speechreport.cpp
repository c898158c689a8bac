// Measures speech: the time from a press to the first sound, cold and warm, and the memory that
// the synthesiser and its two voices add to the process. The first-sound time is taken twice:
// to the synthesiser's first piece of sound (any machine), and through SpeechPlayer to the
// moment that piece reaches the audio sink (only where there is a sound output). With a sound
// output it also measures a 1 MB text: the growth of the resident memory while it is said, how
// long a stop holds the event loop, the longest stall of the event loop while speaking, and 500
// presses in a row. A null sink serves as the output on a machine without sound hardware:
//     pulseaudio -n --daemonize=no --exit-idle-time=-1 --load=module-null-sink
//         --load="module-native-protocol-unix auth-anonymous=1 socket=/tmp/pa/native" &
//     PULSE_SERVER=unix:/tmp/pa/native speechreport
#include "speech/speechplayer.h"
#include "speech/speechsynth.h"

#include <QApplication>
#include <QAudioDevice>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMediaDevices>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

struct FirstSound
{
    double piece = -1;  // ms to the first piece of sound, which may open with silence
    double voiced = -1; // ms to the first piece that is audibly speech
};

FirstSound firstSound(const QString &text, const QString &voice)
{
    QElapsedTimer clock;
    clock.start();
    FirstSound first;
    synthesizeSpeech(text, voice, [&](const qint16 *samples, int count) {
        const double now = clock.nsecsElapsed() / 1e6;
        if (first.piece < 0)
            first.piece = now;
        if (first.voiced < 0 &&
            std::any_of(samples, samples + count, [](qint16 s) { return s > 1000 || s < -1000; }))
            first.voiced = now;
        return true;
    });
    return first;
}

// Milliseconds from the press to the first sound handed to the audio sink; -1 on time-out.
double pressToSink(SpeechPlayer &player, const QString &text, const QString &voice)
{
    QEventLoop loop;
    QElapsedTimer clock;
    double elapsed = -1;
    const auto connection = QObject::connect(&player, &SpeechPlayer::started, &loop, [&] {
        elapsed = clock.nsecsElapsed() / 1e6;
        loop.quit();
    });
    QTimer::singleShot(3000, &loop, &QEventLoop::quit);
    clock.start();
    player.start(text, voice);
    if (elapsed < 0)
        loop.exec();
    QObject::disconnect(connection);
    player.stop();
    return elapsed;
}

double millisecondsOf(const QElapsedTimer &clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}

// Runs the event loop for ms milliseconds with a 1 ms timer, calling sample every 100 ms; the
// longest gap between two ticks, which is the longest that anything held the loop.
double longestStall(int ms, const std::function<void()> &sample = {})
{
    QEventLoop loop;
    QTimer tick;
    tick.setInterval(1);
    tick.setTimerType(Qt::PreciseTimer);
    QElapsedTimer clock;
    double last = 0;
    double longest = 0;
    double sampled = 0;
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        const double now = millisecondsOf(clock);
        longest = std::max(longest, now - last);
        last = now;
        if (sample && now - sampled >= 100) {
            sampled = now;
            sample();
        }
        if (now >= ms)
            loop.quit();
    });
    clock.start();
    tick.start();
    loop.exec();
    return longest;
}

// A text of about bytes bytes in UTF-8, of the sentence over and over.
QString textOfSize(const QString &sentence, qsizetype bytes)
{
    return sentence.repeated(bytes / sentence.toUtf8().size() + 1);
}

// A long text said through the player: memory while it plays, and what a stop costs the loop.
void longText(SpeechPlayer &player, const QString &language, const QString &text,
              const QString &voice)
{
    const qsizetype bytes = text.toUtf8().size();
    longestStall(500);
    const double before = residentMegabytes();
    QElapsedTimer clock;
    clock.start();
    player.start(text, voice);
    const double startCall = millisecondsOf(clock);
    double firstSound = -1;
    const auto connection = QObject::connect(&player, &SpeechPlayer::started, &player,
                                             [&] { firstSound = millisecondsOf(clock); });
    double peak = before;
    const double stall =
        longestStall(10000, [&peak] { peak = std::max(peak, residentMegabytes()); });
    QObject::disconnect(connection);
    const bool speaking = player.isSpeaking();
    clock.restart();
    player.stop();
    const double stopCall = millisecondsOf(clock);
    const double stallAfterStop = longestStall(500);
    std::printf("%s text of %.2f MB: start call %.2f ms, first sound %.1f ms, still speaking "
                "after 10 s: %s\n",
                qPrintable(language), double(bytes) / 1e6, startCall, firstSound,
                speaking ? "yes" : "no");
    std::printf("  resident %.1f MB before, peak %.1f MB over 10 s of speech (growth %.1f MB), "
                "%.1f MB after the stop\n",
                before, peak, peak - before, residentMegabytes());
    std::printf("  longest event-loop stall while speaking %.2f ms; stop call %.3f ms, longest "
                "stall in the 500 ms after it %.2f ms\n",
                stall, stopCall, stallAfterStop);

    // A stop at once after the start, while the synthesiser is still taking the text in.
    clock.restart();
    player.start(text, voice);
    player.stop();
    const double startStop = millisecondsOf(clock);
    std::printf("  start and stop at once: %.3f ms for both calls, longest stall in the 500 ms "
                "after %.2f ms\n",
                startStop, longestStall(500));
}

// Presses in a row on a long text, as a held F4 makes them: none may queue work. With a pause,
// the event loop runs between presses (a key held down repeats about 30 times a second), so
// that sound starts and stops between them.
void manyPresses(SpeechPlayer &player, const QString &text, int presses, int pauseMs)
{
    longestStall(300);
    double longestStart = 0;
    double longestStop = 0;
    double stall = 0;
    QElapsedTimer all;
    all.start();
    for (int i = 0; i < presses; ++i) {
        const bool stopping = player.isSpeaking();
        QElapsedTimer clock;
        clock.start();
        player.toggle(text, 5);
        double &longest = stopping ? longestStop : longestStart;
        longest = std::max(longest, millisecondsOf(clock));
        if (pauseMs > 0)
            stall = std::max(stall, longestStall(pauseMs));
    }
    const double total = millisecondsOf(all);
    const bool speaking = player.isSpeaking();
    stall = std::max(stall, longestStall(500));
    const double next = pressToSink(player, QStringLiteral("house"), QLatin1String(englishVoice));
    std::printf("%d presses, %d ms apart, on a %.2f MB text: %.1f ms for all, longest start %.3f "
                "ms, longest stop %.3f ms, speaking after: %s; longest event-loop stall over them "
                "and the 500 ms after %.2f ms; the next press's first sound %.1f ms later\n",
                presses, pauseMs, double(text.toUtf8().size()) / 1e6, total, longestStart,
                longestStop, speaking ? "yes" : "no", stall, next);
}

double median(QList<double> values)
{
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QList<QPair<QString, QString>> words = {
        {QStringLiteral("house"), QLatin1String(englishVoice)},
        {QStringLiteral("вода\u0301"), QLatin1String(bulgarianVoice)},
    };
    constexpr int runs = 21;

    const double before = residentMegabytes();
    std::printf("resident before the first use: %.1f MB\n", before);
    for (const auto &[text, voice] : words) {
        const FirstSound cold = firstSound(text, voice);
        std::printf("cold, %s: first piece %.1f ms, first speech %.1f ms\n", qPrintable(voice),
                    cold.piece, cold.voiced);
    }
    for (const auto &[text, voice] : words) {
        QList<double> pieces, voiced;
        for (int i = 0; i < runs; ++i) {
            const FirstSound warm = firstSound(text, voice);
            pieces.append(warm.piece);
            voiced.append(warm.voiced);
        }
        std::printf("warm, %s: first piece median %.2f ms, first speech median %.2f ms (%d runs)\n",
                    qPrintable(voice), median(pieces), median(voiced), runs);
    }
    const double after = residentMegabytes();
    std::printf("resident with both voices loaded: %.1f MB (added %.1f MB)\n", after,
                after - before);

    if (QMediaDevices::defaultAudioOutput().isNull()) {
        std::printf("press to audio sink: not measured, this machine has no sound output\n");
        return 0;
    }
    SpeechPlayer player;
    for (const auto &[text, voice] : words) {
        QList<double> times;
        const double cold = pressToSink(player, text, voice);
        for (int i = 0; i < runs; ++i)
            times.append(pressToSink(player, text, voice));
        std::printf("press to audio sink, %s: first %.1f ms, then median %.1f ms of %d\n",
                    qPrintable(voice), cold, median(times), runs);
    }
    std::printf("resident with the audio sink: %.1f MB\n", residentMegabytes());

    std::printf("longest event-loop stall over 3 s with nothing to do (the machine's noise): "
                "%.2f ms\n",
                longestStall(3000));
    constexpr qsizetype megabyte = 1000 * 1000;
    const QString english = textOfSize(
        QStringLiteral("The water runs over the stones and down to the sea, where it stays. "),
        megabyte);
    const QString bulgarian =
        textOfSize(QStringLiteral("Вода́та тече́ по ка́мъните и сли́за до мо́рето. "), megabyte);
    longText(player, QStringLiteral("English"), english, QLatin1String(englishVoice));
    longText(player, QStringLiteral("Bulgarian"), bulgarian, QLatin1String(bulgarianVoice));
    manyPresses(player, english, 500, 0);
    manyPresses(player, english, 500, 33);
    return 0;
}
