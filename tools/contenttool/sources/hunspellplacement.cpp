#include "hunspellplacement.h"

#include "bulgarianaspect.h"
#include "bulgarianirregulars.h"
#include "bulgarianparts.h"
#include "bulgarianstress.h"
#include "contentmodel.h"
#include "hunspellflags.h"
#include "languagedata.h"
#include "meaningtext.h"
#include "paradigmtext.h"
#include "thesaurussource.h"

#include <algorithm>

namespace {

// Parts of speech that never inflect: a word of the list without forms is complete as it is.
bool isInvariable(const QString &partOfSpeech)
{
    return isInvariablePart(partOfSpeech);
}

// A word our table names as one that never inflects, that our own entries give only closed
// parts of speech (ами, нищо), or that the thesaurus knows only as an adverb, preposition,
// conjunction, particle or interjection (не, как, много, повече): forms of other words that look
// like its plural or article (на, нето) make no paradigm of it.
bool isClosedClassWord(const QString &word, const QStringList &ownParts,
                       const QStringList &thesaurusParts)
{
    if (!invariablePartOfSpeech(word).isEmpty())
        return true;
    if (!ownParts.isEmpty())
        return std::all_of(ownParts.cbegin(), ownParts.cend(), isClosedPart);
    return !thesaurusParts.isEmpty() &&
           std::all_of(thesaurusParts.cbegin(), thesaurusParts.cend(), isInvariable);
}

// A verb the sources know only with се (чудя се, нуждая се, лутам се): no bilingual
// translation of its own while its reflexive has one, and the thesaurus lists the reflexive
// alone.
bool isReflexiveOnly(const QString &verb, const QMap<QString, QStringList> &englishEquivalents,
                     const ThesaurusSource &thesaurus)
{
    const QString reflexive = verb + QStringLiteral(" се");
    return !englishEquivalents.contains(verb) && englishEquivalents.contains(reflexive) &&
           !thesaurus.contains(verb) && thesaurus.contains(reflexive);
}

// A verb of becoming in -ея (закъснея, остарея, побелея: the word list's "becoming" flag) takes no
// object, so it has no passive participle; our table names the few that take one (сгрея).
bool takesNoObject(const QString &verb, const QString &flags)
{
    return verb.endsWith(QStringLiteral("ея")) &&
           hasFlagOfRole(flags, QStringLiteral("becoming")) && !takesObjectAnyway(verb);
}

// A verb whose English equivalents, and those of its aspect pair and of the verb under its
// prefix with that verb's pair, all take no object (хъркам: snore, погивам: perish, угасна: go
// out), and whose passive participle no source gives as a word of its own (hunspell-bg, the
// frequency list, the thesaurus, FreeDict), takes none; our table names the few that take
// one all the same.
bool takesNoObjectByEnglish(
    const QStringList &family, const QStringList &passives,
    const std::function<std::optional<bool>(const QString &)> &englishTakesObject,
    const QMap<QString, QStringList> &englishEquivalents,
    const std::function<bool(const QString &)> &attested)
{
    if (!englishTakesObject || passives.isEmpty() || takesObjectAnyway(family.first()) ||
        std::any_of(passives.cbegin(), passives.cend(), attested))
        return false;
    bool known = false;
    for (const QString &verb : family) {
        for (const QString &english : englishEquivalents.value(verb)) {
            const std::optional<bool> object = englishTakesObject(english);
            if (object.value_or(false))
                return false;
            known = known || object.has_value();
        }
    }
    return known;
}

bool isPassiveParticiple(const GrammarSlot &slot)
{
    return slot.label == QStringLiteral("мин. страд. прич.");
}

// The paradigm of a verb used only with се, shown as a grammar book does: се after every form
// but the verbal noun (чудя се, чудих се, чудещ се; чудене).
BulgarianParadigm withReflexive(BulgarianParadigm paradigm)
{
    for (GrammarSlot &slot : paradigm.places) {
        if (slot.label == QStringLiteral("отглаголно същ."))
            continue;
        for (QString &form : slot.forms) {
            if (!form.isEmpty())
                form += QStringLiteral(" се");
        }
    }
    return paradigm;
}

// A verbal noun in -не (потене, копане, мерене) names an action and has no plural in -нета; the
// -нета of the list belongs to nouns such as агне and кафене.
void withoutVerbalNounPlural(BulgarianParadigm &noun)
{
    noun.places.removeIf([](const GrammarSlot &slot) {
        return (slot.label == QStringLiteral("мн.ч.") ||
                slot.label == QStringLiteral("членувана форма за мн.ч.")) &&
               std::any_of(slot.forms.cbegin(), slot.forms.cend(), [](const QString &form) {
                   return form.endsWith(QStringLiteral("нета")) ||
                          form.endsWith(QStringLiteral("нетата"));
               });
    });
}

// A word's stress as the sources mark it for a part of speech, else, for a word with no
// homograph of another part of speech, the one stress all its marked parts of speech share
// (мно́го, marked under the English adverb only); empty when they differ (по́ляк, поля́к) or none
// is marked. The noun че́та gives the verb чета no mark.
QString agreedStress(const QHash<QString, QString> &byMark, const QString &partOfSpeech,
                     bool homograph)
{
    const QString own = byMark.value(partOfSpeech);
    if (!own.isEmpty() || homograph)
        return own;
    QSet<QString> spellings;
    for (const QString &spelling : byMark)
        spellings.insert(spelling);
    return spellings.size() == 1 ? *spellings.cbegin() : QString();
}

// The places a perfective verb lacks: it forms no present participle, gerund or verbal noun.
bool perfectiveLacks(const QString &label)
{
    return label == QStringLiteral("сег. деят. прич.") || label == QStringLiteral("деепричастие") ||
           label == QStringLiteral("отглаголно същ.");
}

// A Bulgarian Dictionary entry of grammar sections, the thesaurus's synonyms and the English
// equivalents put in its first section.
void writeEntry(Placement &p, const QString &lemma, const QList<SectionText> &grammar)
{
    QList<SectionText> sections = grammar;
    if (sections.isEmpty())
        sections.append({QString(), {}});
    const QStringList synonyms = p.thesaurus.synonyms(lemma);
    if (!synonyms.isEmpty())
        sections.first().senses.append(
            {QStringLiteral("синоними"), synonyms.join(QLatin1String(", "))});
    const QStringList english = p.englishEquivalents.value(lemma);
    if (!english.isEmpty())
        sections.first().senses.append(
            {QStringLiteral("англ."), english.mid(0, 12).join(QLatin1String(", "))});
    p.model.setEntry(lemma, DictionaryId::BulgarianDictionary, composeMeaning(sections));
    p.lemmas.insert(lemma);
}

// A lemma's paradigms and their forms; the entry is written at the end, when every verb is known
// for the aspects.
void place(Placement &p, const QString &lemma, const QList<BulgarianParadigm> &found)
{
    p.built.insert(lemma, found);
    for (const BulgarianParadigm &paradigm : found) {
        for (const QString &form : paradigm.forms()) {
            if (!p.lemmaOfForm.contains(form))
                p.lemmaOfForm.insert(form, lemma);
        }
    }
    for (const BulgarianParadigm &paradigm : found) {
        for (const QString &form : paradigm.forms()) {
            p.model.addForm(form, lemma);
            // A lone word that is a form here has no entry of its own, unless it is a word
            // that does not inflect (бързо, an adverb too) or a lemma of our table.
            if (form != lemma && p.loneWords.contains(form) &&
                !isInvariable(p.thesaurus.partOfSpeech(form)) &&
                invariablePartOfSpeech(form).isEmpty() && findBulgarianIrregulars(form).isEmpty())
                p.claimed.insert(form);
        }
    }
    p.lemmas.insert(lemma);
}

// A prefixed verb on a root of our table, with only the forms the list has: it may lack some of
// its root's.
BulgarianParadigm listedPrefixed(const Placement &p, const QString &lemma)
{
    BulgarianParadigm prefixed = prefixedParadigm(lemma);
    for (GrammarSlot &slot : prefixed.places) {
        for (QString &form : slot.forms) {
            if (form != lemma && !p.loneWords.contains(form) && !p.listedForms.contains(form))
                form.clear();
        }
    }
    prefixed.places.removeIf([](const GrammarSlot &slot) {
        return std::all_of(slot.forms.begin(), slot.forms.end(),
                           [](const QString &f) { return f.isEmpty(); });
    });
    return prefixed;
}

// The lemmas the class rules lead a lone form back to (откопчеете: откопчея; десният: десен),
// each with its paradigm over the forms stillLone confirms.
QList<QPair<QString, BulgarianParadigm>> proposedLemmas(const QString &word,
                                                        const FormTest &stillLone)
{
    static const QList<QStringList> endings =
        languageRows(QStringLiteral("bulgarianloneendings.txt"));
    static const QList<QPair<QString, QString>> verbEndings = [] {
        QList<QPair<QString, QString>> pairs; // a form's ending, the lemma's
        for (const QStringList &row : endings) {
            if (row.first() == QLatin1String("verb"))
                pairs.append({row.value(1), row.value(2)});
        }
        return pairs;
    }();
    static const QStringList adjectiveEndings = [] {
        QStringList list;
        for (const QStringList &row : endings) {
            if (row.first() == QLatin1String("adjective"))
                list.append(row.value(1));
        }
        return list;
    }();
    QList<QPair<QString, BulgarianParadigm>> proposals;
    for (const auto &[ending, lemmaEnding] : verbEndings) {
        if (!word.endsWith(ending) || word.size() <= ending.size() + 1)
            continue;
        const QString lemma = word.chopped(ending.size()) + lemmaEnding;
        proposals.append({lemma, verbParadigm(lemma, {}, stillLone)});
    }
    for (const QString &ending : adjectiveEndings) {
        if (!word.endsWith(ending) || word.size() < ending.size() + 3)
            continue;
        // The masculine may put back a fleeting vowel: десн-ият -> десен, добр-ия -> добър.
        const QString base = word.chopped(ending.size());
        // The other genders keep the stem without it, or with я for е (десен -> дясна).
        QString yatStem = base;
        const qsizetype e = base.lastIndexOf(QChar(u'е'));
        if (e > 0)
            yatStem[e] = QChar(u'я');
        QStringList stems;
        for (const QString &stem : {base, yatStem}) {
            for (const char *genderEnding : {"а", "о", "и"})
                stems.append(stem + QString::fromUtf8(genderEnding));
        }
        // ... or is the whole plural stem, as in the adjectives in -и (лястовичи).
        for (const QString &masculine :
             {base, QString(base.chopped(1) + QChar(u'е') + base.back()),
              QString(base.chopped(1) + QChar(u'ъ') + base.back()), QString(base + QChar(u'и'))})
            proposals.append({masculine, adjectiveParadigm(masculine, stems, stillLone)});
    }
    return proposals;
}

// Takes a proposed lemma's paradigm where it fits at least three of the lone forms; returns
// whether the search for the word's lemma is over.
bool takeProposal(Placement &p, const QString &word, const QString &lemma,
                  const BulgarianParadigm &paradigm, const FormTest &stillLone)
{
    if (paradigm.isEmpty() || !paradigm.forms().contains(word) || p.claimed.contains(lemma))
        return false;
    int listed = 0;
    for (const QString &form : paradigm.forms())
        listed += form != lemma && stillLone(form) ? 1 : 0;
    if (listed < 3)
        return false;
    QList<BulgarianParadigm> found = p.built.value(lemma);
    bool samePart = false;
    bool verbAlready = false;
    for (const BulgarianParadigm &known : std::as_const(found)) {
        samePart = samePart || known.partOfSpeech == paradigm.partOfSpeech;
        verbAlready = verbAlready || known.partOfSpeech == verbMark;
    }
    // A verb's articled participles (дадения) make no adjective of the verb.
    if (verbAlready && paradigm.partOfSpeech == adjectiveMark)
        return true;
    if (samePart) {
        // The entry stays as it is; the forms still reach it.
        for (const QString &form : paradigm.forms()) {
            p.model.addForm(form, lemma);
            if (p.loneWords.contains(form) && !p.lemmas.contains(form))
                p.claimed.insert(form);
        }
    } else if (!p.lemmas.contains(lemma) || p.built.contains(lemma)) {
        found.append(paradigm);
        place(p, lemma, found);
    }
    return true;
}

// The lemma of a placed form that word is the articled or prefixed form of (помрелият ->
// помрел -> помра, завижте -> завидя), else empty.
QString articledLemmaOf(const Placement &p, const QString &word)
{
    static const QStringList articles = languageWords(QStringLiteral("bulgarianarticles.txt"));
    QString lemma;
    for (const QString &article : articles) {
        const qsizetype length = article.size();
        if (!lemma.isEmpty() || !word.endsWith(article) || word.size() <= length + 2)
            continue;
        const QString base = word.chopped(length);
        // A lone -а or -я is a short article only after a masculine lemma (бряг-а).
        if (length == 1 && !(p.lemmaOfForm.value(base) == base &&
                             p.built.value(base).value(0).partOfSpeech == nounMark))
            continue;
        lemma = p.lemmaOfForm.value(base);
        // An articled form of a lone word with no paradigm (деди, дедите; лястовичи,
        // лястовичите) is a form of that word, not an entry of its own.
        if (lemma.isEmpty() && length >= 2 &&
            ((p.loneWords.contains(base) && !p.claimed.contains(base)) || p.lemmas.contains(base)))
            lemma = base;
    }
    if (lemma.isEmpty()) {
        const QString prefixed = prefixedLemmaOf(word);
        if (p.lemmas.contains(prefixed))
            lemma = prefixed;
    }
    return lemma;
}

// The first imperfect and aorist forms of every verb: a verbal noun is made on one of them
// (потях: потене, прах: пране).
QSet<QString> pastForms(const Placement &p, const QStringList &builtLemmas)
{
    QSet<QString> past;
    for (const QString &lemma : builtLemmas) {
        for (const BulgarianParadigm &paradigm : p.built.value(lemma)) {
            for (const GrammarSlot &slot : paradigm.places) {
                if ((slot.label == QStringLiteral("мин. несв. вр. ед.ч.") ||
                     slot.label == QStringLiteral("мин. св. вр. ед.ч.")) &&
                    !slot.forms.isEmpty())
                    past.insert(slot.forms.first());
            }
        }
    }
    return past;
}

bool isVerbalNoun(const QSet<QString> &pastForms, const QString &noun)
{
    if (!noun.endsWith(QStringLiteral("не")))
        return false;
    const QString stem = noun.chopped(2);
    return pastForms.contains(stem + QChar(u'х')) ||
           (stem.endsWith(QChar(u'е')) &&
            pastForms.contains(stem.chopped(1) + QStringLiteral("ях")));
}

// A noun's gender note, its paradigm without the places the noun lacks.
QString nounNote(const Placement &p, const QString &lemma, BulgarianParadigm &paradigm,
                 const QSet<QString> &pastForms)
{
    if (isVerbalNoun(pastForms, lemma))
        withoutVerbalNounPlural(paradigm);
    const QString flags = p.flagsOf.value(lemma);
    // People take no count form (двама студенти): the list's classes of persons (абат, австриец,
    // аптекар, бегач), a noun that has a vocative, and our table's.
    bool person = isPersonNoun(lemma);
    for (const GrammarSlot &slot : std::as_const(paradigm.places))
        person = person || slot.label == QStringLiteral("звателна форма");
    person = person || hasFlagOfRole(flags, QStringLiteral("person"));
    if (person && findBulgarianIrregulars(lemma).isEmpty())
        paradigm.places.removeIf(
            [](const GrammarSlot &slot) { return slot.label == QStringLiteral("бройна форма"); });
    return isPluralOnlyNoun(lemma) ? QStringLiteral("мн. ч.")
           : !tableGender(lemma).isEmpty()
               ? tableGender(lemma)
               : nounGender(lemma, paradigm,
                            hasFlagOfRole(flags, QStringLiteral("vowelmasculine")) &&
                                !hasFlagOfRole(flags, QStringLiteral("vowelfeminine")) &&
                                QStringLiteral("ая").contains(lemma.back()));
}

// A verb, its aspect pair, and the verbs of the list under its prefixes with their pairs
// (дочаквам: дочакам, чаквам, чакам).
QStringList verbFamily(const BulgarianAspect &aspects, const QString &lemma)
{
    QStringList family;
    const auto addWithPair = [&](const QString &verb) {
        for (const QString &member : {verb, aspects.of(verb).pair}) {
            if (!member.isEmpty() && !family.contains(member))
                family.append(member);
        }
    };
    addWithPair(lemma);
    for (int cut = 1; cut + 3 <= lemma.size(); ++cut) {
        const QString base = lemma.mid(cut);
        if (isBulgarianVerbPrefix(lemma.left(cut)) && !aspects.of(base).label.isEmpty())
            addWithPair(base);
    }
    return family;
}

// Whether the verb takes no object by our table or by the English of it and its family.
bool takesNoObjectByTableOrEnglish(const Placement &p, const BulgarianAspect &aspects,
                                   const QString &lemma)
{
    if (takesNoObjectByTable(lemma))
        return true;
    const QStringList family = verbFamily(aspects, lemma);
    QStringList passives;
    for (const QString &verb : family) {
        for (const BulgarianParadigm &paradigm : p.built.value(verb)) {
            for (const GrammarSlot &slot : paradigm.places) {
                if (isPassiveParticiple(slot) && !slot.forms.isEmpty() &&
                    !slot.forms.first().isEmpty())
                    passives.append(slot.forms.first());
            }
        }
    }
    // A word a source gives of its own, not only as a form the affix rules make.
    const auto attested = [&](const QString &word) {
        return p.flagsOf.contains(word) || p.wordRanks.contains(word) ||
               p.thesaurus.contains(word) || p.englishEquivalents.contains(word);
    };
    return takesNoObjectByEnglish(family, passives, p.englishTakesObject, p.englishEquivalents,
                                  attested);
}

// A verb's aspect note with its pair, its paradigm without the places the verb lacks; reflexive
// says whether the verb is used only with се.
QString verbNote(const Placement &p, const BulgarianAspect &aspects, const QString &lemma,
                 BulgarianParadigm &paradigm, bool &reflexive)
{
    const VerbAspect aspect = aspects.of(lemma);
    QString note = aspect.label;
    if (!aspect.pair.isEmpty())
        note += QStringLiteral("; ") +
                (aspect.label == QStringLiteral("св. вид") ? QStringLiteral("несв.")
                                                           : QStringLiteral("св.")) +
                QStringLiteral(" вид: ") + wordLinkText(aspect.pair);
    if (aspect.label == QStringLiteral("св. вид"))
        paradigm.places.removeIf(
            [](const GrammarSlot &slot) { return perfectiveLacks(slot.label); });
    reflexive = isReflexiveOnly(lemma, p.englishEquivalents, p.thesaurus);
    if (reflexive || takesNoObject(lemma, p.flagsOf.value(lemma)) ||
        takesNoObjectByTableOrEnglish(p, aspects, lemma))
        paradigm.places.removeIf(isPassiveParticiple);
    return note;
}

} // namespace

