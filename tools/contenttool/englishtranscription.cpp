#include "englishtranscription.h"

#include "contentmodel.h"
#include "format/transcriptionformat.h"
#include "meaningtext.h"
#include "pronunciation.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

// Whether a converted transcription (FreeDict's, espeak-ng's) can stand for a word: it keeps
// the r General American says (FreeDict's British car ˈkɑ does not) and says no letter names
// (espeak-ng's Tver ˈtiˈvɝ).
bool fits(const QString &word, const QString &ipa)
{
    if (!Pronunciation::keepsSpelledR(word, ipa))
        return false;
    static const QRegularExpression separator(QStringLiteral("[ -]"));
    const QStringList words = word.split(separator, Qt::SkipEmptyParts);
    const QStringList parts = ipa.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < parts.size() && words.size() == parts.size(); ++i) {
        if (words.at(i) != words.at(i).toUpper() &&
            Pronunciation::soundsLikeLetters(words.at(i), parts.at(i)))
            return false;
    }
    return true;
}

// FreeDict mixes British and machine transcriptions in: only one in General American symbols
// with one primary stress a word is ours (not superannuation ˈsjʉpəˌɹænjʉˈæɪʃən, not the
// unmarked flagon flæɡən).
bool freeDictFits(const QString &word, const QString &stored)
{
    const QString ipa = isApproximateTranscription(stored) ? stored.mid(1) : stored;
    static const QRegularExpression foreign(
        QStringLiteral("[^ˈˌ aɑæʌɔɛɝɚeɪioʊuəbdðfɡhkjlmnŋpɹsʃtθvwzʒ]|æɪ|[eɛ]ə|ʊə|ˈˌ|ˌˈ"));
    if (foreign.match(ipa).hasMatch() || !fits(word, ipa))
        return false;
    const QStringList parts = ipa.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return std::all_of(parts.cbegin(), parts.cend(),
                       [](const QString &part) { return part.count(QChar(0x02C8)) == 1; });
}

// FreeDict and espeak-ng stress an opening unstressed i too (Insecta ˌɪnˈsɛktə): as CMUdict's
// are mended (Pronunciation::unstressOpenings), it loses the stress where the word keeps none;
// and the t and sh of a spelled tsh belong to two syllables (outshout aʊtˈʃaʊt).
QString mendedSyllables(const Pronunciation &pronunciation, const QString &word,
                        const QString &stored)
{
    const bool approximate = isApproximateTranscription(stored);
    QStringList parts = (approximate ? stored.mid(1) : stored).split(QLatin1Char(' '));
    static const QRegularExpression separator(QStringLiteral("[ -]"));
    const QStringList words = word.toLower().split(separator, Qt::SkipEmptyParts);
    static const QRegularExpression opening(QStringLiteral("^ˌɪ[^ˈˌaeiouɑæɔəɚɛɝɪʊʌ]*ˈ"));
    static const QRegularExpression affricate(QStringLiteral("([ˈˌ])tʃ"));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString spelled = words.size() == parts.size() ? words.at(i) : QString();
        if (spelled.contains(QLatin1String("tsh")) && !spelled.contains(QLatin1String("ch")))
            parts[i].replace(affricate, QStringLiteral("t\\1ʃ"));
        if (opening.match(parts.at(i)).hasMatch() && !spelled.isEmpty() &&
            !pronunciation.openingKeepsStress(spelled))
            parts[i].remove(0, 1);
    }
    const QString ipa = parts.join(QLatin1Char(' '));
    return approximate ? approximateTranscription(ipa) : ipa;
}

// Two or three capitals: said letter by letter (ER, LE), but for Roman numerals (XII).
bool isShortAbbreviation(const QString &word)
{
    static const QRegularExpression capitals(QStringLiteral("^[A-Z]{2,3}$"));
    static const QRegularExpression roman(QStringLiteral("^[IVXLCDM]{3}$"));
    return capitals.match(word).hasMatch() && !roman.match(word).hasMatch();
}

