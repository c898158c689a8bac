#include "bulgariangrammar.h"

#include <QSet>

namespace {

const QString noun = QStringLiteral("същ.");
const QString adjective = QStringLiteral("прил.");
const QString verb = QStringLiteral("гл.");

QString u(const char *text)
{
    return QString::fromUtf8(text);
}

bool endsWithAny(const QString &word, std::initializer_list<const char *> endings)
{
    for (const char *ending : endings) {
        if (word.endsWith(QString::fromUtf8(ending)))
            return true;
    }
    return false;
}

bool isVowel(QChar c)
{
    return QStringLiteral("аеиоуъюяѝ").contains(c);
}

// The first proposal the sources confirm, or empty.
QString firstConfirmed(const QStringList &proposals, const FormTest &confirmed)
{
    for (const QString &form : proposals) {
        if (!form.isEmpty() && confirmed(form))
            return form;
    }
    return QString();
}

// к, г, х soften before е and и: рекох -> рече, могох -> може.
QString softened(const QString &stem)
{
    if (stem.endsWith(QChar(u'к')))
        return stem.chopped(1) + QChar(u'ч');
    if (stem.endsWith(QChar(u'г')))
        return stem.chopped(1) + QChar(u'ж');
    if (stem.endsWith(QChar(u'х')))
        return stem.chopped(1) + QChar(u'ш');
    return stem;
}

// я turns into е when a syllable follows that takes the stress or when the plural ending
// follows: видял -> видели, четях -> четеше.
QString yatToE(const QString &stem)
{
    return stem.endsWith(QChar(u'я')) ? stem.chopped(1) + QChar(u'е') : stem;
}

// видян -> видени, млят -> млети: я turns into е before the plural и.
QString passivePlural(const QString &masculine)
{
    if (masculine.endsWith(u("ян")) || masculine.endsWith(u("ят")))
        return masculine.chopped(2) + u("е") + masculine.back() + u("и");
    return masculine + u("и");
}

// The imperfect keeps its stressed а or я only in the 1st person and the plural: четях but
// четеше, печах but печеше; the 3rd conjugation keeps it throughout (искаше).
QString imperfectThirdStem(const QString &stem, bool thirdConjugation)
{
    if (thirdConjugation)
        return stem;
    return stem.endsWith(QChar(u'я')) || stem.endsWith(QChar(u'а')) ? stem.chopped(1) + QChar(u'е')
                                                                    : stem;
}

// The nine forms of a word that agrees in gender, number and article: м.р., ж.р., ср.р., мн.ч.,
// then the short and full masculine articles and the articled feminine, neuter and plural.
// The articled masculine is built on the plural's stem, so я turns into е there as in the plural
// (видели -> виделият, видени -> виденият).
QStringList agreementForms(const QString &masculine, const QString &feminine, const QString &neuter,
                           const QString &plural)
{
    const QString base = plural.isEmpty() ? masculine : plural.chopped(1);
    return {masculine,
            feminine,
            neuter,
            plural,
            base + u("ия"),
            base + u("ият"),
            feminine.isEmpty() ? QString() : feminine + u("та"),
            neuter.isEmpty() ? QString() : neuter + u("то"),
            plural.isEmpty() ? QString() : plural + u("те")};
}

QStringList keepConfirmed(const QStringList &forms, const FormTest &confirmed)
{
    QStringList kept;
    for (const QString &form : forms) {
        if (!form.isEmpty() && confirmed(form) && !kept.contains(form))
            kept.append(form);
    }
    return kept;
}

// Agreeing forms in their places (м.р., ж.р., ср.р., мн.ч., then the articled ones), a form the
// sources do not confirm left empty so that the places stay where a table expects them.
QStringList inPlace(const QStringList &forms, const FormTest &confirmed)
{
    QStringList kept;
    for (const QString &form : forms)
        kept.append(!form.isEmpty() && confirmed(form) ? form : QString());
    return kept;
}

// A row of persons: gaps stay as empty strings, but a row with nothing confirmed is no row.
QStringList personRow(const QStringList &forms, const FormTest &confirmed)
{
    QStringList row;
    bool any = false;
    for (const QString &form : forms) {
        const bool known = !form.isEmpty() && confirmed(form);
        row.append(known ? form : QString());
        any = any || known;
    }
    return any ? row : QStringList();
}

void addSlot(BulgarianParadigm &paradigm, const QString &label, const QStringList &forms,
             const QStringList &variants = {})
{
    bool any = false;
    for (const QString &form : forms)
        any = any || !form.isEmpty();
    bool anyVariant = false;
    for (const QString &form : variants)
        anyVariant = anyVariant || !form.isEmpty();
    if (any)
        paradigm.places.append({label, forms, anyVariant ? variants : QStringList()});
}

// The imperfect's two rows from its 1st person, with the variant's beside them; the 2nd and 3rd
// person singular of a variant are those of the norm (печах, печех: печеше).
void addImperfect(BulgarianParadigm &paradigm, const QString &first, const QString &variant,
                  bool thirdConjugation, const FormTest &confirmed)
{
    const QString stem = first.chopped(1);
    const QString third = imperfectThirdStem(stem, thirdConjugation) + QStringLiteral("ше");
    const QString other = variant.isEmpty() ? QString() : variant.chopped(1);
    auto row = [&confirmed](const QStringList &forms) {
        QStringList kept;
        for (const QString &form : forms)
            kept.append(!form.isEmpty() && confirmed(form) ? form : QString());
        return kept;
    };
    const QStringList singular = personRow({first, third, third}, confirmed);
    const QStringList plural = personRow(
        {stem + QStringLiteral("хме"), stem + QStringLiteral("хте"), stem + QStringLiteral("ха")},
        confirmed);
    addSlot(paradigm, QStringLiteral("мин. несв. вр. ед.ч."), singular,
            other.isEmpty() || singular.isEmpty() ? QStringList() : row({variant, {}, {}}));
    addSlot(paradigm, QStringLiteral("мин. несв. вр. мн.ч."), plural,
            other.isEmpty() || plural.isEmpty()
                ? QStringList()
                : row({other + QStringLiteral("хме"), other + QStringLiteral("хте"),
                       other + QStringLiteral("ха")}));
}

// Count forms belong to things, not to people: два стола, but двама учители.
bool namesAPerson(const QString &lemma)
{
    return endsWithAny(
        lemma, {"тел", "ец", "ач", "ист", "ьор", "ант", "ент", "ник", "чик", "джия", "лог", "тор"});
}

} // namespace