// Lemmas with flags: their own forms, and the lone words that fill their places.
void placeFlaggedLemmas(Placement &p, const HunspellSource &source,
                        const QList<QPair<QString, QString>> &words,
                        const QList<QStringList> &expanded)
{
    for (int i = 0; i < words.size(); ++i) {
        const auto &[lemma, flags] = words.at(i);
        if (flags.isEmpty())
            continue;
        const QStringList &forms = expanded.at(i);
        const QSet<QString> own(forms.begin(), forms.end());
        const QStringList verb = source.verbForms(lemma, flags, p.flagsOf);
        const FormTest confirmed = [&](const QString &form) {
            return own.contains(form) || p.loneWords.contains(form);
        };
        const QList<BulgarianParadigm> found =
            HunspellSource::paradigms(lemma, verb, p.thesaurus.partsOfSpeech(lemma), confirmed);
        // The flags' forms stay reachable from the search even where no place fits them.
        for (const QString &form : forms)
            p.model.addForm(form, lemma);
        if (found.isEmpty()) {
            SectionText section{p.thesaurus.partOfSpeech(lemma), {}};
            section.senses.append({QStringLiteral("форми"), forms.join(QLatin1String(", "))});
            writeEntry(p, lemma, {section});
        } else {
            place(p, lemma, found);
        }
    }
}

