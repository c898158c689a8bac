#include "usageorder.h"

#include <QRegularExpression>

bool isMarkedRegister(const QString &note)
{
    static const QRegularExpression marked(
        QStringLiteral("\\b(vulgar|vulgarism|obscen\\w*|offensive|derogatory|pejorative|"
                       "disparag\\w*|slur|slang|archaic|archaism|obsolete|euphemis\\w*)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    // Only the opening note counts (a label, "(slang) ...", "vulgar: ..."): a gloss may speak
    // of slang as its subject.
    const QString text = note.trimmed();
    const qsizetype close = text.indexOf(QLatin1Char(')'));
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    const QString head = text.startsWith(QLatin1Char('(')) && close > 0 ? text.left(close)
                         : colon > 0 && colon <= 24                     ? text.left(colon)
                         : text.size() <= 24                            ? text
                                                                        : QString();
    return marked.match(head).hasMatch();
}

int partOfSpeechWeight(const QString &word, const QString &mark,
                       const QHash<QString, int> &wordNetTags, int englishRank)
{
    static const QStringList modals = {QStringLiteral("can"),    QStringLiteral("could"),
                                       QStringLiteral("may"),    QStringLiteral("might"),
                                       QStringLiteral("must"),   QStringLiteral("shall"),
                                       QStringLiteral("should"), QStringLiteral("will"),
                                       QStringLiteral("would"),  QStringLiteral("ought")};
    static const QHash<QString, QString> openClasses = {
        {QStringLiteral("n."), QStringLiteral("noun")},
        {QStringLiteral("v."), QStringLiteral("verb")},
        {QStringLiteral("adj."), QStringLiteral("adj")},
        {QStringLiteral("adv."), QStringLiteral("adv")},
    };
    const bool closed = mark == QLatin1String("prep.") || mark == QLatin1String("conj.") ||
                        mark == QLatin1String("pron.") || mark.isEmpty() ||
                        (mark == QLatin1String("v.") && modals.contains(word.toLower()));
    if (closed)
        return englishRank > 0 && englishRank <= 3000 ? 1000000 : 1;
    // Untagged open classes keep their place among themselves, after the tagged ones and before
    // interjections and abbreviations.
    if (openClasses.contains(mark))
        return 2 + wordNetTags.value(openClasses.value(mark));
    return 0;
}

int sortableRank(int rank)
{
    return rank > 0 ? rank : 1000000000;
}