QStringList BulgarianParadigm::forms() const
{
    QStringList all;
    for (const GrammarSlot &slot : places) {
        for (const QStringList *list : {&slot.forms, &slot.variants}) {
            for (const QString &form : *list) {
                if (!form.isEmpty() && !all.contains(form))
                    all.append(form);
            }
        }
    }
    return all;
}

int BulgarianParadigm::weight() const
{
    return qMax(0, int(forms().size()) - 1);
}

QString BulgarianParadigm::describe() const
{
    QStringList lines;
    for (const GrammarSlot &slot : places) {
        QStringList shown;
        for (qsizetype i = 0; i < slot.forms.size(); ++i) {
            const QString &form = slot.forms.at(i);
            const QString variant = slot.variants.value(i);
            shown.append((form.isEmpty() ? QStringLiteral("—") : form) +
                         (variant.isEmpty() ? QString() : QStringLiteral(" (") + variant + u')'));
        }
        lines.append(slot.label + QLatin1String(": ") + shown.join(QLatin1String(", ")));
    }
    return lines.join(QLatin1Char('|'));
}

namespace {

// The stem of a masculine noun whose last syllable loses its ъ or е before an ending (ъгъл ->
// ъгли, цикъл -> цикли, възел -> възли, литър -> литри); empty when the word has no such
// syllable. Only the forms the sources confirm are kept, so хотел gives no хотли.
QString withoutFleetingVowel(const QString &word)
{
    if (word.size() < 4)
        return QString();
    const QChar vowel = word.at(word.size() - 2);
    const QChar before = word.at(word.size() - 3);
    if ((vowel != u'ъ' && vowel != u'е') || isVowel(before) || isVowel(word.back()))
        return QString();
    return word.left(word.size() - 2) + word.back();
}

} // namespace

