#include "textwords.h"

#include <QRegularExpression>
#include <QSet>

namespace {

// Quotes, brackets, dashes and the marks that end or join clauses.
bool isMark(QChar c)
{
    return c.isPunct() || c.isSymbol();
}

} // namespace

QString withoutSurroundingMarks(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && (text.at(start).isSpace() || isMark(text.at(start))))
        ++start;
    while (end > start && (text.at(end - 1).isSpace() || isMark(text.at(end - 1))))
        --end;
    if (start == end)
        return text;
    const QString inner = text.mid(start, end - start);
    // White space alone around a text is the reader's to keep; only marks are taken away.
    return inner == text.trimmed() ? text : inner;
}

QStringList textWords(const QString &text)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    QStringList words;
    QSet<QString> folded; // a pasted page has thousands of words: no scan of a list per word
    for (const QString &piece : text.split(space, Qt::SkipEmptyParts)) {
        const QString word = withoutSurroundingMarks(piece);
        if (word.isEmpty() || isMark(word.at(0)))
            continue;
        const QString key = word.toCaseFolded();
        if (folded.contains(key))
            continue;
        folded.insert(key);
        words.append(word);
    }
    return words;
}
