#include "bulgariancore.h"

#include "bulgarianparts.h"
#include "contentmodel.h"
#include "format/meaningmarkup.h"
#include "meaningtext.h"

#include <algorithm>
#include <iterator>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace {

// A stored meaning cut back into its sections: the part of speech of each heading (empty for
// the text before the first), its lines before the first sense, and its senses.
QList<SectionText> sectionsOf(const QString &meaning)
{
    static const QRegularExpression heading(QStringLiteral("^(?:I|II|III|IV|V|VI|VII|VIII|IX|X)"
                                                           "\\.(?:\\s+(.*))?$"));
    static const QRegularExpression numbered(QStringLiteral("^\\d+\\.\\s+(.*)$"));
    static const QRegularExpression labelled(
        QStringLiteral("^\\(([^()]{1,%1})\\)\\s+(.*)$").arg(maxLabelLength));
    QList<SectionText> sections;
    for (const QString &raw : meaning.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.isEmpty())
            continue;
        const QRegularExpressionMatch head = heading.match(line);
        if (head.hasMatch()) {
            sections.append({head.captured(1).trimmed(), {}});
            continue;
        }
        if (sections.isEmpty())
            sections.append({QString(), {}});
        SectionText &section = sections.last();
        const QRegularExpressionMatch sense = numbered.match(line);
        if (sense.hasMatch()) {
            const QRegularExpressionMatch label = labelled.match(sense.captured(1));
            section.senses.append(label.hasMatch() ? SenseText{label.captured(1), label.captured(2)}
                                                   : SenseText{QString(), sense.captured(1)});
        } else if (section.senses.isEmpty()) {
            section.lead.append(line);
        } else {
            section.senses.last().text += QLatin1Char(' ') + line;
        }
    }
    return sections;
}

QList<SenseText> explanatorySenses(const CoreSection &section)
{
    QList<SenseText> senses;
    for (const CoreSense &sense : section.senses)
        senses.append({sense.registerMark, BulgarianCore::explanatorySense(sense)});
    return senses;
}

QList<SenseText> bilingualSenses(const CoreSection &section)
{
    QList<SenseText> senses;
    for (const CoreSense &sense : section.senses)
        senses.append({BulgarianCore::bilingualLabel(sense), BulgarianCore::bilingualSense(sense)});
    return senses;
}

qsizetype sectionOf(const QList<SectionText> &sections, const QString &partOfSpeech)
{
    for (qsizetype i = 0; i < sections.size(); ++i) {
        if (sections.at(i).partOfSpeech == partOfSpeech)
            return i;
    }
    return -1;
}

} // namespace

CoreLanguage BulgarianCore::language()
{
    return {bulgarianPartMarks(),
            {QStringLiteral("разг."), QStringLiteral("книж."), QStringLiteral("груб."),
             QStringLiteral("остар."), QStringLiteral("жарг."), QStringLiteral("вулг."),
             QStringLiteral("поет.")},
            QStringLiteral("аеиоуъюя"),
            12};
}

void BulgarianCore::addText(const QString &text, const QString &file, QStringList *errors)
{
    QSet<QString> known;
    for (const CoreEntry &entry : std::as_const(all))
        known.insert(plainWord(entry.headword));
    for (const CoreEntry &entry : readCoreEntries(text, file, language(), errors)) {
        if (known.contains(plainWord(entry.headword))) {
            errors->append(QStringLiteral("%1:%2: %3 stands twice in the core")
                               .arg(file)
                               .arg(entry.line)
                               .arg(entry.headword));
            continue;
        }
        known.insert(plainWord(entry.headword));
        all.append(entry);
    }
}

bool BulgarianCore::load(const QString &folder, QStringList *errors)
{
    const QDir dir(folder);
    const QStringList files = dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    if (files.isEmpty())
        errors->append(QStringLiteral("%1: no core files").arg(folder));
    for (const QString &name : files) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            errors->append(QStringLiteral("%1: cannot read").arg(file.fileName()));
            continue;
        }
        addText(QString::fromUtf8(file.readAll()), name, errors);
    }
    return errors->isEmpty();
}

QList<StressCorrection> BulgarianCore::stressCorrections() const
{
    QList<StressCorrection> corrections;
    for (const CoreEntry &entry : all) {
        for (const CoreSection &section : entry.sections) {
            const QString &stressed =
                section.stressed.isEmpty() ? entry.headword : section.stressed;
            if (hasStressMark(stressed))
                corrections.append({section.partOfSpeech, stressed});
        }
    }
    return corrections;
}

void BulgarianCore::setTranscriptions(ContentModel &model) const
{
    for (const CoreEntry &entry : all) {
        if (hasStressMark(entry.headword))
            model.setTranscription(entry.headword, entry.headword);
    }
}

QString BulgarianCore::explanatorySense(const CoreSense &sense)
{
    return sense.definition + QLatin1String(" \"") + sense.example +
           QString::fromUtf8("\" (англ. ") + sense.equivalents.join(QLatin1String(", ")) +
           QLatin1Char(')');
}

QString BulgarianCore::bilingualLabel(const CoreSense &sense)
{
    QStringList parts;
    for (const QString &part : {sense.registerMark, sense.label}) {
        if (!part.isEmpty())
            parts.append(part);
    }
    return labelOrEmpty(parts.join(QLatin1String("; ")));
}