// Our table's words, whether or not the list has them (it lacks държа, крал, лакът).
void placeIrregulars(Placement &p)
{
    for (const BulgarianIrregular &word : bulgarianIrregulars()) {
        if (word.bound || p.lemmas.contains(word.lemma) || p.flagsOf.contains(word.lemma))
            continue;
        QList<BulgarianParadigm> found;
        for (const BulgarianIrregular *entry : findBulgarianIrregulars(word.lemma))
            found.append(entry->paradigm);
        place(p, word.lemma, found);
    }
}

// Lone words of our table, then the prefixed verbs of its roots.
void placeLoneTableWords(Placement &p)
{
    for (const QString &word : std::as_const(p.lone)) {
        if (!p.open(word) || !word.at(0).isLower())
            continue;
        QList<BulgarianParadigm> found;
        for (const BulgarianIrregular *entry : findBulgarianIrregulars(word)) {
            if (!entry->bound)
                found.append(entry->paradigm);
        }
        if (found.isEmpty()) {
            const BulgarianParadigm prefixed = listedPrefixed(p, word);
            if (prefixed.weight() >= 2)
                found.append(prefixed);
        }
        if (!found.isEmpty())
            place(p, word, found);
    }
}

// The forms of prefixed verbs whose lemma the list lacks (поизтъчелия): the lemma from our
// table's root, with the forms the list has.
void placePrefixedLemmas(Placement &p)
{
    for (const QString &word : std::as_const(p.lone)) {
        if (!p.open(word) || !word.at(0).isLower())
            continue;
        const QString lemma = prefixedLemmaOf(word);
        if (lemma.isEmpty() || lemma == word || p.lemmas.contains(lemma))
            continue;
        const BulgarianParadigm prefixed = listedPrefixed(p, lemma);
        if (prefixed.weight() >= 2)
            place(p, lemma, {prefixed});
    }
}

