#include "senserun.h"

#include <QRegularExpression>

namespace {

// Cuts text at its headword matches into Text and Headword runs of type Run.
template <typename Run>
void appendCut(QList<Run> &runs, const QString &text, const QList<HeadwordMatch> &matches)
{
    qsizetype position = 0;
    for (const HeadwordMatch &match : matches) {
        if (match.first > position)
            runs.append(Run{MeaningItemKind::Text, text.mid(position, match.first - position)});
        runs.append(Run{MeaningItemKind::Headword, text.mid(match.first, match.second)});
        position = match.first + match.second;
    }
    if (position < text.size())
        runs.append(Run{MeaningItemKind::Text, text.mid(position)});
}

} // namespace

QList<HeadwordMatch> findHeadword(const QString &text, const QString &headword, bool wordNet)
{
    QList<HeadwordMatch> matches;
    if (text.isEmpty())
        return matches;
    const QString word = wordNet ? headword : headword.toUpper();
    if (word.isEmpty())
        return matches;
    // Most pieces of a long meaning hold no occurrence at all: a plain search rules them out
    // far faster than the expression (both fold case the same simple way).
    if (!text.contains(word, wordNet ? Qt::CaseInsensitive : Qt::CaseSensitive))
        return matches;

    // A page calls this once per piece of every sense with the same headword; keeping the last
    // compiled pattern makes a long meaning cost one compilation instead of thousands.
    thread_local QString cachedWord;
    thread_local bool cachedWordNet = false;
    thread_local QRegularExpression pattern;
    if (word != cachedWord || wordNet != cachedWordNet || pattern.pattern().isEmpty()) {
        QRegularExpression::PatternOptions options = QRegularExpression::UseUnicodePropertiesOption;
        if (wordNet)
            options |= QRegularExpression::CaseInsensitiveOption;
        pattern = QRegularExpression(QLatin1String("(?<![\\p{L}\\p{N}])") +
                                         QRegularExpression::escape(word) +
                                         QLatin1String("(?![\\p{L}\\p{N}])"),
                                     options);
        cachedWord = word;
        cachedWordNet = wordNet;
    }
    if (!pattern.isValid())
        return matches;

    QRegularExpressionMatchIterator it = pattern.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        matches.append({match.capturedStart(), match.capturedLength()});
    }
    return matches;
}

QList<MeaningItem> splitSenseText(const QString &text, const QString &headword, bool wordNet)
{
    QList<MeaningItem> items;
    if (text.isEmpty())
        return items;

    if (!text.contains(QLatin1Char('"'))) {
        const QList<HeadwordMatch> matches = findHeadword(text, headword, wordNet);
        if (matches.isEmpty())
            items.append(MeaningItem{MeaningItemKind::Text, text, {}});
        else
            appendCut(items, text, matches);
        return items;
    }
    const QStringList pieces = text.split(QLatin1Char('"'));
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const QString &piece = pieces.at(i);
        if (piece.isEmpty())
            continue;
        if (i % 2 == 1) {
            MeaningItem example{MeaningItemKind::Example, QString(), {}};
            if (wordNet)
                appendCut(example.parts, piece, findHeadword(piece, headword, true));
            else
                example.parts.append(ExamplePart{MeaningItemKind::Text, piece});
            items.append(example);
        } else {
            const QList<HeadwordMatch> matches = findHeadword(piece, headword, wordNet);
            if (matches.isEmpty())
                items.append(MeaningItem{MeaningItemKind::Text, piece, {}});
            else
                appendCut(items, piece, matches);
        }
    }
    return items;
}
