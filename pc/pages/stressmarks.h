#pragma once

#include <QList>
#include <QString>

// Where a text marks its stress, and what the word page's speaker button says: letters only.

// Stress as the sources write it: a combining acute or grave accent after a Cyrillic vowel letter
// (also when composed into it, as in ѝ). The positions, counted among the word's vowel letters from
// 0, of the vowels so marked; empty when the word has no mark.
QList<int> stressedVowels(const QString &word);

// The number of Bulgarian vowel letters in a word (each vowel letter is one syllable).
int vowelLetterCount(const QString &word);

// The text without the stress marks of its Cyrillic letters (ѝ becomes и, ќ becomes к); other
// letters, such as the é of café, keep theirs.
QString withoutStressMarks(const QString &text);

// The text as a reader reads it, for copying: without stress marks and without the object
// replacement characters that stand for a page's pictures.
QString textAsRead(const QString &text);

// Where needle occurs in text, case and stress marks aside on either side: вземам finds взе́мам
// and взе́мам finds вземам. Each match as its start and length in text, in order, not overlapping.
struct TextMatch
{
    qsizetype start = 0;
    qsizetype length = 0;
    bool operator==(const TextMatch &other) const
    {
        return start == other.start && length == other.length;
    }
};
QList<TextMatch> matchesIgnoringStress(const QString &text, const QString &needle);

// What the speaker button of a word page says: the transcription when it is the headword itself
// with stress marks (as the Bulgarian entries store it), else the headword.
QString spokenHeadword(const QString &headword, const QString &transcription);
