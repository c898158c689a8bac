#include "termmatch.h"

#include <algorithm>

namespace {

constexpr qsizetype minimumPrefix = 4;

} // namespace

TypedTerms typedTerms(QStringView text)
{
    TypedTerms terms;
    terms.words = foldedTerms(text);
    const bool typing = !text.isEmpty() && isTermChar(text.back());
    // One letter is a word of its own only once the next is begun or when it is all there is.
    // A short beginning matches whole words only: it begins too many to be worth the time.
    if (typing && terms.words.size() > 1 && terms.words.last().size() == 1)
        terms.words.removeLast();
    else
        terms.lastIsPrefix =
            typing && !terms.words.isEmpty() && terms.words.last().size() >= minimumPrefix;
    QStringList content;
    for (const QString &word : std::as_const(terms.words)) {
        if (!isJoiningWord(word))
            content.append(word);
    }
    if (!content.isEmpty() && content.size() < terms.words.size()) {
        terms.lastIsPrefix = terms.lastIsPrefix && !isJoiningWord(terms.words.last());
        terms.words = content;
        terms.joiningWordsLeft = true;
    }
    for (const QString &word : std::as_const(terms.words))
        terms.stems.append(indexedTerm(word));
    return terms;
}

void addLemmaStems(TypedTerms &terms, const std::function<QStringList(const QString &)> &lemmasOf)
{
    terms.otherStems.clear();
    for (qsizetype i = 0; i < terms.words.size(); ++i) {
        QStringList stems;
        for (const QString &lemma : lemmasOf(terms.words.at(i))) {
            for (const QString &word : foldedTerms(lemma)) {
                const QString stem = indexedTerm(word);
                // A lemma of several words is no other name of the typed one.
                if (foldedTerms(lemma).size() == 1 && stem != terms.stems.at(i) &&
                    !stems.contains(stem))
                    stems.append(stem);
            }
        }
        terms.otherStems.append(stems);
    }
}

QList<TermSpan> findTerms(QStringView text, const TypedTerms &terms)
{
    QList<TermSpan> spans;
    if (terms.words.isEmpty())
        return spans;
    const QString &last = terms.words.last();
    QStringList stems = terms.stems;
    for (const QStringList &other : terms.otherStems)
        stems += other;
    // A word begins with all of its stem but the last letter ("happi" of happy, "file" of
    // filing): only the words that may have a typed word's stem are stemmed.
    const auto mayHaveStem = [&](const QString &word) {
        return std::any_of(stems.begin(), stems.end(), [&](const QString &stem) {
            return word.startsWith(QStringView(stem).left(qMax(1, int(stem.size()) - 1)));
        });
    };
    // Nor is any other word folded: most of a meaning's words begin with a letter that no typed
    // word begins with.
    QString firstLetters;
    for (const QString &stem : std::as_const(stems)) {
        if (!stem.isEmpty())
            firstLetters += stem.front();
    }
    if (terms.lastIsPrefix)
        firstLetters += last.front();
    const auto firstLetterOf = [&](qsizetype start, qsizetype length) {
        for (qsizetype i = start; i < start + length; ++i) {
            if (!text.at(i).isMark())
                return foldedChar(text.at(i));
        }
        return QChar();
    };
    forEachTerm(text, [&](qsizetype start, qsizetype length) {
        if (!firstLetters.contains(firstLetterOf(start, length)))
            return;
        const QString word = foldedTerm(text.mid(start, length));
        if ((terms.lastIsPrefix && word.startsWith(last)) ||
            (mayHaveStem(word) && stems.contains(indexedTerm(word))))
            spans.append({start, length});
    });
    return spans;
}