// The class rules over the other lone words, with the lone words still free as their forms.
void placeByClassRules(Placement &p)
{
    for (const QString &word : std::as_const(p.lone)) {
        if (!p.open(word) || !word.at(0).isLower() ||
            isClosedClassWord(word, p.ownParts.value(word), p.thesaurus.partsOfSpeech(word)))
            continue;
        const FormTest unclaimed = [&](const QString &form) {
            return form == word || (p.loneWords.contains(form) && p.open(form));
        };
        const QList<BulgarianParadigm> found =
            HunspellSource::paradigms(word, {}, p.thesaurus.partsOfSpeech(word), unclaimed);
        if (!found.isEmpty())
            place(p, word, found);
    }
}

// Lone forms of a lemma the list lacks, or lists without them (откопчеете, десният): the lemma
// the class rules lead back to, kept when at least three of its forms are listed.
void placeLemmasOfLoneForms(Placement &p)
{
    const FormTest stillLone = [&](const QString &form) {
        return p.listedForms.contains(form) ||
               (p.loneWords.contains(form) && !p.claimed.contains(form));
    };
    for (const QString &word : std::as_const(p.lone)) {
        if (!p.open(word) || !word.at(0).isLower())
            continue;
        const QList<QPair<QString, BulgarianParadigm>> proposals = proposedLemmas(word, stillLone);
        for (const auto &[lemma, paradigm] : proposals) {
            if (takeProposal(p, word, lemma, paradigm, stillLone))
                break;
        }
    }
}

