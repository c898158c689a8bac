#include "hunspellsource.h"

#include "bulgarianaspect.h"
#include "bulgarianirregulars.h"
#include "bulgarianparts.h"
#include "bulgarianstress.h"
#include "contentmodel.h"
#include "hunspellflags.h"
#include "languagedata.h"
#include "meaningtext.h"
#include "paradigmtext.h"
#include "sourcefiles.h"
#include "thesaurussource.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

void HunspellSource::addAffixes(const QString &aff)
{
    for (const QString &line : aff.split(QLatin1Char('\n'))) {
        const QStringList fields = line.simplified().split(QLatin1Char(' '));
        if (fields.size() < 5 || fields.at(0) != QLatin1String("SFX") || fields.at(1).size() != 1)
            continue;
        // Header lines are "SFX A Y 8"; rule lines "SFX A strip add condition".
        bool isCount = false;
        fields.at(3).toInt(&isCount);
        if (fields.size() == 4 ||
            (isCount && (fields.at(2) == QLatin1String("Y") || fields.at(2) == QLatin1String("N"))))
            continue;
        Rule rule;
        rule.strip = fields.at(2) == QLatin1String("0") ? QString() : fields.at(2);
        rule.add = fields.at(3) == QLatin1String("0")
                       ? QString()
                       : fields.at(3).section(QLatin1Char('/'), 0, 0);
        const QString condition = fields.at(4);
        rule.condition =
            QRegularExpression(condition == QLatin1String(".")
                                   ? QStringLiteral("$")
                                   : QStringLiteral("(?:") + condition + QStringLiteral(")$"));
        rules[fields.at(1).at(0)].append(rule);
    }
}

void HunspellSource::addWords(const QString &dic)
{
    const QStringList lines = dic.split(QLatin1Char('\n'));
    for (int i = 1; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty())
            continue;
        const int slash = int(line.indexOf(QLatin1Char('/')));
        words.append(
            {slash < 0 ? line : line.left(slash), slash < 0 ? QString() : line.mid(slash + 1)});
    }
}

QStringList HunspellSource::verbForms(const QString &lemma, const QString &flags,
                                      const QHash<QString, QString> &flagsOf) const
{
    QStringList forms = expand(lemma, flags);
    const auto bothSets = [](const QString &verb, const QStringList &of) {
        const QString stem = verb.chopped(1);
        return of.contains(stem + QStringLiteral("их")) &&
               (of.contains(stem + QStringLiteral("ах")) ||
                of.contains(stem + QStringLiteral("ях")));
    };
    if (lemma.size() < 3 || !bothSets(lemma, forms))
        return forms;
    // The root: the shortest listed verb left after verbal prefixes (по-на-ближа: ближа).
    QString root;
    for (int cut = 1; cut + 3 <= lemma.size(); ++cut) {
        if (isBulgarianVerbPrefix(lemma.left(cut)) && flagsOf.contains(lemma.mid(cut)))
            root = lemma.mid(cut);
    }
    if (root.isEmpty() || bothSets(root, expand(root, flagsOf.value(root))))
        return forms;
    const QString stem = lemma.chopped(1);
    forms.removeAll(stem + QStringLiteral("ах"));
    forms.removeAll(stem + QStringLiteral("ях"));
    return forms;
}

QStringList HunspellSource::expand(const QString &lemma, const QString &flags) const
{
    QStringList forms{lemma};
    for (QChar flag : flags) {
        for (const Rule &rule : rules.value(flag)) {
            if (!lemma.endsWith(rule.strip) || !rule.condition.match(lemma).hasMatch())
                continue;
            const QString form = lemma.chopped(rule.strip.size()) + rule.add;
            if (!form.isEmpty() && !forms.contains(form))
                forms.append(form);
        }
    }
    return forms;
}

