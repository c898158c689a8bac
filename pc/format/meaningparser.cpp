#include "meaningparser.h"

#include "meaningmarkup.h"

#include <QSet>

namespace {

// Lines are views into the normalised text, which outlives the parse: a long meaning is cut
// into thousands of lines and senses without copying each of them.
struct MeaningBlock
{
    QString label;
    QList<QStringView> lines;
};

const QSet<QString> &partOfSpeechMarks()
{
    static const QSet<QString> marks = {
        QStringLiteral("съюз."), QStringLiteral("част."),  QStringLiteral("прил."),
        QStringLiteral("нар."),  QStringLiteral("същ."),   QStringLiteral("гл."),
        QStringLiteral("межд."), QStringLiteral("предл."), QStringLiteral("мест."),
        QStringLiteral("числ."), QStringLiteral("adv."),   QStringLiteral("adv"),
        QStringLiteral("prep."), QStringLiteral("conj."),  QStringLiteral("n."),
        QStringLiteral("v."),    QStringLiteral("adj."),   QStringLiteral("pron."),
        QStringLiteral("int."),  QStringLiteral("abbr."),  QStringLiteral("art."),
    };
    return marks;
}

// The Roman numeral heading of a trimmed line, with its full stop; empty when it is none.
QString headingOf(QStringView trimmed)
{
    const qsizetype stop = trimmed.indexOf(QLatin1Char('.'));
    if (stop <= 0 || stop > 4)
        return QString();
    const QStringView numeral = trimmed.left(stop);
    return isRomanNumeral(numeral) ? numeral.toString() + QLatin1Char('.') : QString();
}

struct SenseLine
{
    bool isSense = false;
    int number = 0;
    QStringView rest;
};

SenseLine senseLineOf(QStringView line)
{
    SenseLine result;
    const qsizetype length = line.size();
    qsizetype i = 0;
    while (i < length && (line.at(i) == QLatin1Char('\t') || line.at(i) == QLatin1Char(' ')))
        ++i;
    if (i == length)
        return result;

    const qsizetype digitsStart = i;
    int number = 0;
    while (i < length && line.at(i) >= QLatin1Char('0') && line.at(i) <= QLatin1Char('9')) {
        number = number * 10 + (line.at(i).unicode() - '0');
        ++i;
        if (i - digitsStart > 3)
            return result;
    }
    if (i == digitsStart)
        return result;

    if (i < length && line.at(i) == QLatin1Char('.'))
        ++i;
    if (i == length) {
        result = {true, number, QStringView()};
        return result;
    }
    if (!line.at(i).isSpace())
        return result;
    result = {true, number, line.mid(i).trimmed()};
    return result;
}

struct SenseBuilder
{
    const SenseSplitter &splitter;
    QList<MeaningSense> senses;
    QList<QStringView> pending;
    bool numbered = false;
    int number = 0;

    void finishSense()
    {
        // One line, by far the most common sense, stays a view into the meaning.
        QString joined;
        QStringView text;
        if (pending.size() == 1) {
            text = pending.first().trimmed();
        } else {
            for (qsizetype i = 0; i < pending.size(); ++i) {
                if (i > 0)
                    joined += QLatin1Char('\n');
                joined += pending.at(i);
            }
            const QString threeBreaks = QStringLiteral("\n\n\n");
            while (joined.contains(threeBreaks))
                joined.replace(threeBreaks, QStringLiteral("\n\n"));
            text = QStringView(joined).trimmed();
        }
        if (text.isEmpty() && !numbered)
            return;

        MeaningSense sense;
        sense.numbered = numbered;
        sense.number = number;
        QStringView body = text;
        if (text.startsWith(QLatin1Char('('))) {
            const qsizetype close = text.indexOf(QLatin1Char(')'));
            if (close > 0) {
                const QStringView label = text.mid(1, close - 1).trimmed();
                if (!label.isEmpty() && label.size() <= maxLabelLength) {
                    sense.label = label.toString();
                    body = text.mid(close + 1).trimmed();
                }
            }
        }
        sense.items = splitter.split(body);
        senses.append(std::move(sense));
    }
};

// The cells of a table line after its leading "||" or "|", each trimmed and split into runs.
QList<MeaningCell> tableRow(QStringView line, qsizetype markLength, const SenseSplitter &splitter)
{
    QList<MeaningCell> cells;
    for (const QStringView cell : line.mid(markLength).split(QLatin1Char('|')))
        cells.append(splitter.split(cell.trimmed()));
    return cells;
}

} // namespace

