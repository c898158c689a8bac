#include "coreentries.h"

#include <QRegularExpression>
#include <QSet>

namespace {

QString located(const QString &file, int line, const QString &text)
{
    return file + QLatin1Char(':') + QString::number(line) + QLatin1String(": ") + text;
}

// What is wrong with the stress of one word, or empty.
QString stressFault(const QString &word, const QString &vowels)
{
    int marks = 0;
    int syllables = 0;
    for (qsizetype i = 0; i < word.size(); ++i) {
        const QChar c = word.at(i);
        if (c == QChar(coreStressMark)) {
            if (i == 0 || !vowels.contains(word.at(i - 1).toLower()))
                return QStringLiteral("a stress mark after no vowel in %1").arg(word);
            ++marks;
        } else if (vowels.contains(c.toLower())) {
            ++syllables;
        }
    }
    if (marks > 1)
        return QStringLiteral("more than one stress mark in %1").arg(word);
    if (marks == 0 && syllables > 1)
        return QStringLiteral("no stress mark in %1").arg(word);
    return QString();
}

void checkEntry(const CoreEntry &entry, const CoreLanguage &language, QStringList *errors)
{
    if (!language.vowels.isEmpty()) {
        QStringList spellings = {entry.headword};
        for (const CoreSection &section : entry.sections) {
            if (!section.stressed.isEmpty())
                spellings.append(section.stressed);
        }
        for (const QString &spelling : std::as_const(spellings)) {
            for (const QString &word : coreWords(spelling)) {
                const QString fault = stressFault(word, language.vowels);
                if (!fault.isEmpty())
                    errors->append(located(entry.file, entry.line, fault));
            }
        }
    }
    QSet<QString> parts;
    QSet<QString> definitions;
    QSet<QString> examples;
    for (const CoreSection &section : entry.sections) {
        if (parts.contains(section.partOfSpeech))
            errors->append(located(entry.file, entry.line,
                                   QStringLiteral("%1 twice").arg(section.partOfSpeech)));
        parts.insert(section.partOfSpeech);
        if (section.senses.isEmpty())
            errors->append(located(entry.file, entry.line,
                                   QStringLiteral("%1 has no senses").arg(section.partOfSpeech)));
        for (const CoreSense &sense : section.senses) {
            const auto fault = [&](const QString &text) {
                errors->append(located(entry.file, sense.line, text));
            };
            if (sense.definition.isEmpty())
                fault(QStringLiteral("a sense without its definition"));
            if (sense.equivalents.isEmpty())
                fault(QStringLiteral("a sense without its equivalents (en:)"));
            if (sense.example.isEmpty() || sense.translation.isEmpty())
                fault(QStringLiteral("a sense without its example and translation (ex:)"));
            if (coreWords(sense.example).size() > language.maxExampleWords)
                fault(QStringLiteral("an example of more than %1 words")
                          .arg(language.maxExampleWords));
            if (definitions.contains(sense.definition))
                fault(QStringLiteral("the same definition twice"));
            if (examples.contains(sense.example))
                fault(QStringLiteral("the same example twice"));
            definitions.insert(sense.definition);
            examples.insert(sense.example);
        }
    }
}

QString unstressed(QString spelling)
{
    return spelling.remove(QChar(coreStressMark));
}

} // namespace

QStringList coreWords(const QString &text)
{
    static const QRegularExpression word(
        QStringLiteral("[\\p{L}\\x{0301}\\x{0300}]+(?:[-'’][\\p{L}\\x{0301}\\x{0300}]+)*"));
    QStringList words;
    for (auto it = word.globalMatch(text); it.hasNext();)
        words.append(it.next().captured());
    return words;
}

