#include "paradigmtext.h"

#include <QHash>
#include <QSet>

namespace {

const QString dash = QStringLiteral("—");

// For the lemma печа the form печа is shown as ПЕЧА and печеш stays as it is. A missing form
// becomes a dash, so the cell is still visibly there.
QString shown(const QString &form, const QString &lemma)
{
    return form.isEmpty() ? dash : form == lemma ? form.toUpper() : form;
}

// One cell: the forms of a place, with a variant after its norm (печах (печех)).
QString cell(const GrammarSlot *slot, qsizetype from, qsizetype count, const QString &lemma)
{
    // A null slot is allowed, so the tables can pass on a place that the paradigm lacks without
    // checking it first.
    if (!slot)
        return dash;
    QStringList parts;
    // count is an upper limit and the loop ends with the list, so callers pass 9 for "all forms".
    // Empty forms are skipped: "a", "" and "b" give "a, b".
    for (qsizetype i = from; i < from + count && i < slot->forms.size(); ++i) {
        if (slot->forms.at(i).isEmpty())
            continue;
        QString text = shown(slot->forms.at(i), lemma);
        const QString variant = slot->variants.value(i);
        if (!variant.isEmpty())
            text += QStringLiteral(" (") + variant + QLatin1Char(')');
        parts.append(text);
    }
    return parts.isEmpty() ? dash : parts.join(QLatin1String(", "));
}

QString row(const QStringList &cells)
{
    // Cells are divided by bars with none at the end: "| 1 л. | ПЕЧА | печем". A heading row
    // differs only in its double bar at the start.
    return QStringLiteral("| ") + cells.join(QLatin1String(" | "));
}

QString headingRow(const QStringList &cells)
{
    return QStringLiteral("|| ") + cells.join(QLatin1String(" | "));
}

} // namespace

QString wordLinkText(const QString &word)
{
    return QStringLiteral("{{") + word + QStringLiteral("}}");
}

namespace {

// The places of a paradigm by label, and which of them a table has shown.
class ParadigmTables
{
public:
    ParadigmTables(const BulgarianParadigm &paradigm, const QString &lemma, QStringList &lead)
        : lemma(lemma), lead(lead)
    {
        for (const GrammarSlot &slot : paradigm.places)
            byLabel.insert(slot.label, &slot);
    }

    bool isTabled(const QString &label) const { return tabled.contains(label); }

    void verb();
    void noun();
    void adjective();

private:
    // The place of a label for a table, null when the paradigm has none.
    const GrammarSlot *take(const QString &label)
    {
        const GrammarSlot *slot = byLabel.value(label);
        if (slot)
            tabled.insert(label);
        return slot;
    }
    QString cellOf(const GrammarSlot *slot, qsizetype from, qsizetype count) const
    {
        return cell(slot, from, count, lemma);
    }
    void participles();

