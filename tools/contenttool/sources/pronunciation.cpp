#include "pronunciation.h"

#include "format/transcriptionformat.h"
#include "languagedata.h"
#include "sourcefiles.h"
#include "utf8literals.h"

#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

const QHash<QString, QString> &arpabet()
{
    static const QHash<QString, QString> table = utf8Hash({
        {"AA", "ɑ"},  {"AE", "æ"}, {"AH", "ʌ"},  {"AO", "ɔ"}, {"AW", "aʊ"}, {"AY", "aɪ"},
        {"EH", "ɛ"},  {"ER", "ɝ"}, {"EY", "eɪ"}, {"IH", "ɪ"}, {"IY", "i"},  {"OW", "oʊ"},
        {"OY", "ɔɪ"}, {"UH", "ʊ"}, {"UW", "u"},  {"B", "b"},  {"CH", "tʃ"}, {"D", "d"},
        {"DH", "ð"},  {"F", "f"},  {"G", "ɡ"},   {"HH", "h"}, {"JH", "dʒ"}, {"K", "k"},
        {"L", "l"},   {"M", "m"},  {"N", "n"},   {"NG", "ŋ"}, {"P", "p"},   {"R", "ɹ"},
        {"S", "s"},   {"SH", "ʃ"}, {"T", "t"},   {"TH", "θ"}, {"V", "v"},   {"W", "w"},
        {"Y", "j"},   {"Z", "z"},  {"ZH", "ʒ"},
    });
    return table;
}

const QSet<QString> &legalOnsets()
{
    static const QSet<QString> onsets =
        utf8Set({"pɹ", "pl",  "bɹ",  "bl",  "tɹ",  "dɹ",  "kɹ",  "kl",  "ɡɹ", "ɡl", "fɹ",
                 "fl", "θɹ",  "ʃɹ",  "sp",  "st",  "sk",  "sm",  "sn",  "sl", "sw", "sf",
                 "tw", "dw",  "kw",  "ɡw",  "θw",  "pj",  "bj",  "fj",  "vj", "mj", "kj",
                 "hj", "spɹ", "spl", "stɹ", "skɹ", "skw", "skl", "skj", "spj"});
    return onsets;
}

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
        // Only tʃ and dʒ are affricates: d and ʃ meet across a seam (handshake).
        if (i + 1 < word.size() && ((c == QLatin1Char('t') && word.at(i + 1) == QChar(0x0283)) ||
                                    (c == QLatin1Char('d') && word.at(i + 1) == QChar(0x0292)))) {
            phones.append(QString(c) + word.at(i + 1));
            ++i;
            continue;
        }
        phones.append(QString(c));
    }
    return phones;
}

QString oneWordSpacing(const QString &ipa)
{
    return ipa.simplified();
}

bool isConsonantPhone(const QString &phone)
{
    return !phone.isEmpty() && !isVowelChar(phone.at(0)) && !isStressMark(phone.at(0));
}

// An ARPAbet vowel with primary or secondary stress (AW1, EY2).
bool stressedVowelToken(const QString &token)
{
    return token.endsWith(QLatin1Char('1')) || token.endsWith(QLatin1Char('2'));
}

} // namespace

namespace {

// Moves each stress mark of one word's phones from before its vowel to before the syllable's
// onset: the longest legal onset, never ŋ, which begins no English syllable (ˈhæŋˌoʊvɚ).
void stressBeforeOnset(QStringList &phones)
{
    for (int i = 0; i < phones.size(); ++i) {
        if (phones.at(i).size() != 1 || !isStressMark(phones.at(i).at(0)))
            continue;
        // A mark before a consonant already stands before its syllable's onset (ˈhaɪɹˌlɪŋ);
        // only one on the vowel itself (fˈaɪ) moves.
        if (i + 1 < phones.size() && isConsonantPhone(phones.at(i + 1)))
            continue;
        // The consonants before the mark, back to the previous vowel or the word start.
        int start = i;
        while (start > 0 && isConsonantPhone(phones.at(start - 1)))
            --start;
        int onsetStart = i;
        if (start == 0) {
            onsetStart = start;
        } else {
            for (int from = start; from < i; ++from) {
                const QString cluster = phones.mid(from, i - from).join(QString());
                const bool single = i - from == 1 && cluster != QStringLiteral("ŋ");
                if (single || legalOnsets().contains(cluster)) {
                    onsetStart = from;
                    break;
                }
            }
        }
        const QString mark = phones.takeAt(i);
        phones.insert(onsetStart, mark);
    }
}

} // namespace

QString Pronunciation::placeStressBeforeOnset(const QString &ipa)
{
    QStringList words = ipa.split(QLatin1Char(' '));
    for (QString &word : words) {
        QStringList phones = phonesOf(word);
        stressBeforeOnset(phones);
        word = phones.join(QString());
    }
    return words.join(QLatin1Char(' '));
}

