#include "englishspelling.h"

#include <QRegularExpression>

QStringList englishSpellingVariants(const QString &word)
{
    QStringList variants;
    if (word != word.toLower() || word.contains(QLatin1Char(' ')) || word.size() < 5)
        return variants;
    const auto swapEnding = [&](const char *from, const char *to) {
        const QLatin1String ending(from);
        if (word.endsWith(ending))
            variants.append(word.chopped(ending.size()) + QLatin1String(to));
    };
    // -our and -or inside the word too (honourable, neighborhood), never in its first letters
    // (four, for; tour, tor).
    for (qsizetype at = word.indexOf(QLatin1String("our"), 2); at > 0;
         at = word.indexOf(QLatin1String("our"), at + 1))
        variants.append(word.left(at) + QLatin1String("or") + word.mid(at + 3));
    static const QRegularExpression britishOr(QStringLiteral("^(.{2,}[^aeiou])or"));
    for (auto it = britishOr.globalMatch(word); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString american =
            match.captured(1) + QLatin1String("our") + word.mid(match.capturedEnd());
        if (!variants.contains(american))
            variants.append(american);
    }
    static const QRegularExpression consonantEr(QStringLiteral("[^aeiou]er$"));
    static const QRegularExpression consonantRe(QStringLiteral("[^aeiou]re$"));
    if (consonantEr.match(word).hasMatch())
        swapEnding("er", "re");
    else if (consonantRe.match(word).hasMatch())
        swapEnding("re", "er");
    for (const auto &[a, b] :
         {std::pair{"ize", "ise"}, std::pair{"ization", "isation"}, std::pair{"yze", "yse"},
          std::pair{"ense", "ence"}, std::pair{"log", "logue"}}) {
        swapEnding(a, b);
        swapEnding(b, a);
    }
    variants.removeAll(word);
    return variants;
}