namespace {

const QString nounMark = QStringLiteral("същ.");
const QString adjectiveMark = QStringLiteral("прил.");
const QString verbMark = QStringLiteral("гл.");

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

int confirmedWeight(const BulgarianParadigm &paradigm, const QString &lemma,
                    const FormTest &confirmed)
{
    int weight = 0;
    for (const QString &form : paradigm.forms())
        weight += form != lemma && confirmed(form) ? 1 : 0;
    return weight;
}

// The places a perfective verb lacks: it forms no present participle, gerund or verbal noun.
bool perfectiveLacks(const QString &label)
{
    return label == QStringLiteral("сег. деят. прич.") || label == QStringLiteral("деепричастие") ||
           label == QStringLiteral("отглаголно същ.");
}

// The meaning of a dictionary 2 entry with note put under the heading of its part of speech
// (I. същ. / м. р.), or first when it has no such heading.
QString withNote(const QString &meaning, const QString &partOfSpeech, const QString &note)
{
    QStringList lines = meaning.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (!line.isEmpty() && !line.at(0).isDigit() &&
            line.section(QLatin1Char(' '), 0, 0).endsWith(QLatin1Char('.')) &&
            line.section(QLatin1Char(' '), 1) == partOfSpeech) {
            lines.insert(i + 1, note);
            return lines.join(QLatin1Char('\n'));
        }
    }
    if (meaning.startsWith(QStringLiteral("I. ")))
        return meaning;
    return note + QLatin1Char('\n') + meaning;
}

// A noun spelled as an adjective (лек "remedy", гол "goal") borrows the adjective's forms
// through the list: its neuter looks like a vocative (леко), its plural like a second plural
// (леки beside лекове). A thing takes no vocative, and the plural of its own stays when it
// has one.
void withoutAdjectiveForms(QList<BulgarianParadigm> &paradigms)
{
    const auto adjective = std::find_if(paradigms.cbegin(), paradigms.cend(), [](const auto &p) {
        return p.partOfSpeech == adjectiveMark;
    });
    if (adjective == paradigms.cend())
        return;
    const QStringList adjectiveForms = adjective->forms();
    for (BulgarianParadigm &noun : paradigms) {
        if (noun.partOfSpeech != nounMark)
            continue;
        noun.places.removeIf([&](const GrammarSlot &slot) {
            return slot.label == QStringLiteral("звателна форма") &&
                   std::all_of(slot.forms.cbegin(), slot.forms.cend(),
                               [&](const QString &f) { return adjectiveForms.contains(f); });
        });
        for (GrammarSlot &slot : noun.places) {
            if (slot.label != QStringLiteral("мн.ч.") &&
                slot.label != QStringLiteral("членувана форма за мн.ч."))
                continue;
            QStringList own;
            for (const QString &form : std::as_const(slot.forms)) {
                if (!adjectiveForms.contains(form))
                    own.append(form);
            }
            if (!own.isEmpty())
                slot.forms = own;
        }
    }
}

} // namespace

namespace {

// The paradigm the thesaurus's part of speech names, else the one the confirmed forms fit best,
// a noun on a tie: an index of fits, or -1 when none fits (weight -1).
int primaryFit(const QList<BulgarianParadigm> &fits, const QList<int> &weights,
               const QStringList &thesaurusParts)
{
    int primary = -1;
    for (const QString &mark : thesaurusParts) {
        for (int i = 0; i < fits.size() && primary < 0; ++i) {
            if (fits.at(i).partOfSpeech == mark && weights.at(i) >= 0)
                primary = i;
        }
    }
    if (primary >= 0)
        return primary;
    int best = 0;
    for (int i = 1; i < fits.size(); ++i) {
        if (weights.at(i) > weights.at(best))
            best = i;
    }
    return weights.at(best) >= 0 ? best : -1;
}

// Adds the fits that are homographs of another part of speech: when the thesaurus knows it, or
// a noun whose articled forms the verb cannot have (чета: четата, четите).
void addHomographs(QList<BulgarianParadigm> &result, const QList<BulgarianParadigm> &fits,
                   const QList<int> &weights, const QString &lemma,
                   const QStringList &thesaurusParts, const FormTest &confirmed)
{
    const QString firstMark = result.first().partOfSpeech;
    for (int i = 0; i < fits.size(); ++i) {
        const QString &mark = fits.at(i).partOfSpeech;
        bool present = false;
        QStringList known;
        for (const BulgarianParadigm &paradigm : std::as_const(result)) {
            present = present || paradigm.partOfSpeech == mark;
            known.append(paradigm.forms());
        }
        // A verb's participles agree like an adjective; they make no adjective of the verb.
        if (present || weights.at(i) < 0 || (mark == adjectiveMark && firstMark == verbMark))
            continue;
        int novel = 0;
        for (const QString &form : fits.at(i).forms())
            novel += !known.contains(form) && confirmed(form) ? 1 : 0;
        // The noun's own article must be in the list: a verb's forms take articles too.
        const bool ownArticle =
            confirmed(lemma + QStringLiteral("та")) || confirmed(lemma + QStringLiteral("то"));
        // An adjective shows by its full masculine article, which no noun takes (десният).
        const bool adjectiveArticle = mark == adjectiveMark && novel >= 2 &&
                                      confirmed(fits.at(i).places.value(1).forms.value(1));
        if ((thesaurusParts.contains(mark) && novel >= 1) ||
            (mark == nounMark && firstMark == verbMark && novel >= 2 && ownArticle) ||
            adjectiveArticle)
            result.append(fits.at(i));
    }
}

} // namespace

