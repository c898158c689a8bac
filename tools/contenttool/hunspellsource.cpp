#include "hunspellsource.h"

#include "contentmodel.h"
#include "meaningtext.h"
#include "thesaurussource.h"

#include <QSet>

#include <algorithm>

namespace {

// Irregular forms the affix rules do not give.
const QList<QPair<QString, QString>> &irregularForms()
{
    static const QList<QPair<QString, QString>> forms = {
        {"деца", "дете"},    {"децата", "дете"}, {"хора", "човек"},    {"хората", "човек"},
        {"очи", "око"},      {"очите", "око"},   {"уши", "ухо"},       {"ушите", "ухо"},
        {"крака", "крак"},   {"рамене", "рамо"}, {"раменете", "рамо"}, {"братя", "брат"},
        {"братята", "брат"}, {"неща", "нещо"},   {"нещата", "нещо"},   {"пилета", "пиле"},
        {"съм", "съм"},      {"е", "съм"},       {"са", "съм"},        {"си", "съм"},
        {"сме", "съм"},      {"сте", "съм"},     {"бях", "съм"},       {"беше", "съм"},
        {"бяха", "съм"},     {"бил", "съм"},     {"била", "съм"},      {"било", "съм"},
        {"били", "съм"},     {"ще", "ща"},       {"дойде", "дойда"},   {"видях", "видя"},
    };
    return forms;
}

bool endsWithAny(const QString &word, std::initializer_list<const char *> endings)
{
    for (const char *ending : endings) {
        if (word.endsWith(QString::fromUtf8(ending)))
            return true;
    }
    return false;
}

} // namespace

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

QString HunspellSource::guessPartOfSpeech(const QString &lemma, const QStringList &forms)
{
    // Verbs have aorist plurals and adverbial participles; adjectives full definite masculine
    // and definite neuter forms.
    int verbSigns = 0;
    int adjectiveSigns = 0;
    for (const QString &form : forms) {
        if (endsWithAny(form, {"хме", "хте", "йки"}))
            ++verbSigns;
        if (form != lemma && endsWithAny(form, {"ият", "ото"}))
            ++adjectiveSigns;
    }
    if (verbSigns >= 2)
        return QStringLiteral("гл.");
    if (adjectiveSigns >= 2)
        return QStringLiteral("прил.");
    if (forms.size() > 1)
        return QStringLiteral("същ.");
    return QString();
}