namespace {

// What a noun's class rule reads off its lemma and the confirmed articles.
struct NounShape
{
    QString lemma;
    QString base; // the lemma without -й/-ь, with ръ/лъ swapped where the forms say so
    QString stem; // the lemma without its last letter
    bool feminineVowel = false;
    bool neuter = false;
    bool consonantFeminine = false;
    bool masculine = false;
    QString shortArticle, fullArticle; // a masculine's, empty when neither is confirmed
    QString article;                   // the others'
};

NounShape nounShape(const QString &lemma, const FormTest &confirmed)
{
    NounShape shape;
    shape.lemma = lemma;
    shape.stem = lemma.chopped(1);
    const QChar last = lemma.back();
    const bool vowelEnding = isVowel(last);
    shape.feminineVowel = last == u'а' || last == u'я';
    shape.neuter = vowelEnding && !shape.feminineVowel && last != u'ъ';
    QString &base = shape.base;
    base = (last == u'й' || last == u'ь') ? lemma.chopped(1) : lemma;
    shape.consonantFeminine = !vowelEnding && last != u'й' && confirmed(lemma + u("та")) &&
                              !confirmed(base + u("ът")) && !confirmed(base + u("ят"));
    shape.masculine = !vowelEnding && !shape.consonantFeminine;

    // ръ and лъ swap before a syllable: гръб -> гърба, гърбове; връх -> върхът.
    if (shape.masculine && base.size() >= 4 &&
        (base.at(base.size() - 3) == u'р' || base.at(base.size() - 3) == u'л') &&
        base.at(base.size() - 2) == u'ъ' && !confirmed(base + u("а")) &&
        !confirmed(base + u("ът"))) {
        const QString swapped =
            base.left(base.size() - 3) + QChar(u'ъ') + base.at(base.size() - 3) + base.back();
        if (confirmed(swapped + u("а")) || confirmed(swapped + u("ът")))
            base = swapped;
    }
    if (shape.masculine) {
        const bool soft = last == u'й' || last == u'ь' ||
                          (confirmed(base + u("ят")) && !confirmed(base + u("ът")));
        shape.shortArticle = base + (soft ? u("я") : u("а"));
        shape.fullArticle = base + (soft ? u("ят") : u("ът"));
        if (!confirmed(shape.fullArticle) && !confirmed(shape.shortArticle))
            shape.shortArticle.clear(), shape.fullArticle.clear();
    } else {
        shape.article = lemma + (shape.neuter ? u("то") : u("та"));
    }
    return shape;
}

// The plurals the class endings give a noun's shape.
QStringList classPlurals(const NounShape &shape)
{
    const QString &lemma = shape.lemma;
    const QString &base = shape.base;
    const QString &stem = shape.stem;
    QStringList proposals;
    if (shape.masculine) {
        proposals = {base + u("ове"), base + u("еве"), base + u("и"),   lemma + u("е"),
                     base + u("ища"), base + u("я"),   lemma + u("ове")};
        // к, г, х soften before the plural и (ученик -> ученици); я turns into е (гняв ->
        // гневове).
        static const QList<QPair<QChar, QString>> softPlural = {
            {QChar(u'к'), u("ци")}, {QChar(u'г'), u("зи")}, {QChar(u'х'), u("си")}};
        for (const auto &[consonant, ending] : softPlural) {
            if (base.endsWith(consonant))
                proposals.append(base.chopped(1) + ending);
        }
        const qsizetype yat = base.lastIndexOf(QChar(u'я'));
        if (yat > 0) {
            QString eBase = base;
            eBase[yat] = QChar(u'е');
            proposals.append({eBase + u("ове"), eBase + u("и")});
        }
        const QString fleeting = withoutFleetingVowel(base);
        if (!fleeting.isEmpty())
            proposals.append({fleeting + u("и"), fleeting + u("ове")});
    } else if (shape.consonantFeminine)
        proposals = {lemma + u("и")};
    else if (shape.feminineVowel) {
        proposals = {stem + u("и")};
        // я turns into е before the plural и: вяра -> вери, бяла -> ...
        const qsizetype yat = stem.lastIndexOf(QChar(u'я'));
        if (yat > 0) {
            QString eStem = stem;
            eStem[yat] = QChar(u'е');
            proposals.append(eStem + u("и"));
        }
    } else
        proposals = {stem + u("а"), lemma + u("та"), stem + u("ена"), stem + u("я"),
                     lemma + u("на")};
    return proposals;
}

// Plurals: the class endings first, then whatever the sources list that takes the plural
// article (ръце -> ръцете, пътища -> пътищата).
QStringList nounPlurals(const NounShape &shape, const QStringList &candidates,
                        const FormTest &confirmed)
{
    const QString &lemma = shape.lemma;
    QStringList proposals = classPlurals(shape);
    // The sources' own forms only where the class endings give no plural, and only forms of
    // about the lemma's length: a verb's participles take articles too.
    const qsizetype ruleCount = proposals.size();
    bool ruleFound = false;
    for (const QString &form : std::as_const(proposals))
        ruleFound = ruleFound || (form != lemma && confirmed(form));
    if (!ruleFound) {
        for (const QString &form : candidates) {
            if (form.size() <= lemma.size() + 3 &&
                !endsWithAny(form, {"ли", "ла", "ло", "щи", "ща", "що", "ни", "на", "но", "ти",
                                    "то", "ше", "ха", "те"}))
                proposals.append(form);
        }
    }
    QStringList plurals;
    for (const QString &form : std::as_const(proposals)) {
        if (form == lemma || form == shape.article || form == shape.fullArticle ||
            plurals.contains(form) || form.size() < 2 || !confirmed(form))
            continue;
        const bool softPluralEnding = form.endsWith(QChar(u'и')) || form.endsWith(QChar(u'е'));
        const bool hardPluralEnding = form.endsWith(QChar(u'а')) || form.endsWith(QChar(u'я'));
        if (!softPluralEnding && !hardPluralEnding)
            continue;
        const QString articled = form + (softPluralEnding ? u("те") : u("та"));
        const bool fromClassRule = proposals.indexOf(form) < ruleCount;
        // A form that could be a singular (short article, count form, vocative) is a plural only
        // when its plural article is confirmed too.
        if (confirmed(articled) ||
            (fromClassRule && !shape.masculine && form != shape.shortArticle))
            plurals.append(form);
    }
    return plurals;
}

QStringList nounVocatives(const NounShape &shape, const QStringList &plurals,
                          const FormTest &confirmed)
{
    QStringList proposals;
    if (shape.masculine)
        proposals = {shape.lemma + u("е"), shape.base + u("ю"), shape.lemma + u("о")};
    else if (shape.feminineVowel)
        proposals = {shape.stem + u("о"), shape.stem + u("ьо"), shape.stem + u("йо"),
                     shape.stem + u("е")};
    QStringList vocatives;
    for (const QString &form : std::as_const(proposals)) {
        if (confirmed(form) && !plurals.contains(form) && !confirmed(form + u("те")))
            vocatives.append(form);
    }
    return vocatives;
}

} // namespace