QList<BulgarianParadigm> HunspellSource::paradigms(const QString &lemma,
                                                   const QStringList &candidates,
                                                   const QStringList &thesaurusParts,
                                                   const FormTest &confirmed)
{
    QList<BulgarianParadigm> result;
    if (isPluralOnlyNoun(lemma)) {
        const QString articled =
            lemma + (lemma.endsWith(QChar(u'а')) ? QStringLiteral("та") : QStringLiteral("те"));
        result.append({nounMark,
                       {{QStringLiteral("мн.ч."), {lemma}},
                        {QStringLiteral("членувана форма за мн.ч."), {articled}}}});
        return result;
    }
    for (const BulgarianIrregular *word : findBulgarianIrregulars(lemma)) {
        if (!word->bound)
            result.append(word->paradigm);
    }

    // A verb or an adjective needs more than one confirmed form besides the lemma: one stray
    // form that fits (жена -> жене) makes no verb.
    const QList<BulgarianParadigm> fits = {nounParadigm(lemma, candidates, confirmed),
                                           adjectiveParadigm(lemma, candidates, confirmed),
                                           verbParadigm(lemma, candidates, confirmed)};
    const int minimum[] = {1, 3, 3};
    QList<int> weights;
    for (int i = 0; i < fits.size(); ++i) {
        const int weight = confirmedWeight(fits.at(i), lemma, confirmed);
        weights.append(weight >= minimum[i] ? weight : -1);
    }
    if (result.isEmpty()) {
        const int primary = primaryFit(fits, weights, thesaurusParts);
        if (primary < 0)
            return result;
        result.append(fits.at(primary));
    }
    addHomographs(result, fits, weights, lemma, thesaurusParts, confirmed);
    withoutAdjectiveForms(result);
    return result;
}

QList<QPair<QString, QStringList>> HunspellSource::paradigm(const QString &partOfSpeech,
                                                            const QString &lemma,
                                                            const QStringList &forms)
{
    const QSet<QString> known(forms.begin(), forms.end());
    const BulgarianParadigm rule = paradigmFor(
        partOfSpeech, lemma, forms, [&known](const QString &f) { return known.contains(f); });
    QList<QPair<QString, QStringList>> groups;
    for (const GrammarSlot &slot : rule.places)
        groups.append({slot.label, slot.forms});
    return groups;
}

void HunspellSource::addNotes(ContentModel &model) const
{
    for (const Note &note : notes) {
        if (model.hasEntry(note.lemma, DictionaryId::BulgarianEnglish))
            model.setEntry(note.lemma, DictionaryId::BulgarianEnglish,
                           withNote(model.entry(note.lemma, DictionaryId::BulgarianEnglish),
                                    note.partOfSpeech, note.text));
    }
    // The nouns the word list lacks (гербер, енчец) take the gender their ending settles.
    const QString nounHeading = QStringLiteral(". ") + nounMark;
    for (const QString &headword : model.headwords()) {
        if (model.hasEntry(headword, DictionaryId::BulgarianDictionary) ||
            !model.hasEntry(headword, DictionaryId::BulgarianEnglish))
            continue;
        const QString meaning = model.entry(headword, DictionaryId::BulgarianEnglish);
        // An articled form a source lists as a word (алфавита: алфавит) has no gender of its
        // own; крива beside the adjective крив is a noun.
        bool articled = false;
        for (const char *article : {"та", "то", "те", "ът", "ят", "а", "я"}) {
            const QString ending = QString::fromUtf8(article);
            if (!headword.endsWith(ending))
                continue;
            const QString base = headword.chopped(ending.size());
            articled = articled ||
                       model.entry(base, DictionaryId::BulgarianDictionary).contains(nounHeading) ||
                       model.entry(base, DictionaryId::BulgarianEnglish).contains(nounHeading);
        }
        const QString gender = articled ? QString() : nounGenderByShape(headword);
        if (!gender.isEmpty() && meaning.contains(nounHeading + QLatin1Char('\n')))
            model.setEntry(headword, DictionaryId::BulgarianEnglish,
                           withNote(meaning, nounMark, gender));
    }
}

