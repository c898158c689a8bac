#include "pronunciation.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

namespace {

const QHash<QString, QString> &arpabet()
{
    static const QHash<QString, QString> table = {
        {"AA", "ɑ"},  {"AE", "æ"}, {"AH", "ʌ"},  {"AO", "ɔ"}, {"AW", "aʊ"}, {"AY", "aɪ"},
        {"EH", "ɛ"},  {"ER", "ɝ"}, {"EY", "eɪ"}, {"IH", "ɪ"}, {"IY", "i"},  {"OW", "oʊ"},
        {"OY", "ɔɪ"}, {"UH", "ʊ"}, {"UW", "u"},  {"B", "b"},  {"CH", "tʃ"}, {"D", "d"},
        {"DH", "ð"},  {"F", "f"},  {"G", "ɡ"},   {"HH", "h"}, {"JH", "dʒ"}, {"K", "k"},
        {"L", "l"},   {"M", "m"},  {"N", "n"},   {"NG", "ŋ"}, {"P", "p"},   {"R", "ɹ"},
        {"S", "s"},   {"SH", "ʃ"}, {"T", "t"},   {"TH", "θ"}, {"V", "v"},   {"W", "w"},
        {"Y", "j"},   {"Z", "z"},  {"ZH", "ʒ"},
    };
    return table;
}

const QSet<QString> &legalOnsets()
{
    static const QSet<QString> onsets = {
        "pɹ", "pl", "bɹ", "bl", "tɹ", "dɹ", "kɹ",  "kl",  "ɡɹ",  "ɡl",  "fɹ",  "fl",  "θɹ",  "ʃɹ",
        "sp", "st", "sk", "sm", "sn", "sl", "sw",  "sf",  "tw",  "dw",  "kw",  "ɡw",  "θw",  "pj",
        "bj", "fj", "vj", "mj", "kj", "hj", "spɹ", "spl", "stɹ", "skɹ", "skw", "skl", "skj", "spj"};
    return onsets;
}

// Judges one letter, so aɪ is two vowels in a row. A vowel letter missing from this string would
// count as a consonant and be drawn into an onset.
bool isVowelChar(QChar c)
{
    static const QString vowels = QStringLiteral("aeiouɑæɐɒɔəɚɛɜɝɪʊʌɨʉyøœɤɯ");
    return vowels.contains(c);
}

bool isStressMark(QChar c)
{
    return c == QChar(0x02C8) || c == QChar(0x02CC);
}

// Splits IPA into phones: affricates and diphthong glides stay with their first letter.
QStringList phonesOf(const QString &word)
{
    QStringList phones;
    for (int i = 0; i < word.size(); ++i) {
        const QChar c = word.at(i);
        if (!phones.isEmpty() && (c == QChar(0x02D0) || c.category() == QChar::Mark_NonSpacing)) {
            phones.last() += c;
            continue;
        }
        // As two phones, tʃ would be no legal onset and the stress mark could land between t and
        // ʃ.
        if ((c == QLatin1Char('t') || c == QLatin1Char('d')) && i + 1 < word.size() &&
            (word.at(i + 1) == QChar(0x0283) || word.at(i + 1) == QChar(0x0292))) {
            phones.append(QString(c) + word.at(i + 1));
            ++i;
            continue;
        }
        phones.append(QString(c));
    }
    return phones;
}

bool isConsonantPhone(const QString &phone)
{
    return !phone.isEmpty() && !isVowelChar(phone.at(0)) && !isStressMark(phone.at(0));
}

} // namespace

// Each word is handled alone, so an onset never reaches across a space. For ɪnstɹˈʌkt the scan
// back from the mark stops after ɪ; nstɹ is no legal onset, stɹ is, and the result is ɪnˈstɹʌkt.
QString Pronunciation::placeStressBeforeOnset(const QString &ipa)
{
    QStringList words = ipa.split(QLatin1Char(' '));
    for (QString &word : words) {
        QStringList phones = phonesOf(word);
        for (int i = 0; i < phones.size(); ++i) {
            if (phones.at(i).size() != 1 || !isStressMark(phones.at(i).at(0)))
                continue;
            // The consonants before the mark, back to the previous vowel or the word start.
            int start = i;
            while (start > 0 && isConsonantPhone(phones.at(start - 1)))
                --start;
            const bool wordInitial = start == 0;
            int onsetStart = i;
            // At the start of a word all the consonants belong to the first syllable, whether or
            // not legalOnsets knows the cluster.
            if (wordInitial) {
                onsetStart = start;
            } else {
                // The longest cluster is tried first, and a single consonant is accepted at the
                // latest. With no consonant before the mark the loop does not run and the mark
                // stays.
                for (int from = start; from < i; ++from) {
                    const QString cluster = phones.mid(from, i - from).join(QString());
                    if (i - from == 1 || legalOnsets().contains(cluster)) {
                        onsetStart = from;
                        break;
                    }
                }
            }
            const QString mark = phones.takeAt(i);
            phones.insert(onsetStart, mark);
        }
        word = phones.join(QString());
    }
    return words.join(QLatin1Char(' '));
}

