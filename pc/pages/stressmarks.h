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

// What the speaker button of a word page says: the transcription when it is the headword itself
// with stress marks (as the Bulgarian entries store it), else the headword.
QString spokenHeadword(const QString &headword, const QString &transcription);
