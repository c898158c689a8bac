#include "wordnetrelations.h"

#include <QRegularExpression>

#include <algorithm>

const QList<RelationKind> &relationKinds()
{
    static const QList<RelationKind> kinds = {
        {"!", "opposite"},      {"&", "similar to"}, {"@", "type of"},    {"@i", "instance of"},
        {"#p", "part of"},      {"%p", "has parts"}, {"#m", "member of"}, {"%m", "has members"},
        {"#s", "substance of"}, {"%s", "made of"},   {"+", "related"},    {"^", "see also"},
        {"frames", "patterns"}, {";u", "usage"},     {";r", "region"},
    };
    return kinds;
}

QString relationBracket(const QString &name, const QStringList &words)
{
    if (words.isEmpty())
        return QString();
    return QLatin1Char('[') + name + QLatin1String(": ") + words.join(QLatin1String(", ")) +
           QLatin1Char(']');
}

QString verbFrameText(int number)
{
    static const char *const frames[] = {
        "Something ----s",
        "Somebody ----s",
        "It is ----ing",
        "Something is ----ing PP",
        "Something ----s something Adjective/Noun",
        "Something ----s Adjective/Noun",
        "Somebody ----s Adjective",
        "Somebody ----s something",
        "Somebody ----s somebody",
        "Something ----s somebody",
        "Something ----s something",
        "Something ----s to somebody",
        "Somebody ----s on something",
        "Somebody ----s somebody something",
        "Somebody ----s something to somebody",
        "Somebody ----s something from somebody",
        "Somebody ----s somebody with something",
        "Somebody ----s somebody of something",
        "Somebody ----s something on somebody",
        "Somebody ----s somebody PP",
        "Somebody ----s something PP",
        "Somebody ----s PP",
        "Somebody's (body part) ----s",
        "Somebody ----s somebody to INFINITIVE",
        "Somebody ----s somebody INFINITIVE",
        "Somebody ----s that CLAUSE",
        "Somebody ----s to somebody",
        "Somebody ----s to INFINITIVE",
        "Somebody ----s whether INFINITIVE",
        "Somebody ----s somebody into V-ing something",
        "Somebody ----s something with something",
        "Somebody ----s INFINITIVE",
        "Somebody ----s VERB-ing",
        "It ----s that CLAUSE",
        "Something ----s INFINITIVE",
    };
    if (number < 1 || number > int(std::size(frames)))
        return QString();
    return QString::fromLatin1(frames[number - 1]);
}

namespace {

// A quotation mark between two letters: an apostrophe before a contraction's ending,
// otherwise the seam of two examples run together.
QString mendInnerMarks(const QString &part)
{
    static const QRegularExpression inner(QStringLiteral("(?<=\\p{L})\"(?=\\p{L})"));
    static const QRegularExpression contraction(QStringLiteral("^(s|t|m|d|ll|re|ve)(?!\\p{L})"));
    QString out;
    qsizetype from = 0;
    for (auto it = inner.globalMatch(part); it.hasNext();) {
        const auto match = it.next();
        out += part.mid(from, match.capturedStart() - from);
        const bool apostrophe = contraction.match(part.mid(match.capturedEnd())).hasMatch();
        out += apostrophe ? QStringLiteral("'") : QStringLiteral("\"; \"");
        from = match.capturedEnd();
    }
    return out + part.mid(from);
}

} // namespace

QString repairGloss(const QString &gloss)
{
    if (gloss.count(QLatin1Char('"')) % 2 == 0)
        return gloss;
    const QStringList parts = gloss.split(QLatin1String("; "));
    QStringList out;
    for (int i = 0; i < parts.size(); ++i) {
        const QString part = parts.at(i).trimmed();
        const bool example =
            part.contains(QLatin1Char('"')) && (i > 0 || part.startsWith(QLatin1Char('"')));
        if (!example) {
            out.append(QString(part).remove(QLatin1Char('"')));
            continue;
        }
        for (QString piece : mendInnerMarks(part).split(QLatin1String("\"; \""))) {
            piece = piece.remove(QLatin1Char('"')).trimmed();
            if (!piece.isEmpty())
                out.append(QLatin1Char('"') + piece + QLatin1Char('"'));
        }
    }
    return out.join(QLatin1String("; "));
}

