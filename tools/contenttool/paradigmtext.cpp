/*
 * Lays out the forms of one Bulgarian word as a section whose lead lines are tables and whose
 * senses are the places left over. paradigmSection indexes the places by label, then picks a
 * layout for verbs, nouns or adjectives by the part of speech. Each place it takes for a table is
 * remembered, and the last loop lists the others, so another part of speech gets no table and all
 * its places as senses. The result is a SectionText, which composeMeaning can turn into text.
 */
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

SectionText paradigmSection(const BulgarianParadigm &paradigm, const QString &lemma,
                            const QString &note)
{
    SectionText section{paradigm.partOfSpeech, {}};
    if (!note.isEmpty())
        section.lead.append(note);
    // The pointers lead into paradigm.places, which outlives them here. If two places had the same
    // label, the later one would be found.
    QHash<QString, const GrammarSlot *> byLabel;
    for (const GrammarSlot &slot : paradigm.places)
        byLabel.insert(slot.label, &slot);
    QSet<QString> tabled;
    // Looking a place up this way also marks it as tabled, which keeps it out of the senses at the
    // end. Use byLabel directly when it is not yet certain that a table will show the place.
    auto take = [&](const QString &label) {
        const GrammarSlot *slot = byLabel.value(label);
        if (slot)
            tabled.insert(label);
        return slot;
    };

    const QString verb = QStringLiteral("гл.");
    if (paradigm.partOfSpeech == verb) {
        const QStringList persons = {QStringLiteral("1 л."), QStringLiteral("2 л."),
                                     QStringLiteral("3 л.")};
        for (const char *tense : {"сег. вр.", "мин. св. вр.", "мин. несв. вр."}) {
            const QString name = QString::fromUtf8(tense);
            // Labels are put together from tense and number, as in "сег. вр. ед.ч.", and must
            // match the paradigm's labels letter for letter. A tense with only one number still
            // gets its table, with dashes in the other column.
            const GrammarSlot *singular = take(name + QStringLiteral(" ед.ч."));
            const GrammarSlot *plural = take(name + QStringLiteral(" мн.ч."));
            if (!singular && !plural)
                continue;
            section.lead.append(
                headingRow({name, QStringLiteral("ед.ч."), QStringLiteral("мн.ч.")}));
            // The forms of a tense are ordered by person, so index 0 is "1 л." and index 2 is "3
            // л.".
            for (int person = 0; person < 3; ++person)
                section.lead.append(row({persons.at(person), cell(singular, person, 1, lemma),
                                         cell(plural, person, 1, lemma)}));
        }
        // Looked up without marking it: only an imperative of exactly two forms, singular and
        // plural, fits the table. With another count it stays untaken and follows as a labelled
        // sense.
        const GrammarSlot *imperative = byLabel.value(QStringLiteral("повелително наклонение"));
        if (imperative && imperative->forms.size() == 2) {
            take(imperative->label);
            section.lead.append(headingRow({QStringLiteral("повелително наклонение"),
                                            QStringLiteral("ед.ч."), QStringLiteral("мн.ч.")}));
            section.lead.append(row({QStringLiteral("2 л."), cell(imperative, 0, 1, lemma),
                                     cell(imperative, 1, 1, lemma)}));
        }
        bool participleHeading = false;
        for (const char *kind :
             {"мин. деят. св.", "мин. деят. несв.", "мин. страд.", "сег. деят."}) {
            const QString name = QString::fromUtf8(kind);
            const GrammarSlot *participle = take(name + QStringLiteral(" прич."));
            if (!participle)
                continue;
            // All participles share one table, so its heading is written once, and only when there
            // is at least one to show.
            if (!participleHeading) {
                section.lead.append(headingRow({QStringLiteral("причастия"), QStringLiteral("м.р."),
                                                QStringLiteral("ж.р."), QStringLiteral("ср.р."),
                                                QStringLiteral("мн.ч.")}));
                participleHeading = true;
            }
            section.lead.append(
                row({name, cell(participle, 0, 1, lemma), cell(participle, 1, 1, lemma),
                     cell(participle, 2, 1, lemma), cell(participle, 3, 1, lemma)}));
            // The first four forms are the genders and the plural without an article. The articled
            // ones follow: two for the masculine at 4 and 5, joined in one cell, then one each at
            // 6, 7 and 8.
            if (participle->forms.size() > 4)
                section.lead.append(
                    row({QStringLiteral("членувано"), cell(participle, 4, 2, lemma),
                         cell(participle, 6, 1, lemma), cell(participle, 7, 1, lemma),
                         cell(participle, 8, 1, lemma)}));
        }
    } else if (paradigm.partOfSpeech == QStringLiteral("същ.")) {
        const GrammarSlot *singular = take(QStringLiteral("ед.ч."));
        const GrammarSlot *shortArticle = take(QStringLiteral("кратък член"));
        const GrammarSlot *fullArticle = take(QStringLiteral("пълен член"));
        const GrammarSlot *article = take(QStringLiteral("членувана форма"));
        const GrammarSlot *plural = take(QStringLiteral("мн.ч."));
        const GrammarSlot *articledPlural = take(QStringLiteral("членувана форма за мн.ч."));
        if (singular) {
            section.lead.append(
                headingRow({QString(), QStringLiteral("ед.ч."), QStringLiteral("мн.ч.")}));
            section.lead.append(row({QStringLiteral("нечленувана форма"),
                                     cell(singular, 0, 9, lemma), cell(plural, 0, 9, lemma)}));
            // A noun has either separate short and full articles, which take a row each, or one
            // articled form in a single row.
            if (shortArticle || fullArticle) {
                section.lead.append(
                    row({QStringLiteral("кратък член"), cell(shortArticle, 0, 9, lemma),
                         cell(articledPlural, 0, 9, lemma)}));
                // The articled plural is already in the row above, so this cell is left empty. A
                // dash would say that there is no such form.
                section.lead.append(
                    row({QStringLiteral("пълен член"), cell(fullArticle, 0, 9, lemma), QString()}));
            } else {
                section.lead.append(
                    row({QStringLiteral("членувана форма"), cell(article, 0, 9, lemma),
                         cell(articledPlural, 0, 9, lemma)}));
            }
        }
    } else if (paradigm.partOfSpeech == QStringLiteral("прил.")) {
        // The two lists run in parallel, one item for each gender and the plural, with null where
        // the paradigm has no such place; cell() shows that as a dash.
        QList<const GrammarSlot *> plain, articled;
        for (const char *gender : {"м.р.", "ж.р.", "ср.р.", "мн.ч."}) {
            const QString name = QString::fromUtf8(gender);
            plain.append(take(name));
            articled.append(take(name + QStringLiteral(" членувана форма")));
        }
        if (plain.first()) {
            section.lead.append(
                headingRow({QString(), QStringLiteral("м.р."), QStringLiteral("ж.р."),
                            QStringLiteral("ср.р."), QStringLiteral("мн.ч.")}));
            QStringList plainRow{QStringLiteral("нечленувана форма")};
            QStringList articledRow{QStringLiteral("членувана форма")};
            for (int i = 0; i < 4; ++i) {
                plainRow.append(cell(plain.at(i), 0, 9, lemma));
                articledRow.append(cell(articled.at(i), 0, 9, lemma));
            }
            section.lead.append(row(plainRow));
            section.lead.append(row(articledRow));
        }
    }
    // Goes through the places themselves and not the hash, so the remaining ones keep the
    // paradigm's order. All forms of such a place stand in one sense, divided by commas.
    for (const GrammarSlot &slot : paradigm.places) {
        if (!tabled.contains(slot.label))
            section.senses.append({slot.label, cell(&slot, 0, slot.forms.size(), lemma)});
    }
    return section;
}
