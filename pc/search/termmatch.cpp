#include "termmatch.h"

#include "englishstemmer.h"

#include <QSet>

#include <algorithm>

namespace {

constexpr qsizetype minimumPrefix = 4;
// A description is a handful of words, and no word of either language is longer than this: a
// pasted page of thousands of words, or one endless word, would otherwise make a query and a
// ranking of every one of them.
constexpr qsizetype maxTypedTerms = 8;
constexpr qsizetype maxTermLength = 64;

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c.isMark();
}

// Calls found(start, length) for every word of text.
template <typename Found> void forEachWord(QStringView text, Found found)
{
    qsizetype i = 0;
    const qsizetype size = text.size();
    while (i < size) {
        while (i < size && !isWordChar(text.at(i)))
            ++i;
        const qsizetype start = i;
        while (i < size && isWordChar(text.at(i)))
            ++i;
        if (i > start)
            found(start, i - start);
    }
}

QString foldedWord(QStringView word)
{
    QString folded;
    folded.reserve(word.size());
    for (const QChar c : word) {
        if (!c.isMark())
            folded.append(foldedChar(c));
    }
    return folded;
}

} // namespace

bool isJoiningWord(const QString &word)
{
    static const QSet<QString> words = [] {
        const QStringList list =
            QStringLiteral("a an the of for to in on at by with from and or that which "
                           "who whom whose where when is are was were be been it its as "
                           "into this these those your you his her their some something "
                           "и или на за от в във с със по до при към че да се си е са "
                           "който която което които а но това този тази тези нещо")
                .split(QLatin1Char(' '));
        return QSet<QString>(list.begin(), list.end());
    }();
    return words.contains(word);
}

QString indexedTerm(const QString &folded)
{
    return englishStem(folded);
}

QString indexedText(QStringView text)
{
    QString indexed;
    for (const QString &word : foldedTerms(text)) {
        if (!indexed.isEmpty())
            indexed += QLatin1Char(' ');
        indexed += indexedTerm(word);
    }
    return indexed;
}

QChar foldedChar(QChar c)
{
    // Only Latin letters lose their marks; the indexes keep the Cyrillic ones (й, ѝ).
    const char16_t code = c.unicode();
    if (code >= 0xC0 && code < 0x250 && c.decompositionTag() == QChar::Canonical)
        c = c.decomposition().at(0);
    return c.toLower();
}

QStringList foldedTerms(QStringView text)
{
    QStringList words;
    forEachWord(text, [&](qsizetype start, qsizetype length) {
        const QString word = foldedWord(text.mid(start, length));
        if (!word.isEmpty())
            words.append(word);
    });
    return words;
}

TypedTerms typedTerms(QStringView text)
{
    TypedTerms terms;
    terms.words = foldedTerms(text);
    const bool typing = !text.isEmpty() && isWordChar(text.back());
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
            if (!text.at(i).isMark())
                return foldedChar(text.at(i));
        }
        return QChar();
    };
    forEachWord(text, [&](qsizetype start, qsizetype length) {
        if (!firstLetters.contains(firstLetterOf(start, length)))
            return;
        const QString word = foldedWord(text.mid(start, length));
        if ((terms.lastIsPrefix && word.startsWith(last)) ||
            (mayHaveStem(word) && stems.contains(indexedTerm(word))))
            spans.append({start, length});
    });
    return spans;
}