// The rest that is an articled or prefixed form of a placed one becomes a words row of that
// form's lemma.
void placeArticledForms(Placement &p)
{
    for (const QString &word : std::as_const(p.lone)) {
        if (!p.open(word) || !word.at(0).isLower())
            continue;
        const QString lemma = articledLemmaOf(p, word);
        if (lemma.isEmpty() || lemma == word)
            continue;
        p.model.addForm(word, lemma);
        p.claimed.insert(word);
    }
}

// Names: a surname takes its feminine and plural (Иванов, Иванова, Иванови).
void writeNames(Placement &p)
{
    for (const QString &word : std::as_const(p.lone)) {
        if (!p.open(word) || word.at(0).isLower())
            continue;
        SectionText section{QString(), {{QStringLiteral("собствено име"), word}}};
        if (word.endsWith(QStringLiteral("ов")) || word.endsWith(QStringLiteral("ев")) ||
            word.endsWith(QStringLiteral("ин"))) {
            for (const auto &[label, ending] : {std::pair{"ж.р.", "а"}, std::pair{"мн.ч.", "и"}}) {
                const QString form = word + QString::fromUtf8(ending);
                if (p.loneWords.contains(form) && !p.claimed.contains(form)) {
                    section.senses.append({QString::fromUtf8(label), form});
                    p.model.addForm(form, word);
                    p.claimed.insert(form);
                }
            }
        }
        writeEntry(p, word, {section});
    }
}