BulgarianParadigm nounParadigm(const QString &lemma, const QStringList &candidates,
                               const FormTest &confirmed)
{
    BulgarianParadigm paradigm{noun, {}};
    if (lemma.size() < 2 || !lemma.at(0).isLower())
        return paradigm;
    const NounShape shape = nounShape(lemma, confirmed);
    const QStringList plurals = nounPlurals(shape, candidates, confirmed);

    paradigm.places.append({u("ед.ч."), {lemma}});
    if (shape.masculine) {
        addSlot(paradigm, u("кратък член"), keepConfirmed({shape.shortArticle}, confirmed));
        addSlot(paradigm, u("пълен член"), keepConfirmed({shape.fullArticle}, confirmed));
    } else if (confirmed(shape.article) || !plurals.isEmpty()) {
        paradigm.places.append({u("членувана форма"), {shape.article}});
    }
    addSlot(paradigm, u("мн.ч."), plurals);
    QStringList articledPlurals;
    for (const QString &plural : std::as_const(plurals)) {
        articledPlurals.append(
            plural +
            (plural.endsWith(QChar(u'а')) || plural.endsWith(QChar(u'я')) ? u("та") : u("те")));
    }
    addSlot(paradigm, u("членувана форма за мн.ч."), articledPlurals);
    if (shape.masculine && !namesAPerson(lemma) && !shape.shortArticle.isEmpty())
        addSlot(paradigm, u("бройна форма"), keepConfirmed({shape.base + u("а")}, confirmed));
    addSlot(paradigm, u("звателна форма"), nounVocatives(shape, plurals, confirmed));
    // A vocative alone makes no noun: the imperfect of a verb ends in -е too (вършееш-е).
    const bool articleKnown = shape.masculine
                                  ? confirmed(shape.shortArticle) || confirmed(shape.fullArticle)
                                  : confirmed(shape.article);
    if (paradigm.places.size() == 1 || (plurals.isEmpty() && !articleKnown))
        paradigm.places.clear();
    return paradigm;
}

BulgarianParadigm adjectiveParadigm(const QString &lemma, const QStringList &candidates,
                                    const FormTest &confirmed)
{
    BulgarianParadigm paradigm{adjective, {}};
    // A masculine ends in a consonant or in -и; a lemma in another vowel is a verb's (ходя) or
    // a noun's, whose participles and articles only look like an adjective's.
    if (lemma.size() < 2 || !lemma.at(0).isLower() ||
        (isVowel(lemma.back()) && lemma.back() != u'и'))
        return paradigm;
    QString feminine, neuter, plural;
    if (lemma.endsWith(QChar(u'и'))) {
        // синкави, български: the plural is the masculine itself.
        const QString stem = lemma.chopped(1);
        feminine = firstConfirmed({stem + u("а"), stem + u("я")}, confirmed);
        neuter = firstConfirmed({stem + u("о"), stem + u("е"), stem + u("ьо")}, confirmed);
        plural = lemma;
    } else {
        QStringList femaleProposals{lemma + u("а"), lemma + u("я")};
        QStringList neuterProposals{lemma + u("о"), lemma + u("е"), lemma + u("ьо")};
        QStringList pluralProposals{lemma + u("и")};
        for (const QString &form : candidates) {
            // Gender and number endings add one letter, or two with a fleeting vowel put back.
            if (form.size() < lemma.size() - 1 || form.size() > lemma.size() + 2 ||
                form.endsWith(u("ия")))
                continue;
            if ((form.endsWith(QChar(u'а')) || form.endsWith(QChar(u'я'))) &&
                confirmed(form + u("та")))
                femaleProposals.append(form);
            else if ((form.endsWith(QChar(u'о')) || form.endsWith(QChar(u'е'))) &&
                     confirmed(form + u("то")))
                neuterProposals.append(form);
            else if (form.endsWith(QChar(u'и')) && confirmed(form + u("те")))
                pluralProposals.append(form);
        }
        feminine = firstConfirmed(femaleProposals, confirmed);
        neuter = firstConfirmed(neuterProposals, confirmed);
        plural = firstConfirmed(pluralProposals, confirmed);
    }
    if (feminine.isEmpty() || neuter.isEmpty() || plural.isEmpty() || feminine == lemma)
        return paradigm;
    const QStringList all = agreementForms(lemma, feminine, neuter, plural);
    auto confirmedOrDerived = [&](const QString &form) {
        // The articles of a confirmed form follow without exception.
        return confirmed(form) || form == all.at(6) || form == all.at(7) || form == all.at(8);
    };
    paradigm.places.append({u("м.р."), {lemma}});
    addSlot(paradigm, u("м.р. членувана форма"), keepConfirmed({all.at(4), all.at(5)}, confirmed));
    addSlot(paradigm, u("ж.р."), {feminine});
    addSlot(paradigm, u("ж.р. членувана форма"), keepConfirmed({all.at(6)}, confirmedOrDerived));
    addSlot(paradigm, u("ср.р."), {neuter});
    addSlot(paradigm, u("ср.р. членувана форма"), keepConfirmed({all.at(7)}, confirmedOrDerived));
    addSlot(paradigm, u("мн.ч."), {plural});
    addSlot(paradigm, u("мн.ч. членувана форма"), keepConfirmed({all.at(8)}, confirmedOrDerived));
    const QString comparative = u("по-") + lemma;
    if (confirmed(comparative)) {
        addSlot(paradigm, u("сравнителна степен"), {comparative});
        addSlot(paradigm, u("превъзходна степен"), keepConfirmed({u("най-") + lemma}, confirmed));
    }
    return paradigm;
}

