#include "indexterms.h"

#include "englishstemmer.h"

#include <QFile>
#include <QSet>

bool isJoiningWord(const QString &word)
{
    static const QSet<QString> words = [] {
        QSet<QString> list;
        QFile file(QStringLiteral(":/format/joiningwords.txt"));
        if (file.open(QIODevice::ReadOnly)) {
            for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
                if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
                    list.insert(line.trimmed());
            }
        }
        return list;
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
        if (!isMarkChar(c))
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
