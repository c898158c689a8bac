#include "bulgarianaspect.h"

#include "bulgarianirregulars.h"

#include <QSet>
#include <QStringList>

#include <algorithm>

namespace {

const QString perfective = QStringLiteral("св. вид");
const QString imperfective = QStringLiteral("несв. вид");
const QString both = QStringLiteral("несв. и св. вид");

bool isVowel(QChar c)
{
    return QStringLiteral("аеиоуъюя").contains(c);
}

bool thirdConjugation(const QString &secondPerson)
{
    return secondPerson.endsWith(QStringLiteral("аш")) ||
           secondPerson.endsWith(QStringLiteral("яш"));
}

// The stem with its last vowel v turned into to (скоч- -> скач-, сед- -> сяд-), or empty.
QString alternated(const QString &stem, QChar from, QChar to)
{
    const qsizetype at = stem.lastIndexOf(from);
    if (at < 0)
        return QString();
    for (qsizetype i = at + 1; i < stem.size(); ++i) {
        if (isVowel(stem.at(i)))
            return QString();
    }
    QString changed = stem;
    changed[at] = to;
    return changed;
}

// The native verbs in -ирам are secondary imperfectives of -бера, -мра, -пра, -зра, -тра
// (събирам, умирам, спирам, подозирам, простирам), not borrowings serving both aspects.
bool nativeInIram(const QString &lemma)
{
    const QString root = lemma.chopped(4);
    for (const char *consonants : {"б", "м", "п", "з", "д", "т", "ст"}) {
        const QString c = QString::fromUtf8(consonants);
        if (root.endsWith(c) && isBulgarianVerbPrefix(root.chopped(c.size())))
            return true;
    }
    return false;
}

// The endings of a derived imperfective: the alternations of виждам and пращам, or -вам not of
// -ствам (казвам, but чувствам).
bool derivedEnding(const QString &verb)
{
    return verb.endsWith(QStringLiteral("ждам")) || verb.endsWith(QStringLiteral("щам")) ||
           (verb.endsWith(QStringLiteral("вам")) && !verb.endsWith(QStringLiteral("ствам")));
}

// A verbal prefix of at least shortest letters before at least four: a base with a prefix of
// its own is a derived verb (изричам in доизричам); a verb on a root that is no verb of the
// list may still have a prefix (в-ляза, на-меря, по-бедя).
bool hasOwnPrefix(const QString &verb, int shortest = 2)
{
    for (int cut = shortest; cut <= 4 && cut + 4 <= verb.size(); ++cut) {
        if (isBulgarianVerbPrefix(verb.left(cut)))
            return true;
    }
    return false;
}

// Prefixes that leave a simple imperfective in -ам as it is: a verb in -ствам of a noun
// (действие, чувство) becomes perfective only by по-, про-, за- and из- (почувствам,
// задействам), not by съ-, въз-, пред- or противо- (съчувствам, въздействам, предшествам,
// противодействам); every prefixed -държам is the imperfective of a -държа (задържам,
// съдържам).
bool keepsAspect(const QString &prefix, const QString &base)
{
    if (base == QStringLiteral("държам"))
        return true;
    return base.endsWith(QStringLiteral("ствам")) && prefix != QStringLiteral("по") &&
           prefix != QStringLiteral("про") && prefix != QStringLiteral("за") &&
           prefix != QStringLiteral("из");
}

QString labelOf(const QString &tableLabel)
{
    if (tableLabel == QStringLiteral("св."))
        return perfective;
    if (tableLabel == QStringLiteral("двувид."))
        return both;
    return imperfective;
}

} // namespace

void BulgarianAspect::addVerb(const QString &lemma, const QString &secondPerson,
                              const QString &aoristStem)
{
    verbs.insert(lemma, {secondPerson, aoristStem});
}

void BulgarianAspect::addSideBySide(const QString &first, const QString &second)
{
    sideBySide.insert({first, second});
    sideBySide.insert({second, first});
}

