#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// English transcriptions in IPA: CMUdict first, espeak-ng for what it lacks. Stress marks stand
// before the stressed syllable's onset; unstressed AH is ə and unstressed ER is ɚ.
class Pronunciation
{
public:
    // Reads the dictionary from the npm package's index.js ("word": "PHONES" lines).
    bool loadCmuDict(const QString &path);
    void addCmuLine(const QString &word, const QString &phones);
    int cmuSize() const { return int(cmu.size()); }

    // The IPA of a word or phrase from CMUdict (phrases word by word), or empty.
    QString fromCmu(const QString &text) const;

    // Runs espeak-ng once over all the texts; returns text -> normalised IPA.
    static QHash<QString, QString> fromEspeak(const QStringList &texts);

    static QString arpabetToIpa(const QString &phones);
    static QString normaliseEspeak(const QString &ipa);
    // Moves each stress mark from before its vowel to before the syllable's onset.
    static QString placeStressBeforeOnset(const QString &ipa);

private:
    QHash<QString, QString> cmu; // lower-case word -> IPA
};
