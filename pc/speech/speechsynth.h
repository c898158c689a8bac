#pragma once

#include "pages/stressmarks.h"
#include "speech/speechvoice.h"

#include <QByteArray>
#include <QString>

#include <functional>

// Speech from libespeak-ng, linked in. The engine and its voices load on the first synthesis,
// never at start-up. Synthesis may run on any thread; calls are serialised inside.
// Samples are signed 16-bit, mono, in the machine's byte order, at speechSampleRate().

// espeak-ng phonemes of one word, written with '_' between phonemes, rewritten so that the
// primary stress falls on vowel number vowelIndex (from 0) and returned without separators, ready
// for phoneme input. Empty when the word does not have exactly vowelCount vowel phonemes, which
// means its letters and phonemes cannot be matched.
QString stressPhonemes(const QString &phonemes, int vowelIndex, int vowelCount);

// The text as the synthesiser takes it: for the Bulgarian voice each word that carries a stress
// mark becomes phoneme input "[[...]]" stressed where marked; every other word is the plain text.
QString speechInput(const QString &text, const QString &voice);

// The synthesiser's sample rate, starting the engine if needed; 0 when it cannot start.
int speechSampleRate();

// Synthesises the text, handing each piece of sound to sink as it is made; sink returns false to
// stop early. A long text is synthesised a part at a time, its input prepared part by part;
// between parts sink is asked with no samples (count 0) whether to go on. The call returns when
// the sound is made or stopped, so sink may hold it back by taking its time. Returns false when
// the engine or the voice is not available or the synthesiser fails.
using SpeechSink = std::function<bool(const qint16 *samples, int count)>;
bool synthesizeSpeech(const QString &text, const QString &voice, const SpeechSink &sink);

// The whole utterance as one buffer of samples; empty when nothing could be synthesised.
QByteArray synthesizeSpeech(const QString &text, const QString &voice);
