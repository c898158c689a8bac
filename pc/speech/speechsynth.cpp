#include "speechsynth.h"

#include <QMutex>
#include <QMutexLocker>

#include <espeak-ng/speak_lib.h>

namespace {

bool isWordCharacter(QChar c)
{
    return c.isLetter() || c.category() == QChar::Mark_NonSpacing;
}

// A long text goes to the synthesiser a part at a time: the input of a part is prepared only
// when the sound before it has been taken, and a stop is heard between parts as well.
constexpr qsizetype partLength = 1000;

// The engine, its current voice and the sink of the synthesis that runs; all under engineMutex.
QMutex engineMutex;
int engineRate = -1; // -1: not started yet; 0: cannot start
QByteArray engineVoice;
const SpeechSink *currentSink = nullptr;
bool sinkStopped = false;

int synthCallback(short *samples, int count, espeak_EVENT *)
{
    if (!samples || count <= 0 || !currentSink)
        return 0;
    if (!(*currentSink)(samples, count))
        sinkStopped = true;
    return sinkStopped ? 1 : 0;
}

// Where the part of text that begins at from ends: at the last space after a sentence or clause
// (or the last line break) within partLength characters, else at the last space, else at
// partLength itself, never between the halves of a surrogate pair.
qsizetype partEnd(const QString &text, qsizetype from)
{
    const qsizetype limit = from + partLength;
    if (limit >= text.size())
        return text.size();
    static const QString clauseEnds = QStringLiteral(".!?;:");
    qsizetype space = -1;
    for (qsizetype i = limit; i > from + 1; --i) {
        const QChar c = text.at(i - 1);
        if (!c.isSpace())
            continue;
        if (c == QLatin1Char('\n') || clauseEnds.contains(text.at(i - 2)))
            return i;
        if (space < 0)
            space = i;
    }
    if (space > 0)
        return space;
    return text.at(limit - 1).isHighSurrogate() ? limit - 1 : limit;
}

// Starts the engine on first use; the voices load when they are chosen.
bool startEngineLocked()
{
    if (engineRate < 0) {
        const int rate =
            espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 40, nullptr, espeakINITIALIZE_DONT_EXIT);
        engineRate = rate > 0 ? rate : 0;
        if (engineRate > 0)
            espeak_SetSynthCallback(synthCallback);
    }
    return engineRate > 0;
}

bool selectVoiceLocked(const QString &voice)
{
    if (!startEngineLocked() || voice.isEmpty())
        return false;
    const QByteArray name = voice.toLatin1();
    if (name == engineVoice)
        return true;
    if (espeak_SetVoiceByName(name.constData()) != EE_OK)
        return false;
    engineVoice = name;
    return true;
}

QString phonemesLocked(const QString &word)
{
    const QByteArray text = word.toUtf8();
    const void *cursor = text.constData();
    QString phonemes;
    while (cursor) {
        const char *clause = espeak_TextToPhonemes(&cursor, espeakCHARS_UTF8, int('_') << 8);
        if (!clause)
            break;
        phonemes += QString::fromUtf8(clause);
    }
    return phonemes.trimmed();
}

// One word for the synthesiser: phoneme input stressed where the word marks it, else plain text.
QString wordInputLocked(const QString &word, bool bulgarian)
{
    const QString plain = withoutStressMarks(word);
    if (!bulgarian)
        return plain;
    const QList<int> stressed = stressedVowels(word);
    if (stressed.isEmpty())
        return plain;
    const QString phonemes =
        stressPhonemes(phonemesLocked(plain), stressed.first(), vowelLetterCount(plain));
    return phonemes.isEmpty() ? plain : QStringLiteral("[[") + phonemes + QStringLiteral("]]");
}

QString speechInputLocked(const QString &text, const QString &voice)
{
    const bool bulgarian = voice == QLatin1String(bulgarianVoice);
    QString input;
    int i = 0;
    while (i < text.size()) {
        if (!isWordCharacter(text.at(i))) {
            // Brackets would open phoneme input of their own.
            const QChar c = text.at(i);
            input += (c == QLatin1Char('[') || c == QLatin1Char(']')) ? QLatin1Char(' ') : c;
            ++i;
            continue;
        }
        int end = i;
        while (end < text.size() && isWordCharacter(text.at(end)))
            ++end;
        input += wordInputLocked(text.mid(i, end - i), bulgarian);
        i = end;
    }
    return input;
}

} // namespace

QString stressPhonemes(const QString &phonemes, int vowelIndex, int vowelCount)
{
    if (phonemes.isEmpty() || phonemes.contains(QLatin1Char(' ')))
        return QString();
    // Bulgarian vowel phonemes all begin with one of these (a, e, i, o, u, @ and their lengths).
    static const QString vowelStarts = QStringLiteral("aeiou@");
    QString result;
    int vowel = 0;
    for (QString phoneme : phonemes.split(QLatin1Char('_'), Qt::SkipEmptyParts)) {
        phoneme.remove(QLatin1Char('\''));
        const bool secondary = phoneme.startsWith(QLatin1Char(','));
        const QString sound = secondary ? phoneme.mid(1) : phoneme;
        if (!sound.isEmpty() && vowelStarts.contains(sound.at(0))) {
            if (vowel == vowelIndex)
                phoneme = QLatin1Char('\'') + sound;
            ++vowel;
        }
        result += phoneme;
    }
    if (vowel != vowelCount || vowelIndex < 0 || vowelIndex >= vowelCount)
        return QString();
    return result;
}

QString speechInput(const QString &text, const QString &voice)
{
    QMutexLocker lock(&engineMutex);
    if (!selectVoiceLocked(voice))
        return withoutStressMarks(text);
    return speechInputLocked(text, voice);
}

int speechSampleRate()
{
    QMutexLocker lock(&engineMutex);
    return startEngineLocked() ? engineRate : 0;
}

bool synthesizeSpeech(const QString &text, const QString &voice, const SpeechSink &sink)
{
    QMutexLocker lock(&engineMutex);
    if (!selectVoiceLocked(voice))
        return false;
    currentSink = &sink;
    sinkStopped = false;
    bool ok = true;
    for (qsizetype from = 0; ok && !sinkStopped && from < text.size();) {
        if (from > 0 && !sink(nullptr, 0))
            break;
        const qsizetype end = partEnd(text, from);
        const QByteArray input = speechInputLocked(text.mid(from, end - from), voice).toUtf8();
        ok = espeak_Synth(input.constData(), size_t(input.size()) + 1, 0, POS_CHARACTER, 0,
                          espeakCHARS_UTF8 | espeakPHONEMES, nullptr, nullptr) == EE_OK;
        from = end;
    }
    currentSink = nullptr;
    return ok;
}

QByteArray synthesizeSpeech(const QString &text, const QString &voice)
{
    QByteArray samples;
    const SpeechSink collect = [&samples](const qint16 *data, int count) {
        samples.append(reinterpret_cast<const char *>(data), qsizetype(count) * 2);
        return true;
    };
    if (!synthesizeSpeech(text, voice, collect))
        return QByteArray();
    return samples;
}
