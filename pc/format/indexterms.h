#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The words of a text as the content database's FTS indexes cut and fold them: runs of letters,
// digits and marks, lower-cased, with the diacritics of Latin letters dropped (so "Café" is
// "cafe", while Cyrillic "й" stays "й", as the indexes keep it). The content tool writes the
// definitions index with these terms and the search looks typed words up with them, so both
// take them from here.

// Whether a character is a combining mark (a stress mark, a diacritic written apart). None lies
// below U+0300, and the test of the rest is a call into Qt for every character of a text.
inline bool isMarkChar(QChar c)
{
    return c.unicode() >= 0x0300 && c.isMark();
}

// Whether a character belongs to a word.
inline bool isTermChar(QChar c)
{
    return c.isLetterOrNumber() || isMarkChar(c);
}

// Calls found(start, length) for every word of text.
template <typename Found> void forEachTerm(QStringView text, Found found)
{
    qsizetype i = 0;
    const qsizetype size = text.size();
    while (i < size) {
        while (i < size && !isTermChar(text.at(i)))
            ++i;
        const qsizetype start = i;
        while (i < size && isTermChar(text.at(i)))
            ++i;
        if (i > start)
            found(start, i - start);
    }
}

// One folded character of the indexes' folding.
QChar foldedChar(QChar c);

// One word folded, without its marks.
QString foldedTerm(QStringView word);

// The folded words of text, in order.
QStringList foldedTerms(QStringView text);

// Whether a folded word only joins others, in English or Bulgarian ("the", "of", "на", "за"): a
// description typed in full has them, the definition it looks for seldom the same ones.
bool isJoiningWord(const QString &folded);

// A folded word as the definitions index holds it: an English word by its stem ("barks" and
// "barked" are "bark"), any other word as it is.
QString indexedTerm(const QString &folded);

// The words of text as the definitions index holds them, one space between them.
QString indexedText(QStringView text);
