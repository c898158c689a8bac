#include "englishcore.h"

#include <QDir>
#include <QFile>
#include <QSet>

EnglishCore readEnglishCore(const QString &folder)
{
    EnglishCore core;
    const QDir dir(folder);
    const QStringList names =
        dir.entryList({QStringLiteral("*.txt")}, QDir::Files | QDir::Readable, QDir::Name);
    if (names.isEmpty())
        core.faults.append(folder + QStringLiteral(": no data files"));
    QHash<QString, QString> seen; // headword -> where
    for (const QString &name : names) {
        if (name == QLatin1String("format.txt"))
            continue;
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            core.faults.append(name + QStringLiteral(": cannot be read"));
            continue;
        }
        const CuratedFile parsed = parseCuratedEntries(QString::fromUtf8(file.readAll()), name);
        core.faults += parsed.faults;
        for (const CuratedEntry &entry : parsed.entries) {
            const QString where = name + QLatin1Char(':') + QString::number(entry.line);
            const auto before = seen.constFind(entry.headword);
            if (before != seen.constEnd()) {
                core.faults.append(
                    where +
                    QStringLiteral(": %1 written before, at %2").arg(entry.headword, *before));
                continue;
            }
            seen.insert(entry.headword, where);
            core.entries.append(entry);
        }
    }
    return core;
}

QString englishCoreMeaning(const CuratedEntry &entry, const QString &lead)
{
    static const char *const numerals[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
    QStringList lines;
    if (!lead.isEmpty())
        lines.append(lead);
    int section = 0;
    for (const CuratedSection &part : entry.sections) {
        if (section == 9)
            break;
        lines.append(QLatin1String(numerals[section++]) + QLatin1String(". ") + part.partOfSpeech);
        QStringList under;
        if (section == 1 && !entry.use.isEmpty())
            under.append(entry.use);
        if (!part.forms.isEmpty())
            under.append(part.forms);
        if (!under.isEmpty())
            lines.append(under.join(QStringLiteral(" · ")));
        for (const CuratedSense &sense : part.senses) {
            // The register belongs to the English word in this sense: it joins the label
            // ("(father; informal)"), ahead of the Bulgarian words.
            QString line = QString::number(sense.number) + QLatin1String(". (") + sense.label;
            if (!sense.reg.isEmpty())
                line += QLatin1String("; ") + sense.reg;
            line += QLatin1String(") ") + sense.equivalents;
            // The examples are the text between double quotes; ours never hold one.
            line += QStringLiteral(" — \"") + QString(sense.example).remove(QLatin1Char('"')) +
                    QStringLiteral("\" — \"") +
                    QString(sense.translation).remove(QLatin1Char('"')) + QLatin1Char('"');
            lines.append(line);
        }
    }
    if (!entry.phrases.isEmpty() && section < 10) {
        const bool verb = std::any_of(
            entry.sections.cbegin(), entry.sections.cend(),
            [](const CuratedSection &s) { return s.partOfSpeech == QLatin1String("v."); });
        QStringList links;
        for (const QString &phrase : entry.phrases)
            links.append(QStringLiteral("{{") + phrase + QStringLiteral("}}"));
        lines.append(QLatin1String(section < 9 ? numerals[section] : "X") + QLatin1Char('.'));
        lines.append((verb ? QStringLiteral("(phrasal verbs) ") : QStringLiteral("(idioms) ")) +
                     links.join(QStringLiteral(", ")));
    }
    return lines.join(QLatin1Char('\n'));
}

QStringList phraseForms(const QString &headword, const QStringList &verbForms)
{
    const qsizetype space = headword.indexOf(QLatin1Char(' '));
    if (space < 0)
        return {};
    const QString rest = headword.mid(space);
    QStringList forms;
    QSet<QString> seen;
    for (const QString &form : verbForms) {
        const QString phrase = form + rest;
        if (phrase != headword && !seen.contains(phrase)) {
            seen.insert(phrase);
            forms.append(phrase);
        }
    }
    return forms;
}

QStringList usePhrases(const CuratedEntry &entry)
{
    static const QSet<QString> places = {QStringLiteral("sb"),       QStringLiteral("sth"),
                                         QStringLiteral("sb/sth"),   QStringLiteral("one's"),
                                         QStringLiteral("oneself"),  QStringLiteral("doing"),
                                         QStringLiteral("somebody"), QStringLiteral("something")};
    QStringList phrases;
    for (const QString &pattern : entry.use.split(QStringLiteral(" · "), Qt::SkipEmptyParts)) {
        QStringList words;
        for (const QString &word : QString(pattern)
                                       .remove(QLatin1Char('('))
                                       .remove(QLatin1Char(')'))
                                       .split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (!places.contains(word))
                words.append(word);
        }
        const QString phrase = words.join(QLatin1Char(' '));
        if (phrase.size() > entry.headword.size() &&
            phrase.startsWith(entry.headword + QLatin1Char(' ')) && !phrases.contains(phrase))
            phrases.append(phrase);
    }
    return phrases;
}
