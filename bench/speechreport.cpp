// Measures speech: the time from a press to the first sound, cold and warm, and the memory that
// the synthesiser and its two voices add to the process. The first-sound time is taken twice:
// to the synthesiser's first piece of sound (any machine), and through SpeechPlayer to the
// moment that piece reaches the audio sink (only where there is a sound output).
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
    player.toggle(text, voice);
    if (elapsed < 0)
        loop.exec();
    QObject::disconnect(connection);
    player.stop();
    return elapsed;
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
    return 0;
}
