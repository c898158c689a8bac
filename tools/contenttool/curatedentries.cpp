#include "curatedentries.h"

#include "format/meaningmarkup.h"

#include <QRegularExpression>

namespace {

const QStringList &partOfSpeechMarks()
{
    static const QStringList marks = {QStringLiteral("n."),    QStringLiteral("v."),
                                      QStringLiteral("adj."),  QStringLiteral("adv."),
                                      QStringLiteral("prep."), QStringLiteral("conj."),
                                      QStringLiteral("pron."), QStringLiteral("int."),
                                      QStringLiteral("abbr."), QStringLiteral("art.")};
    return marks;
}

const QStringList &registers()
{
    static const QStringList names = {QStringLiteral("informal"),      QStringLiteral("formal"),
                                      QStringLiteral("offensive"),     QStringLiteral("slang"),
                                      QStringLiteral("vulgar"),        QStringLiteral("literary"),
                                      QStringLiteral("old-fashioned"), QStringLiteral("technical")};
    return names;
}

} // namespace

QStringList curatedEquivalents(const QString &equivalents)
{
    QStringList words;
    for (const QString &group : equivalents.split(QLatin1Char(';'))) {
        for (const QString &word : group.split(QLatin1Char(','))) {
            if (!word.trimmed().isEmpty())
                words.append(word.trimmed());
        }
    }
    return words;
}

namespace {

// A curated file read line by line: the entry and the sense being filled, and the faults found.
struct CuratedReader
{
    CuratedFile file;
    QString fileName;
    CuratedEntry *entry = nullptr;
    CuratedSense *sense = nullptr;
    bool senseHasKeys = false;

    void fault(int line, const QString &what)
    {
        file.faults.append(fileName + QLatin1Char(':') + QString::number(line) +
                           QLatin1String(": ") + what);
    }
    // Each sense must be whole before the next begins: keys, example and its translation.
    void closeSense();
    void startEntry(const QString &headword, int lineNumber);
    void startSense(const QRegularExpressionMatch &numbered, int lineNumber);
    // A line "key value" of the entry or sense being filled.
    void addField(const QString &key, const QString &value, int lineNumber);
    // Entries without a pos line, sections without a sense.
    void checkEntries();
};

void CuratedReader::closeSense()
{
    if (sense && (sense->example.isEmpty() || sense->translation.isEmpty()))
        fault(sense->line,
              QStringLiteral("sense %1 without its en and bg example lines").arg(sense->number));
    // The register joins the label on the page, and a label has at most maxLabelLength
    // characters.
    if (sense && !sense->reg.isEmpty() &&
        sense->label.size() + 2 + sense->reg.size() > maxLabelLength)
        fault(sense->line, QStringLiteral("sense %1: label and register together (\"%2; %3\") "
                                          "longer than %4 characters")
                               .arg(sense->number)
                               .arg(sense->label, sense->reg)
                               .arg(maxLabelLength));
    if (sense && !senseHasKeys)
        fault(sense->line, QStringLiteral("sense %1 without a wn line (write \"wn -\" for a "
                                          "sense WordNet lacks)")
                               .arg(sense->number));
    sense = nullptr;
    senseHasKeys = false;
}

void CuratedReader::startEntry(const QString &headword, int lineNumber)
{
    closeSense();
    if (headword.isEmpty()) {
        fault(lineNumber, QStringLiteral("word without a headword"));
        entry = nullptr;
        return;
    }
    CuratedEntry added;
    added.headword = headword;
    added.file = fileName;
    added.line = lineNumber;
    file.entries.append(added);
    entry = &file.entries.last();
}

void CuratedReader::startSense(const QRegularExpressionMatch &numbered, int lineNumber)
{
    closeSense();
    if (entry->sections.isEmpty()) {
        fault(lineNumber, QStringLiteral("a sense before the first pos line"));
        entry->sections.append(CuratedSection());
    }
    CuratedSection &section = entry->sections.last();
    const int number = numbered.captured(1).toInt();
    if (number != section.senses.size() + 1)
        fault(lineNumber, QStringLiteral("sense %1 where %2 comes next")
                              .arg(number)
                              .arg(section.senses.size() + 1));
    CuratedSense added;
    added.number = number;
    added.label = numbered.captured(2).trimmed();
    added.equivalents = numbered.captured(3).trimmed();
    added.line = lineNumber;
    section.senses.append(added);
    sense = &section.senses.last();
}

void CuratedReader::addField(const QString &key, const QString &value, int lineNumber)
{
    if (key == QLatin1String("use")) {
        entry->use = value;
    } else if (key == QLatin1String("phrases")) {
        for (const QString &phrase : value.split(QLatin1Char(';'))) {
            if (!phrase.trimmed().isEmpty())
                entry->phrases.append(phrase.trimmed());
        }
    } else if (key == QLatin1String("pos")) {
        closeSense();
        if (!partOfSpeechMarks().contains(value))
            fault(lineNumber, QStringLiteral("unknown part of speech \"%1\"").arg(value));
        CuratedSection added;
        added.partOfSpeech = value;
        entry->sections.append(added);
    } else if (key == QLatin1String("forms")) {
        if (entry->sections.isEmpty() || !entry->sections.last().senses.isEmpty())
            fault(lineNumber, QStringLiteral("forms belongs right under its pos line"));
        else
            entry->sections.last().forms = value;
    } else if (!sense) {
        fault(lineNumber, QStringLiteral("\"%1\" outside a sense").arg(key));
    } else if (key == QLatin1String("wn")) {
        senseHasKeys = true;
        if (value != QLatin1String("-"))
            sense->keys = value.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    } else if (key == QLatin1String("reg")) {
        if (!registers().contains(value))
            fault(lineNumber, QStringLiteral("unknown register \"%1\"").arg(value));
        sense->reg = value;
    } else if (key == QLatin1String("en")) {
        sense->example = value;
    } else if (key == QLatin1String("bg")) {
        sense->translation = value;
    } else {
        fault(lineNumber, QStringLiteral("unknown key \"%1\"").arg(key));
    }
}

void CuratedReader::checkEntries()
{
    for (const CuratedEntry &e : std::as_const(file.entries)) {
        if (e.sections.isEmpty())
            fault(e.line, QStringLiteral("%1 has no pos line").arg(e.headword));
        for (const CuratedSection &section : e.sections) {
            if (section.senses.isEmpty())
                fault(e.line,
                      QStringLiteral("%1 %2 has no sense").arg(e.headword, section.partOfSpeech));
        }
    }
}

} // namespace

