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

QString spokenHeadword(const QString &headword, const QString &transcription)
{
    if (stressedVowels(transcription).isEmpty() ||
        withoutStressMarks(transcription).compare(headword, Qt::CaseInsensitive) != 0)
        return headword;
    return transcription;
}