QString Pronunciation::arpabetToIpa(const QString &phones)
{
    // Phone by phone, so that T SH (nutshell) stays two phones where CH is one.
    const QStringList tokens = phones.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList ipa;
    for (int t = 0; t < tokens.size(); ++t) {
        QString symbol = tokens.at(t);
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
            ipa.append(QString(QChar(0x02C8)));
        else if (stress == QLatin1Char('2'))
            ipa.append(QString(QChar(0x02CC)));
        if (symbol == QLatin1String("ER") && stress == QLatin1Char('0') && t + 1 < tokens.size() &&
            stressedVowelToken(tokens.at(t + 1))) {
            // The r of an unstressed ER before a stressed vowel opens that syllable (around
            // əˈɹaʊnd, not ɚˈaʊnd).
            ipa.append(QStringLiteral("ə"));
            ipa.append(QStringLiteral("ɹ"));
            continue;
        }
        ipa.append(sound);
    }
    stressBeforeOnset(ipa);
    return ipa.join(QString());
}

QString Pronunciation::normaliseEspeak(const QString &raw)
{
    return toNotation(raw);
}

QString Pronunciation::toNotation(const QString &raw)
{
    QString ipa = raw.trimmed();
    // Rhotic General American vowels first, while the length marks still tell them apart.
    for (const char *nurse : {"ɜː(ɹ)", "ɜːɹ", "ɜɹ", "ɜː", "ɜ˞", "ɝː", "ɜ"})
        ipa.replace(QString::fromUtf8(nurse), QStringLiteral("ɝ"));
    for (const char *north : {"oːɹ", "ɔːɹ", "oɹ"})
        ipa.replace(QString::fromUtf8(north), QStringLiteral("ɔɹ"));
    ipa.replace(QStringLiteral("ɚː"), QStringLiteral("ɚ"));
    // A British centring diphthong before its r is the plain vowel and the r (nereid ˈnɪəɹiɪd);
    // after a, e or o the ɪ or ʊ ends a diphthong of its own (squirearchy ˈskwaɪəɹɑki).
    static const QRegularExpression centring(QStringLiteral("(?<![aeoɔ])([ɪɛʊ])ə([ɹr])"));
    ipa.replace(centring, QStringLiteral("\\1\\2"));
    ipa.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    ipa.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    // A syllabic consonant is written with its schwa, as CMUdict spells it.
    static const QRegularExpression syllabic(QStringLiteral("([nlmɹ])[\\x{0329}\\x{030D}]"));
    ipa.replace(syllabic, QStringLiteral("ə\\1"));
    ipa.removeIf([](QChar c) {
        const ushort u = c.unicode();
        return (u >= 0x0300 && u <= 0x036F) || u == 0x02D0 || u == 0x02D1 || u == 0x200D ||
               u == 0x203F || c == QLatin1Char('.');
    });
    static const QList<QPair<const char *, const char *>> sounds = {
        {"əʊ", "oʊ"}, {"ɒ", "ɑ"}, {"ɐ", "ə"}, {"ᵻ", "ɪ"},  {"ɾ", "t"},  {"g", "ɡ"},
        {"r", "ɹ"},   {"ɫ", "l"}, {"ʔ", "t"}, {"ɹɹ", "ɹ"}, {"ɚɹ", "ɚ"},
    };
    for (const auto &[from, to] : sounds)
        ipa.replace(QString::fromUtf8(from), QString::fromUtf8(to));
    // An r-coloured schwa is one sound, as CMUdict's ER0 (ˈfɛnsəɹ: ˈfɛnsɚ); before a vowel the r
    // begins the next syllable (ˈskwaɪəɹɑki).
    static const QRegularExpression schwaR(QStringLiteral("əɹ(?![ˈˌ]?[aeiouɑæɐɒɔəɚɛɜɝɪʊʌɨʉ])"));
    ipa.replace(schwaR, QStringLiteral("ɚ"));
    // Plain a, e and o are other accents' vowels; in General American they stand only in the
    // diphthongs aɪ, aʊ, eɪ and oʊ.
    static const QRegularExpression plainA(QStringLiteral("a(?![ɪʊ])"));
    static const QRegularExpression plainE(QStringLiteral("e(?!ɪ)"));
    static const QRegularExpression plainO(QStringLiteral("o(?!ʊ)"));
    ipa.replace(plainA, QStringLiteral("æ"));
    ipa.replace(plainE, QStringLiteral("ɛ"));
    ipa.replace(plainO, QStringLiteral("oʊ"));
    // CMUdict marks the stress of one-syllable words too.
    QStringList words = oneWordSpacing(ipa).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString &word : words) {
        if (word.contains(QChar(0x02C8)) || word.contains(QChar(0x02CC)))
            continue;
        int nuclei = 0;
        for (int i = 0; i < word.size(); ++i) {
            if (isVowelChar(word.at(i)) && (i == 0 || !isVowelChar(word.at(i - 1))))
                ++nuclei;
        }
        if (nuclei == 1)
            word.prepend(QChar(0x02C8));
    }
    // The r of an r-coloured schwa before a stressed vowel opens that syllable (əˈɹaʊnd); the
    // stress then moves before it.
    static const QRegularExpression rBeforeStress(
        QStringLiteral("ɚ(?=[ˈˌ][aeiouɑæɐɒɔəɚɛɜɝɪʊʌɨʉ])"));
    QString out = rhoticByStress(placeStressBeforeOnset(words.join(QLatin1Char(' '))));
    // Wiktionary's square and near vowels (tare ˈtɛɚ, meerkat ˈmɪɚkæt) are one stressed vowel and
    // its r, as CMUdict writes them.
    static const QRegularExpression squareR(QStringLiteral("([ˈˌ][^aeiouɑæɐɒɔəɚɛɜɝɪʊʌ ]*[ɛɪʊ])ɚ"));
    out.replace(squareR, QStringLiteral("\\1ɹ"));
    if (!out.contains(rBeforeStress))
        return out;
    return placeStressBeforeOnset(out.replace(rBeforeStress, QStringLiteral("əɹ")));
}

