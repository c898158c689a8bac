#include "bulgarianirregulars.h"

#include "languagedata.h"

#include <QFile>
#include <QSet>

namespace {

// A field that says "-" yields an empty list, so callers can use value(0) on the result and get an
// empty string where the word has no such form.
QStringList splitForms(const QString &field)
{
    if (field.isEmpty() || field == QLatin1String("-"))
        return {};
    return field.split(QLatin1Char(','));
}

// The article follows the plural's last letter, not the noun's gender: села gives "та" (селата),
// маси gives "те" (масите).
QString articleOf(const QString &plural)
{
    return plural.endsWith(QChar(u'а')) || plural.endsWith(QChar(u'я')) ? QStringLiteral("та")
                                                                        : QStringLiteral("те");
}

// Pronouns and numerals: part of speech, lemma, then label:forms places.
BulgarianIrregular closedClassFromFields(const QStringList &f)
{
    BulgarianIrregular word{f.at(2), {f.at(1), {}}, false, false};
    // Words that agree in gender open with their masculine.
    bool agrees = false;
    // The colon is part of the test, so only a place labelled exactly "ж.р." counts; a longer
    // label that merely starts with it does not.
    for (int i = 3; i < f.size(); ++i)
        agrees = agrees || f.at(i).startsWith(QStringLiteral("ж.р.:"));
    word.paradigm.places.append(
        {agrees ? QStringLiteral("м.р.") : QStringLiteral("основна форма"), {f.at(2)}});
    for (int i = 3; i < f.size(); ++i) {
        // Splitting at the last colon lets a label hold a colon of its own. fieldFault has already
        // refused a place with no colon or with nothing before it, so left() yields a real label.
        const qsizetype colon = f.at(i).lastIndexOf(QLatin1Char(':'));
        word.paradigm.places.append(
            {f.at(i).left(colon), f.at(i).mid(colon + 1).split(QLatin1Char(','))});
    }
    return word;
}

BulgarianIrregular nounFromFields(const QStringList &f)
{
    BulgarianIrregular word{f.at(1), {QStringLiteral("същ."), {}}, false, false};
    QList<GrammarSlot> &places = word.paradigm.places;
    places.append({QStringLiteral("ед.ч."), {f.at(1)}});
    // Two articles separated by a slash are the short and the full form, in that order; a single
    // one means the noun does not distinguish them.
    const QStringList articles = f.at(2).split(QLatin1Char('/'));
    if (articles.size() == 2) {
        places.append({QStringLiteral("кратък член"), {articles.at(0)}});
        places.append({QStringLiteral("пълен член"), {articles.at(1)}});
    } else {
        places.append({QStringLiteral("членувана форма"), {articles.at(0)}});
    }
    const QStringList plurals = splitForms(f.at(3));
    // Without a plural, neither plural place is added and the articled plural field is not read.
    if (!plurals.isEmpty()) {
        places.append({QStringLiteral("мн.ч."), plurals});
        QStringList articled = splitForms(f.at(4));
        // "=" asks for the articled plurals to be derived, one for each plural and in the same
        // order: села becomes селата. splitForms has returned the "=" itself as a form, so the
        // list is cleared first.
        if (f.at(4) == QLatin1String("=")) {
            articled.clear();
            for (const QString &plural : plurals)
                articled.append(plural + articleOf(plural));
        }
        places.append({QStringLiteral("членувана форма за мн.ч."), articled});
    }
    if (f.at(5) != QLatin1String("-"))
        places.append({QStringLiteral("бройна форма"), {f.at(5)}});
    if (f.at(6) != QLatin1String("-"))
        places.append({QStringLiteral("звателна форма"), {f.at(6)}});
    return word;
}

BulgarianIrregular adjectiveFromFields(const QStringList &f)
{
    const QString &masculine = f.at(1);
    const QString &feminine = f.at(2);
    const QString &neuter = f.at(3);
    const QString &plural = f.at(4);
    // Articled masculine: from the plural stem (добри -> добрия), or from a masculine in -и
    // without it (божи -> божия, not божиия).
    const QString base = masculine.endsWith(QChar(u'и')) ? masculine.chopped(1) : plural.chopped(1);
    BulgarianIrregular word{masculine, {QStringLiteral("прил."), {}}, false, false};
    QList<GrammarSlot> &places = word.paradigm.places;
    places.append({QStringLiteral("м.р."), {masculine}});
    // Both articled masculines share one place, short before full, whereas nounFromFields gives
    // each its own place.
    places.append({QStringLiteral("м.р. членувана форма"),
                   {base + QStringLiteral("ия"), base + QStringLiteral("ият")}});
    places.append({QStringLiteral("ж.р."), {feminine}});
    places.append({QStringLiteral("ж.р. членувана форма"), {feminine + QStringLiteral("та")}});
    places.append({QStringLiteral("ср.р."), {neuter}});
    places.append({QStringLiteral("ср.р. членувана форма"), {neuter + QStringLiteral("то")}});
    places.append({QStringLiteral("мн.ч."), {plural}});
    places.append({QStringLiteral("мн.ч. членувана форма"), {plural + QStringLiteral("те")}});
    // Degrees are built on the masculine alone: добър gives по-добър and най-добър.
    if (f.at(5) == QLatin1String("+")) {
        places.append({QStringLiteral("сравнителна степен"), {QStringLiteral("по-") + masculine}});
        places.append({QStringLiteral("превъзходна степен"), {QStringLiteral("най-") + masculine}});
    }
    return word;
}

BulgarianIrregular verbFromFields(const QStringList &f)
{
    QString lemma = f.at(1);
    // The star marks a bound verb and is cut off before the lemma is used, so "prefixed" lines and
    // lookups name the root without it. tableAspect passes over bound verbs, while prefixing still
    // accepts them.
    const bool bound = lemma.startsWith(QLatin1Char('*'));
    if (bound)
        lemma.remove(0, 1);
    VerbPrincipalParts parts;
    parts.lemma = lemma;
    const QStringList present = splitForms(f.at(2));
    // fieldFault lets through either six forms or one, so the other branch can count on a 2nd
    // person being there.
    if (present.size() == 6) {
        parts.present = present;
    } else {
        // From the 2nd person: пишеш -> пише, пишем, пишете; the 3rd plural from the lemma.
        const QString second = present.value(0);
        const QString stem = second.chopped(1);
        // Verbs in -м build the whole plural on the stem: гледам, гледаш gives гледа, гледаме,
        // гледате, гледат. For the others the 1st plural adds only "м" and the 3rd plural is the
        // lemma plus "т": пиша, пишеш gives пишем but пишат.
        const bool third = parts.lemma.endsWith(QChar(u'м'));
        parts.present = {parts.lemma,
                         second,
                         stem,
                         stem + (third ? QStringLiteral("ме") : QStringLiteral("м")),
                         stem + QStringLiteral("те"),
                         third ? stem + QStringLiteral("т") : parts.lemma + QStringLiteral("т")};
    }
    const QStringList aorist = splitForms(f.at(3));
    parts.aorist = aorist.value(0);
    parts.aoristThird = aorist.value(1);
    // The second form is the optional variant; value(1) is empty when the field holds only one.
    const QStringList imperfect = splitForms(f.at(4));
    parts.imperfect = imperfect.value(0);
    parts.imperfectVariant = imperfect.value(1);
    parts.aoristParticiple = splitForms(f.at(5));
    parts.passiveParticiple = splitForms(f.at(6)).value(0);
    parts.imperative = splitForms(f.at(7));
    parts.presentParticiple = splitForms(f.at(8)).value(0);
    parts.gerund = splitForms(f.at(9)).value(0);
    parts.verbalNoun = splitForms(f.at(10)).value(0);
    // The flag by itself removes no places here. A perfective verb's line has to say "-" for the
    // forms it lacks, unlike a prefixed verb, whose places perfective() filters.
    const bool perfective = f.at(11) == QStringLiteral("св.");
    parts.articledParticiple = f.at(12) == QLatin1String("+");
    return {parts.lemma, verbFromParts(parts), bound, perfective};
}

// Field counts by kind; closed and invariable lines take any number from their minimum.
int fieldCount(const QString &kind)
{
    static const QHash<QString, int> counts = {
        {QStringLiteral("noun"), 7},     {QStringLiteral("adjective"), 6},
        {QStringLiteral("verb"), 13},    {QStringLiteral("prefixed"), 3},
        {QStringLiteral("closed"), 4},   {QStringLiteral("invariable"), 3},
        {QStringLiteral("aspect"), 4},   {QStringLiteral("pluralonly"), 2},
        {QStringLiteral("person"), 2},   {QStringLiteral("gender"), 3},
        {QStringLiteral("stress"), 3},   {QStringLiteral("object"), 2},
        {QStringLiteral("register"), 3}, {QStringLiteral("intransitive"), 2}};
    return counts.value(kind, -1);
}

// What is wrong with one line's fields, or empty.
QString fieldFault(const QStringList &f)
{
    const int expected = fieldCount(f.at(0));
    if (expected < 0)
        return QStringLiteral("unknown kind \"%1\"").arg(f.at(0));
    const bool open = f.at(0) == QLatin1String("closed");
    if (f.size() < expected || (!open && f.size() != expected))
        return QStringLiteral("%1 fields, %2 expected").arg(f.size()).arg(expected);
    for (int i = 1; i < f.size(); ++i) {
        if (f.at(i).isEmpty())
            return QStringLiteral("field %1 is empty").arg(i + 1);
        // Labels of places have spaces (кратка форма, вин.); forms never.
        const QString forms = f.at(0) == QLatin1String("closed")
                                  ? f.at(i).mid(f.at(i).lastIndexOf(QLatin1Char(':')) + 1)
                                  : f.at(i);
        if (f.at(0) != QLatin1String("invariable") && f.at(0) != QLatin1String("pluralonly") &&
            f.at(0) != QLatin1String("person") && f.at(0) != QLatin1String("gender") &&
            f.at(0) != QLatin1String("object") && f.at(0) != QLatin1String("register") &&
            f.at(0) != QLatin1String("intransitive") && f.at(0) != QLatin1String("stress") &&
            forms.contains(QLatin1Char(' ')))
            return QStringLiteral("field %1 holds a space").arg(i + 1);
        if (f.at(i).contains(QLatin1String(",,")) || f.at(i).endsWith(QLatin1Char(',')))
            return QStringLiteral("field %1 has an empty form").arg(i + 1);
    }
    if (f.at(0) == QLatin1String("noun") && f.at(2).count(QLatin1Char('/')) > 1)
        return QStringLiteral("more than two articles");
    if (f.at(0) == QLatin1String("adjective") && f.at(5) != QLatin1String("+") &&
        f.at(5) != QLatin1String("-"))
        return QStringLiteral("degrees must be + or -");
    if (f.at(0) == QLatin1String("verb")) {
        const qsizetype present = splitForms(f.at(2)).size();
        if (present != 1 && present != 6)
            return QStringLiteral("the present needs the 2nd person or all six forms");
        if (splitForms(f.at(3)).size() != 2)
            return QStringLiteral("the aorist needs its 1st and 2nd-3rd person");
        if (splitForms(f.at(5)).size() != 3)
            return QStringLiteral("the aorist participle needs masculine, feminine and plural");
        if (f.at(11) != QStringLiteral("св.") && f.at(11) != QStringLiteral("несв."))
            return QStringLiteral("the aspect must be св. or несв.");
        if (f.at(12) != QLatin1String("+") && f.at(12) != QLatin1String("-"))
            return QStringLiteral("the participle's article must be + or -");
    }
    if (f.at(0) == QLatin1String("aspect") && f.at(2) != QStringLiteral("св.") &&
        f.at(2) != QStringLiteral("несв.") && f.at(2) != QStringLiteral("двувид."))
        return QStringLiteral("the aspect must be св., несв. or двувид.");
    if (f.at(0) == QLatin1String("gender") && f.at(1) != QStringLiteral("м. р.") &&
        f.at(1) != QStringLiteral("ж. р.") && f.at(1) != QStringLiteral("ср. р."))
        return QStringLiteral("the gender must be м. р., ж. р. or ср. р.");
    if (f.at(0) == QLatin1String("closed")) {
        for (int i = 3; i < f.size(); ++i) {
            if (f.at(i).lastIndexOf(QLatin1Char(':')) <= 0)
                return QStringLiteral("field %1 is no label:forms place").arg(i + 1);
        }
    }
    return QString();
}

// These are the labels perfective() takes out: present active participle, gerund and verbal noun.
// They are compared as whole strings, so they must match the slot labels exactly or the place
// stays.
const QStringList &perfectiveOnlySlots()
{
    static const QStringList labels = {QStringLiteral("сег. деят. прич."),
                                       QStringLiteral("деепричастие"),
                                       QStringLiteral("отглаголно същ.")};
    return labels;
}

// The paradigm is taken by value, so the root verb's own places are not touched.
BulgarianParadigm perfective(BulgarianParadigm paradigm)
{
    paradigm.places.removeIf(
        [](const GrammarSlot &slot) { return perfectiveOnlySlots().contains(slot.label); });
    return paradigm;
}

struct IrregularTable
{
    QList<BulgarianIrregular> words;
    QHash<QString, QString> invariables;             // word -> part of speech
    QHash<QString, QPair<QString, QString>> aspects; // verb -> aspect, pair
    QSet<QString> pluralOnly;
    QSet<QString> persons;
    QSet<QString> objectVerbs;         // verbs a rule finds without an object that take one
    QSet<QString> intransitiveVerbs;   // verbs without an object that no rule finds
    QHash<QString, QString> genders;   // noun -> м. р., ж. р. or ср. р.
    QHash<QString, QString> registers; // word -> груб., остар., ...
    QList<StressCorrection> stresses;
};

// A line of one of the table's word lists (aspect, pluralonly, person, register, object,
// intransitive, stress, gender, invariable) put into the table; false for a line of another kind.
bool addListLine(IrregularTable &table, const QStringList &f)
{
    const QString &kind = f.at(0);
    const auto words = [&](int field) {
        return f.at(field).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    };
    if (kind == QLatin1String("aspect")) {
        table.aspects.insert(f.at(1),
                             {f.at(2), f.at(3) == QLatin1String("-") ? QString() : f.at(3)});
    } else if (kind == QLatin1String("pluralonly")) {
        for (const QString &word : words(1))
            table.pluralOnly.insert(word);
    } else if (kind == QLatin1String("person")) {
        for (const QString &word : words(1))
            table.persons.insert(word);
    } else if (kind == QLatin1String("register")) {
        for (const QString &word : words(2))
            table.registers.insert(word, f.at(1));
    } else if (kind == QLatin1String("object")) {
        for (const QString &word : words(1))
            table.objectVerbs.insert(word);
    } else if (kind == QLatin1String("intransitive")) {
        for (const QString &word : words(1))
            table.intransitiveVerbs.insert(word);
    } else if (kind == QLatin1String("stress")) {
        for (const QString &word : words(2))
            table.stresses.append({f.at(1), word});
    } else if (kind == QLatin1String("gender")) {
        for (const QString &word : words(2))
            table.genders.insert(word, f.at(1));
    } else if (kind == QLatin1String("invariable")) {
        for (const QString &word : words(2))
            table.invariables.insert(word, f.at(1));
    } else {
        return false;
    }
    return true;
}

// The prefixed verbs of the table (line number, fields), each on a verb of the table (roots:
// lemma -> index of its word).
void addPrefixedVerbs(IrregularTable &table, const QHash<QString, int> &roots,
                      const QList<QPair<int, QStringList>> &prefixed, QStringList *faults)
{
    for (const auto &[number, f] : prefixed) {
        const auto root = roots.constFind(f.at(2));
        if (root == roots.constEnd()) {
            if (faults)
                faults->append(
                    QStringLiteral("line %1: no verb \"%2\" to prefix").arg(number).arg(f.at(2)));
            continue;
        }
        const BulgarianIrregular &base = table.words.at(*root);
        const QString lemma = f.at(1) + base.lemma;
        if (roots.contains(lemma))
            continue;
        table.words.append({lemma, perfective(withPrefix(base.paradigm, f.at(1))), false, true});
    }
}

IrregularTable readTable(const QString &text, QStringList *faults)
{
    IrregularTable table;
    QHash<QString, int> roots;
    QList<QPair<int, QStringList>> prefixed; // line number, fields
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int n = 0; n < lines.size(); ++n) {
        const QString &line = lines.at(n);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList f = line.split(QLatin1Char('\t'));
        const QString fault = fieldFault(f);
        if (!fault.isEmpty()) {
            if (faults)
                faults->append(QStringLiteral("line %1: %2").arg(n + 1).arg(fault));
            continue;
        }
        const QString &kind = f.at(0);
        if (kind == QLatin1String("prefixed")) {
            prefixed.append({n + 1, f});
            continue;
        }
        if (addListLine(table, f))
            continue;
        const BulgarianIrregular word = kind == QLatin1String("noun") ? nounFromFields(f)
                                        : kind == QLatin1String("adjective")
                                            ? adjectiveFromFields(f)
                                        : kind == QLatin1String("verb") ? verbFromFields(f)
                                                                        : closedClassFromFields(f);
        if (word.paradigm.partOfSpeech == QStringLiteral("гл."))
            roots.insert(word.lemma, int(table.words.size()));
        table.words.append(word);
    }
    addPrefixedVerbs(table, roots, prefixed, faults);
    return table;
}

