/*
 * Runs a private PulseAudio server with a null sink, so that tests can play sound without a sound
 * card and record what was played. The constructor starts the server, waits for its socket and
 * then points this process at it through PULSE_SERVER. The program under test and the pactl and
 * parec helpers all reach the server that way. If a step fails, reason says why and PULSE_SERVER
 * is left as it was.
 */
#include "nullsink.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

namespace {

const QString sinkName = QStringLiteral("lumora_test");

} // namespace

// Has to run before anything in the process connects to a sound server, since a connection made
// earlier would go to the one named before.
NullSink::NullSink()
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    if (program.isEmpty()) {
        reason = QStringLiteral("no PulseAudio server program (package pulseaudio) to start a "
                                "null sink with");
        return;
    }
    if (!dir.isValid()) {
        reason = QStringLiteral("no temporary folder for the sound server");
        return;
    }
    // The server keeps its state and looks for its cookie under these; none of the user's.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), dir.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    environment.remove(QStringLiteral("PULSE_SERVER"));
    server.setProcessEnvironment(environment);
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.start(program, serverArguments());
    if (!server.waitForStarted()) {
        reason = QStringLiteral("pulseaudio did not start: ") + server.errorString();
        return;
    }
    const QString socket = dir.filePath(QStringLiteral("native"));
    // A started process is not yet a listening one, so the socket file is polled every 20 ms for
    // up to 10 seconds.
    const QDeadlineTimer deadline(10000);
    while (!QFileInfo::exists(socket) && server.state() == QProcess::Running &&
           !deadline.hasExpired())
        QThread::msleep(20);
    if (!QFileInfo::exists(socket)) {
        reason = QStringLiteral("pulseaudio did not open its socket");
        return;
    }
    // Set in this process's own environment, from which the helpers started later inherit it.
    qputenv("PULSE_SERVER", QByteArray("unix:") + QFile::encodeName(socket));
}

// Both processes are ended and waited for here, before the members go, so that the temporary
// folder is not removed under a running server.
NullSink::~NullSink()
{
    recorder.kill();
    recorder.waitForFinished();
    server.kill();
    server.waitForFinished();
}

// Without the default script only the two modules named here are loaded. The server stays in the
// foreground, since a daemon would detach from the QProcess that has to kill it, and does not quit
// when idle between tests. Anonymous access spares the clients a cookie.
QStringList NullSink::serverArguments() const
{
    return {QStringLiteral("-n"),
            QStringLiteral("--daemonize=no"),
            QStringLiteral("--exit-idle-time=-1"),
            QStringLiteral("--use-pid-file=no"),
            QStringLiteral("--log-level=error"),
            QStringLiteral("--load=module-null-sink sink_name=") + sinkName,
            QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") +
                dir.filePath(QStringLiteral("native"))};
}

// Counts the playback streams by pactl's output, one line each: after trimming, two streams leave
// one line break, giving 2. Returns -1 when pactl cannot be run or does not finish.
int NullSink::streamCount() const
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"),
                {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")});
    if (!pactl.waitForFinished())
        return -1;
    const QByteArray out = pactl.readAllStandardOutput().trimmed();
    return out.isEmpty() ? 0 : int(out.count('\n')) + 1;
}

// Records the sink's monitor, which carries whatever is played into the sink, as signed 16-bit
// mono, the format measure expects. It returns once parec has been launched; stopRecording must
// come before the next start.
void NullSink::startRecording()
{
    recorder.start(QStringLiteral("parec"),
                   {QStringLiteral("--device=") + sinkName + QStringLiteral(".monitor"),
                    QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                    QStringLiteral("--channels=1"),
                    QStringLiteral("--rate=") + QString::number(sampleRate),
                    QStringLiteral("--latency-msec=20")});
    recorder.waitForStarted();
}

QByteArray NullSink::stopRecording()
{
    // A polite end, unlike the kill in the destructor, lets parec finish in its own way. Waiting
    // for it first means that the output read afterwards is complete.
    recorder.terminate();
    recorder.waitForFinished();
    return recorder.readAllStandardOutput();
}

// Takes the server away in the middle of a test. PULSE_SERVER still names its socket, so later
// connections fail instead of reaching another server.
void NullSink::kill()
{
    server.kill();
    server.waitForFinished();
}