ParsedMeaning parseMeaning(const QString &meaningText, const QString &headword, bool wordNet)
{
    QString normalised = meaningText;
    normalised.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normalised = normalised.trimmed();
    ParsedMeaning result;
    if (normalised.isEmpty())
        return result;

    // Pass 1: blocks at Roman headings.
    QList<MeaningBlock> blocks;
    MeaningBlock current;
    bool seenLine = false;
    const QList<QStringView> lines = QStringView(normalised).split(QLatin1Char('\n'));
    for (const QStringView line : lines) {
        const QStringView trimmed = line.trimmed();
        const QString heading = headingOf(trimmed);
        if (!heading.isEmpty()) {
            if (seenLine)
                blocks.append(current);
            current = MeaningBlock{heading, {}};
            const QStringView first = trimmed.mid(heading.size()).trimmed();
            if (!first.isEmpty())
                current.lines.append(first);
        } else {
            current.lines.append(line);
        }
        seenLine = true;
    }
    blocks.append(current);

    // Pass 2: each block into at most one section.
    const SenseSplitter splitter(headword, wordNet);
    for (const MeaningBlock &block : blocks) {
        QList<QStringView> blockLines = block.lines;
        qsizetype firstLine = 0;
        while (firstLine < blockLines.size() && blockLines.at(firstLine).trimmed().isEmpty())
            ++firstLine;

        QString partOfSpeech;
        if (firstLine < blockLines.size()) {
            const QStringView first = blockLines.at(firstLine).trimmed();
            // The longest mark has six characters; longer lines are text.
            if (first.size() <= 6 && partOfSpeechMarks().contains(first.toString().toLower())) {
                partOfSpeech = first.toString();
                ++firstLine;
            }
        }

        SenseBuilder builder{splitter, {}, {}, false, 0};
        builder.senses.reserve(blockLines.size() - firstLine); // at most a sense a line
        bool started = false;
        bool inTable = false;
        for (qsizetype i = firstLine; i < blockLines.size(); ++i) {
            const QStringView line = blockLines.at(i);
            // A table opens with its heading row "||" and goes on while rows "|" follow; it is
            // a sense of its own, between the text before it and the text after it.
            const QStringView trimmed = line.trimmed();
            if (trimmed.startsWith(QLatin1String("||"))) {
                if (started)
                    builder.finishSense();
                MeaningSense table;
                table.table.append(tableRow(trimmed, 2, splitter));
                builder.senses.append(std::move(table));
                builder.numbered = false;
                builder.number = 0;
                builder.pending.resize(0);
                started = false;
                inTable = true;
                continue;
            }
            if (inTable && trimmed.startsWith(QLatin1Char('|'))) {
                builder.senses.last().table.append(tableRow(trimmed, 1, splitter));
                continue;
            }
            inTable = false;
            const SenseLine sense = senseLineOf(line);
            if (sense.isSense) {
                if (started)
                    builder.finishSense();
                builder.numbered = true;
                builder.number = sense.number;
                builder.pending.resize(0); // keeps its capacity for the next sense
                if (!sense.rest.isEmpty())
                    builder.pending.append(sense.rest);
            } else {
                builder.pending.append(line);
            }
            started = true;
        }
        if (started)
            builder.finishSense();

        if (!builder.senses.isEmpty() || !partOfSpeech.isEmpty())
            result.append(MeaningSection{block.label, partOfSpeech, std::move(builder.senses)});
    }

    if (result.isEmpty()) {
        MeaningSense sense;
        sense.items = splitter.split(normalised);
        result.append(MeaningSection{QString(), QString(), {sense}});
    }
    return result;
}
