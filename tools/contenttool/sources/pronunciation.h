#pragma once

#include "contentsource.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

// English transcriptions in IPA, General American in one notation: CMUdict first, FreeDict's IPA
// where CMUdict lacks a word, espeak-ng (en-us) last. Stress marks stand before the stressed
// syllable's onset; unstressed AH is ə and unstressed ER is ɚ; no syllable dots, length marks,
// tie bars or brackets around optional sounds.
class Pronunciation : public ContentSource
{
public:
    bool read(const SourceFiles &files) override;

    // Reads the dictionary from the npm package's index.js ("word": "PHONES" lines).
    bool loadCmuDict(const QString &path);
    void addCmuLine(const QString &word, const QString &phones);
    int cmuSize() const { return int(cmu.size()); }

    // The IPA of a word or phrase from CMUdict (phrases word by word), or empty. With a part of
    // speech (noun, verb, adj, adv) a single word with several pronunciations gets the one that
    // fits it: record the noun against record the verb, live the adjective against the verb.
    QString fromCmu(const QString &text, const QString &pos = QString()) const;
    // Inside a phrase the little words are said unstressed: the weak form of a, the, of, and...;
    // empty for other words.
    static QString weakForm(const QString &word);
    // Whether CMUdict's variants of a word tell this part of speech apart: a heteronym's sound
    // (tear the noun), a verb in -ate, or a stress shift (record); not bass, whose noun is both.
    bool partOfSpeechDecides(const QString &word, const QString &pos) const;
    // Of CMUdict's ARPAbet variants of one word, the one that fits a part of speech.
    static QString variantFor(const QString &word, const QStringList &variants, const QString &pos);

    // Of FreeDict's transcriptions of one word, the most General American one, in our notation;
    // empty when none is usable. One made by rule (machineMade) comes back approximate, or empty
    // when it is British English's (a length mark, an r of the headword's spelling left out).
    static QString fromFreeDict(const QStringList &variants, const QString &headword = QString());
    // Whether a transcription in FreeDict's raw IPA was made by rule: its stress marks stand
    // between a syllable's opening consonant and its vowel (sˈiː).
    static bool machineMade(const QString &ipa);
    // Any IPA (FreeDict's, espeak-ng's) in our notation: rhotic vowels, no dots, length marks,
    // tie bars, brackets or diacritics, stress before the onset.
    static QString toNotation(const QString &ipa);

    // The transcription of a regular form made from its lemma's: -s, -ed, -ing, -er, -est and
    // -men; empty when the form is not one of these.
    static QString inflected(const QString &lemma, const QString &lemmaIpa, const QString &form);

    // CMUdict lists some words with two primary stresses (baseball B EY1 S B AO1 L, Agee), with
    // none (accredit, er), as letter names (Tver T IY1 V ER1) or without the r they spell
    // (housewarming). Leaves each word one primary stress: an initialism on its last letter,
    // others where a stress-drawing ending (attendee, coagulation) or espeak-ng's reading puts
    // it, else on the last; drops the variants that are still no headword's. espeakRunner is
    // asked once, about the words with a choice of stresses. Returns the words changed.
    int
    settleStress(const std::function<QHash<QString, QString>(const QStringList &)> &espeakRunner);
    // CMUdict stresses an opening unstressed i right before the primary stress (imagine IH2 M
    // AE1 JH AH0 N); the stress goes but where keepsStress says the word keeps it (the negative
    // in- of an adjective: inactive). Remembers keepsStress for openingKeepsStress.
    void unstressOpenings(const std::function<bool(const QString &)> &keepsStress);
    bool openingKeepsStress(const QString &word) const;
    // Words whose transcription spells letter names, so that no source is trusted for them.
    bool spelledAsLetters(const QString &word) const
    {
        return lettersSpelled.contains(word.toLower());
    }
    // Whether the IPA of one word says more stressed syllables than its spelling has vowels,
    // starting with its first letter's name (Tver ˈtiˈvɝ, Pskov ˈpiˈskɑv): letter names, not
    // the word, nor exactly its letters' names as an abbreviation is said (cm ˌsiˈɛm).
    static bool soundsLikeLetters(const QString &word, const QString &ipa);
    // A word said letter by letter, the last letter stressed (ER ˌiˈɑɹ); empty for a character
    // that is no letter of the English alphabet.
    static QString spelledOut(const QString &word);
    // Whether an r the spelling has after a vowel is heard (car ˈkɑɹ, not British ˈkɑ); French
    // -ier keeps its r silent (dossier, atelier).
    static bool keepsSpelledR(const QString &word, const QString &ipa);

    // Runs espeak-ng once over all the texts; returns text -> normalised IPA.
    static QHash<QString, QString> fromEspeak(const QStringList &texts);

    static QString arpabetToIpa(const QString &phones);
    static QString normaliseEspeak(const QString &ipa);
    // ɝ stands only as a stressed nucleus (the first vowel after a stress mark); elsewhere ɚ.
    static QString rhoticByStress(const QString &ipa);
    // Moves each stress mark from before its vowel to before the syllable's onset.
    static QString placeStressBeforeOnset(const QString &ipa);

private:
    // Rewrites every ARPAbet variant of a word (its first one and the IPA of that too).
    void rewriteVariants(const QString &word,
                         const std::function<QString(const QString &)> &rewrite);
    // The steps of settleStress: the words whose variants lose an r or have no single primary
    // stress, with those variants that keep the r, ask taking the words espeak-ng is to say;
    // then each such word's variants settled with espeak-ng's reading (spoken).
    QList<QPair<QString, QStringList>> unsettledWords(const QStringList &words,
                                                      QStringList *ask) const;
    void settleWord(const QString &word, const QStringList &withR, const QString &spoken);

    QHash<QString, QString> cmu;          // lower-case word -> IPA of the first variant
    QHash<QString, QString> cmuFirst;     // lower-case word -> ARPAbet of the first variant
    QHash<QString, QStringList> variants; // lower-case word -> ARPAbet, when several
    QSet<QString> lettersSpelled;         // lower-case words CMUdict spells as letter names
    QSet<QString> phraseOnly;             // weak forms only: a phrase's, never said alone
    std::function<bool(const QString &)> openingKeeps;
};