namespace {

// A numbered sense line (line number) added to its section's senses; returns the faults it has.
QStringList addSense(QList<CoreSense> &senses, const QRegularExpressionMatch &sense, int number,
                     const CoreLanguage &language)
{
    QStringList faults;
    if (sense.captured(1).toInt() != senses.size() + 1)
        faults.append(QStringLiteral("sense %1 out of order").arg(sense.captured(1)));
    const QString mark = sense.captured(2);
    if (!mark.isEmpty() && !language.registers.contains(mark))
        faults.append(QStringLiteral("unknown register [%1]").arg(mark));
    senses.append({number, mark, QString(), sense.captured(3).trimmed(), {}, {}, {}});
    return faults;
}

// An en: or ex: line put into its sense; returns the faults it has.
QStringList readSenseField(CoreSense &current, const QString &name, QString value)
{
    static const QRegularExpression label(QStringLiteral("^\\(([^()]+)\\)\\s*(.*)$"));
    QStringList faults;
    if (name == QLatin1String("en")) {
        if (!current.equivalents.isEmpty())
            faults.append(QStringLiteral("a second en: line"));
        const QRegularExpressionMatch note = label.match(value);
        if (note.hasMatch()) {
            current.label = note.captured(1).trimmed();
            value = note.captured(2);
        }
        for (const QString &equivalent : value.split(QLatin1Char(','))) {
            if (!equivalent.trimmed().isEmpty())
                current.equivalents.append(equivalent.trimmed());
        }
        return faults;
    }
    if (!current.example.isEmpty())
        faults.append(QStringLiteral("a second ex: line"));
    const qsizetype bar = value.indexOf(QLatin1String(" | "));
    if (bar < 0 || value.indexOf(QLatin1String(" | "), bar + 1) >= 0) {
        faults.append(QStringLiteral("ex: needs the example, \" | \" and its translation"));
        return faults;
    }
    current.example = value.left(bar).trimmed();
    current.translation = value.mid(bar + 3).trimmed();
    return faults;
}

} // namespace

QList<CoreEntry> readCoreEntries(const QString &text, const QString &file,
                                 const CoreLanguage &language, QStringList *errors)
{
    static const QRegularExpression header(QStringLiteral("^(\\S[^<>]*?)\\s+<([^<>]+)>$"));
    static const QRegularExpression partLine(QStringLiteral("^<([^<>]+)>$"));
    static const QRegularExpression senseLine(
        QStringLiteral("^(\\d+)\\.\\s+(?:\\[([^\\]]+)\\]\\s+)?(.*)$"));
    static const QRegularExpression fieldLine(QStringLiteral("^(en|ex):\\s*(.*)$"));

    QList<CoreEntry> entries;
    bool open = false;
    const auto close = [&] {
        if (open)
            checkEntry(entries.last(), language, errors);
        open = false;
    };
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const int number = i + 1;
        const QString line = lines.at(i).trimmed();
        const auto fault = [&](const QString &what) {
            errors->append(located(file, number, what));
        };
        if (line.startsWith(QLatin1Char('#')))
            continue;
        if (line.isEmpty()) {
            close();
            continue;
        }
        if (line.contains(QLatin1Char('"'))) {
            fault(QStringLiteral("a straight double quote, which the pages take for an example"));
            continue;
        }
        // Inside an entry, a part of speech may bring its own stress: the same letters as the
        // headword, stressed otherwise (лъжа́ <същ.>, then лъ́жа <гл.>).
        const QRegularExpressionMatch own = open ? header.match(line) : QRegularExpressionMatch();
        const QString ownSpelling =
            own.hasMatch() ? own.captured(1).normalized(QString::NormalizationForm_C) : QString();
        if (own.hasMatch() && unstressed(ownSpelling) != unstressed(entries.last().headword)) {
            fault(QStringLiteral("%1 is not the headword %2")
                      .arg(ownSpelling, entries.last().headword));
            continue;
        }
        const QRegularExpressionMatch part =
            open && !own.hasMatch() ? partLine.match(line) : header.match(line);
        if (part.hasMatch()) {
            const QString mark = part.captured(part.lastCapturedIndex()).trimmed();
            if (!language.partsOfSpeech.contains(mark))
                fault(QStringLiteral("unknown part of speech <%1>").arg(mark));
            if (!open) {
                entries.append(
                    {file, number, part.captured(1).normalized(QString::NormalizationForm_C), {}});
                open = true;
            }
            entries.last().sections.append(
                {mark, {}, ownSpelling == entries.last().headword ? QString() : ownSpelling});
            continue;
        }
        if (!open) {
            fault(QStringLiteral("expected a headword and its part of speech: word <mark>"));
            continue;
        }
        QList<CoreSense> &senses = entries.last().sections.last().senses;
        const QRegularExpressionMatch sense = senseLine.match(line);
        if (sense.hasMatch()) {
            for (const QString &what : addSense(senses, sense, number, language))
                fault(what);
            continue;
        }
        const QRegularExpressionMatch field = fieldLine.match(line);
        if (!field.hasMatch() || senses.isEmpty()) {
            fault(QStringLiteral("expected a numbered sense, en: or ex:"));
            continue;
        }
        for (const QString &what :
             readSenseField(senses.last(), field.captured(1), field.captured(2).trimmed()))
            fault(what);
    }
    close();
    return entries;
}