// HH AH0 L OW1 becomes həlˈoʊ and then həˈloʊ, each mark being written directly before its vowel
// first. One unknown phone makes the whole result empty.
QString Pronunciation::arpabetToIpa(const QString &phones)
{
    QString ipa;
    for (const QString &token : phones.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        QString symbol = token;
        QChar stress;
        if (symbol.back().isDigit()) {
            stress = symbol.back();
            symbol.chop(1);
        }
        QString sound = arpabet().value(symbol);
        if (sound.isEmpty())
            return QString();
        if (symbol == QLatin1String("AH") && stress == QLatin1Char('0'))
            sound = QStringLiteral("ə");
        else if (symbol == QLatin1String("ER") && stress == QLatin1Char('0'))
            sound = QStringLiteral("ɚ");
        if (stress == QLatin1Char('1'))
            ipa += QChar(0x02C8);
        else if (stress == QLatin1Char('2'))
            ipa += QChar(0x02CC);
        ipa += sound;
    }
    return placeStressBeforeOnset(ipa);
}

QString Pronunciation::normaliseEspeak(const QString &raw)
{
    QString ipa = raw.trimmed();
    ipa.replace(QStringLiteral("ɜːɹ"), QStringLiteral("ɝ"));
    ipa.replace(QStringLiteral("ɜː"), QStringLiteral("ɝ"));
    ipa.replace(QChar(0x02D0), QString()); // length marks
    ipa.replace(QStringLiteral("ɐ"), QStringLiteral("ə"));
    ipa.replace(QStringLiteral("ᵻ"), QStringLiteral("ɪ"));
    ipa.replace(QStringLiteral("ɾ"), QStringLiteral("t"));
    ipa.replace(QStringLiteral("g"), QStringLiteral("ɡ"));
    ipa.replace(QChar(0x200D), QString());
    return placeStressBeforeOnset(ipa);
}

// Keeps the file's order, because addCmuLine takes the first entry of a word as its default. Lines
// of another shape are skipped; false means the file did not open or no entry is loaded.
bool Pronunciation::loadCmuDict(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    static const QRegularExpression line(QStringLiteral("^\\s*\"([^\"]+)\": \"([A-Z0-9 ]+)\",?$"));
    while (!file.atEnd()) {
        const QString text = QString::fromUtf8(file.readLine()).trimmed();
        const QRegularExpressionMatch match = line.match(text);
        if (match.hasMatch())
            addCmuLine(match.captured(1), match.captured(2));
    }
    return !cmu.isEmpty();
}

void Pronunciation::addCmuLine(const QString &word, const QString &phones)
{
    // Alternatives "word(2)" come after the main entry; the first pronunciation wins.
    if (word.contains(QLatin1Char('(')) || cmu.contains(word))
        return;
    const QString ipa = arpabetToIpa(phones);
    if (!ipa.isEmpty())
        cmu.insert(word, ipa);
}

QString Pronunciation::fromCmu(const QString &text) const
{
    QStringList parts;
    for (const QString &word :
         text.toLower().split(QRegularExpression(QStringLiteral("[ -]")), Qt::SkipEmptyParts)) {
        const QString ipa = cmu.value(word);
        if (ipa.isEmpty())
            return QString();
        parts.append(ipa);
    }
    return parts.join(QLatin1Char(' '));
}

QHash<QString, QString> Pronunciation::fromEspeak(const QStringList &texts)
{
    QHash<QString, QString> result;
    if (texts.isEmpty())
        return result;
    QProcess espeak;
    espeak.start(QStringLiteral("espeak-ng"),
                 {QStringLiteral("-q"), QStringLiteral("--ipa"), QStringLiteral("-v"),
                  QStringLiteral("en-us"), QStringLiteral("--stdin")});
    if (!espeak.waitForStarted())
        return result;
    // One text per line, each closed by a full stop so that espeak answers line by line.
    QByteArray input;
    for (const QString &text : texts)
        input += QString(text).remove(QLatin1Char('.')).toUtf8() + ".\n";
    espeak.write(input);
    espeak.closeWriteChannel();
    espeak.waitForFinished(-1);
    const QStringList lines =
        QString::fromUtf8(espeak.readAllStandardOutput()).split(QLatin1Char('\n'));
    if (lines.size() < texts.size())
        return result;
    for (int i = 0; i < texts.size(); ++i) {
        const QString ipa = normaliseEspeak(lines.at(i));
        if (!ipa.isEmpty())
            result.insert(texts.at(i), ipa);
    }
    return result;
}