QString BulgarianAspect::secondaryImperfective(const QString &lemma, const Verb &verb) const
{
    const QStringList found = secondaryImperfectives(lemma, verb);
    for (const QString &candidate : found) {
        if (sideBySide.contains({lemma, candidate}))
            return candidate;
    }
    // The commoner of the verbs found, the first proposed when neither is ranked.
    QString best;
    int bestRank = 0;
    for (const QString &candidate : found) {
        const int rank = ranks.value(candidate);
        if (best.isEmpty() || (rank > 0 && (bestRank == 0 || rank < bestRank))) {
            best = candidate;
            bestRank = rank;
        }
    }
    return best;
}

namespace {

// The secondary imperfectives a prefixed verb of the second conjugation (-иш) may have, by its
// stem (the lemma without its last letter).
QStringList prefixedSecondConjugation(const QString &stem)
{
    QStringList proposals;
    // завърша: завършвам, изпълня: изпълнявам, разреша: разрешавам, изкупя: изкупувам,
    // заспя: заспивам, забраня: забранявам before the rarer забраням.
    // устроя: устройвам before the rarer устроявам.
    if (stem.endsWith(QChar(u'о')))
        proposals.append(stem + QStringLiteral("йвам"));
    for (const char *ending : {"вам", "явам", "авам", "увам", "ивам", "ям", "ам"})
        proposals.append(stem + QString::fromUtf8(ending));
    // отговоря: отговарям, скоча: скачам; видя: виждам, родя: раждам; пратя: пращам.
    const QString a = alternated(stem, QChar(u'о'), QChar(u'а'));
    for (const QString &base : {stem, a}) {
        if (base.isEmpty())
            continue;
        proposals.append({base + QStringLiteral("ям"), base + QStringLiteral("ам")});
        if (base.endsWith(QChar(u'д')))
            proposals.append(base.chopped(1) + QStringLiteral("ждам"));
        if (base.endsWith(QChar(u'т')))
            proposals.append(base.chopped(1) + QStringLiteral("щам"));
    }
    // победя: побеждавам, посетя: посещавам, отмъстя: отмъщавам, удивя: удивлявам.
    if (stem.endsWith(QStringLiteral("ст")))
        proposals.append(stem.chopped(2) + QStringLiteral("щавам"));
    else if (stem.endsWith(QChar(u'т')))
        proposals.append(stem.chopped(1) + QStringLiteral("щавам"));
    if (stem.endsWith(QChar(u'д')))
        proposals.append(stem.chopped(1) + QStringLiteral("ждавам"));
    if (QStringLiteral("бвпмф").contains(stem.back()))
        proposals.append(stem + QStringLiteral("лявам"));

    // намеря: намирам.
    const QString i = alternated(stem, QChar(u'е'), QChar(u'и'));
    if (!i.isEmpty())
        proposals.append(i + QStringLiteral("ам"));
    return proposals;
}

// The secondary imperfectives a verb of the first or third conjugation may have: aorist is a
// prefixed verb's aorist stem (empty otherwise), rootAorist that of a verb that looks prefixed.
QStringList otherConjugations(const QString &lemma, const QString &aorist,
                              const QString &rootAorist, bool prefixed, bool looksPrefixed)
{
    const QString stem = lemma.chopped(1);
    QStringList proposals;
    // издам: издавам.
    if (lemma.endsWith(QStringLiteral("дам")))
        proposals.append(stem + QStringLiteral("вам"));
    // From the aorist: казах: казвам, подписах: подписвам, изпих: изпивам, пренесох:
    // пренасям.
    if (aorist.endsWith(QChar(u'а')))
        proposals.append(aorist.chopped(1) + QStringLiteral("вам"));
    // изпих: изпивам, заклех: заклевам.
    if (aorist.endsWith(QChar(u'и')) || aorist.endsWith(QChar(u'у')) ||
        aorist.endsWith(QChar(u'е')))
        proposals.append(aorist + QStringLiteral("вам"));
    if (prefixed) {
        // заема: заемам, завещая: завещавам, завладея: завладявам.
        proposals.append(lemma + QStringLiteral("м"));
        if (lemma.endsWith(QStringLiteral("ая")))
            proposals.append(stem + QStringLiteral("вам"));
        if (lemma.endsWith(QStringLiteral("ея")))
            proposals.append(lemma.chopped(2) + QStringLiteral("явам"));
    }
    if (aorist.endsWith(QChar(u'о'))) {
        const QString a = alternated(aorist.chopped(1), QChar(u'е'), QChar(u'а'));
        if (!a.isEmpty())
            proposals.append({a + QStringLiteral("ям"), a + QStringLiteral("ам")});
    }
    // With a prefix before a root of its own: изпекох: изпичам, оплетох: оплитам, влязох:
    // влизам, преведох: превеждам, избодох: избождам.
    if (rootAorist.endsWith(QChar(u'о'))) {
        const QString root = rootAorist.chopped(1);
        for (const QString &changed : {alternated(root, QChar(u'е'), QChar(u'и')),
                                       alternated(root, QChar(u'я'), QChar(u'и'))}) {
            if (changed.endsWith(QChar(u'к')))
                proposals.append(changed.chopped(1) + QStringLiteral("чам"));
            else if (!changed.isEmpty())
                proposals.append(changed + QStringLiteral("ам"));
        }
        if (root.endsWith(QChar(u'д')))
            proposals.append(root.chopped(1) + QStringLiteral("ждам"));
    }
    // намалея: намалявам, осмея: осмивам.
    if (looksPrefixed && lemma.endsWith(QStringLiteral("ея")))
        proposals.append(
            {lemma.chopped(2) + QStringLiteral("явам"), lemma.chopped(2) + QStringLiteral("ивам")});
    // A single act in -на: стана: ставам, легна: лягам, пусна: пускам, мина: минавам,
    // помогна: помагам.
    if (lemma.endsWith(QStringLiteral("на"))) {
        const QString base = lemma.chopped(2);
        // замина: заминавам before замивам, which is замия's.
        proposals.append({stem + QStringLiteral("авам"), base + QStringLiteral("вам"),
                          base + QStringLiteral("ам")});
        // обърна: обръщам; объркам is a verb of its own.
        if (lemma.endsWith(QStringLiteral("ърна")))
            proposals.append(lemma.chopped(4) + QStringLiteral("ръщам"));
        else
            proposals.append(base + QStringLiteral("кам"));
        for (const QString &changed : {alternated(base, QChar(u'е'), QChar(u'я')),
                                       alternated(base, QChar(u'о'), QChar(u'а'))}) {
            if (!changed.isEmpty())
                proposals.append(changed + QStringLiteral("ам"));
        }
    }
    return proposals;
}

} // namespace