// What is left has no forms: words that do not inflect, and forms whose lemma we miss.
void writeUnplaced(Placement &p)
{
    for (const QString &word : std::as_const(p.lone)) {
        if (!p.open(word))
            continue;
        QString partOfSpeech = invariablePartOfSpeech(word);
        if (partOfSpeech.isEmpty() && isClosedClassWord(word, p.ownParts.value(word), {}))
            partOfSpeech = p.ownParts.value(word).value(0);
        if (partOfSpeech.isEmpty())
            partOfSpeech = p.thesaurus.partOfSpeech(word);
        SectionText section{partOfSpeech, {}};
        const QString stressedWord =
            usableStress(word, agreedStress(p.stressed.value(word), partOfSpeech, false));
        const bool invariable =
            isInvariable(partOfSpeech) || !invariablePartOfSpeech(word).isEmpty();
        section.senses.append(
            {invariable ? QStringLiteral("неизменяема дума") : QStringLiteral("форми"),
             (stressedWord.isEmpty() ? word : stressedWord).toUpper()});
        writeEntry(p, word, {section});
    }
}

// The aspects of every verb paradigm placed.
void addVerbs(const Placement &p, BulgarianAspect &aspects)
{
    for (auto it = p.built.constBegin(); it != p.built.constEnd(); ++it) {
        for (const BulgarianParadigm &paradigm : it.value()) {
            if (paradigm.partOfSpeech != verbMark || paradigm.places.isEmpty())
                continue;
            QString aoristStem;
            for (const GrammarSlot &slot : paradigm.places) {
                if (slot.label == QStringLiteral("мин. св. вр. ед.ч.") &&
                    !slot.forms.value(0).isEmpty())
                    aoristStem = slot.forms.value(0).chopped(1);
            }
            aspects.addVerb(it.key(), paradigm.places.first().forms.value(1), aoristStem);
        }
    }
}