namespace {

// What a verb's class rule reads off its lemma and the confirmed forms: the conjugation and the
// stems every other form is made on.
struct VerbStems
{
    QString lemma;
    QString stem;          // the lemma without its last letter
    int conjugation = 0;   // 0 when no conjugation fits
    bool homonyms = false; // the flags join two verbs of one spelling (реша "decide", "comb")
    QStringList present;   // 1st to 3rd person singular, then plural
    QString aoristBase;    // the aorist without its -х; empty when none is confirmed
    QString imperfectFirst;
    QString imperfectVariant;
    QString imperfectStem; // imperfectFirst without its -х
    QString eImperfect() const { return stem + u("ех"); }
};

QString thirdOfAorist(const QString &base)
{
    return base.endsWith(QChar(u'о')) ? softened(base.chopped(1)) + u("е") : base;
}

// The conjugation from the 1st and 2nd person singular: -а/-я with -еш (1st), with -иш (2nd);
// -м with -аш/-яш (3rd).
int conjugationOf(const VerbStems &verb, const FormTest &confirmed)
{
    const QString &stem = verb.stem;
    if (verb.lemma.endsWith(QChar(u'м')))
        return (stem.endsWith(QChar(u'а')) || stem.endsWith(QChar(u'я'))) &&
                       (confirmed(stem + u("ш")) || confirmed(stem + u("т")))
                   ? 3
                   : 0;
    if (!verb.lemma.endsWith(QChar(u'а')) && !verb.lemma.endsWith(QChar(u'я')))
        return 0;
    int first = 0;
    int second = 0;
    for (const char *ending : {"еш", "е", "ем", "ете"})
        first += confirmed(stem + u(ending)) ? 1 : 0;
    for (const char *ending : {"иш", "и", "им", "ите"})
        second += confirmed(stem + u(ending)) ? 1 : 0;
    // The 2nd person is the telling one: 3rd singular and imperative share forms. Flags that
    // give both 2nd persons with the -их aorist join two verbs of one spelling (реша: решиш,
    // реших "decide"; решеш, ресах "comb"): the 2nd conjugation's is shown whole.
    if (verb.homonyms)
        return 2;
    if (confirmed(stem + u("еш")) || (first > second && first >= 2))
        return 1;
    if (confirmed(stem + u("иш")) || second >= 2)
        return 2;
    return 0;
}

// The 2nd conjugation: -их (варих, ходих), or -ах/-ях when the stress falls on the ending in the
// aorist too (мълчах, вървях). A list that has -их, -ях and -ех for one verb gives the -ях aorist
// with both imperfects (вървях; вървях, вървех). The list gives some verbs both sets of its own
// (вървя, буча): then the -ях aorist shows by its passive participle in -ян, the -ах one after ж,
// ч, ш by itself (бучах, дружах), while -ях beside -их and -ех alone is an imperfect (заваля:
// завалих, завалях).
QString secondAoristBase(const VerbStems &verb, const QStringList &candidates,
                         const FormTest &confirmed)
{
    const QString &stem = verb.stem;
    const QString stressedAorist = firstConfirmed({stem + u("ях"), stem + u("ах")}, confirmed);
    const bool own = !verb.homonyms && candidates.contains(stressedAorist) &&
                     candidates.contains(verb.eImperfect()) && candidates.contains(stem + u("их"));
    const bool bothSets =
        own && (stressedAorist.endsWith(u("ах")) || candidates.contains(stem + u("ян")));
    if (confirmed(stem + u("их")) && !bothSets)
        return stem + u("и");
    if (!stressedAorist.isEmpty())
        return stressedAorist.chopped(1);
    return QString();
}

// The 1st conjugation: the class endings, the vowel stems (играх, влиях, пих), the -ея verbs
// without their е (живях, оглушах), then the sources' own (пиша -> писах). An aorist in -ах/-ях
// needs its 3rd person too, or it is the imperfect (четях).
QString firstAoristBase(const VerbStems &verb, const QStringList &candidates,
                        const FormTest &confirmed)
{
    const QString &lemma = verb.lemma;
    const QString &stem = verb.stem;
    const QString eImperfect = verb.eImperfect();
    QStringList proposals;
    if (stem.endsWith(QChar(u'е')))
        proposals.append({stem.chopped(1) + u("ях"), stem.chopped(1) + u("ах")});
    proposals.append(
        {stem + u("ах"), stem + u("ях"), stem + u("их"), stem + u("ох"), stem + u("ъх")});
    if (isVowel(stem.back()) && !stem.endsWith(QChar(u'е')))
        proposals.append(stem + u("х"));
    QStringList found;
    for (const QString &form : candidates) {
        if (form.endsWith(QChar(u'х')) && form != eImperfect && !proposals.contains(form))
            found.append(form);
    }
    // The closer to the lemma, the likelier the aorist of this verb and not a stray one.
    std::stable_sort(found.begin(), found.end(), [&lemma](const QString &a, const QString &b) {
        auto shared = [&lemma](const QString &s) {
            int n = 0;
            while (n < s.size() && n < lemma.size() && s.at(n) == lemma.at(n))
                ++n;
            return n;
        };
        return shared(a) > shared(b);
    });
    proposals.append(found);
    for (const QString &form : std::as_const(proposals)) {
        if (form == eImperfect || !confirmed(form))
            continue;
        const QString base = form.chopped(1);
        const bool stressedEnding = form == stem + u("ях") || form == stem + u("ах");
        if (stressedEnding && !confirmed(thirdOfAorist(base)))
            continue;
        return base;
    }
    return QString();
}

// Imperfect: the stressed -ях/-ах of the end-stressed verbs is the norm, -ех their common variant
// (четях, вървях, мълчах; мълчех); -ех alone for the others (пишех, ходех). A 2nd conjugation
// verb whose aorist is stressed on the ending has that form as its imperfect too; in the 1st, a
// form equal to the aorist is the aorist (станах, станех).
void setImperfect(VerbStems &verb, const FormTest &confirmed)
{
    const QString &stem = verb.stem;
    const QString aoristFirst = verb.aoristBase.isEmpty() ? QString() : verb.aoristBase + u("х");
    const QString eImperfect = verb.eImperfect();
    if (verb.conjugation == 3) {
        verb.imperfectFirst = confirmed(stem + u("х")) ? stem + u("х") : QString();
    } else {
        QString stressed;
        if (verb.conjugation == 2 && !verb.aoristBase.isEmpty() &&
            !verb.aoristBase.endsWith(QChar(u'и')))
            stressed = aoristFirst;
        for (const QString &form : QStringList{stem + u("ях"), stem + u("ах")}) {
            if (stressed.isEmpty() && confirmed(form) &&
                (verb.conjugation == 2 || form != aoristFirst))
                stressed = form;
        }
        if (!stressed.isEmpty()) {
            verb.imperfectFirst = stressed;
            if (confirmed(eImperfect))
                verb.imperfectVariant = eImperfect;
        } else if (confirmed(eImperfect)) {
            verb.imperfectFirst = eImperfect;
        }
    }
    verb.imperfectStem = verb.imperfectFirst.isEmpty() ? QString() : verb.imperfectFirst.chopped(1);
}

VerbStems verbStems(const QString &lemma, const QStringList &candidates, const FormTest &confirmed)
{
    VerbStems verb;
    verb.lemma = lemma;
    verb.stem = lemma.chopped(1);
    const QString &stem = verb.stem;
    verb.homonyms = candidates.contains(stem + u("еш")) && candidates.contains(stem + u("иш")) &&
                    candidates.contains(stem + u("их"));
    verb.conjugation = conjugationOf(verb, confirmed);
    if (verb.conjugation == 0)
        return verb;
    // The present stem: пиш-е, ход-и, иска.
    const QString present =
        verb.conjugation == 3 ? stem : stem + (verb.conjugation == 1 ? u("е") : u("и"));
    verb.present =
        verb.conjugation == 3
            ? QStringList{lemma, stem + u("ш"), stem, stem + u("ме"), stem + u("те"), stem + u("т")}
            : QStringList{
                  lemma,         present + u("ш"), present, present + u("м"), present + u("те"),
                  lemma + u("т")};
    if (verb.conjugation == 3)
        verb.aoristBase = confirmed(stem + u("х")) ? stem : QString();
    else if (verb.conjugation == 2)
        verb.aoristBase = secondAoristBase(verb, candidates, confirmed);
    else
        verb.aoristBase = firstAoristBase(verb, candidates, confirmed);
    setImperfect(verb, confirmed);
    return verb;
}

// The persons of the present, aorist and imperfect, and the imperative.
void addFiniteForms(BulgarianParadigm &paradigm, const VerbStems &verb, const FormTest &confirmed)
{
    const QString &stem = verb.stem;
    const QString &aoristBase = verb.aoristBase;
    addSlot(paradigm, u("сег. вр. ед.ч."), personRow(verb.present.mid(0, 3), confirmed));
    addSlot(paradigm, u("сег. вр. мн.ч."), personRow(verb.present.mid(3, 3), confirmed));
    if (!aoristBase.isEmpty()) {
        const QString third = thirdOfAorist(aoristBase);
        addSlot(paradigm, u("мин. св. вр. ед.ч."),
                personRow({aoristBase + u("х"), third, third}, confirmed));
        addSlot(paradigm, u("мин. св. вр. мн.ч."),
                personRow({aoristBase + u("хме"), aoristBase + u("хте"), aoristBase + u("ха")},
                          confirmed));
    }
    if (!verb.imperfectStem.isEmpty())
        addImperfect(paradigm, verb.imperfectFirst, verb.imperfectVariant, verb.conjugation == 3,
                     confirmed);
    const bool vowelStem = isVowel(stem.back());
    if (verb.conjugation == 3 || vowelStem)
        addSlot(paradigm, u("повелително наклонение"),
                keepConfirmed({stem + u("й"), stem + u("йте")}, confirmed));
    else
        addSlot(paradigm, u("повелително наклонение"),
                keepConfirmed({stem + u("и"), stem + u("ете")}, confirmed));
}

// The past participles: aorist, imperfect (which never takes the article: пишел, but no
// пишелият) and passive.
void addPastParticiples(BulgarianParadigm &paradigm, const VerbStems &verb,
                        const FormTest &confirmed)
{
    const QString &aoristBase = verb.aoristBase;
    const QString &imperfectStem = verb.imperfectStem;
    if (!aoristBase.isEmpty()) {
        QStringList participle;
        if (aoristBase.endsWith(QChar(u'о'))) {
            // донесох -> донесъл, донесла; четох -> чел, чела (т and д fall before л).
            const QString root = aoristBase.chopped(1);
            const bool dental = root.endsWith(QChar(u'т')) || root.endsWith(QChar(u'д'));
            const QString lRoot = dental ? root.chopped(1) : root;
            const QString masculine = dental ? lRoot + u("л") : root + u("ъл");
            participle =
                agreementForms(masculine, lRoot + u("ла"), lRoot + u("ло"), lRoot + u("ли"));
        } else {
            participle =
                agreementForms(aoristBase + u("л"), aoristBase + u("ла"), aoristBase + u("ло"),
                               firstConfirmed({yatToE(aoristBase) + u("ли"),
                                               imperfectThirdStem(aoristBase, false) + u("ли"),
                                               aoristBase + u("ли")},
                                              confirmed));
        }
        addSlot(paradigm, u("мин. деят. св. прич."), inPlace(participle, confirmed));
    }
    if (!imperfectStem.isEmpty()) {
        const QStringList participle = agreementForms(
            imperfectStem + u("л"), imperfectStem + u("ла"), imperfectStem + u("ло"),
            firstConfirmed({imperfectThirdStem(imperfectStem, verb.conjugation == 3) + u("ли"),
                            imperfectStem + u("ли")},
                           confirmed));
        addSlot(paradigm, u("мин. деят. несв. прич."), inPlace(participle.mid(0, 4), confirmed));
    }
    if (aoristBase.isEmpty())
        return;
    QStringList proposals;
    const QString root = aoristBase.chopped(1);
    if (aoristBase.endsWith(QChar(u'о')))
        proposals = {softened(root) + u("ен"), root + u("ен")};
    else if (aoristBase.endsWith(QChar(u'и')))
        proposals = {root + u("ен"), aoristBase + u("т")};
    else if (aoristBase.endsWith(QChar(u'а')) || aoristBase.endsWith(QChar(u'я')))
        proposals = {aoristBase + u("н"), aoristBase + u("т")};
    else
        proposals = {aoristBase + u("т"), aoristBase + u("н")};
    // A form in -ят/-ат that is the 3rd person plural (видят, лежат) is no participle; only the
    // -на verbs share the two (почнат).
    if (!(verb.conjugation == 1 && verb.lemma.endsWith(u("на"))))
        proposals.removeAll(verb.present.at(5));
    const QString masculine = firstConfirmed(proposals, confirmed);
    if (!masculine.isEmpty()) {
        const QString plural = passivePlural(masculine);
        addSlot(paradigm, u("мин. страд. прич."),
                inPlace(agreementForms(masculine, masculine + u("а"), masculine + u("о"),
                                       firstConfirmed({plural, masculine + u("и")}, confirmed)),
                        confirmed));
    }
}

// The present participle, the gerund and the verbal noun.
void addPresentNonFinite(BulgarianParadigm &paradigm, const VerbStems &verb,
                         const FormTest &confirmed)
{
    const QString &stem = verb.stem;
    const bool third = verb.conjugation == 3;
    const QString presentParticiple =
        firstConfirmed(third ? QStringList{stem + u("щ")}
                             : QStringList{stem + u("ещ"), stem + u("ящ"), stem + u("ащ")},
                       confirmed);
    if (!presentParticiple.isEmpty())
        addSlot(paradigm, u("сег. деят. прич."),
                inPlace(agreementForms(presentParticiple, presentParticiple + u("а"),
                                       presentParticiple + u("о"), presentParticiple + u("и")),
                        confirmed));
    addSlot(paradigm, u("деепричастие"),
            keepConfirmed({third ? stem + u("йки") : stem + u("ейки")}, confirmed));
    QStringList nounProposals;
    if (third)
        nounProposals = {stem + u("не")};
    if (!verb.aoristBase.isEmpty())
        nounProposals.append(verb.aoristBase + u("не"));
    if (!verb.imperfectStem.isEmpty())
        nounProposals.append(yatToE(verb.imperfectStem) + u("не"));
    const QString verbalNoun = firstConfirmed(nounProposals, confirmed);
    if (!verbalNoun.isEmpty())
        addSlot(paradigm, u("отглаголно същ."),
                keepConfirmed({verbalNoun, verbalNoun + u("то"), verbalNoun.chopped(1) + u("ия"),
                               verbalNoun.chopped(1) + u("ията")},
                              confirmed));
}

} // namespace

