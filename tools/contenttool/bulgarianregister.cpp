#include "bulgarianregister.h"

#include "bulgarianirregulars.h"
#include "contentmodel.h"
#include "meaningtext.h"

#include <QRegularExpression>

namespace {

const QRegularExpression &senseLine()
{
    static const QRegularExpression line(QStringLiteral("^(\\d+\\.\\s+)(.*)$"));
    return line;
}

// A sense's equivalents with each marked word labelled; what follows " — " (the gloss, the
// examples) stays as it is.
QString withLabels(const QString &equivalents)
{
    static const QRegularExpression word(QStringLiteral("[\\p{L}\\x{0300}\\x{0301}]+"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    QString result;
    qsizetype done = 0;
    for (auto it = word.globalMatch(equivalents); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString label = bulgarianRegister(plainWord(match.captured()));
        const qsizetype end = match.capturedEnd();
        if (label.isEmpty() || equivalents.mid(end).startsWith(QStringLiteral(" (")))
            continue;
        result +=
            equivalents.mid(done, end - done) + QStringLiteral(" (") + label + QLatin1Char(')');
        done = end;
    }
    return result + equivalents.mid(done);
}

// An English / Bulgarian entry with its marked equivalents labelled; the count of senses changed.
QString labelledEquivalents(const QString &meaning, int &labelled)
{
    QStringList lines = meaning.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        const QRegularExpressionMatch sense = senseLine().match(line);
        if (!sense.hasMatch())
            continue;
        const QString text = sense.captured(2);
        const qsizetype gloss = text.indexOf(QStringLiteral(" — "));
        const QString equivalents = gloss < 0 ? text : text.left(gloss);
        const QString shown = withLabels(equivalents);
        if (shown == equivalents)
            continue;
        line = sense.captured(1) + shown + (gloss < 0 ? QString() : text.mid(gloss));
        ++labelled;
    }
    return lines.join(QLatin1Char('\n'));
}

// A marked word's Bulgarian / English entry with the label before each sense.
QString labelledSenses(const QString &meaning, const QString &label, int &labelled)
{
    const QString opening = QLatin1Char('(') + label + QLatin1Char(')');
    QStringList lines = meaning.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        const QRegularExpressionMatch sense = senseLine().match(line);
        if (!sense.hasMatch() || sense.captured(2).startsWith(opening))
            continue;
        line = sense.captured(1) + opening + QLatin1Char(' ') + sense.captured(2);
        ++labelled;
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

int labelBulgarianRegisters(ContentModel &model)
{
    int labelled = 0;
    for (const QString &headword : model.headwords()) {
        if (model.hasEntry(headword, DictionaryId::EnglishBulgarian)) {
            const QString meaning = model.entry(headword, DictionaryId::EnglishBulgarian);
            const QString shown = labelledEquivalents(meaning, labelled);
            if (shown != meaning)
                model.setEntry(headword, DictionaryId::EnglishBulgarian, shown);
        }
        const QString label = bulgarianRegister(headword);
        if (!label.isEmpty() && model.hasEntry(headword, DictionaryId::BulgarianEnglish))
            model.setEntry(headword, DictionaryId::BulgarianEnglish,
                           labelledSenses(model.entry(headword, DictionaryId::BulgarianEnglish),
                                          label, labelled));
    }
    return labelled;
}