QStringList BulgarianAspect::secondaryImperfectives(const QString &lemma, const Verb &verb) const
{
    const QString stem = lemma.chopped(1);
    // A simple verb of the list takes only the commonest endings: it is imperfective as a rule
    // (ловя, not ловувам; ближа, not близвам), with the exceptions in our table.
    const bool prefixed = !prefixedBase(lemma).isEmpty();
    const bool looksPrefixed = prefixed || hasOwnPrefix(lemma, 1);
    QStringList proposals;
    if (verb.secondPerson.endsWith(QStringLiteral("иш")) && !looksPrefixed) {
        // хвърля: хвърлям, реша: решавам, получа: получавам.
        for (const char *ending : {"ям", "авам", "явам"})
            proposals.append(stem + QString::fromUtf8(ending));
    } else if (verb.secondPerson.endsWith(QStringLiteral("иш"))) {
        proposals.append(prefixedSecondConjugation(stem));
    } else {
        proposals.append(otherConjugations(lemma, prefixed ? verb.aoristStem : QString(),
                                           looksPrefixed ? verb.aoristStem : QString(), prefixed,
                                           looksPrefixed));
    }
    QStringList found;
    for (const QString &proposal : std::as_const(proposals)) {
        const auto verb = verbs.constFind(proposal);
        if (proposal != lemma && verb != verbs.constEnd() && thirdConjugation(verb->secondPerson) &&
            !found.contains(proposal))
            found.append(proposal);
    }
    return found;
}

QString BulgarianAspect::prefixedBase(const QString &lemma) const
{
    for (int cut = 1; cut + 3 <= lemma.size(); ++cut) {
        const QString base = lemma.mid(cut);
        if (!isBulgarianVerbPrefix(lemma.left(cut)))
            continue;
        if (verbs.contains(base) || !findBulgarianIrregulars(base).isEmpty())
            return base;
    }
    return QString();
}

