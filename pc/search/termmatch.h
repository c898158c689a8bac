#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

// The words of a text as the content database's FTS indexes cut and fold them: runs of letters,
// digits and marks, lower-cased, with the diacritics of Latin letters dropped (so "Café" is
// "cafe", while Cyrillic "й" stays "й", as the indexes keep it).
struct TermSpan
{
    qsizetype start = 0;
    qsizetype length = 0;
};

// The folded words of text, in order.
QStringList foldedTerms(QStringView text);

// One folded character of the indexes' folding.
QChar foldedChar(QChar c);

// Whether a folded word only joins others, in English or Bulgarian ("the", "of", "на", "за"): a
// description typed in full has them, the definition it looks for seldom the same ones.
bool isJoiningWord(const QString &folded);

// A folded word as the definitions index holds it: an English word by its stem ("barks" and
// "barked" are "bark"), any other word as it is.
QString indexedTerm(const QString &folded);

// The words of text as the definitions index holds them, one space between them.
QString indexedText(QStringView text);

// The words typed into the search box, folded, with whether the last is still being typed (the
// text ends inside it, and it has four letters or more) and so matches as a prefix. Words that
// only join others ("the", "of", "на", "за") are left out when the text has other words (also
// while being typed: "of" matches as many words as it begins), and so is a last word of one
// letter still being typed. Each word counts once, a word longer than any in the dictionaries
// not at all, and only the first eight are kept, so that a pasted page costs what a
// description does.
struct TypedTerms
{
    QStringList words;
    QStringList stems; // the words as the definitions index holds them
    // Other stems that each word matches as well: those of the lemmas it is an irregular form
    // of ("teeth": tooth). Empty, or one list per word.
    QList<QStringList> otherStems;
    bool lastIsPrefix = false;
    bool joiningWordsLeft = false; // a description in words of one's own, rather than a term
};
TypedTerms typedTerms(QStringView text);

// Gives each typed word the stems of its lemmas (which lemmasOf tells) that differ from its own.
void addLemmaStems(TypedTerms &terms, const std::function<QStringList(const QString &)> &lemmasOf);

// The words of text that the typed words match: a word with the stem of a typed word or one of
// its other stems, a word that begins with the last one when it is a prefix. In order, never
// overlapping.
QList<TermSpan> findTerms(QStringView text, const TypedTerms &terms);
