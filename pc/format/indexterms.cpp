#include "indexterms.h"

#include "englishstemmer.h"

#include <QSet>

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

QString foldedTerm(QStringView word)
{
    QString folded;
    folded.reserve(word.size());
    for (const QChar c : word) {
        if (!c.isMark())
            folded.append(foldedChar(c));
    }
    return folded;
}

QStringList foldedTerms(QStringView text)
{
    QStringList words;
    forEachTerm(text, [&](qsizetype start, qsizetype length) {
        const QString word = foldedTerm(text.mid(start, length));
        if (!word.isEmpty())
            words.append(word);
    });
    return words;
}