BulgarianAspect::Secondaries
BulgarianAspect::secondaryImperfectivesAmong(const QStringList &lemmas) const
{
    Secondaries secondary;
    for (const QString &lemma : lemmas) {
        const auto [tableLabel, tablePair] = tableAspect(lemma);
        if (tableLabel == QStringLiteral("св.") && !tablePair.isEmpty()) {
            secondary.all.insert(tablePair);
            secondary.paired.insert(tablePair);
        }
        const Verb &verb = verbs[lemma];
        if (tableLabel.isEmpty() && !thirdConjugation(verb.secondPerson)) {
            // Every prefixed verb the shape allows is derived (прекланям beside преклонявам),
            // but of a simple one only the pair: тупам is no derivative of тупна.
            const QString chosen = secondaryImperfective(lemma, verb);
            if (!chosen.isEmpty()) {
                secondary.all.insert(chosen);
                secondary.paired.insert(chosen);
            }
            for (const QString &found : secondaryImperfectives(lemma, verb)) {
                if (hasOwnPrefix(found, 1)) {
                    secondary.all.insert(found);
                    if (!secondary.proposedBy.contains(found))
                        secondary.proposedBy.insert(found, lemma);
                }
            }
        }
    }
    return secondary;
}

VerbAspect BulgarianAspect::thirdConjugationAspect(const QString &lemma,
                                                   const Secondaries &secondaries,
                                                   QHash<QString, QString> &perfectiveOf) const
{
    const QSet<QString> &secondary = secondaries.all;
    VerbAspect aspect;
    // дам and its prefixed verbs are the only perfective verbs in -м of the list; the borrowed
    // verbs in -ирам serve both aspects (организирам).
    const QString prefix = lemma.chopped(3);
    if (lemma.endsWith(QStringLiteral("дам")) && isBulgarianVerbPrefix(prefix))
        aspect = {perfective, verbs.contains(prefix + QStringLiteral("давам"))
                                  ? prefix + QStringLiteral("давам")
                                  : QString()};
    else if (lemma.endsWith(QStringLiteral("ирам")) && !nativeInIram(lemma))
        aspect = {both, QString()};
    else
        aspect = {imperfective, QString()};
    // A prefix before a perfective makes a perfective (поизтупам); before a simple imperfective
    // in -ам too (почакам, почувствам), but not before a derived one (изпращам, доизричам),
    // which keeps the aspect.
    const QString base = prefixedBase(lemma);
    const QString ownSecondary = lemma.chopped(2) + QStringLiteral("вам");
    // A verb in по-…-ам whose own secondary imperfective the list has is perfective, whatever
    // its base (повикам: повиквам, though викам is itself derived from викна; поръчам: поръчвам,
    // with no ръчам in the list), unless it is itself the secondary imperfective of another verb
    // (полягам: полегна). One the shape of a perfective allows but that is not its pair is
    // perfective still where a prefix stands before a verb in -ам of the list (побутам on бутам
    // beside побутна: побутвам); without such a base it is that perfective's other imperfective
    // (подкачам: подкача, политам: полетя, with no качам or литам).
    const bool onVerbInAm =
        !base.isEmpty() && verbs.contains(base) && thirdConjugation(verbs[base].secondPerson);
    if (aspect.label == imperfective && lemma.startsWith(QStringLiteral("по")) &&
        lemma.endsWith(QStringLiteral("ам")) && verbs.contains(ownSecondary) &&
        !secondaries.paired.contains(lemma)) {
        if (!secondary.contains(lemma) || onVerbInAm) {
            aspect = {perfective, ownSecondary};
            if (!perfectiveOf.contains(ownSecondary))
                perfectiveOf.insert(ownSecondary, lemma);
        } else if (secondaries.proposedBy.contains(lemma)) {
            aspect.pair = secondaries.proposedBy.value(lemma);
        }
    }
    if (aspect.label == imperfective && !base.isEmpty() && verbs.contains(base) &&
        thirdConjugation(verbs[base].secondPerson)) {
        const VerbAspect baseAspect = aspects.value(base);
        const bool simple = baseAspect.label == imperfective && !secondary.contains(base) &&
                            !hasOwnPrefix(base) && !derivedEnding(base) && !derivedEnding(lemma) &&
                            !secondary.contains(lemma) &&
                            !keepsAspect(lemma.chopped(base.size()), base);
        if (baseAspect.label == perfective || simple) {
            // изчакам: изчаквам, възпитам: възпитавам; else the base (почакам: чакам).
            const QString own = lemma.chopped(2) + QStringLiteral("вам");
            const QString longer = lemma.chopped(2) + QStringLiteral("авам");
            aspect = {perfective, verbs.contains(own)      ? own
                                  : verbs.contains(longer) ? longer
                                                           : base};
        }
    }
    return aspect;
}

