#include "senserun.h"

#include <QVarLengthArray>

#include <algorithm>

namespace {

// Whether the code point that ends just before position is a letter or a number. A lone
// surrogate is neither.
bool letterOrNumberBefore(QStringView text, qsizetype position)
{
    if (position <= 0)
        return false;
    char32_t c = text.at(position - 1).unicode();
    if (QChar::isLowSurrogate(c) && position >= 2 && text.at(position - 2).isHighSurrogate())
        c = QChar::surrogateToUcs4(text.at(position - 2), text.at(position - 1));
    return QChar::isLetterOrNumber(c);
}

// Whether the code point that starts at position is a letter or a number.
bool letterOrNumberAt(QStringView text, qsizetype position)
{
    if (position >= text.size())
        return false;
    char32_t c = text.at(position).unicode();
    if (QChar::isHighSurrogate(c) && position + 1 < text.size() &&
        text.at(position + 1).isLowSurrogate())
        c = QChar::surrogateToUcs4(text.at(position), text.at(position + 1));
    return QChar::isLetterOrNumber(c);
}

// QChar::toCaseFolded with a shortcut for ASCII, which is nearly all of the text searched.
inline char16_t folded(char16_t c)
{
    if (c < 0x80)
        return c >= u'A' && c <= u'Z' ? char16_t(c | 0x20) : c;
    return QChar::toCaseFolded(c);
}

// The first occurrence of word, case-folded and without surrogates, in text from position from,
// comparing case-folded code units; -1 when there is none.
qsizetype indexOfFolded(QStringView text, QStringView word, qsizetype from)
{
    const char16_t first = word.at(0).unicode();
    const qsizetype last = text.size() - word.size();
    for (qsizetype i = from; i <= last; ++i) {
        if (folded(text.at(i).unicode()) != first)
            continue;
        qsizetype k = 1;
        while (k < word.size() && folded(text.at(i + k).unicode()) == word.at(k).unicode())
            ++k;
        if (k == word.size())
            return i;
    }
    return -1;
}

// Calls visit(start, length) for each whole-word occurrence of the splitter's word in text,
// left to right, never overlapping: an occurrence counts when neither neighbouring code point
// is a letter or a number.
template <typename Visit>
void forEachOccurrence(QStringView text, const SenseSplitter &splitter, Visit visit)
{
    const qsizetype length = splitter.wordLength();
    if (length == 0)
        return;
    qsizetype from = 0;
    while (from < text.size()) {
        const qsizetype start = splitter.indexIn(text, from);
        if (start < 0)
            return;
        const qsizetype end = start + length;
        if (letterOrNumberBefore(text, start) || letterOrNumberAt(text, end)) {
            from = start + 1;
            continue;
        }
        visit(start, length);
        from = end;
    }
}

// Runs are gathered on the stack and then copied into a list of their exact size: a long
// meaning has thousands of senses, and growing each list step by step was most of its cost.
template <typename Run> using RunBuffer = QVarLengthArray<Run, 16>;

template <typename Run> QList<Run> listOf(RunBuffer<Run> &runs)
{
    QList<Run> list;
    list.reserve(runs.size());
    for (Run &run : runs)
        list.append(std::move(run));
    return list;
}

// Cuts text at the occurrences of word into Text and Headword runs of type Run.
template <typename Run>
void appendCut(RunBuffer<Run> &runs, QStringView text, const SenseSplitter &splitter)
{
    qsizetype position = 0;
    forEachOccurrence(text, splitter, [&](qsizetype start, qsizetype length) {
        if (start > position)
            runs.append(
                Run{MeaningItemKind::Text, text.mid(position, start - position).toString()});
        runs.append(Run{MeaningItemKind::Headword, text.mid(start, length).toString()});
        position = start + length;
    });
    if (position < text.size())
        runs.append(Run{MeaningItemKind::Text, text.mid(position).toString()});
}

} // namespace

SenseSplitter::SenseSplitter(const QString &headword, bool wordNet)
    : m_word(wordNet ? headword : headword.toUpper()), m_wordNet(wordNet)
{
    // Text holding a lone surrogate is not text; it can be no one's headword.
    if (!QStringView(m_word).isValidUtf16()) {
        m_word.clear();
        return;
    }
    // Folding a word without surrogates keeps its length, so it can be compared unit by unit.
    const auto isSurrogate = [](QChar c) {
        return c.isSurrogate();
    };
    if (wordNet && std::none_of(m_word.cbegin(), m_word.cend(), isSurrogate)) {
        m_word = m_word.toCaseFolded();
        m_folded = true;
    }
}

qsizetype SenseSplitter::wordLength() const
{
    return m_word.size();
}

qsizetype SenseSplitter::indexIn(QStringView text, qsizetype from) const
{
    if (m_folded)
        return indexOfFolded(text, m_word, from);
    return text.indexOf(m_word, from, m_wordNet ? Qt::CaseInsensitive : Qt::CaseSensitive);
}

QList<HeadwordMatch> SenseSplitter::findHeadword(QStringView text) const
{
    QList<HeadwordMatch> matches;
    forEachOccurrence(text, *this, [&](qsizetype start, qsizetype length) {
        matches.append({start, length});
    });
    return matches;
}

QList<MeaningItem> SenseSplitter::split(QStringView text) const
{
    if (text.isEmpty())
        return {};
    RunBuffer<MeaningItem> items;
    qsizetype pieceStart = 0;
    for (qsizetype i = 0; pieceStart <= text.size(); ++i) {
        qsizetype quote = text.indexOf(QLatin1Char('"'), pieceStart);
        if (quote < 0)
            quote = text.size();
        const QStringView piece = text.mid(pieceStart, quote - pieceStart);
        pieceStart = quote + 1;
        if (piece.isEmpty())
            continue;
        if (i % 2 == 1) {
            RunBuffer<ExamplePart> parts;
            if (m_wordNet)
                appendCut(parts, piece, *this);
            else
                parts.append(ExamplePart{MeaningItemKind::Text, piece.toString()});
            items.append(MeaningItem{MeaningItemKind::Example, QString(), listOf(parts)});
        } else {
            appendCut(items, piece, *this);
        }
    }
    return listOf(items);
}

QList<HeadwordMatch> findHeadword(const QString &text, const QString &headword, bool wordNet)
{
    return SenseSplitter(headword, wordNet).findHeadword(text);
}

QList<MeaningItem> splitSenseText(const QString &text, const QString &headword, bool wordNet)
{
    return SenseSplitter(headword, wordNet).split(text);
}
