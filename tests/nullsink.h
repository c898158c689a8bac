#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A sound server of the test's own: PulseAudio with one null sink, in a temporary folder, so that
// speech plays on a machine without sound hardware (CI, containers). Made before the first use of
// Qt Multimedia, which it points at the server; the server ends with the object.
class NullSink
{
public:
    NullSink();
    ~NullSink();
    NullSink(const NullSink &) = delete;
    NullSink &operator=(const NullSink &) = delete;

    // Why there is no server; empty when it runs.
    QString failure() const { return reason; }

    // The streams that play into the sink now.
    int streamCount() const;
    // Records what the sink plays, as signed 16-bit mono samples at sampleRate, until
    // stopRecording hands them back.
    void startRecording();
    QByteArray stopRecording();
    // Kills the server, as a sound server that crashes.
    void kill();

    static constexpr int sampleRate = 22050;

private:
    QStringList serverArguments() const;

    QTemporaryDir dir;
    QProcess server;
    QProcess recorder;
    QString reason;
};
