#include "hunspellsource.h"

#include "bulgarianaspect.h"
#include "bulgarianirregulars.h"
#include "bulgarianparts.h"
#include "bulgarianstress.h"
#include "contentmodel.h"
#include "hunspellflags.h"
#include "hunspellplacement.h"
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

int confirmedWeight(const BulgarianParadigm &paradigm, const QString &lemma,
                    const FormTest &confirmed)
{
    int weight = 0;
    for (const QString &form : paradigm.forms())
        weight += form != lemma && confirmed(form) ? 1 : 0;
    return weight;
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
