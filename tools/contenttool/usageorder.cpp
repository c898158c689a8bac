#include "usageorder.h"

#include "format/meaningmarkup.h"
#include "languagedata.h"
#include "tuning.h"

#include <QRegularExpression>
#include <QSet>

bool isMarkedRegister(const QString &note)
{
    static const QRegularExpression marked(
        QStringLiteral("\\b(") + languageAlternation(QStringLiteral("registers.txt")) +
            QStringLiteral(")\\b"),
        QRegularExpression::CaseInsensitiveOption);
    // Only the opening note counts (a label, "(slang) ...", "vulgar: ..."): a gloss may speak
    // of slang as its subject.
    const QString text = note.trimmed();
    const qsizetype close = text.indexOf(QLatin1Char(')'));
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    const QString head = text.startsWith(QLatin1Char('(')) && close > 0 ? text.left(close)
                         : colon > 0 && colon <= maxLabelLength         ? text.left(colon)
                         : text.size() <= maxLabelLength                ? text
                                                                        : QString();
    return marked.match(head).hasMatch();
}

bool isFieldLabel(const QString &note)
{
    static const QRegularExpression field(QStringLiteral("^\\(?(") +
                                          languageAlternation(QStringLiteral("fieldlabels.txt")) +
                                          QStringLiteral(")(\\)|:)"));
    return field.match(note.trimmed()).hasMatch();
}

int partOfSpeechWeight(const QString &word, const QString &mark,
                       const QHash<QString, int> &wordNetTags, int englishRank)
{
    static const QStringList modals = languageWords(QStringLiteral("modalverbs.txt"));
    static const QHash<QString, QString> openClasses = {
        {QStringLiteral("n."), QStringLiteral("noun")},
        {QStringLiteral("v."), QStringLiteral("verb")},
        {QStringLiteral("adj."), QStringLiteral("adj")},
        {QStringLiteral("adv."), QStringLiteral("adv")},
    };
    const bool modal = mark == QLatin1String("v.") && modals.contains(word.toLower());
    const bool closed = mark == QLatin1String("prep.") || mark == QLatin1String("conj.") ||
                        mark == QLatin1String("pron.") || mark.isEmpty();
    // Among themselves: pronoun, preposition, conjunction.
    const int closedOrder = mark == QLatin1String("pron.")   ? 3
                            : mark == QLatin1String("prep.") ? 2
                                                             : 1;
    int tagged = 0;
    for (int count : wordNetTags)
        tagged += count;
    const bool everyday = englishRank > 0 && englishRank <= Tuning::everydayRank;
    if (modal && everyday)
        return 1000000 + 3;
    if (closed)
        return everyday && tagged < 50 ? 1000000 + closedOrder : closedOrder;
    // Untagged open classes keep their place among themselves, after the tagged ones and before
    // interjections and abbreviations.
    if (openClasses.contains(mark))
        return 4 + wordNetTags.value(openClasses.value(mark));
    return 0;
}

bool sharesMeaningWord(const QString &gloss, const QString &wordNetSense)
{
    static const QRegularExpression word(QStringLiteral("[a-z]{4,}"));
    static const QSet<QString> empty = [] {
        const QStringList words = languageWords(QStringLiteral("glossfillers.txt"));
        return QSet<QString>(words.begin(), words.end());
    }();
    const auto stems = [](const QString &text) {
        QSet<QString> out;
        for (const auto &match : word.globalMatch(text.toLower())) {
            if (!empty.contains(match.captured()))
                out.insert(match.captured().left(5));
        }
        return out;
    };
    return stems(gloss).intersects(stems(wordNetSense));
}

QList<Explanation> explanationsAmong(const QStringList &words, const QStringList &glosses,
                                     const QList<bool> &explainable)
{
    // The word must head its part of the gloss: end it, or stand before a list's next item or a
    // qualifier ("precious stone or gem", "stove used in place of"), not modify another word
    // ("adult male human", "to make different").
    const qsizetype n = words.size();
    QList<QRegularExpression> uses;
    uses.reserve(n);
    for (const QString &word : words)
        uses.append(QRegularExpression(
            QStringLiteral("\\b") + QRegularExpression::escape(word) +
                QStringLiteral("(?:e?s)?(?:$|[,;:)]| (?:or|and|in|where|which|that|used|for)\\b)"),
            QRegularExpression::CaseInsensitiveOption));
    QList<bool> explains(n * n, false); // [e * n + i]: word e explains word i
    for (qsizetype e = 0; e < n; ++e) {
        for (qsizetype i = 0; i < n; ++i) {
            explains[e * n + i] = i != e && explainable.value(i) && !words.at(e).isEmpty() &&
                                  words.at(i) != words.at(e) &&
                                  uses.at(e).match(glosses.value(i)).hasMatch();
        }
    }
    QList<Explanation> out(n);
    for (qsizetype e = 0; e < n; ++e) {
        for (qsizetype i = 0; i < n; ++i) {
            // Two words explaining each other are synonyms: neither is the plainer.
            if (!explains.at(e * n + i) || explains.at(i * n + e))
                continue;
            out[i].explained = true;
            ++out[e].explains;
        }
    }
    return out;
}

int sortableRank(int rank)
{
    // The fallback still fits an int and sorts last as long as real ranks stay below it.
    return rank > 0 ? rank : 1000000000;
}