BulgarianParadigm verbParadigm(const QString &lemma, const QStringList &candidates,
                               const FormTest &confirmed)
{
    BulgarianParadigm paradigm{verb, {}};
    if (lemma.size() < 3 || !lemma.at(0).isLower())
        return paradigm;
    const VerbStems stems = verbStems(lemma, candidates, confirmed);
    if (stems.conjugation == 0)
        return paradigm;
    addFiniteForms(paradigm, stems, confirmed);
    addPastParticiples(paradigm, stems, confirmed);
    addPresentNonFinite(paradigm, stems, confirmed);
    return paradigm;
}

BulgarianParadigm paradigmFor(const QString &partOfSpeech, const QString &lemma,
                              const QStringList &candidates, const FormTest &confirmed)
{
    if (partOfSpeech == noun)
        return nounParadigm(lemma, candidates, confirmed);
    if (partOfSpeech == adjective)
        return adjectiveParadigm(lemma, candidates, confirmed);
    if (partOfSpeech == verb)
        return verbParadigm(lemma, candidates, confirmed);
    return {};
}

BulgarianParadigm verbFromParts(const VerbPrincipalParts &parts)
{
    BulgarianParadigm paradigm{verb, {}};
    const QStringList &p = parts.present;
    if (p.size() != 6)
        return paradigm;
    paradigm.places.append({u("сег. вр. ед.ч."), p.mid(0, 3)});
    paradigm.places.append({u("сег. вр. мн.ч."), p.mid(3, 3)});
    const QString aorist = parts.aorist.chopped(1);
    paradigm.places.append(
        {u("мин. св. вр. ед.ч."), {parts.aorist, parts.aoristThird, parts.aoristThird}});
    paradigm.places.append(
        {u("мин. св. вр. мн.ч."), {aorist + u("хме"), aorist + u("хте"), aorist + u("ха")}});
    const QString imperfect = parts.imperfect.chopped(1);
    const bool thirdConjugation =
        parts.present.at(1).endsWith(u("аш")) || parts.present.at(1).endsWith(u("яш"));
    addImperfect(paradigm, parts.imperfect, parts.imperfectVariant, thirdConjugation,
                 [](const QString &) { return true; });
    addSlot(paradigm, u("повелително наклонение"), parts.imperative);
    const QStringList &a = parts.aoristParticiple;
    if (a.size() == 3)
        paradigm.places.append(
            {u("мин. деят. св. прич."),
             agreementForms(a.at(0), a.at(1), a.at(1).chopped(1) + u("о"), a.at(2))
                 .mid(0, parts.articledParticiple ? 9 : 4)});
    // съм has no imperfect participle of its own (бил serves both).
    if (parts.imperfect != parts.aorist || parts.aoristParticiple.isEmpty() ||
        parts.aoristParticiple.first().startsWith(imperfect))
        paradigm.places.append(
            {u("мин. деят. несв. прич."),
             agreementForms(imperfect + u("л"), imperfect + u("ла"), imperfect + u("ло"),
                            imperfectThirdStem(imperfect, thirdConjugation) + u("ли"))
                 .mid(0, 4)});
    const QString &passive = parts.passiveParticiple;
    if (!passive.isEmpty()) {
        const QString plural = passivePlural(passive);
        paradigm.places.append({u("мин. страд. прич."), agreementForms(passive, passive + u("а"),
                                                                       passive + u("о"), plural)});
    }
    const QString &active = parts.presentParticiple;
    if (!active.isEmpty())
        paradigm.places.append(
            {u("сег. деят. прич."),
             agreementForms(active, active + u("а"), active + u("о"), active + u("и"))});
    addSlot(paradigm, u("деепричастие"), {parts.gerund});
    const QString &noun = parts.verbalNoun;
    if (!noun.isEmpty())
        paradigm.places.append(
            {u("отглаголно същ."),
             {noun, noun + u("то"), noun.chopped(1) + u("ия"), noun.chopped(1) + u("ията")}});
    return paradigm;
}