QString BulgarianCore::bilingualSense(const CoreSense &sense)
{
    return sense.equivalents.join(QLatin1String(", ")) + QLatin1String(" \"") + sense.example +
           QString::fromUtf8(" — ") + sense.translation + QLatin1Char('"');
}

QString BulgarianCore::explanatoryMeaning(const CoreEntry &entry, const QString &existing)
{
    QList<SectionText> sections = sectionsOf(existing);
    for (const CoreSection &core : entry.sections) {
        qsizetype at = sectionOf(sections, core.partOfSpeech);
        // A meaning without parts of speech (synonyms only) is the word's, whatever it is.
        if (at < 0 && sections.size() == 1 && sections.first().partOfSpeech.isEmpty()) {
            sections.first().partOfSpeech = core.partOfSpeech;
            at = 0;
        }
        if (at < 0) {
            sections.append({core.partOfSpeech, {}});
            at = sections.size() - 1;
        }
        SectionText &section = sections[at];
        // Our definition says what the word is, in place of the note that it does not inflect.
        section.senses.removeIf(
            [](const SenseText &s) { return s.label == QStringLiteral("неизменяема дума"); });
        section.senses = explanatorySenses(core) + section.senses;
    }
    // Where we define a word that does not inflect, a part of speech of the dictionary's own that
    // only says so is the same word under another name (поне an adverb there, our particle): it
    // goes, and its synonyms join our first part where that has none.
    static const QSet<QString> invariableParts = {QStringLiteral("нар."),  QStringLiteral("част."),
                                                  QStringLiteral("межд."), QStringLiteral("предл."),
                                                  QStringLiteral("съюз."), QStringLiteral("числ.")};
    QSet<QString> ours;
    bool oursInvariable = false;
    for (const CoreSection &core : entry.sections) {
        ours.insert(core.partOfSpeech);
        oursInvariable = oursInvariable || invariableParts.contains(core.partOfSpeech);
    }
    const auto isInvariableNote = [](const SenseText &s) {
        return s.label == QStringLiteral("неизменяема дума");
    };
    const auto isSynonyms = [](const SenseText &s) {
        return s.label == QStringLiteral("синоними");
    };
    QList<SenseText> strayedSynonyms;
    sections.removeIf([&](const SectionText &s) {
        if (!oursInvariable || ours.contains(s.partOfSpeech) ||
            std::none_of(s.senses.cbegin(), s.senses.cend(), isInvariableNote))
            return false;
        std::copy_if(s.senses.cbegin(), s.senses.cend(), std::back_inserter(strayedSynonyms),
                     isSynonyms);
        return true;
    });
    const qsizetype first = sectionOf(sections, entry.sections.value(0).partOfSpeech);
    if (first >= 0 && !strayedSynonyms.isEmpty() &&
        std::none_of(sections.at(first).senses.cbegin(), sections.at(first).senses.cend(),
                     isSynonyms))
        sections[first].senses.append(strayedSynonyms.first());
    // Our equivalents stand by sense now, in place of the alphabetical list of every part of
    // speech.
    for (SectionText &section : sections)
        section.senses.removeIf(
            [](const SenseText &s) { return s.label == QStringLiteral("англ."); });
    sections.removeIf([](const SectionText &s) { return s.senses.isEmpty() && s.lead.isEmpty(); });
    return composeMeaning(sections);
}

QString BulgarianCore::bilingualMeaning(const CoreEntry &entry, const QString &existing,
                                        const QString &explanatory)
{
    QSet<QString> explained;
    for (const SectionText &section : sectionsOf(explanatory))
        explained.insert(section.partOfSpeech);
    const QList<SectionText> before = sectionsOf(existing);
    QList<SectionText> sections;
    for (const CoreSection &core : entry.sections) {
        const qsizetype at = sectionOf(before, core.partOfSpeech);
        sections.append({core.partOfSpeech, bilingualSenses(core),
                         at < 0 ? QStringList() : before.at(at).lead});
    }
    // The other parts of speech the Bulgarian Dictionary gives the word stay after ours; the
    // rest were the inverted dictionary's guesses at the word (си "are", a form of съм; го the
    // board game), and so were senses without one: ours replace them.
    for (const SectionText &section : before) {
        if (!section.partOfSpeech.isEmpty() && sectionOf(sections, section.partOfSpeech) < 0 &&
            explained.contains(section.partOfSpeech))
            sections.append(section);
    }
    return composeMeaning(sections);
}

void BulgarianCore::write(ContentModel &model) const
{
    for (const CoreEntry &entry : all) {
        const QString headword = plainWord(entry.headword);
        const QString explanatory =
            explanatoryMeaning(entry, model.entry(headword, DictionaryId::BulgarianDictionary));
        model.setEntry(headword, DictionaryId::BulgarianDictionary, explanatory);
        model.setEntry(headword, DictionaryId::BulgarianEnglish,
                       bilingualMeaning(entry,
                                        model.entry(headword, DictionaryId::BulgarianEnglish),
                                        explanatory));
    }
    setTranscriptions(model);
}