// One primary stress a word: all but espeak-ng's last primary become secondary (its
// compounds stress both halves). Acronyms are said letter by letter.
QString onePrimaryStress(const QString &word, const QString &ipa)
{
    if (word == word.toUpper())
        return ipa;
    QStringList parts = ipa.split(QLatin1Char(' '));
    for (QString &part : parts) {
        const qsizetype last = part.lastIndexOf(QChar(0x02C8));
        for (qsizetype i = 0; i < last; ++i) {
            if (part.at(i) == QChar(0x02C8))
                part[i] = QChar(0x02CC);
        }
    }
    return parts.join(QLatin1Char(' '));
}

// The transcription of a homograph by part of speech where CMUdict's variants tell its parts
// apart (tear: n. ˈtɪɹ; v. ˈtɛɹ), the headword's main part first; the plain IPA otherwise.
QString byPartOfSpeech(const Pronunciation &pronunciation, const QString &word, const QString &main,
                       const QStringList &parts, const QString &ipa)
{
    static const QStringList order = {QStringLiteral("noun"), QStringLiteral("verb"),
                                      QStringLiteral("adj"), QStringLiteral("adv")};
    static const QHash<QString, QString> marks = {{QStringLiteral("noun"), QStringLiteral("n.")},
                                                  {QStringLiteral("verb"), QStringLiteral("v.")},
                                                  {QStringLiteral("adj"), QStringLiteral("adj.")},
                                                  {QStringLiteral("adv"), QStringLiteral("adv.")}};
    if (word.contains(QLatin1Char(' ')) || word.contains(QLatin1Char('-')))
        return ipa;
    QStringList wanted;
    if (order.contains(main))
        wanted.append(main);
    for (const QString &pos : order) {
        if (parts.contains(pos) && !wanted.contains(pos))
            wanted.append(pos);
    }
    QList<QPair<QString, QString>> groups; // marks, IPA
    for (const QString &pos : std::as_const(wanted)) {
        if (!pronunciation.partOfSpeechDecides(word, pos))
            continue;
        const QString said = pronunciation.fromCmu(word, pos);
        if (said.isEmpty())
            return ipa;
        auto same = std::find_if(groups.begin(), groups.end(),
                                 [&](const auto &group) { return group.second == said; });
        if (same == groups.end())
            groups.append({marks.value(pos), said});
        else
            same->first += QLatin1String(", ") + marks.value(pos);
    }
    return groups.size() > 1 ? transcriptionByPartOfSpeech(groups) : ipa;
}

// The IPA a form is made from: a homograph's for the form's part of speech, else its first;
// approximate when the lemma's is.
QString lemmaIpaFor(const QString &stored, const QString &pos, bool *approximate)
{
    *approximate = isApproximateTranscription(stored);
    const QString text = *approximate ? stored.mid(1) : stored;
    if (!text.contains(QLatin1String("; ")))
        return text;
    static const QHash<QString, QString> marks = {{QStringLiteral("noun"), QStringLiteral("n.")},
                                                  {QStringLiteral("verb"), QStringLiteral("v.")},
                                                  {QStringLiteral("adj"), QStringLiteral("adj.")},
                                                  {QStringLiteral("adv"), QStringLiteral("adv.")}};
    const QStringList groups = text.split(QLatin1String("; "));
    for (const QString &group : groups) {
        const QString labels = group.section(QLatin1Char(' '), 0, -2);
        if (labels.split(QLatin1String(", ")).contains(marks.value(pos)))
            return group.section(QLatin1Char(' '), -1);
    }
    return groups.first().section(QLatin1Char(' '), -1);
}

// A regular form made from its lemma's transcription, approximate when that is.
QString inflectedForm(const ContentModel &model, const QString &lemma, const QString &pos,
                      const QString &form)
{
    bool approximate = false;
    const QString base = lemmaIpaFor(model.transcription(lemma), pos, &approximate);
    const QString ipa = Pronunciation::inflected(lemma.toLower(), base, form);
    return approximate ? approximateTranscription(ipa) : ipa;
}