BulgarianParadigm withPrefix(const BulgarianParadigm &paradigm, const QString &prefix)
{
    BulgarianParadigm prefixed = paradigm;
    for (GrammarSlot &slot : prefixed.places) {
        for (QStringList *list : {&slot.forms, &slot.variants}) {
            for (QString &form : *list) {
                if (!form.isEmpty())
                    form.prepend(prefix);
            }
        }
    }
    return prefixed;
}

QString nounGender(const QString &lemma, const BulgarianParadigm &noun, bool masculineInVowel)
{
    if (lemma.isEmpty())
        return QString();
    const QString masculine = u("м. р.");
    QString plural;
    QString article;
    bool shortArticle = false;
    for (const GrammarSlot &slot : noun.places) {
        if (slot.label == u("мн.ч."))
            plural = slot.forms.value(0);
        else if (slot.label == u("членувана форма"))
            article = slot.forms.value(0);
        else if (slot.label == u("кратък член"))
            shortArticle = true;
    }
    const QChar last = lemma.back();
    // The masculines in -ия are persons named by a Turkish suffix (ахчия, комшия, кираджия,
    // бозаджия); the list's flags of masculines in a vowel also cover пресконференция.
    if (lemma.endsWith(u("ия")))
        return lemma.endsWith(u("джия")) || lemma.endsWith(u("чия")) || lemma.endsWith(u("лия")) ||
                       lemma.endsWith(u("шия"))
                   ? masculine
                   : u("ж. р.");
    // баща, колега, слуга: the list's own mark.
    if (last == u'а' || last == u'я')
        return masculineInVowel ? masculine : u("ж. р.");
    // A noun in -о or -е is neuter (манго, кафе) unless it names a man by the endings of
    // names and kinship (чичо, дядо, батко, мърльо, глупчо), which also give the plural in -овци.
    if (isVowel(last)) {
        const bool man = plural.endsWith(u("овци")) || plural.endsWith(u("евци"));
        for (const char *ending : {"ьо", "чо", "ко", "до", "йо"}) {
            if (man && lemma.endsWith(QString::fromUtf8(ending)))
                return masculine;
        }
        return u("ср. р.");
    }
    // A consonant: masculine, unless it takes the feminine -та (нощта, радостта).
    if (!shortArticle && article.endsWith(u("та")))
        return u("ж. р.");
    return masculine;
}