QString Pronunciation::rhoticByStress(const QString &ipa)
{
    // ɝ only as the nucleus of a stressed syllable: the first vowel after a stress mark.
    QString out = ipa;
    bool stressed = false;
    bool vowelSeen = false;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out.at(i);
        if (isStressMark(c)) {
            stressed = true;
            vowelSeen = false;
        } else if (c == QLatin1Char(' ')) {
            stressed = false;
            vowelSeen = false;
        } else if (isVowelChar(c)) {
            if (c == QChar(0x025D) && (!stressed || vowelSeen))
                out[i] = QChar(0x025A);
            vowelSeen = true;
        }
    }
    return out;
}

bool Pronunciation::machineMade(const QString &ipa)
{
    // A rule-made transcription puts the stress right before the vowel, after the consonants
    // that open the syllable (Andaman Sea ˈandəmən sˈiː, dɛkˈiːliə); a lexicographer puts it
    // before them.
    static const QRegularExpression beforeVowel(QStringLiteral(
        "(^|[ aeiouɑæɐɒɔəɚɛɜɝɪʊʌː])[bdðfɡhkjlmnpɹrstvwzʃʒθ]+[ˈˌ](?=[aeiouɑæɐɒɔəɚɛɜɝɪʊʌ])"));
    return beforeVowel.match(ipa).hasMatch();
}

