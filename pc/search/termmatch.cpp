#include "termmatch.h"

namespace {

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
    // One letter begins nearly every word: it is a prefix from the second letter on.
    terms.lastIsPrefix =
        !terms.words.isEmpty() && terms.words.last().size() > 1 && isWordChar(text.back());
    return terms;
}

QList<TermSpan> findTerms(QStringView text, const TypedTerms &terms)
{
    QList<TermSpan> spans;
    if (terms.words.isEmpty())
        return spans;
    const QString &last = terms.words.last();
    forEachWord(text, [&](qsizetype start, qsizetype length) {
        const QString word = foldedWord(text.mid(start, length));
        if (terms.words.contains(word) || (terms.lastIsPrefix && word.startsWith(last)))
            spans.append({start, length});
    });
    return spans;
}
