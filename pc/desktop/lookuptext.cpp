#include "lookuptext.h"

namespace {

// White space, punctuation and symbols (quotes, brackets, dashes, bullets) end a selection
// that the reader meant as a word or a phrase.
bool isFrame(QChar c)
{
    return c.isSpace() || c.isPunct() || c.isSymbol() || c.category() == QChar::Other_Format ||
           c.category() == QChar::Other_Control;
}

} // namespace

QString lookupText(const QString &raw)
{
    // Cut before trimming so that a long selection costs nothing more; a pair of UTF-16 code
    // units is never split.
    QString text = raw.left(maxLookupLength * 2);
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isFrame(text.at(begin)))
        ++begin;
    while (end > begin && isFrame(text.at(end - 1)))
        --end;
    text = text.mid(begin, end - begin).simplified();
    if (text.size() > maxLookupLength) {
        qsizetype cut = maxLookupLength;
        if (text.at(cut - 1).isHighSurrogate())
            --cut;
        text.truncate(cut);
        while (!text.isEmpty() && isFrame(text.back()))
            text.chop(1);
    }
    return text;
}

bool isLookupHit(const QString &headword, const QString &text)
{
    return !text.isEmpty() && headword.compare(text, Qt::CaseInsensitive) == 0;
}