CuratedFile parseCuratedEntries(const QString &text, const QString &fileName)
{
    static const QRegularExpression senseLine(
        QStringLiteral("^(\\d{1,3})\\.\\s+\\(([^()]{1,%1})\\)\\s+(\\S.*)$").arg(maxLabelLength));
    CuratedReader reader;
    reader.fileName = fileName;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const int lineNumber = i + 1;
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype space = line.indexOf(QLatin1Char(' '));
        const QString key = space < 0 ? line : line.left(space);
        const QString value = space < 0 ? QString() : line.mid(space + 1).trimmed();
        if (key == QLatin1String("word")) {
            reader.startEntry(value, lineNumber);
            continue;
        }
        if (!reader.entry) {
            reader.fault(lineNumber, QStringLiteral("\"%1\" before the first word line").arg(key));
            continue;
        }
        const QRegularExpressionMatch numbered = senseLine.match(line);
        if (numbered.hasMatch()) {
            reader.startSense(numbered, lineNumber);
            continue;
        }
        if (key.size() > 0 && key.at(0).isDigit()) {
            reader.fault(lineNumber,
                         QStringLiteral("a sense line needs \"N. (label) equivalents\", "
                                        "the label at most %1 characters")
                             .arg(maxLabelLength));
            continue;
        }
        reader.addField(key, value, lineNumber);
    }
    reader.closeSense();
    reader.checkEntries();
    CuratedFile &file = reader.file;
    std::stable_sort(file.faults.begin(), file.faults.end(),
                     [](const QString &a, const QString &b) {
                         return a.section(QLatin1Char(':'), 1, 1).toInt() <
                                b.section(QLatin1Char(':'), 1, 1).toInt();
                     });
    return file;
}