// The paradigms' entries, with the gender of each noun and the aspect of each verb at the top
// of its section; the same notes are kept for the Bulgarian / English entries.
void writeParadigmEntries(Placement &p, const BulgarianAspect &aspects)
{
    QStringList builtLemmas = p.built.keys();
    std::sort(builtLemmas.begin(), builtLemmas.end());
    const QSet<QString> past = pastForms(p, builtLemmas);
    for (const QString &lemma : std::as_const(builtLemmas)) {
        QList<SectionText> sections;
        const QList<BulgarianParadigm> found = p.built.value(lemma);
        for (BulgarianParadigm paradigm : found) {
            QString note;
            bool reflexive = false;
            if (paradigm.partOfSpeech == nounMark)
                note = nounNote(p, lemma, paradigm, past);
            else if (paradigm.partOfSpeech == verbMark)
                note = verbNote(p, aspects, lemma, paradigm, reflexive);
            const QString stressedLemma =
                usableStress(lemma, agreedStress(p.stressed.value(lemma), paradigm.partOfSpeech,
                                                 found.size() > 1));
            const BulgarianParadigm shown = withStress(paradigm, lemma, stressedLemma);
            const QString shownLemma = stressedLemma.isEmpty() ? lemma : stressedLemma;
            sections.append(reflexive ? paradigmSection(withReflexive(shown),
                                                        shownLemma + QStringLiteral(" се"), note)
                                      : paradigmSection(shown, shownLemma, note));
            if (!note.isEmpty())
                p.notes.append({lemma, paradigm.partOfSpeech, note});
        }
        // A homograph that never inflects (под the preposition beside the noun "floor").
        const QString invariable = invariablePartOfSpeech(lemma);
        if (!invariable.isEmpty() &&
            std::none_of(sections.cbegin(), sections.cend(),
                         [&](const SectionText &s) { return s.partOfSpeech == invariable; }))
            sections.append({invariable, {{QStringLiteral("неизменяема дума"), lemma.toUpper()}}});
        writeEntry(p, lemma, sections);
    }
}