QString nounGenderByShape(const QString &lemma)
{
    if (lemma.size() < 3 || !lemma.front().isLower() || lemma.contains(u' ') ||
        lemma.contains(u'-'))
        return QString();
    const auto endsWithAny = [&](std::initializer_list<const char *> endings) {
        for (const char *ending : endings) {
            if (lemma.endsWith(QString::fromUtf8(ending)))
                return true;
        }
        return false;
    };
    // Persons in -ия, -о and -а are masculine (кираджия, чичо, колега), feminine nouns end in
    // consonants too (нощ, радост, любов, песен): none of these is told by the shape.
    if (endsWithAny({"джия", "чия", "лия", "шия", "ьо", "чо", "йо"}))
        return QString();
    if (endsWithAny({"ие", "ство", "ище", "ане", "ене", "яне"}))
        return u("ср. р.");
    if (endsWithAny({"ност", "ция", "ия", "ка", "ица"}))
        return u("ж. р.");
    const QChar last = lemma.back();
    if (last == u'о' || last == u'е')
        return u("ср. р.");
    if (last == u'а' || last == u'я')
        return u("ж. р.");
    if (isVowel(last) || last == u'ъ' || last == u'ь' || endsWithAny({"ст", "щ", "в", "сен", "ъл"}))
        return QString();
    return u("м. р.");
}
