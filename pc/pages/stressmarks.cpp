#include "stressmarks.h"

namespace {

const QString bulgarianVowels = QStringLiteral("аеиоуъюяАЕИОУЪЮЯ");

bool isStressMark(QChar c)
{
    return c == QChar(0x0301) || c == QChar(0x0300);
}

bool isCyrillic(QChar c)
{
    return c.unicode() >= 0x0400 && c.unicode() <= 0x04FF;
}

// One written letter of a Cyrillic text: its base and other marks composed again, and whether a
// stress mark stood on it. Other letters pass through whole.
struct Letter
{
    QString text;
    bool stressed = false;
};

// Decomposed first, so that marks composed into letters (ѝ, ѐ, and the acute that composes
// к into ќ) are found too; й and ё keep their own marks.
QList<Letter> lettersOf(const QString &text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QList<Letter> letters;
    for (qsizetype i = 0; i < decomposed.size();) {
        Letter letter;
        const QChar base = decomposed.at(i++);
        letter.text = base;
        while (i < decomposed.size() && decomposed.at(i).category() == QChar::Mark_NonSpacing) {
            const QChar mark = decomposed.at(i++);
            if (isCyrillic(base) && isStressMark(mark))
                letter.stressed = true;
            else
                letter.text += mark;
        }
        letter.text = letter.text.normalized(QString::NormalizationForm_C);
        letters.append(letter);
    }
    return letters;
}

} // namespace

QList<int> stressedVowels(const QString &word)
{
    QList<int> positions;
    int vowel = 0;
    for (const Letter &letter : lettersOf(word)) {
        if (!bulgarianVowels.contains(letter.text))
            continue;
        if (letter.stressed)
            positions.append(vowel);
        ++vowel;
    }
    return positions;
}

int vowelLetterCount(const QString &word)
{
    int count = 0;
    for (const Letter &letter : lettersOf(word)) {
        if (bulgarianVowels.contains(letter.text))
            ++count;
    }
    return count;
}

QString withoutStressMarks(const QString &text)
{
    QString plain;
    for (const Letter &letter : lettersOf(text))
        plain += letter.text;
    return plain;
}

QString textAsRead(const QString &text)
{
    QString read = withoutStressMarks(text);
    read.remove(QChar::ObjectReplacementCharacter);
    return read;
}

namespace {

// The text folded for finding, one folded character for each kept one, and for each folded
// character where its letter starts in the text, with one more entry for the end.
struct FoldedText
{
    QString text;
    QList<qsizetype> starts;
};

// Letter by letter on the text as it stands (not normalized), so that positions stay the text's
// own: a stress mark after a Cyrillic letter is dropped, ѝ counts as и, case is folded.
FoldedText foldForFinding(const QString &text)
{
    FoldedText folded;
    folded.text.reserve(text.size());
    folded.starts.reserve(text.size() + 1);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (isStressMark(c) && i > 0 && isCyrillic(text.at(i - 1)))
            continue;
        QChar base = c;
        if (c == QChar(0x045D))
            base = QChar(0x0438);
        else if (c == QChar(0x040D))
            base = QChar(0x0418);
        folded.text += base.toCaseFolded();
        folded.starts.append(i);
    }
    folded.starts.append(text.size());
    return folded;
}

} // namespace

QList<TextMatch> matchesIgnoringStress(const QString &text, const QString &needle)
{
    const QString wanted = foldForFinding(needle).text;
    if (wanted.isEmpty())
        return {};
    const FoldedText folded = foldForFinding(text);
    QList<TextMatch> matches;
    for (qsizetype at = folded.text.indexOf(wanted); at >= 0;
         at = folded.text.indexOf(wanted, at + wanted.size())) {
        const qsizetype start = folded.starts.at(at);
        qsizetype end = folded.starts.at(at + wanted.size());
        // A stress mark right after the match belongs to its last letter.
        while (end < text.size() && isStressMark(text.at(end)))
            ++end;
        matches.append({start, end - start});
    }
    return matches;
}

QString spokenHeadword(const QString &headword, const QString &transcription)
{
    if (stressedVowels(transcription).isEmpty() ||
        withoutStressMarks(transcription).compare(headword, Qt::CaseInsensitive) != 0)
        return headword;
    return transcription;
}
