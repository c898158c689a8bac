#pragma once

#include "speech/speechinterface.h"

#include <QObject>
#include <QPluginLoader>
#include <QString>

// The window's speech: loads the speech module on the first request, so that start-up maps
// neither the synthesiser nor the audio libraries, owns its output and tells of every failure as
// a sentence for the status bar.
class SpeechControl final : public QObject, private SpeechListener
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SpeechControl)

public:
    explicit SpeechControl(QObject *parent);
    ~SpeechControl() override;

    // Says a text in the voice of its letters; while something is being said, stops it instead.
    void sayText(const QString &text);
    // Says the text of a say link in the voice of its dictionary, or stops as sayText does.
    void sayLink(const QString &link);

signals:
    void failed(const QString &message);

private:
    SpeechOutput *speechOutput();
    void speechFailed(SpeechFailure failure) override;

    QPluginLoader loader;
    SpeechOutput *output = nullptr;
};
