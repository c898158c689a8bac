#pragma once

#include <QObject>
#include <QString>
#include <QtPlugin>

// What the window and the speech module know of each other. The module is a Qt plug-in that the
// window loads on the first request; everything crosses through these classes, none by name.

// Why a request was not said, or stopped before its end.
enum class SpeechFailure {
    NoSoundOutput,     // the machine has no audio output
    SynthesisFailed,   // the synthesiser or its voice could not make the sound
    SoundOutputFailed, // the audio output refused the sound or broke off
};

// Hears the failures of a speech output, on the thread that made the output.
class SpeechListener
{
public:
    virtual void speechFailed(SpeechFailure failure) = 0;

protected:
    ~SpeechListener() = default;
};

// Says texts aloud without blocking its thread.
class SpeechOutput
{
public:
    virtual ~SpeechOutput() = default;
    // Starts saying text in the voice that reads dictionaryId's headwords, or with 0 in the voice
    // of its letters; while something is being said, stops it instead.
    virtual void toggle(const QString &text, int dictionaryId) = 0;
};

// The speech module's root object.
class SpeechModuleInterface
{
public:
    virtual ~SpeechModuleInterface() = default;
    // A new output, a child of parent, that tells listener of its failures; listener must outlive
    // it.
    virtual SpeechOutput *createOutput(QObject *parent, SpeechListener *listener) = 0;
};

#define SpeechModuleInterface_iid "org.lumoradict.Lumora.SpeechModule/1"
Q_DECLARE_INTERFACE(SpeechModuleInterface, SpeechModuleInterface_iid)