VerbAspect BulgarianAspect::otherConjugationAspect(const QString &lemma, const Verb &verb,
                                                   QHash<QString, QString> &perfectiveOf) const
{
    const QString secondary = secondaryImperfective(lemma, verb);
    const QString base = prefixedBase(lemma);
    const bool singleAct = lemma.endsWith(QStringLiteral("на")) && lemma.size() >= 4 &&
                           !isVowel(lemma.at(lemma.size() - 3)) &&
                           verb.secondPerson.endsWith(QStringLiteral("еш"));
    // о-, по-, за- before a verb in -ея of becoming: огладнея, побелея, заболея.
    bool becoming = false;
    for (int cut = 1; cut <= 4 && lemma.endsWith(QStringLiteral("ея")) &&
                      verb.secondPerson.endsWith(QStringLiteral("ееш"));
         ++cut)
        becoming = becoming || (isBulgarianVerbPrefix(lemma.left(cut)) && lemma.size() - cut >= 5);
    if (!secondary.isEmpty()) {
        if (!perfectiveOf.contains(secondary))
            perfectiveOf.insert(secondary, lemma);
        return {perfective, secondary};
    }
    if (!base.isEmpty() || singleAct || becoming) {
        VerbAspect aspect{perfective, QString()};
        // A prefix that adds only the aspect: the base is the pair (напиша: пиша).
        const auto [baseLabel, basePair] = tableAspect(base);
        if (!base.isEmpty() && baseLabel == QStringLiteral("несв.") && basePair == lemma)
            aspect.pair = base;
        return aspect;
    }
    return {imperfective, QString()};
}

void BulgarianAspect::resolve()
{
    // Shorter first, so that a prefixed verb finds its base settled.
    QStringList lemmas = verbs.keys();
    std::sort(lemmas.begin(), lemmas.end(), [](const QString &a, const QString &b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    // The secondary imperfectives (казвам, пращам): a prefix before one of them keeps the
    // aspect (изпращам), while a prefix before a simple verb in -ам makes a perfective
    // (почакам, изслушам).
    const Secondaries secondary = secondaryImperfectivesAmong(lemmas);
    // Pairs by a secondary imperfective, to be given back to the imperfective.
    QHash<QString, QString> perfectiveOf;
    for (const QString &lemma : std::as_const(lemmas)) {
        const Verb &verb = verbs[lemma];
        const auto [tableLabel, tablePair] = tableAspect(lemma);
        VerbAspect aspect;
        if (!tableLabel.isEmpty()) {
            aspect = {labelOf(tableLabel), tablePair};
            // A perfective of the table without a pair there may still show its own (разкажа:
            // разказвам).
            if (aspect.label == perfective && aspect.pair.isEmpty())
                aspect.pair = secondaryImperfective(lemma, verb);
        } else if (thirdConjugation(verb.secondPerson)) {
            aspect = thirdConjugationAspect(lemma, secondary, perfectiveOf);
        } else {
            aspect = otherConjugationAspect(lemma, verb, perfectiveOf);
        }
        aspects.insert(lemma, aspect);
    }
    for (auto it = perfectiveOf.constBegin(); it != perfectiveOf.constEnd(); ++it) {
        VerbAspect &aspect = aspects[it.key()];
        if (aspect.pair.isEmpty() && aspect.label == imperfective)
            aspect.pair = it.value();
    }
}