    const QString &lemma;
    QStringList &lead;
    QHash<QString, const GrammarSlot *> byLabel;
    QSet<QString> tabled;
};

void ParadigmTables::verb()
{
    const QStringList persons = {QStringLiteral("1 л."), QStringLiteral("2 л."),
                                 QStringLiteral("3 л.")};
    for (const char *tense : {"сег. вр.", "мин. св. вр.", "мин. несв. вр."}) {
        const QString name = QString::fromUtf8(tense);
        const GrammarSlot *singular = take(name + QStringLiteral(" ед.ч."));
        const GrammarSlot *plural = take(name + QStringLiteral(" мн.ч."));
        if (!singular && !plural)
            continue;
        lead.append(headingRow({name, QStringLiteral("ед.ч."), QStringLiteral("мн.ч.")}));
        for (int person = 0; person < 3; ++person)
            lead.append(
                row({persons.at(person), cellOf(singular, person, 1), cellOf(plural, person, 1)}));
    }
    const GrammarSlot *imperative = byLabel.value(QStringLiteral("повелително наклонение"));
    if (imperative && imperative->forms.size() == 2) {
        take(imperative->label);
        lead.append(headingRow({QStringLiteral("повелително наклонение"), QStringLiteral("ед.ч."),
                                QStringLiteral("мн.ч.")}));
        lead.append(
            row({QStringLiteral("2 л."), cellOf(imperative, 0, 1), cellOf(imperative, 1, 1)}));
    }
    participles();
}

void ParadigmTables::participles()
{
    bool participleHeading = false;
    for (const char *kind : {"мин. деят. св.", "мин. деят. несв.", "мин. страд.", "сег. деят."}) {
        const QString name = QString::fromUtf8(kind);
        const GrammarSlot *participle = take(name + QStringLiteral(" прич."));
        if (!participle)
            continue;
        if (!participleHeading) {
            lead.append(headingRow({QStringLiteral("причастия"), QStringLiteral("м.р."),
                                    QStringLiteral("ж.р."), QStringLiteral("ср.р."),
                                    QStringLiteral("мн.ч.")}));
            participleHeading = true;
        }
        lead.append(row({name, cellOf(participle, 0, 1), cellOf(participle, 1, 1),
                         cellOf(participle, 2, 1), cellOf(participle, 3, 1)}));
        if (participle->forms.size() > 4)
            lead.append(row({QStringLiteral("членувано"), cellOf(participle, 4, 2),
                             cellOf(participle, 6, 1), cellOf(participle, 7, 1),
                             cellOf(participle, 8, 1)}));
    }
}

void ParadigmTables::noun()
{
    const GrammarSlot *singular = take(QStringLiteral("ед.ч."));
    const GrammarSlot *shortArticle = take(QStringLiteral("кратък член"));
    const GrammarSlot *fullArticle = take(QStringLiteral("пълен член"));
    const GrammarSlot *article = take(QStringLiteral("членувана форма"));
    const GrammarSlot *plural = take(QStringLiteral("мн.ч."));
    const GrammarSlot *articledPlural = take(QStringLiteral("членувана форма за мн.ч."));
    if (!singular)
        return;
    lead.append(headingRow({QString(), QStringLiteral("ед.ч."), QStringLiteral("мн.ч.")}));
    lead.append(
        row({QStringLiteral("нечленувана форма"), cellOf(singular, 0, 9), cellOf(plural, 0, 9)}));
    if (shortArticle || fullArticle) {
        lead.append(row({QStringLiteral("кратък член"), cellOf(shortArticle, 0, 9),
                         cellOf(articledPlural, 0, 9)}));
        lead.append(row({QStringLiteral("пълен член"), cellOf(fullArticle, 0, 9), QString()}));
    } else {
        lead.append(row({QStringLiteral("членувана форма"), cellOf(article, 0, 9),
                         cellOf(articledPlural, 0, 9)}));
    }
}

void ParadigmTables::adjective()
{
    QList<const GrammarSlot *> plain, articled;
    for (const char *gender : {"м.р.", "ж.р.", "ср.р.", "мн.ч."}) {
        const QString name = QString::fromUtf8(gender);
        plain.append(take(name));
        articled.append(take(name + QStringLiteral(" членувана форма")));
    }
    if (!plain.first())
        return;
    lead.append(headingRow({QString(), QStringLiteral("м.р."), QStringLiteral("ж.р."),
                            QStringLiteral("ср.р."), QStringLiteral("мн.ч.")}));
    QStringList plainRow{QStringLiteral("нечленувана форма")};
    QStringList articledRow{QStringLiteral("членувана форма")};
    for (int i = 0; i < 4; ++i) {
        plainRow.append(cellOf(plain.at(i), 0, 9));
        articledRow.append(cellOf(articled.at(i), 0, 9));
    }
    lead.append(row(plainRow));
    lead.append(row(articledRow));
}

} // namespace

SectionText paradigmSection(const BulgarianParadigm &paradigm, const QString &lemma,
                            const QString &note)
{
    SectionText section{paradigm.partOfSpeech, {}};
    if (!note.isEmpty())
        section.lead.append(note);
    ParadigmTables tables(paradigm, lemma, section.lead);
    if (paradigm.partOfSpeech == QStringLiteral("гл."))
        tables.verb();
    else if (paradigm.partOfSpeech == QStringLiteral("същ."))
        tables.noun();
    else if (paradigm.partOfSpeech == QStringLiteral("прил."))
        tables.adjective();
    // What no table shows follows as senses of their own, labelled by their places.
    for (const GrammarSlot &slot : paradigm.places) {
        if (!tables.isTabled(slot.label))
            section.senses.append({slot.label, cell(&slot, 0, slot.forms.size(), lemma)});
    }
    return section;
}