QStringList HunspellSource::englishOf(const QString &bulgarianEnglishMeaning)
{
    static const QRegularExpression sense(QStringLiteral("^\\d+\\.\\s+(?:\\([^)]*\\)\\s*)?(.*)$"));
    QStringList english;
    QSet<QString> seen;
    for (const QString &line : bulgarianEnglishMeaning.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = sense.match(line);
        if (!match.hasMatch())
            continue;
        const QString words = match.captured(1).section(QStringLiteral(" — "), 0, 0);
        for (const QString &word : words.split(QLatin1Char(','))) {
            const QString plain = word.trimmed();
            if (!plain.isEmpty() && !seen.contains(plain.toLower())) {
                seen.insert(plain.toLower());
                english.append(plain);
            }
        }
    }
    return english;
}

QString HunspellSource::withEnglishLine(const QString &meaning, const QStringList &english)
{
    static const QRegularExpression line(QStringLiteral("^(\\d+\\. \\(англ\\.\\) ).*$"),
                                         QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(meaning);
    if (!match.hasMatch() || english.isEmpty())
        return meaning;
    QString result = meaning;
    result.replace(match.capturedStart(), match.capturedLength(),
                   match.captured(1) + english.mid(0, 12).join(QLatin1String(", ")));
    return result;
}

int HunspellSource::orderEnglishLines(ContentModel &model)
{
    int changed = 0;
    for (const QString &headword : model.headwords()) {
        if (!model.hasEntry(headword, DictionaryId::BulgarianDictionary) ||
            !model.hasEntry(headword, DictionaryId::BulgarianEnglish))
            continue;
        const QString meaning = model.entry(headword, DictionaryId::BulgarianDictionary);
        const QString ordered = withEnglishLine(
            meaning, englishOf(model.entry(headword, DictionaryId::BulgarianEnglish)));
        if (ordered != meaning) {
            model.setEntry(headword, DictionaryId::BulgarianDictionary, ordered);
            ++changed;
        }
    }
    return changed;
}

QString HunspellSource::imperfectivePair(const QString &note)
{
    static const QRegularExpression perfective(
        QString::fromUtf8("^св\\. вид; несв\\. вид: \\{\\{([^}]+)\\}\\}$"));
    return perfective.match(note).captured(1);
}

QString HunspellSource::entryFromPair(const QString &partOfSpeech, const QString &pairMeaning)
{
    static const QRegularExpression heading(QStringLiteral("^[IVX]+\\. (.*)$"));
    const QStringList lines = pairMeaning.split(QLatin1Char('\n'));
    QStringList senses;
    bool inSection = !lines.isEmpty() && !heading.match(lines.first()).hasMatch();
    for (const QString &line : lines) {
        const QRegularExpressionMatch head = heading.match(line);
        if (head.hasMatch())
            inSection = head.captured(1) == partOfSpeech;
        else if (inSection && !line.isEmpty() && line.at(0).isDigit())
            senses.append(line);
    }
    return senses.isEmpty() ? QString()
                            : QStringLiteral("I. ") + partOfSpeech + QLatin1Char('\n') +
                                  senses.join(QLatin1Char('\n'));
}

int HunspellSource::addPerfectiveEntries(ContentModel &model) const
{
    int written = 0;
    for (const Note &note : notes) {
        const QString pair = imperfectivePair(note.text);
        if (pair.isEmpty() || model.hasEntry(note.lemma, DictionaryId::BulgarianEnglish))
            continue;
        // A perfective in по- whose pair has no entry either means its unprefixed verb, for a
        // while or once (помисля: мисля, попитам: питам).
        const QString plain =
            note.lemma.startsWith(QString::fromUtf8("по")) ? note.lemma.mid(2) : QString();
        const QString meaning =
            model.hasEntry(pair, DictionaryId::BulgarianEnglish) || plain.isEmpty()
                ? entryFromPair(note.partOfSpeech,
                                model.entry(pair, DictionaryId::BulgarianEnglish))
                : entryFromPair(note.partOfSpeech,
                                model.entry(plain, DictionaryId::BulgarianEnglish));
        if (meaning.isEmpty())
            continue;
        model.setEntry(note.lemma, DictionaryId::BulgarianEnglish, meaning);
        ++written;
    }
    return written;
}

namespace {

// What placing the word list knows at each step: its inputs, the flagless (lone) words of the
// list, and what has been placed so far.
struct Placement
{
    ContentModel &model;
    const ThesaurusSource &thesaurus;
    const QMap<QString, QStringList> &englishEquivalents;
    const QHash<QString, QHash<QString, QString>> &stressed;
    const QHash<QString, QStringList> &ownParts;
    const std::function<std::optional<bool>(const QString &)> &englishTakesObject;
    const QHash<QString, int> &wordRanks;
    // Flagless words of the list: many are forms of other words (залъжем, дойдат), some are
    // names, the rest words that do not inflect.
    QSet<QString> loneWords;
    QStringList lone;                // loneWords, shortest first so that a lemma precedes its forms
    QSet<QString> listedForms;       // the flags' forms of every lemma
    QHash<QString, QString> flagsOf; // every lemma with flags, to its flags
    QSet<QString> claimed;           // lone words that became forms of a lemma
    QSet<QString> lemmas;            // lemmas given an entry or a paradigm
    QHash<QString, QList<BulgarianParadigm>> built;
    QHash<QString, QString> lemmaOfForm; // the first lemma each placed form was given
    QList<HunspellSource::Note> notes;

    // A lone word not yet placed as a lemma or a form.
    bool open(const QString &word) const
    {
        return !claimed.contains(word) && !lemmas.contains(word);
    }
};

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

} // namespace

void HunspellSource::write(ContentModel &model, const ThesaurusSource &thesaurus,
                           const QMap<QString, QStringList> &englishEquivalents)
{
    Placement p{model,    thesaurus,          englishEquivalents, stressed,
                ownParts, englishTakesObject, wordRanks};
    QList<QStringList> expanded(words.size());
    for (int i = 0; i < words.size(); ++i) {
        const auto &[lemma, flags] = words.at(i);
        if (flags.isEmpty()) {
            p.loneWords.insert(lemma);
            continue;
        }
        expanded[i] = expand(lemma, flags);
        for (const QString &form : std::as_const(expanded.at(i)))
            p.listedForms.insert(form);
        p.flagsOf.insert(lemma, flags);
    }
    p.lone = QStringList(p.loneWords.begin(), p.loneWords.end());
    std::sort(p.lone.begin(), p.lone.end(), [](const QString &a, const QString &b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });

    placeFlaggedLemmas(p, *this, words, expanded);
    placeIrregulars(p);
    placeLoneTableWords(p);
    placePrefixedLemmas(p);
    placeByClassRules(p);
    placeLemmasOfLoneForms(p);
    placeArticledForms(p);
    writeNames(p);
    writeUnplaced(p);

    BulgarianAspect aspects;
    aspects.setWordRanks(wordRanks);
    for (const auto &[first, second] : std::as_const(pairsSideBySide))
        aspects.addSideBySide(first, second);
    addVerbs(p, aspects);
    aspects.resolve();
    writeParadigmEntries(p, aspects);
    notes = p.notes;
}

bool HunspellSource::read(const SourceFiles &files)
{
    QByteArray dic, aff;
    if (!SourceFiles::read(files.path("/usr/share/hunspell/bg_BG.dic"),
                           "install the Debian package hunspell-bg", &dic) ||
        !SourceFiles::read(files.path("/usr/share/hunspell/bg_BG.aff"),
                           "install the Debian package hunspell-bg", &aff))
        return false;
    addAffixes(QString::fromUtf8(aff));
    addWords(QString::fromUtf8(dic));
    return true;
}