// The headwords' transcriptions from CMUdict, FreeDict or the letters; returns the headwords
// left for espeak-ng.
QStringList transcribeHeadwords(ContentModel &model, const Pronunciation &pronunciation,
                                const QList<EnglishHeadword> &headwords,
                                TranscriptionShares &shares)
{
    QStringList missing;
    QSet<QString> done;
    // A word listed by several sources has the parts of speech of all.
    QHash<QString, QStringList> parts;
    for (const EnglishHeadword &headword : headwords) {
        QStringList &known = parts[headword.word];
        for (const QString &pos : headword.partsOfSpeech + QStringList{headword.partOfSpeech}) {
            if (!pos.isEmpty() && !known.contains(pos))
                known.append(pos);
        }
    }
    for (const EnglishHeadword &headword : headwords) {
        if (done.contains(headword.word))
            continue;
        done.insert(headword.word);
        QString ipa = pronunciation.fromCmu(headword.word, headword.partOfSpeech);
        if (!ipa.isEmpty()) {
            ipa = byPartOfSpeech(pronunciation, headword.word, headword.partOfSpeech,
                                 parts.value(headword.word), ipa);
            ++shares.cmu;
        } else if (!headword.freeDict.isEmpty() && freeDictFits(headword.word, headword.freeDict)) {
            ipa = mendedSyllables(pronunciation, headword.word, headword.freeDict);
            ++shares.freeDict;
        } else if (isShortAbbreviation(headword.word)) {
            // CMUdict lacks it, or knows only a weak word spelled alike (ER: er ɚ); espeak-ng
            // would read some as words.
            ipa = Pronunciation::spelledOut(headword.word);
            ++shares.letters;
        } else if (pronunciation.spelledAsLetters(headword.word)) {
            // espeak-ng spells these as letters too; no transcription beats a wrong one.
            continue;
        } else {
            missing.append(headword.word);
            continue;
        }
        model.setTranscription(headword.word, ipa);
    }
    return missing;
}

// A regular form whose lemma espeak-ng is yet to transcribe.
struct DeferredForm
{
    QString form, lemma, pos;
};

struct FormsLeft
{
    QStringList missing;          // for espeak-ng
    QList<DeferredForm> deferred; // for their lemma's transcription
};

// Forms: CMUdict, else the lemma's transcription with the ending; regular forms of a lemma that
// espeak-ng is yet to transcribe (lemmaWaits) wait for it.
FormsLeft transcribeForms(ContentModel &model, const Pronunciation &pronunciation,
                          const QList<WordNetSource::Form> &forms, const QSet<QString> &lemmaWaits,
                          TranscriptionShares &shares)
{
    FormsLeft left;
    // A form of two lemmas (kited: kit, kite) takes the exception's, else the longer lemma's
    // transcription; the order is fixed so that builds are identical.
    QList<WordNetSource::Form> ordered = forms;
    std::sort(ordered.begin(), ordered.end(),
              [](const WordNetSource::Form &a, const WordNetSource::Form &b) {
                  if (a.form != b.form)
                      return a.form < b.form;
                  if (a.exception != b.exception)
                      return a.exception;
                  if (a.lemma.size() != b.lemma.size())
                      return a.lemma.size() > b.lemma.size();
                  if (a.lemma != b.lemma)
                      return a.lemma < b.lemma;
                  // A homograph's form of two parts (ravels) takes one part's sound every time.
                  return a.pos < b.pos;
              });
    QSet<QString> seen;
    for (const WordNetSource::Form &form : std::as_const(ordered)) {
        const QString text = plainWord(form.form);
        if (seen.contains(text))
            continue;
        seen.insert(text);
        QString ipa = pronunciation.fromCmu(text);
        if (!ipa.isEmpty()) {
            model.setFormTranscription(text, ipa);
            ++shares.formsCmu;
            continue;
        }
        if (!form.exception && lemmaWaits.contains(form.lemma)) {
            left.deferred.append({text, form.lemma, form.pos});
            continue;
        }
        if (!form.exception)
            ipa = inflectedForm(model, form.lemma, form.pos, text);
        if (ipa.isEmpty()) {
            left.missing.append(text);
        } else {
            model.setFormTranscription(text, ipa);
            ++shares.formsDerived;
        }
    }
    return left;
}