// Maps a lemma to positions in the table's words. It is empty until table() has run, so reading it
// earlier would find nothing.
QMultiHash<QString, int> &indexOfLemma()
{
    static QMultiHash<QString, int> index;
    return index;
}

// Verbal prefixes, alone or two together (поиз-, пораз-).
bool isVerbPrefix(const QString &prefix)
{
    static const QStringList prefixes = languageWords(QStringLiteral("bulgarianverbprefixes.txt"));
    if (prefixes.contains(prefix))
        return true;
    for (int cut = 1; cut < prefix.size(); ++cut) {
        if (prefixes.contains(prefix.left(cut)) && prefixes.contains(prefix.mid(cut)))
            return true;
    }
    return false;
}

const IrregularTable &table()
{
    // The static initialiser runs once. Faults are discarded here, so a malformed line is simply
    // absent from lookups; bulgarianIrregularFaults is what reports them.
    static const IrregularTable read = [] {
        QFile file(QStringLiteral(":/contenttool/bulgarianirregulars.tsv"));
        file.open(QIODevice::ReadOnly);
        IrregularTable words = readTable(QString::fromUtf8(file.readAll()), nullptr);
        // A noun and an adjective may share a spelling (син): both are kept, in table order.
        QMultiHash<QString, int> &index = indexOfLemma();
        // Runs backwards because QMultiHash visits equal keys from the newest insertion to the
        // oldest, which brings them out in table order.
        for (int i = int(words.words.size()) - 1; i >= 0; --i)
            index.insert(words.words.at(i).lemma, i);
        return words;
    }();
    return read;
}

} // namespace

