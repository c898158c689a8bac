#include "speechcontrol.h"

#include "pages/wordlink.h"

#include <QCoreApplication>

SpeechControl::SpeechControl(QObject *parent) : QObject(parent) {}

// The output tells this object of its failures, so it goes first.
SpeechControl::~SpeechControl()
{
    delete output;
}

void SpeechControl::sayText(const QString &text)
{
    if (SpeechOutput *speech = speechOutput())
        speech->toggle(text, 0);
}

void SpeechControl::sayLink(const QString &link)
{
    const DictionaryText request = decodeSayLink(link);
    if (SpeechOutput *speech = speechOutput())
        speech->toggle(request.text, request.dictionaryId);
}

SpeechOutput *SpeechControl::speechOutput()
{
    if (output)
        return output;
    // Named only now, since naming the module reads its metadata from the file. It lies beside
    // bin/ in the installation, and so in the build tree.
    if (loader.fileName().isEmpty())
        loader.setFileName(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../" LUMORA_SPEECH_MODULE));
    auto *module = qobject_cast<SpeechModuleInterface *>(loader.instance());
    if (!module) {
        emit failed(tr("Speech is not available"));
        return nullptr;
    }
    output = module->createOutput(this, this);
    return output;
}

void SpeechControl::speechFailed(SpeechFailure failure)
{
    switch (failure) {
    case SpeechFailure::NoSoundOutput:
        emit failed(tr("No sound output is available"));
        break;
    case SpeechFailure::SynthesisFailed:
        emit failed(tr("The text could not be turned into speech"));
        break;
    case SpeechFailure::SoundOutputFailed:
        emit failed(tr("The sound output failed"));
        break;
    }
}