QList<QPair<QString, QStringList>> HunspellSource::paradigm(const QString &partOfSpeech,
                                                            const QString &lemma,
                                                            const QStringList &forms)
{
    // Ordered (label, test) pairs; each form goes to the first label whose test it passes.
    using Test = std::function<bool(const QString &)>;
    QList<QPair<QString, Test>> slotTests;
    if (partOfSpeech == QStringLiteral("гл.")) {
        slotTests = {
            {"сег. деят. прич.",
             [](const QString &f) {
                 return endsWithAny(f,
                                    {"щ", "ща", "що", "щи", "щия", "щият", "щата", "щото", "щите"});
             }},
            {"деепричастие",
             [](const QString &f) {
                 return f.endsWith(QStringLiteral("йки"));
             }},
            {"мин. деят. прич.",
             [](const QString &f) {
                 return endsWithAny(f,
                                    {"л", "ла", "ло", "ли", "лия", "лият", "лата", "лото", "лите"});
             }},
            {"мин. вр.",
             [](const QString &f) {
                 return endsWithAny(f, {"х", "хме", "хте", "ха", "ше"});
             }},
            {"отглаголно същ.",
             [](const QString &f) {
                 return endsWithAny(f, {"не", "нето", "ния", "нията"});
             }},
            {"мин. страд. прич.",
             [](const QString &f) {
                 return endsWithAny(f,
                                    {"н", "на", "но", "ни", "ния", "ният", "ната", "ното", "ните",
                                     "т", "та", "то", "ти", "тия", "тият", "тата", "тото", "тите"});
             }},
            {"повел. накл.",
             [](const QString &f) {
                 return endsWithAny(f, {"й", "йте", "ете", "ите"});
             }},
            {"сег. вр.",
             [](const QString &) {
                 return true;
             }},
        };
    } else if (partOfSpeech == QStringLiteral("прил.")) {
        slotTests = {
            {"м.р. член.",
             [](const QString &f) {
                 return endsWithAny(f, {"ия", "ият"});
             }},
            {"ж.р. член.",
             [](const QString &f) {
                 return f.endsWith(QStringLiteral("ата")) || f.endsWith(QStringLiteral("ята"));
             }},
            {"ср.р. член.",
             [](const QString &f) {
                 return f.endsWith(QStringLiteral("ото")) || f.endsWith(QStringLiteral("ето"));
             }},
            {"мн.ч. член.",
             [](const QString &f) {
                 return f.endsWith(QStringLiteral("ите"));
             }},
            {"ж.р.",
             [](const QString &f) {
                 return f.endsWith(QStringLiteral("а")) || f.endsWith(QStringLiteral("я"));
             }},
            {"ср.р.",
             [](const QString &f) {
                 return f.endsWith(QStringLiteral("о")) || f.endsWith(QStringLiteral("е"));
             }},
            {"мн.ч.",
             [](const QString &f) {
                 return f.endsWith(QStringLiteral("и"));
             }},
            {"м.р.",
             [](const QString &) {
                 return true;
             }},
        };
    } else if (partOfSpeech == QStringLiteral("същ.")) {
        const QSet<QString> set(forms.begin(), forms.end());
        slotTests = {
            {"ед.ч.",
             [lemma](const QString &f) {
                 return f == lemma;
             }},
            {"ед.ч. член.",
             [lemma](const QString &f) {
                 for (const char *article : {"та", "то", "ът", "ят", "а", "я"}) {
                     const QString a = QString::fromUtf8(article);
                     if (f == lemma + a ||
                         (lemma.endsWith(QStringLiteral("й")) && f == lemma.chopped(1) + a) ||
                         (lemma.endsWith(QStringLiteral("ь")) && f == lemma.chopped(1) + a))
                         return true;
                 }
                 return false;
             }},
            {"мн.ч. член.",
             [set, lemma](const QString &f) {
                 const QString plural = f.chopped(2);
                 return (f.endsWith(QStringLiteral("те")) || f.endsWith(QStringLiteral("та"))) &&
                        plural != lemma && set.contains(plural);
             }},
            {"мн.ч.",
             [](const QString &) {
                 return true;
             }},
        };
    }

    QList<QPair<QString, QStringList>> groups;
    if (slotTests.isEmpty()) {
        groups.append({QStringLiteral("форми"), forms});
        return groups;
    }
    // The lemma opens the group it names: singular, masculine, present tense.
    const QString lemmaLabel = partOfSpeech == QStringLiteral("същ.") ? QStringLiteral("ед.ч.")
                               : partOfSpeech == QStringLiteral("прил.")
                                   ? QStringLiteral("м.р.")
                                   : QStringLiteral("сег. вр.");
    groups.append({lemmaLabel, {lemma}});
    for (const auto &slot : slotTests) {
        if (slot.first != lemmaLabel)
            groups.append({slot.first, {}});
    }
    for (const QString &form : forms) {
        if (form == lemma)
            continue;
        for (const auto &slot : slotTests) {
            if (slot.second(form)) {
                for (auto &group : groups) {
                    if (group.first == slot.first)
                        group.second.append(form);
                }
                break;
            }
        }
    }
    groups.removeIf([](const QPair<QString, QStringList> &g) { return g.second.isEmpty(); });
    // Shown in grammar-book order, which is not the order the tests must run in.
    static const QStringList displayOrder = {"ед.ч.", "ед.ч. член.", "м.р.",  "м.р. член.",
                                             "ж.р.",  "ж.р. член.",  "ср.р.", "ср.р. член.",
                                             "мн.ч.", "мн.ч. член."};
    std::stable_sort(groups.begin(), groups.end(), [](const auto &a, const auto &b) {
        return displayOrder.indexOf(a.first) < displayOrder.indexOf(b.first);
    });
    return groups;
}

void HunspellSource::write(ContentModel &model, const ThesaurusSource &thesaurus,
                           const QMap<QString, QStringList> &englishEquivalents) const
{
    for (const auto &[lemma, flags] : words) {
        const QStringList forms = expand(lemma, flags);
        for (const QString &form : forms)
            model.addForm(form, lemma);

        // A verb paradigm is unmistakable; otherwise the thesaurus knows better than a guess.
        const QString guessed = guessPartOfSpeech(lemma, forms);
        QString partOfSpeech = thesaurus.partOfSpeech(lemma);
        if (partOfSpeech.isEmpty() || guessed == QStringLiteral("гл."))
            partOfSpeech = guessed.isEmpty() ? partOfSpeech : guessed;

        SectionText section{partOfSpeech, {}};
        for (const auto &[label, group] : paradigm(partOfSpeech, lemma, forms)) {
            QStringList shown = group;
            // Dictionaries 1 to 4 mark the headword where it is written in capitals.
            const qsizetype at = shown.indexOf(lemma);
            if (at >= 0)
                shown[at] = lemma.toUpper();
            section.senses.append({label, shown.join(QLatin1String(", "))});
        }
        const QStringList synonyms = thesaurus.synonyms(lemma);
        if (!synonyms.isEmpty())
            section.senses.append({QStringLiteral("синоними"), synonyms.join(QLatin1String(", "))});
        const QStringList english = englishEquivalents.value(lemma);
        if (!english.isEmpty())
            section.senses.append(
                {QStringLiteral("англ."), english.mid(0, 12).join(QLatin1String(", "))});
        model.setEntry(lemma, DictionaryId::BulgarianDictionary, composeMeaning({section}));
    }
    for (const auto &[form, lemma] : irregularForms())
        model.addForm(form, lemma);
}
