#include "termmatch.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

constexpr qsizetype minimumPrefix = 4;
// A description is a handful of words, and no word of either language is longer than this: a
// pasted page of thousands of words, or one endless word, would otherwise make a query and a
// ranking of every one of them.
constexpr qsizetype maxTypedTerms = 8;
constexpr qsizetype maxTermLength = 64;

// How many stems rememberedStem keeps before it begins again.
constexpr qsizetype maxRememberedStems = 32768;

} // namespace

QString rememberedStem(const QString &folded)
{
    thread_local QHash<QString, QString> stems;
    const auto found = stems.constFind(folded);
    if (found != stems.constEnd())
        return *found;
    if (stems.size() >= maxRememberedStems)
        stems.clear();
    return *stems.insert(folded, indexedTerm(folded));
}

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
    // Each word once (a word twice asks nothing more of an entry), none too long to be a word,
    // and only the first few: the last word kept is no longer the one being typed.
    QStringList kept;
    QSet<QString> seen;
    for (const QString &word : std::as_const(terms.words)) {
        if (kept.size() == maxTypedTerms)
            break;
        if (word.size() <= maxTermLength && !seen.contains(word)) {
            seen.insert(word);
            kept.append(word);
        }
    }
    if (kept.isEmpty() || kept.last() != terms.words.last() ||
        terms.words.count(terms.words.last()) > 1)
        terms.lastIsPrefix = false;
    terms.words = kept;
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
            if (!isMarkChar(text.at(i)))
                return foldedChar(text.at(i));
        }
        return QChar();
    };
    forEachTerm(text, [&](qsizetype start, qsizetype length) {
        if (!firstLetters.contains(firstLetterOf(start, length)))
            return;
        const QString word = foldedTerm(text.mid(start, length));
        if ((terms.lastIsPrefix && word.startsWith(last)) ||
            (mayHaveStem(word) && stems.contains(rememberedStem(word))))
            spans.append({start, length});
    });
    return spans;
}