QStringList bulgarianIrregularFaults(const QString &text)
{
    // Parses the given text into a table that is thrown away, so checking a text leaves the shared
    // table and its index alone.
    QStringList faults;
    readTable(text, &faults);
    return faults;
}

const QList<BulgarianIrregular> &bulgarianIrregulars()
{
    return table().words;
}

QList<const BulgarianIrregular *> findBulgarianIrregulars(const QString &lemma)
{
    // Must precede the index lookup, as this call is what loads the table and fills the index on
    // first use.
    const QList<BulgarianIrregular> &table = bulgarianIrregulars();
    QList<const BulgarianIrregular *> found;
    for (auto it = indexOfLemma().constFind(lemma);
         it != indexOfLemma().constEnd() && it.key() == lemma; ++it)
        found.append(&table.at(*it));
    // The words lie in one contiguous list, so ordering the pointers by address is ordering them
    // by table position.
    std::sort(found.begin(), found.end());
    return found;
}

QString prefixedLemmaOf(const QString &form)
{
    // Every form of the table's verbs, to the root's lemma.
    static const QHash<QString, QString> rootOfForm = [] {
        QHash<QString, QString> index;
        for (const BulgarianIrregular &word : bulgarianIrregulars()) {
            if (word.paradigm.partOfSpeech != QStringLiteral("гл."))
                continue;
            for (const QString &f : word.paradigm.forms()) {
                // Where two verbs share a form, the one earlier in the table keeps it.
                if (!index.contains(f))
                    index.insert(f, word.lemma);
            }
        }
        return index;
    }();
    // Short prefixes are tried first and at least two letters must remain for the root. With ида
    // in the table, отидох fails at о + тидох, then от + идох finds ида and the result is отида.
    // The form is not looked up whole, so an unprefixed one gives a result only if it happens to
    // split this way.
    for (int cut = 1; cut + 2 <= form.size(); ++cut) {
        if (!isVerbPrefix(form.left(cut)))
            continue;
        const auto it = rootOfForm.constFind(form.mid(cut));
        if (it != rootOfForm.constEnd())
            return form.left(cut) + *it;
    }
    return QString();
}

