/*
 * Turns structured sections and senses into the line-based text of a meaning, and cleans the words
 * and labels that go into it. composeMeaning does the main work: it drops empty sections, sets
 * Roman headings where needed and numbers the senses, folding each piece to one line because a
 * line break separates items. composeUnmarkedFirst calls it once or twice to put senses without a
 * part of speech on top. The word helpers compose letters before they look for stress marks.
 * Nothing is shared between calls except the compiled patterns.
 */
#include "meaningtext.h"

#include <QRegularExpression>

namespace {

const char *const romanNumerals[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"};
constexpr int maxSections = 10;
constexpr int maxSenseNumber = 999;

bool isCombiningMark(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 0x0300 && u <= 0x036F) || u == 0x0483 || u == 0x0484 || u == 0x0485 ||
           u == 0x0486 || u == 0x0487;
}

} // namespace

QString oneLine(const QString &text)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    return QString(text).replace(space, QStringLiteral(" ")).trimmed();
}

QString labelOrEmpty(const QString &text)
{
    const QString label = oneLine(text);
    if (label.isEmpty() || label.size() > 24 || label.contains(QLatin1Char(')')) ||
        label.contains(QLatin1Char('(')))
        return QString();
    return label;
}

bool hasStressMark(const QString &word)
{
    // Composing first keeps letters that own a mark: и with a breve becomes the single letter й
    // and does not count. Cyrillic а with an acute has no single form, so its accent stays visible
    // as stress.
    const QString composed = word.normalized(QString::NormalizationForm_C);
    for (QChar c : composed) {
        if (isCombiningMark(c))
            return true;
    }
    return false;
}

QString plainWord(const QString &word)
{
    QString plain = word.normalized(QString::NormalizationForm_C);
    plain.removeIf(isCombiningMark);
    return oneLine(plain);
}

QString composeMeaning(const QList<SectionText> &input)
{
    QList<SectionText> sections;
    for (const SectionText &section : input) {
        if (section.senses.isEmpty() && section.partOfSpeech.isEmpty() && section.lead.isEmpty())
            continue;
        // Only ten headings exist; anything beyond joins the tenth section.
        if (sections.size() == maxSections)
            sections.last().senses.append(section.senses);
        else
            sections.append(section);
    }

    // A single section without a part of speech gets no heading, so its senses stand alone instead
    // of under a bare "I.".
    const bool headings =
        sections.size() > 1 || (sections.size() == 1 && !sections.first().partOfSpeech.isEmpty());
    QStringList lines;
    for (int s = 0; s < sections.size(); ++s) {
        const SectionText &section = sections.at(s);
        if (headings) {
            QString heading = QLatin1String(romanNumerals[s]) + QLatin1Char('.');
            if (!section.partOfSpeech.isEmpty())
                heading += QLatin1Char(' ') + section.partOfSpeech;
            lines.append(heading);
        }
        for (const QString &line : section.lead)
            lines.append(oneLine(line));
        int number = 0;
        for (const SenseText &sense : section.senses) {
            // Numbering starts again at 1 in each section and stays at 999 once it gets there.
            number = qMin(number + 1, maxSenseNumber);
            QString line = QString::number(number) + QLatin1String(". ");
            const QString label = labelOrEmpty(sense.label);
            if (!label.isEmpty())
                line += QLatin1Char('(') + label + QLatin1String(") ");
            line += oneLine(sense.text);
            // A sense with neither label nor text would end in a space after its number.
            lines.append(line.trimmed());
        }
    }
    return lines.join(QLatin1Char('\n'));
}

QString composeUnmarkedFirst(const QList<SectionText> &sections)
{
    SectionText unmarked;
    QList<SectionText> marked;
    for (const SectionText &section : sections) {
        if (section.partOfSpeech.isEmpty())
            unmarked.senses.append(section.senses);
        else
            marked.append(section);
    }
    // With only one of the two kinds present, a single call is enough and no empty line is joined
    // on.
    if (unmarked.senses.isEmpty() || marked.isEmpty())
        return composeMeaning(unmarked.senses.isEmpty() ? marked : QList<SectionText>{unmarked});
    return composeMeaning({unmarked}) + QLatin1Char('\n') + composeMeaning(marked);
}

QString typographicQuotes(const QString &text)
{
    if (!text.contains(QLatin1Char('`')))
        return text;
    static const QRegularExpression doubled(QStringLiteral("``([^`']*)''"));
    static const QRegularExpression single(QStringLiteral("`([^`']*)'"));
    QString out = text;
    out.replace(doubled, QStringLiteral("\u201C\\1\u201D"));
    // Double quotes are replaced before this, or the single pattern would take the inner half of
    // ``so'' and leave stray marks around it.
    out.replace(single, QStringLiteral("\u2018\\1\u2019"));
    return out.replace(QLatin1Char('`'), QChar(0x2018));
}
