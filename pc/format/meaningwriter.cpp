#include "meaningwriter.h"

#include "meaningmarkup.h"

#include <QRegularExpression>

QString oneLine(const QString &text)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    return QString(text).replace(space, QStringLiteral(" ")).trimmed();
}

QString labelOrEmpty(const QString &text)
{
    const QString label = oneLine(text);
    if (label.isEmpty() || label.size() > maxLabelLength || label.contains(QLatin1Char(')')) ||
        label.contains(QLatin1Char('(')))
        return QString();
    return label;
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

    const bool headings =
        sections.size() > 1 || (sections.size() == 1 && !sections.first().partOfSpeech.isEmpty());
    QStringList lines;
    for (int s = 0; s < sections.size(); ++s) {
        const SectionText &section = sections.at(s);
        if (headings) {
            QString heading = romanNumeral(s) + QLatin1Char('.');
            if (!section.partOfSpeech.isEmpty())
                heading += QLatin1Char(' ') + section.partOfSpeech;
            lines.append(heading);
        }
        for (const QString &line : section.lead)
            lines.append(oneLine(line));
        int number = 0;
        for (const SenseText &sense : section.senses) {
            number = qMin(number + 1, maxSenseNumber);
            QString line = QString::number(number) + QLatin1String(". ");
            const QString label = labelOrEmpty(sense.label);
            if (!label.isEmpty())
                line += QLatin1Char('(') + label + QLatin1String(") ");
            line += oneLine(sense.text);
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
    if (unmarked.senses.isEmpty() || marked.isEmpty())
        return composeMeaning(unmarked.senses.isEmpty() ? marked : QList<SectionText>{unmarked});
    return composeMeaning({unmarked}) + QLatin1Char('\n') + composeMeaning(marked);
}