namespace {

// The r's that close a syllable: in a spelling after a vowel letter and before no other (horse,
// grubber), in a transcription r-coloured vowels and ɹ before no vowel.
int closingRs(const QString &text, bool transcription = false)
{
    static const QRegularExpression spelled(QStringLiteral("[aeiouy]r(?![aeiouyr])"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression said(QStringLiteral("[ɚɝ]|ɹ(?![ˈˌ]?[aeiouɑæɐɒɔəɚɛɜɝɪʊʌː])|ɜː"));
    return int(text.count(transcription ? said : spelled));
}

} // namespace

QString Pronunciation::fromFreeDict(const QStringList &variants, const QString &headword)
{
    // Marks of the British transcriptions FreeDict mixes in.
    static const char *const british[] = {"ː", "ɒ", "əʊ", "(ɹ)", "ɐ", "ɜ", "eə", "ɪə"};
    QString best;
    int bestScore = 0;
    for (const QString &variant : variants) {
        const QString text = variant.trimmed();
        if (text.isEmpty() || text.startsWith(QLatin1Char('-')) || text.endsWith(QLatin1Char('-')))
            continue;
        // A variant cut into more words than the headword has is cut at its syllables
        // (anisocoria ænˌaɪsəˈkɔɹ i ə), not a transcription.
        if (!headword.isEmpty() && text.count(QLatin1Char(' ')) > headword.count(QLatin1Char(' ')))
            continue;
        // A variant with no r at all is the r-less accent's, where another says the r.
        static const QRegularExpression saidR(QStringLiteral("[ɹɚɝr]"));
        int score = saidR.match(text).hasMatch() ? 0 : 1;
        for (const char *mark : british)
            score += int(text.count(QString::fromUtf8(mark)));
        if (best.isEmpty() || score < bestScore) {
            best = text;
            bestScore = score;
        }
    }
    if (best.isEmpty())
        return QString();
    // A rule-made transcription with British marks, or without an r the spelling closes a
    // syllable with, is a machine's of British English (horsebreaking hˈɔːsbɹeɪkɪŋ, grubber
    // ɡɹˈʌbə): espeak-ng's American one stands in its place.
    int britishMarks = 0;
    for (const char *mark : british)
        britishMarks += int(best.count(QString::fromUtf8(mark)));
    if (machineMade(best) && (britishMarks > 0 || closingRs(headword) > closingRs(best, true)))
        return QString();
    return machineMade(best) ? approximateTranscription(toNotation(best)) : toNotation(best);
}

QString Pronunciation::inflected(const QString &lemma, const QString &lemmaIpa, const QString &form)
{
    if (lemmaIpa.isEmpty() || lemmaIpa.contains(QLatin1Char(' ')) ||
        form.size() <= lemma.size() - 1)
        return QString();
    const auto endsWith = [&](const char *a, const char *b = nullptr) {
        const QString ipa = lemmaIpa;
        return ipa.endsWith(QString::fromUtf8(a)) || (b && ipa.endsWith(QString::fromUtf8(b)));
    };
    const auto lastIn = [&](const QStringList &set) {
        for (const QString &sound : set) {
            if (lemmaIpa.endsWith(sound))
                return true;
        }
        return false;
    };
    const QStringList sibilants = utf8List({"s", "z", "ʃ", "ʒ"}); // tʃ and dʒ end in these too
    const QStringList voiceless = utf8List({"p", "t", "k", "f", "θ", "s", "ʃ"});
    if (lemma.endsWith(QLatin1String("man")) && form == lemma.chopped(3) + QLatin1String("men"))
        return endsWith("mæn") ? lemmaIpa.chopped(3) + QStringLiteral("mɛn") : lemmaIpa;
    if (form.endsWith(QLatin1String("ing")))
        return lemmaIpa + QStringLiteral("ɪŋ");
    if (form.endsWith(QLatin1String("est")))
        return lemmaIpa + QStringLiteral("ɪst");
    if (form.endsWith(QLatin1String("er")))
        return lemmaIpa + QStringLiteral("ɚ");
    if (form.endsWith(QLatin1Char('d')))
        return lemmaIpa + (endsWith("t", "d")  ? QStringLiteral("ɪd")
                           : lastIn(voiceless) ? QStringLiteral("t")
                                               : QStringLiteral("d"));
    if (form.endsWith(QLatin1Char('s')))
        return lemmaIpa + (lastIn(sibilants)   ? QStringLiteral("ɪz")
                           : lastIn(voiceless) ? QStringLiteral("s")
                                               : QStringLiteral("z"));
    return QString();
}

namespace {

// The letter names, as an initialism is said (mph ˌɛmˌpiˈeɪtʃ).
const QHash<QChar, QString> &letterNames()
{
    static const QHash<QChar, QString> names = [] {
        static const char *const table[] = {"eɪ",   "bi",      "si",   "di",  "i",  "ɛf", "dʒi",
                                            "eɪtʃ", "aɪ",      "dʒeɪ", "keɪ", "ɛl", "ɛm", "ɛn",
                                            "oʊ",   "pi",      "kju",  "ɑɹ",  "ɛs", "ti", "ju",
                                            "vi",   "dʌbəlju", "ɛks",  "waɪ", "zi"};
        QHash<QChar, QString> out;
        for (int i = 0; i < 26; ++i)
            out.insert(QChar(u'a' + i), QString::fromUtf8(table[i]));
        return out;
    }();
    return names;
}

QString withoutStress(QString ipa)
{
    return ipa.remove(QChar(0x02C8)).remove(QChar(0x02CC));
}

// Whether the IPA is the word's letters said one by one.
bool isInitialism(const QString &word, const QString &ipa)
{
    QString spelled;
    for (const QChar c : word.toLower()) {
        if (c.isLetter()) {
            const QString name = letterNames().value(c);
            if (name.isEmpty())
                return false;
            spelled += name;
        }
    }
    return !spelled.isEmpty() && spelled == withoutStress(ipa);
}

// The syllable endings that draw the main stress to themselves or just before them: the last
// of two primary stresses is the main one (attendee, engineering, coagulation, Taiwanese).
bool endingDrawsStress(const QString &word)
{
    static const QRegularExpression ending(
        QStringLiteral("(ee|eer|eering|ese|ette|esque|oon|teenth|teen|ique|aire|ation|ition|"
                       "ution|ity|ic|ical|ian|ial|ious)s?$"));
    return ending.match(word.toLower()).hasMatch();
}

// The place, among the vowels, of the nucleus after the primary stress mark; -1 when the IPA
// has another number of nuclei than expected or no primary stress.
int primaryNucleus(const QString &ipa, int nuclei)
{
    // A diphthong is one nucleus, other vowels side by side are two (sightseeing ˈsaɪtsiɪŋ).
    static const QStringList diphthongs = utf8List({"aɪ", "aʊ", "eɪ", "oʊ", "ɔɪ"});
    int count = 0;
    int primary = -1;
    bool afterMark = false;
    for (qsizetype i = 0; i < ipa.size(); ++i) {
        const QChar c = ipa.at(i);
        if (c == QChar(0x02C8))
            afterMark = true;
        if (!isVowelChar(c))
            continue;
        if (diphthongs.contains(ipa.mid(i, 2)))
            ++i;
        if (afterMark && primary < 0)
            primary = count;
        afterMark = false;
        ++count;
    }
    return count == nuclei ? primary : -1;
}

// One primary stress, as a headword is said alone; CMUdict lists weak forms (can: K AH0 N)
// and compounds with two (information) first for some words.
bool wellStressed(const QString &phones)
{
    return phones.count(QLatin1Char('1')) == 1;
}

// CMUdict writes the t and sh of a spelled tsh (nightshade N AY1 CH EY2 D) as the affricate;
// they are two sounds of two syllables.
QString seamOfTsh(const QString &word, const QString &phones)
{
    if (!word.contains(QLatin1String("tsh")) || word.contains(QLatin1String("ch")) ||
        !phones.contains(QLatin1String("CH")))
        return phones;
    QStringList tokens = phones.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int t = 0; t < tokens.size(); ++t) {
        if (tokens.at(t) == QLatin1String("CH")) {
            tokens[t] = QStringLiteral("SH");
            tokens.insert(t, QStringLiteral("T"));
            break;
        }
    }
    return tokens.join(QLatin1Char(' '));
}

// CMUdict gives some words a secondary stress on an opening unstressed i (imagine IH2 M AE1 JH
// AH0 N, illegal, initial) right before the primary; the opening is unstressed then.
QString unstressedOpening(const QString &phones)
{
    QStringList tokens = phones.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (tokens.size() < 3 || tokens.first() != QLatin1String("IH2"))
        return phones;
    int next = 1;
    while (next < tokens.size() && !tokens.at(next).back().isDigit())
        ++next;
    if (next == 1 || next >= tokens.size() || tokens.at(next).back() != QLatin1Char('1'))
        return phones;
    tokens[0] = QStringLiteral("IH0");
    return tokens.join(QLatin1Char(' '));
}

// CMUdict gives many words a secondary stress on a closing i spelled -y, -ie or -i after the
// primary (pony P OW1 N IY2, thirty, compatibility ... T IY2), a few a second primary (gutsy
// G AH1 T S IY1); that i is unstressed.
QString unstressedEnding(const QString &word, const QString &phones)
{
    static const QRegularExpression spelledI(QStringLiteral("(y|ie|i|ey)(s|d)?$"),
                                             QRegularExpression::CaseInsensitiveOption);
    if (!phones.contains(QLatin1String("IY")) || !spelledI.match(word).hasMatch() ||
        word.endsWith(QLatin1String("ees"), Qt::CaseInsensitive))
        return phones;
    QStringList tokens = phones.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    int last = int(tokens.size()) - 1;
    while (last >= 0 && !tokens.at(last).back().isDigit())
        --last;
    // A second primary there (gutsy G AH1 T S IY1) is the same fault.
    if (last <= 0 ||
        (tokens.at(last) != QLatin1String("IY2") && tokens.at(last) != QLatin1String("IY1")))
        return phones;
    const bool primaryBefore =
        std::any_of(tokens.cbegin(), tokens.cbegin() + last,
                    [](const QString &t) { return t.endsWith(QLatin1Char('1')); });
    if (!primaryBefore)
        return phones;
    tokens[last] = QStringLiteral("IY0");
    return tokens.join(QLatin1Char(' '));
}

// Heteronyms that differ in a sound rather than the stress: the phones each part of speech
// takes, or empty.
QString heteronymSound(const QString &word, const QString &pos)
{
    static const QList<QStringList> choices = languageRows(QStringLiteral("heteronyms.txt"));
    for (const QStringList &choice : choices) {
        if (choice.size() == 3 && word == choice.at(0) && pos == choice.at(1))
            return choice.at(2);
    }
    return QString();
}

enum class Stress { Settled, Letters, Weak, Unusable };

// One ARPAbet variant with exactly one primary stress, or empty.
QString oneStress(const QString &word, const QString &phones, const QString &spoken, Stress *why)
{
    QStringList tokens = phones.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QList<int> vowels; // token indices of vowels
    QList<int> primaries, secondaries;
    for (int t = 0; t < tokens.size(); ++t) {
        const QChar digit = tokens.at(t).back();
        if (!digit.isDigit())
            continue;
        if (digit == QLatin1Char('1'))
            primaries.append(int(vowels.size()));
        else if (digit == QLatin1Char('2'))
            secondaries.append(int(vowels.size()));
        vowels.append(t);
    }
    *why = Stress::Unusable;
    // Interjections without a vowel (shh, hmm) have no stress to place.
    if (vowels.isEmpty()) {
        *why = Stress::Settled;
        return phones;
    }
    // Weak forms (er ER0, le L AH0) are no headword's.
    if (primaries.isEmpty() && secondaries.isEmpty()) {
        if (vowels.size() == 1)
            *why = Stress::Weak;
        return QString();
    }
    const QString ipa = Pronunciation::arpabetToIpa(phones);
    const auto setStress = [&](int vowel, QChar digit) {
        QString &token = tokens[vowels.at(vowel)];
        token[token.size() - 1] = digit;
    };
    if (isInitialism(word, ipa)) {
        // Letter by letter, the last letter takes the main stress.
        QList<int> stressed = primaries + secondaries;
        std::sort(stressed.begin(), stressed.end());
        for (int v : std::as_const(stressed))
            setStress(v, QLatin1Char('2'));
        setStress(stressed.last(), QLatin1Char('1'));
        *why = Stress::Settled;
        return tokens.join(QLatin1Char(' '));
    }
    if (Pronunciation::soundsLikeLetters(word, ipa)) {
        *why = Stress::Letters;
        return QString();
    }
    const QList<int> candidates = primaries.isEmpty() ? secondaries : primaries;
    int chosen = candidates.last();
    const int heard = primaryNucleus(spoken, int(vowels.size()));
    if (!endingDrawsStress(word) && candidates.contains(heard))
        chosen = heard;
    for (int v : candidates)
        setStress(v, QLatin1Char('2'));
    setStress(chosen, QLatin1Char('1'));
    *why = Stress::Settled;
    return tokens.join(QLatin1Char(' '));
}

} // namespace

QString Pronunciation::spelledOut(const QString &word)
{
    QStringList names;
    for (const QChar c : word.toLower()) {
        const QString name = letterNames().value(c);
        if (name.isEmpty())
            return QString();
        names.append(name);
    }
    if (names.isEmpty())
        return QString();
    // Each letter stressed, the last most; the marks go before the vowels, then the onsets.
    for (qsizetype i = 0; i < names.size(); ++i) {
        QString &name = names[i];
        qsizetype vowel = 0;
        while (vowel < name.size() && !isVowelChar(name.at(vowel)))
            ++vowel;
        name.insert(vowel, i + 1 == names.size() ? QChar(0x02C8) : QChar(0x02CC));
    }
    return placeStressBeforeOnset(names.join(QString()));
}

bool Pronunciation::soundsLikeLetters(const QString &word, const QString &ipa)
{
    static const QRegularExpression vowelLetters(QStringLiteral("[aeiouy]+"),
                                                 QRegularExpression::CaseInsensitiveOption);
    const qsizetype stressed = ipa.count(QChar(0x02C8)) + ipa.count(QChar(0x02CC));
    if (stressed < 2 || stressed <= word.count(vowelLetters) || word.isEmpty())
        return false;
    // Letter names start with the first letter's name (Tver ˈtiˈvɝ); an abbreviation said as
    // its word does not (MHz ˈmɛɡəˌhɝts, Feb), and one said letter by letter is right (cm
    // ˌsiˈɛm, Rh ˌɑˈɹeɪtʃ).
    const QString first = letterNames().value(word.at(0).toLower());
    return !first.isEmpty() && withoutStress(ipa).startsWith(first) && !isInitialism(word, ipa);
}

bool Pronunciation::keepsSpelledR(const QString &word, const QString &ipa)
{
    // An r after a vowel and before no vowel but a silent e (fire, hireling) is said in General
    // American.
    static const QRegularExpression spelledR(QStringLiteral("[aeiouy]re?(?![aeiouy])"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression saidR(QStringLiteral("[ɹɚɝ]"));
    static const QRegularExpression frenchIer(QStringLiteral("iers?$"),
                                              QRegularExpression::CaseInsensitiveOption);
    QString spelling = word;
    if (ipa.endsWith(QStringLiteral("eɪ")) || ipa.endsWith(QStringLiteral("eɪz")))
        spelling.remove(frenchIer);
    return !spelledR.match(spelling).hasMatch() || saidR.match(ipa).hasMatch();
}

void Pronunciation::rewriteVariants(const QString &word,
                                    const std::function<QString(const QString &)> &rewrite)
{
    const QString first = rewrite(cmuFirst.value(word));
    if (first != cmuFirst.value(word)) {
        cmuFirst.insert(word, first);
        cmu.insert(word, arpabetToIpa(first));
    }
    const auto found = variants.find(word);
    if (found != variants.end()) {
        for (QString &variant : *found)
            variant = rewrite(variant);
    }
}

QList<QPair<QString, QStringList>> Pronunciation::unsettledWords(const QStringList &words,
                                                                 QStringList *ask) const
{
    QList<QPair<QString, QStringList>> changing; // word, variants that keep the r
    for (const QString &word : words) {
        const QStringList all = variants.value(word, {cmuFirst.value(word)});
        QStringList withR;
        bool settled = false;
        for (const QString &variant : all) {
            if (keepsSpelledR(word, arpabetToIpa(variant))) {
                withR.append(variant);
                settled = settled || wellStressed(variant);
            }
        }
        if (settled && withR.size() == all.size())
            continue;
        changing.append({word, withR});
        if (!settled && !withR.isEmpty())
            ask->append(word);
    }
    return changing;
}

void Pronunciation::settleWord(const QString &word, const QStringList &withR, const QString &spoken)
{
    QStringList kept;
    bool letters = false;
    bool weak = false;
    for (const QString &variant : withR) {
        if (wellStressed(variant)) {
            kept.append(variant);
            continue;
        }
        Stress why = Stress::Unusable;
        const QString one = oneStress(word, variant, spoken, &why);
        letters = letters || why == Stress::Letters;
        weak = weak || why == Stress::Weak;
        if (!one.isEmpty() && !kept.contains(one))
            kept.append(one);
    }
    // A variant with one primary stress leads, as addCmuLine chose before.
    std::stable_partition(kept.begin(), kept.end(), [&](const QString &variant) {
        return withR.contains(variant) && wellStressed(variant);
    });
    if (kept.isEmpty() && weak && withR.size() == 1) {
        // Unstressed inside a phrase (John le Carré), never said so alone.
        phraseOnly.insert(word);
        return;
    }
    if (kept.isEmpty()) {
        cmu.remove(word);
        cmuFirst.remove(word);
        variants.remove(word);
        if (letters)
            lettersSpelled.insert(word);
        return;
    }
    cmuFirst.insert(word, kept.first());
    cmu.insert(word, arpabetToIpa(kept.first()));
    if (kept.size() > 1)
        variants.insert(word, kept);
    else
        variants.remove(word);
}

int Pronunciation::settleStress(
    const std::function<QHash<QString, QString>(const QStringList &)> &espeakRunner)
{
    QStringList words = cmu.keys();
    std::sort(words.begin(), words.end());
    for (const QString &word : std::as_const(words))
        rewriteVariants(word, [&](const QString &phones) { return seamOfTsh(word, phones); });
    QStringList ask;
    const QList<QPair<QString, QStringList>> changing = unsettledWords(words, &ask);
    const QHash<QString, QString> spoken =
        ask.isEmpty() ? QHash<QString, QString>() : espeakRunner(ask);
    for (const auto &[word, withR] : changing)
        settleWord(word, withR, spoken.value(word));
    return int(changing.size());
}

void Pronunciation::unstressOpenings(const std::function<bool(const QString &)> &keepsStress)
{
    openingKeeps = keepsStress;
    QStringList words = cmu.keys();
    std::sort(words.begin(), words.end());
    for (const QString &word : std::as_const(words)) {
        if (!openingKeepsStress(word))
            rewriteVariants(word, unstressedOpening);
    }
}

bool Pronunciation::openingKeepsStress(const QString &word) const
{
    return openingKeeps && openingKeeps(word.toLower());
}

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

void Pronunciation::addCmuLine(const QString &word, const QString &given)
{
    // Alternatives "word(2)" come after the main entry; the first is the default.
    const qsizetype bracket = word.indexOf(QLatin1Char('('));
    const QString base = bracket < 0 ? word : word.left(bracket);
    const QString phones = unstressedEnding(base, given);
    if (bracket >= 0 || cmu.contains(base)) {
        if (!cmu.contains(base))
            return;
        QStringList &list = variants[base];
        if (list.isEmpty())
            list.append(cmuFirst.value(base));
        list.append(phones);
        // The default said alone: the first variant with one primary stress.
        if (!wellStressed(cmuFirst.value(base)) && wellStressed(phones)) {
            const QString ipa = arpabetToIpa(phones);
            if (!ipa.isEmpty()) {
                cmu.insert(base, ipa);
                cmuFirst.insert(base, phones);
            }
        }
        return;
    }
    const QString ipa = arpabetToIpa(phones);
    if (!ipa.isEmpty()) {
        cmu.insert(base, ipa);
        cmuFirst.insert(base, phones);
    }
}

bool Pronunciation::partOfSpeechDecides(const QString &word, const QString &pos) const
{
    const QStringList all = variants.value(word.toLower());
    if (all.size() < 2)
        return false;
    if (!heteronymSound(word.toLower(), pos).isEmpty() || word.endsWith(QLatin1String("ate")))
        return true;
    // A heteronym of sound decides by its listed parts only: the verb minute is no maɪˈnut.
    for (const char *other : {"noun", "verb", "adj", "adv"}) {
        if (!heteronymSound(word.toLower(), QLatin1String(other)).isEmpty())
            return false;
    }
    if (pos != QLatin1String("noun") && pos != QLatin1String("verb") && pos != QLatin1String("adj"))
        return false;
    // A stress shift: variants of the same syllables with the primary stress in other places.
    QHash<int, QSet<int>> primaries; // syllables -> places of the primary stress
    for (const QString &variant : all) {
        int syllable = 0;
        int primary = -1;
        for (const QString &token : variant.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (!token.back().isDigit())
                continue;
            if (token.back() == QLatin1Char('1'))
                primary = syllable;
            ++syllable;
        }
        primaries[syllable].insert(primary);
    }
    return std::any_of(primaries.cbegin(), primaries.cend(),
                       [](const QSet<int> &places) { return places.size() > 1; });
}

QString Pronunciation::variantFor(const QString &word, const QStringList &all, const QString &pos)
{
    // Weak forms and two-primary variants are never a headword's.
    QStringList list;
    for (const QString &variant : all) {
        if (wellStressed(variant))
            list.append(variant);
    }
    if (list.isEmpty())
        list = all;
    if (list.isEmpty())
        return QString();
    const bool verb = pos == QLatin1String("verb");
    const bool noun = pos == QLatin1String("noun");
    if (const QString phones = heteronymSound(word, pos); !phones.isEmpty()) {
        const QString wanted = QLatin1Char(' ') + phones + QLatin1Char(' ');
        for (const QString &variant : list) {
            if (QString(QLatin1Char(' ') + variant + QLatin1Char(' ')).contains(wanted))
                return variant;
        }
    }
    // Verbs in -ate end in a full vowel (separate the verb), nouns and adjectives in a schwa.
    if (word.endsWith(QLatin1String("ate"))) {
        for (const QString &variant : list) {
            if (variant.endsWith(QLatin1String("EY2 T")) == verb &&
                (verb || variant.endsWith(QLatin1String("AH0 T")) ||
                 variant.endsWith(QLatin1String("IH0 T"))))
                return variant;
        }
    }
    // Stress-shift pairs: nouns and adjectives stress earlier (REcord), verbs later (reCORD).
    const auto stressedSyllable = [](const QString &variant) {
        int syllable = 0;
        for (const QString &token : variant.split(QLatin1Char(' '))) {
            if (!token.back().isDigit())
                continue;
            if (token.back() == QLatin1Char('1'))
                return syllable;
            ++syllable;
        }
        return syllable;
    };
    if (pos.isEmpty() || (!verb && !noun && pos != QLatin1String("adj")))
        return list.first();
    // Only variants with the same syllables shift the stress; police P L IY1 S is a shortening,
    // no noun of its own.
    const auto syllables = [](const QString &variant) {
        return std::count_if(variant.cbegin(), variant.cend(), [](QChar c) { return c.isDigit(); });
    };
    QString best = list.first();
    for (const QString &variant : list) {
        if (syllables(variant) != syllables(list.first()))
            continue;
        const int place = stressedSyllable(variant);
        const int bestPlace = stressedSyllable(best);
        if (verb ? place > bestPlace : place < bestPlace)
            best = variant;
    }
    return best;
}

QString Pronunciation::weakForm(const QString &word)
{
    static const QHash<QString, QString> weakForms = utf8Hash({
        {"a", "ə"},
        {"an", "ən"},
        {"the", "ðə"},
        {"of", "əv"},
        {"and", "ənd"},
        {"to", "tə"},
        {"for", "fɚ"},
        {"as", "əz"},
        {"at", "ət"},
        {"from", "fɹəm"},
    });
    return weakForms.value(word.toLower());
}

QString Pronunciation::fromCmu(const QString &text, const QString &pos) const
{
    const QString lower = text.toLower();
    // Most calls ask about one word; they skip the split.
    if (pos.isEmpty() && !lower.contains(QLatin1Char(' ')) && !lower.contains(QLatin1Char('-')))
        return phraseOnly.contains(lower) ? QString() : cmu.value(lower);
    static const QRegularExpression separator(QStringLiteral("[ -]"));
    const QStringList words = lower.split(separator, Qt::SkipEmptyParts);
    if (words.size() == 1 && phraseOnly.contains(words.first()))
        return QString();
    if (words.size() == 1 && !pos.isEmpty() && variants.contains(words.first()))
        return arpabetToIpa(variantFor(words.first(), variants.value(words.first()), pos));
    QStringList parts;
    for (const QString &word : words) {
        const QString weak = words.size() > 1 ? weakForm(word) : QString();
        const QString ipa = weak.isEmpty() ? cmu.value(word) : weak;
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
    // Two processes over the two halves: espeak-ng is the slowest part of the build.
    const int parts = texts.size() > 1000 ? 2 : 1;
    const qsizetype chunk = (texts.size() + parts - 1) / parts;
    std::vector<std::unique_ptr<QProcess>> processes;
    QEventLoop loop;
    int running = 0;
    for (int p = 0; p < parts; ++p) {
        auto espeak = std::make_unique<QProcess>();
        QObject::connect(espeak.get(), &QProcess::finished, &loop, [&] {
            if (--running == 0)
                loop.quit();
        });
        espeak->start(QStringLiteral("espeak-ng"),
                      {QStringLiteral("-q"), QStringLiteral("--ipa"), QStringLiteral("-v"),
                       QStringLiteral("en-us"), QStringLiteral("--stdin")});
        if (!espeak->waitForStarted())
            return result;
        ++running;
        // One text per line, each closed by a full stop so that espeak answers line by line.
        QByteArray input;
        for (const QString &text : texts.mid(p * chunk, chunk))
            input += QString(text).remove(QLatin1Char('.')).toUtf8() + ".\n";
        espeak->write(input);
        espeak->closeWriteChannel();
        processes.push_back(std::move(espeak));
    }
    loop.exec();
    for (int p = 0; p < parts; ++p) {
        const QStringList part = texts.mid(p * chunk, chunk);
        const QStringList lines =
            QString::fromUtf8(processes.at(p)->readAllStandardOutput()).split(QLatin1Char('\n'));
        if (lines.size() < part.size())
            continue;
        for (int i = 0; i < part.size(); ++i) {
            const QString ipa = normaliseEspeak(lines.at(i));
            if (!ipa.isEmpty())
                result.insert(part.at(i), ipa);
        }
    }
    return result;
}

bool Pronunciation::read(const SourceFiles &files)
{
    if (loadCmuDict(files.cmudict()))
        return true;
    // A file that opens but holds no pronunciation is no CMUdict, whatever its name.
    std::fprintf(stderr,
                 QFile(files.cmudict()).open(QIODevice::ReadOnly)
                     ? "lumora-content: %s holds no CMUdict pronunciations; install the npm "
                       "package cmu-pronouncing-dictionary@3.0.0 and give its index.js\n"
                     : "lumora-content: cannot read %s; install the npm package "
                       "cmu-pronouncing-dictionary@3.0.0\n",
                 qPrintable(files.cmudict()));
    return false;
}