QString dropRepeatedLabel(const QString &gloss, const QString &label)
{
    if (label.isEmpty())
        return gloss;
    const QString repeated = QLatin1Char('(') + label + QLatin1Char(')');
    if (!gloss.startsWith(repeated, Qt::CaseInsensitive))
        return gloss;
    return gloss.mid(repeated.size()).trimmed();
}

QStringList withoutHeadword(QStringList words, const QString &headword)
{
    const QString plain = QString(headword).replace(QLatin1Char('_'), QLatin1Char(' '));
    words.removeIf(
        [&](const QString &word) { return word.compare(plain, Qt::CaseInsensitive) == 0; });
    return words;
}

namespace {

// Words of a headword an example need not show (look after sb: "look" and "after" both count,
// but "of" in "standard of life" is no sign of the phrase).
bool isLinkWord(const QString &word)
{
    static const QStringList links = {
        QStringLiteral("a"),         QStringLiteral("an"),      QStringLiteral("the"),
        QStringLiteral("of"),        QStringLiteral("to"),      QStringLiteral("and"),
        QStringLiteral("or"),        QStringLiteral("one"),     QStringLiteral("oneself"),
        QStringLiteral("something"), QStringLiteral("someone"), QStringLiteral("somebody")};
    return links.contains(word);
}

} // namespace

bool showsHeadword(const QString &example, const QString &headword,
                   const std::function<QStringList(const QString &)> &formsOf)
{
    static const QRegularExpression token(QStringLiteral("[a-z0-9']+"));
    QStringList tokens;
    const QString lower = example.toLower();
    for (auto it = token.globalMatch(lower); it.hasNext();)
        tokens.append(it.next().captured());
    static const QRegularExpression between(QStringLiteral("[ _-]+"));
    const QStringList words = headword.toLower().split(between, Qt::SkipEmptyParts);
    QStringList content;
    for (const QString &word : words) {
        if (!isLinkWord(word))
            content.append(word);
    }
    if (content.isEmpty())
        content = words;
    // A compound may stand written together or hyphenated in the example (time-motion study).
    QString joined = lower;
    joined.remove(QRegularExpression(QStringLiteral("[ _-]")));
    if (words.size() > 1 && joined.contains(words.join(QString())))
        return true;
    for (const QString &word : std::as_const(content)) {
        // The word, its forms, and its stem before an ending that drops a final e or y
        // (calculate: calculating, bandy: bandied, fly: flies).
        QStringList stems = formsOf(word);
        stems.append(word);
        if (word.size() > 3 && (word.endsWith(QLatin1Char('e')) || word.endsWith(QLatin1Char('y'))))
            stems.append(word.chopped(1));
        if (word.size() > 2 && word.endsWith(QLatin1Char('y')))
            stems.append(word.chopped(1) + QLatin1Char('i'));
        const bool found = std::any_of(tokens.cbegin(), tokens.cend(), [&](const QString &t) {
            return std::any_of(stems.cbegin(), stems.cend(),
                               [&](const QString &stem) { return t.startsWith(stem.toLower()); });
        });
        if (!found)
            return false;
    }
    return true;
}

QString withOwnExamples(const QString &gloss, const QString &headword,
                        const std::function<QStringList(const QString &)> &formsOf)
{
    if (!gloss.contains(QLatin1Char('"')))
        return gloss;
    const QStringList parts = gloss.split(QLatin1String("; "));
    QStringList out;
    for (int i = 0; i < parts.size(); ++i) {
        // An example is quoted, maybe after "e.g., " and before its author ("..."- Thomas Gray).
        const QString part = parts.at(i).trimmed();
        const qsizetype open = part.indexOf(QLatin1Char('"'));
        const qsizetype close = open < 0 ? -1 : part.indexOf(QLatin1Char('"'), open + 1);
        const bool example = i > 0 && open >= 0 && open <= 6 && close > open;
        if (!example || showsHeadword(part.mid(open + 1, close - open - 1), headword, formsOf))
            out.append(parts.at(i));
    }
    return out.join(QLatin1String("; "));
}