const QRegularExpression &phraseSeparator()
{
    static const QRegularExpression separator(QStringLiteral("[ -]"));
    return separator;
}

// Phrases word by word, as CMUdict's are: espeak-ng hears each unknown word once.
QStringList wordsForEspeak(const Pronunciation &pronunciation, const QStringList &missing,
                           const QStringList &formsMissing)
{
    QStringList unknownWords;
    QSet<QString> asked;
    for (const QString &word : missing) {
        const QStringList words = word.split(phraseSeparator(), Qt::SkipEmptyParts);
        for (const QString &part : words) {
            const bool weak = words.size() > 1 && !Pronunciation::weakForm(part).isEmpty();
            if (!weak && pronunciation.fromCmu(part).isEmpty() && !asked.contains(part)) {
                asked.insert(part);
                unknownWords.append(part);
            }
        }
    }
    for (const QString &form : formsMissing) {
        if (!asked.contains(form)) {
            asked.insert(form);
            unknownWords.append(form);
        }
    }
    return unknownWords;
}

// A headword's transcription from its words' (weak forms, CMUdict, espeak-ng), empty when one is
// unknown.
QString phraseTranscription(const Pronunciation &pronunciation, const QString &word,
                            const QHash<QString, QString> &spoken)
{
    QStringList parts;
    const QStringList words = word.split(phraseSeparator(), Qt::SkipEmptyParts);
    for (const QString &part : words) {
        const QString weak = words.size() > 1 ? Pronunciation::weakForm(part) : QString();
        const QString known = weak.isEmpty() ? pronunciation.fromCmu(part) : weak;
        parts.append(known.isEmpty() ? spoken.value(part) : known);
        if (parts.last().isEmpty())
            break;
    }
    return parts.contains(QString()) ? QString()
                                     : onePrimaryStress(word, parts.join(QLatin1Char(' ')));
}

} // namespace

TranscriptionShares
transcribeEnglish(ContentModel &model, const Pronunciation &pronunciation,
                  const QList<EnglishHeadword> &headwords, const QList<WordNetSource::Form> &forms,
                  const std::function<QHash<QString, QString>(const QStringList &)> &espeakRunner)
{
    TranscriptionShares shares;
    const QStringList missing = transcribeHeadwords(model, pronunciation, headwords, shares);
    const FormsLeft left = transcribeForms(model, pronunciation, forms,
                                           QSet<QString>(missing.cbegin(), missing.cend()), shares);
    const QHash<QString, QString> spoken =
        espeakRunner(wordsForEspeak(pronunciation, missing, left.missing));
    for (const QString &word : missing) {
        const QString ipa = phraseTranscription(pronunciation, word, spoken);
        if (!ipa.isEmpty() && fits(word, ipa)) {
            model.setTranscription(
                word, approximateTranscription(mendedSyllables(pronunciation, word, ipa)));
            ++shares.espeak;
        }
    }
    for (const QString &form : left.missing) {
        const QString ipa = spoken.value(form);
        if (!ipa.isEmpty() && fits(form, ipa)) {
            model.setFormTranscription(form, approximateTranscription(ipa));
            ++shares.formsEspeak;
        }
    }
    for (const auto &[form, lemma, pos] : left.deferred) {
        const QString ipa = inflectedForm(model, lemma, pos, form);
        if (!ipa.isEmpty()) {
            model.setFormTranscription(form, ipa);
            ++shares.formsDerived;
        }
    }
    return shares;
}