BulgarianParadigm prefixedParadigm(const QString &word)
{
    // The longest root wins: из-ляза, not изл-яза.
    for (int cut = 1; cut + 2 <= word.size(); ++cut) {
        if (!isVerbPrefix(word.left(cut)))
            continue;
        // What follows the prefix must be a lemma, not an inflected form as in prefixedLemmaOf.
        // The loop passes over a noun or adjective spelled like the verb. The root's places are
        // all carried over, without the filtering that prefixed lines get.
        for (const BulgarianIrregular *root : findBulgarianIrregulars(word.mid(cut))) {
            if (root->paradigm.partOfSpeech == QStringLiteral("гл."))
                return withPrefix(root->paradigm, word.left(cut));
        }
    }
    return {};
}

QPair<QString, QString> tableAspect(const QString &verb)
{
    // An aspect line outranks the verb's own flag; it is also the only source of "двувид." and of
    // a partner verb.
    const auto listed = table().aspects.constFind(verb);
    if (listed != table().aspects.constEnd())
        return *listed;
    for (const BulgarianIrregular *word : findBulgarianIrregulars(verb)) {
        // A bound root is skipped, so it has an aspect only if an aspect line names it. An unknown
        // verb ends with two empty strings.
        if (word->paradigm.partOfSpeech == QStringLiteral("гл.") && !word->bound)
            return {word->perfective ? QStringLiteral("св.") : QStringLiteral("несв."), QString()};
    }
    return {};
}

bool isPluralOnlyNoun(const QString &noun)
{
    return table().pluralOnly.contains(noun);
}

bool isPersonNoun(const QString &noun)
{
    return table().persons.contains(noun);
}

bool takesObjectAnyway(const QString &verb)
{
    return table().objectVerbs.contains(verb);
}

bool takesNoObjectByTable(const QString &verb)
{
    return table().intransitiveVerbs.contains(verb);
}

const QList<StressCorrection> &stressCorrections()
{
    return table().stresses;
}

QString tableGender(const QString &noun)
{
    // Empty for a noun that no gender line lists, so the caller can tell it from a known gender.
    return table().genders.value(noun);
}

QString bulgarianRegister(const QString &word)
{
    return table().registers.value(word);
}

bool isBulgarianVerbPrefix(const QString &prefix)
{
    return isVerbPrefix(prefix);
}

QString invariablePartOfSpeech(const QString &word)
{
    // An unlisted word gives an empty string; words that have a paradigm in the table are not
    // consulted.
    return table().invariables.value(word);
}
