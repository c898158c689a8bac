#include "englishtranscription.h"

#include "contentmodel.h"
#include "meaningtext.h"
#include "pronunciation.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

TranscriptionShares
transcribeEnglish(ContentModel &model, const Pronunciation &pronunciation,
                  const QList<EnglishHeadword> &headwords, const QList<WordNetSource::Form> &forms,
                  const std::function<QHash<QString, QString>(const QStringList &)> &espeakRunner)
{
    TranscriptionShares shares;
    QStringList missing;
    QSet<QString> done;
    for (const EnglishHeadword &headword : headwords) {
        if (done.contains(headword.word))
            continue;
        done.insert(headword.word);
        QString ipa = pronunciation.fromCmu(headword.word, headword.partOfSpeech);
        if (!ipa.isEmpty()) {
            ++shares.cmu;
        } else if (!headword.freeDict.isEmpty()) {
            ipa = headword.freeDict;
            ++shares.freeDict;
        } else {
            missing.append(headword.word);
            continue;
        }
        model.setTranscription(headword.word, ipa);
    }

    // Forms: CMUdict, else the lemma's transcription with the ending; regular forms of a lemma
    // that espeak-ng is yet to transcribe wait for it.
    const QSet<QString> lemmaWaits(missing.cbegin(), missing.cend());
    QStringList formsMissing;
    QList<QPair<QString, QString>> deferred; // form, lemma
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
                  return a.lemma < b.lemma;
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
            deferred.append({text, form.lemma});
            continue;
        }
        if (!form.exception)
            ipa = Pronunciation::inflected(form.lemma.toLower(), model.transcription(form.lemma),
                                           text);
        if (ipa.isEmpty()) {
            formsMissing.append(text);
        } else {
            model.setFormTranscription(text, ipa);
            ++shares.formsDerived;
        }
    }

    // Phrases word by word, as CMUdict's are: espeak-ng hears each unknown word once.
    static const QRegularExpression separator(QStringLiteral("[ -]"));
    QStringList unknownWords;
    QSet<QString> asked;
    for (const QString &word : missing) {
        const QStringList words = word.split(separator, Qt::SkipEmptyParts);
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
    const QHash<QString, QString> spoken = espeakRunner(unknownWords);
    for (const QString &word : missing) {
        QStringList parts;
        const QStringList words = word.split(separator, Qt::SkipEmptyParts);
        for (const QString &part : words) {
            const QString weak = words.size() > 1 ? Pronunciation::weakForm(part) : QString();
            const QString known = weak.isEmpty() ? pronunciation.fromCmu(part) : weak;
            parts.append(known.isEmpty() ? spoken.value(part) : known);
            if (parts.last().isEmpty())
                break;
        }
        const QString ipa = parts.contains(QString()) ? QString() : parts.join(QLatin1Char(' '));
        if (!ipa.isEmpty()) {
            model.setTranscription(word, ipa);
            ++shares.espeak;
        }
    }
    for (const QString &form : formsMissing) {
        const QString ipa = spoken.value(form);
        if (!ipa.isEmpty()) {
            model.setFormTranscription(form, ipa);
            ++shares.formsEspeak;
        }
    }
    for (const auto &[form, lemma] : deferred) {
        const QString ipa =
            Pronunciation::inflected(lemma.toLower(), model.transcription(lemma), form);
        if (!ipa.isEmpty()) {
            model.setFormTranscription(form, ipa);
            ++shares.formsDerived;
        }
    }
    return shares;
}
