#include "freedictsource.h"

#include "bulgarianparts.h"
#include "contentmodel.h"
#include "dictdtext.h"
#include "englishspelling.h"
#include "languagedata.h"
#include "meaningtext.h"
#include "pronunciation.h"
#include "sourcefiles.h"
#include "tuning.h"
#include "usageorder.h"
#include "utf8literals.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>

namespace {

QString englishMark(const QString &tag)
{
    static const QHash<QString, QString> marks = [] {
        QHash<QString, QString> byTag;
        for (const QStringList &row : languageRows(QStringLiteral("freedicttags.txt")))
            byTag.insert(row.first(), row.value(1));
        return byTag;
    }();
    return marks.value(tag.toLower());
}

// Tags with no part-of-speech mark of their own that still tell the reader something.
QString usageLabel(const QString &tag)
{
    static const QMap<QString, QString> labels = utf8Map({
        {"phraseologicalunit", "phrase"},
        {"proverb", "proverb"},
    });
    return labels.value(tag.toLower());
}

QString bulgarianMark(const QString &englishMark)
{
    return bulgarianMarkFor(englishMark);
}

// A word's stress written with the acute accent: FreeDict marks some with the grave (но̀ся beside
// но́ся), which says the same. The letter ѝ, composed, is no stress mark and stays.
QString acuteStress(const QString &text)
{
    QString composed = text.normalized(QString::NormalizationForm_C);
    composed.replace(QChar(0x0300), QChar(0x0301));
    return composed;
}

// Whether an English part of speech inverted onto a Bulgarian word is none of that word's where
// the word or the mark is of a closed class (не "no" is no noun, защо "wherefore" no
// conjunction): its senses then stand under the word's first part of speech. Between open
// classes (мина: the noun "mine", the verb "pass") the sections stay as the English gives them.
bool isForeignToClosedClass(const QString &mark, const QStringList &bulgarianParts)
{
    if (mark.isEmpty() || bulgarianParts.isEmpty() || bulgarianParts.contains(mark))
        return false;
    return isClosedPart(mark) ||
           std::all_of(bulgarianParts.cbegin(), bulgarianParts.cend(), isClosedPart);
}

int base64Value(char c)
{
    static const QByteArray alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    return int(alphabet.indexOf(c));
}

qint64 dictdNumber(const QByteArray &text)
{
    qint64 value = 0;
    for (char c : text) {
        const int digit = base64Value(c);
        if (digit < 0)
            return -1;
        value = value * 64 + digit;
    }
    return value;
}

// Whole-word occurrences of the headword in a gloss, upper-cased so that the page marks them.
QString citeHeadword(const QString &gloss, const QString &headword)
{
    if (headword.isEmpty())
        return gloss;
    const QRegularExpression word(
        QStringLiteral("(?<![\\p{L}\\p{N}])") + QRegularExpression::escape(headword) +
            QStringLiteral("(?![\\p{L}\\p{N}])"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return QString(gloss).replace(word, headword.toUpper());
}

// Joins translations, keeping one of each that differs only by stress marks (the marked one).
QStringList uniqueTranslations(const QStringList &translations)
{
    QStringList out;
    QHash<QString, int> byPlain;
    for (const QString &translation : translations) {
        const QString plain = plainWord(translation);
        if (plain.isEmpty())
            continue;
        const auto it = byPlain.constFind(plain.toLower());
        if (it == byPlain.constEnd()) {
            byPlain.insert(plain.toLower(), int(out.size()));
            out.append(translation);
        } else if (hasStressMark(translation) && !hasStressMark(out.at(*it))) {
            out[*it] = translation;
        }
    }
    return out;
}

// The computing glossary files some terms of mathematics and finance under their own field's
// label (set "мат. множество", line "геом. права", par "фин. номинал"): "comp." would mislabel
// them.
bool otherFieldThanComputing(const QString &translations)
{
    static const QRegularExpression field(
        QStringLiteral("^(мат|геом|фин|стат|счет|ез|муз|ав|физ|опт)\\."));
    return field.match(translations).hasMatch();
}

QString senseText(const FreeDictSource::Sense &sense, const QString &headword, QString *label)
{
    QString text = uniqueTranslations(sense.translations).join(QLatin1String(", "));
    const QString gloss = citeHeadword(oneLine(sense.gloss), headword);
    *label = sense.computing && !otherFieldThanComputing(text) ? QStringLiteral("comp.")
             : sense.computing                                 ? QString()
             : !sense.usage.isEmpty()                          ? sense.usage
                                                               : labelOrEmpty(gloss);
    // A gloss that only names the headword ("(BORDER COLLIE)") tells no sense apart.
    if (labelOrEmpty(gloss).compare(headword, Qt::CaseInsensitive) == 0) {
        if (label->compare(headword, Qt::CaseInsensitive) == 0)
            label->clear();
        return text;
    }
    if (!gloss.isEmpty() && (label->isEmpty() || sense.computing || !sense.usage.isEmpty()))
        text += QStringLiteral(" — ") + gloss;
    return text;
}

} // namespace

FreeDictSource::Section &FreeDictSource::sectionFor(Entry &entry, const QString &partOfSpeech)
{
    for (Section &section : entry.sections) {
        if (section.partOfSpeech == partOfSpeech)
            return section;
    }
    entry.sections.append({partOfSpeech, {}});
    return entry.sections.last();
}

void FreeDictSource::addEntryText(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.isEmpty())
        return;
    const QString header = lines.takeFirst().trimmed();
    static const QRegularExpression headerPattern(
        QStringLiteral("^(.*?)\\s*(/[^<]*)?\\s*(<([^>]*)>)?$"));
    const QRegularExpressionMatch match = headerPattern.match(header);
    QString headword = plainWord(match.captured(1));
    if (headword.isEmpty())
        return;
    // Affixes are headwords of their own, written with their hyphen: -ship is no sense of ship.
    const QString tag = match.captured(4).toLower();
    const bool suffix = tag == QLatin1String("suffix");
    const bool prefix = tag == QLatin1String("prefix");
    if (suffix && !headword.startsWith(QLatin1Char('-')))
        headword.prepend(QLatin1Char('-'));
    if (prefix && !headword.endsWith(QLatin1Char('-')))
        headword.append(QLatin1Char('-'));

    Entry &entry = byHeadword[headword];
    entry.headword = headword;
    if (entry.transcription.isEmpty()) {
        static const QRegularExpression ipa(QStringLiteral("/+([^/]+)/+"));
        QStringList variants;
        for (auto it = ipa.globalMatch(match.captured(2)); it.hasNext();)
            variants.append(it.next().captured(1));
        entry.transcription = Pronunciation::fromFreeDict(variants, headword);
    }
    Section &section = sectionFor(entry, englishMark(match.captured(4)));
    const QString usage = usageLabel(match.captured(4));

    static const QRegularExpression numbered(QStringLiteral("^(\\d+)\\.\\s+(.*)$"));
    static const QRegularExpression strayNumber(QStringLiteral("^\\s+\\d+\\.\\s*$"));
    Sense *current = nullptr;
    bool expectTranslations = true;
    for (const QString &line : lines) {
        if (line.trimmed().isEmpty() || strayNumber.match(line).hasMatch())
            continue;
        const QRegularExpressionMatch number = numbered.match(line);
        if (number.hasMatch() || expectTranslations) {
            const QString translations = number.hasMatch() ? number.captured(2) : line;
            Sense sense;
            sense.usage = usage;
            for (const QString &part : translations.split(QLatin1Char(','))) {
                QString clean = cleanTranslation(part);
                // The Bulgarian affix is one too (-ство), never a word of its own.
                if (suffix && !clean.isEmpty() && !clean.startsWith(QLatin1Char('-')))
                    clean.prepend(QLatin1Char('-'));
                if (prefix && !clean.isEmpty() && !clean.endsWith(QLatin1Char('-')))
                    clean.append(QLatin1Char('-'));
                if (!clean.isEmpty())
                    sense.translations.append(clean);
            }
            section.senses.append(sense);
            current = &section.senses.last();
            expectTranslations = false;
            continue;
        }
        const QString gloss = repairLookAlikes(withoutWikiMarkup(line));
        // What a template left behind ("the symbol &\"false\" (singing) voice") says nothing.
        if (current && !gloss.isEmpty() && !gloss.contains(QLatin1String("&\"")))
            current->gloss =
                current->gloss.isEmpty() ? gloss : current->gloss + QLatin1String("; ") + gloss;
    }
    entry.sections.removeIf([](const Section &s) { return s.senses.isEmpty(); });
    if (entry.sections.isEmpty())
        byHeadword.remove(headword);
}

void FreeDictSource::addDictd(const QByteArray &index, const QByteArray &dict)
{
    for (const QByteArray &line : index.split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() < 3 || fields.at(0).startsWith("00database"))
            continue;
        const qint64 offset = dictdNumber(fields.at(1));
        const qint64 length = dictdNumber(fields.at(2));
        if (offset < 0 || length <= 0 || offset + length > dict.size())
            continue;
        addEntryText(QString::fromUtf8(dict.mid(offset, length)).trimmed());
    }
}

void FreeDictSource::addComputerTerms(const QString &text)
{
    static const QRegularExpression posLine(
        QStringLiteral("^\\((n|v|adj|adv|prep|conj|pron|attr|abbr)\\)\\s*(.*)$"));
    static const QRegularExpression number(QStringLiteral("^\\d+\\.\\s*"));
    for (const QString &block : text.split(QChar(0))) {
        QStringList lines = block.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (lines.size() < 2)
            continue;
        const QString headword = plainWord(lines.takeFirst());
        if (headword.isEmpty())
            continue;
        Entry &entry = byHeadword[headword];
        entry.headword = headword;
        QString partOfSpeech;
        for (QString line : lines) {
            line = line.trimmed();
            const QRegularExpressionMatch pos = posLine.match(line);
            if (pos.hasMatch()) {
                partOfSpeech = englishMark(pos.captured(1));
                line = pos.captured(2);
            }
            line.remove(number);
            if (line.isEmpty())
                continue;
            Sense sense;
            sense.translations.append(repairLookAlikes(oneLine(line)));
            sense.computing = true;
            sectionFor(entry, partOfSpeech).senses.append(sense);
        }
    }
}

namespace {

// Each part of speech once, where its first section stood: our own entry's verb and FreeDict's
// (get, come) are one verb. Senses with no part of speech join the first part that has one
// (you: the pronoun), ahead of its senses, since nothing may stand above the first heading.
QList<SectionText> onePartOfSpeechOnce(const QList<SectionText> &sections)
{
    QList<SectionText> out;
    QList<SenseText> unmarked;
    for (const SectionText &section : sections) {
        if (section.partOfSpeech.isEmpty()) {
            unmarked += section.senses;
            continue;
        }
        auto same = std::find_if(out.begin(), out.end(), [&](const SectionText &kept) {
            return kept.partOfSpeech == section.partOfSpeech;
        });
        if (same == out.end()) {
            out.append(section);
            continue;
        }
        for (const SenseText &sense : section.senses) {
            const bool repeated =
                std::any_of(same->senses.cbegin(), same->senses.cend(),
                            [&](const SenseText &kept) { return kept.text == sense.text; });
            if (!repeated)
                same->senses.append(sense);
        }
    }
    if (out.isEmpty())
        return unmarked.isEmpty() ? out : QList<SectionText>{{QString(), unmarked}};
    out.first().senses = unmarked + out.first().senses;
    return out;
}

} // namespace

void FreeDictSource::writeEnglishBulgarian(
    ContentModel &model, const std::function<FormLine(const QString &)> &formLine) const
{
    for (const Entry &entry : byHeadword) {
        QList<SectionText> sections;
        // Computer terms without a part of speech would stand first, above every heading
        // (texture); they end the last section instead.
        QList<SenseText> computingAtEnd;
        const bool marked = std::any_of(entry.sections.cbegin(), entry.sections.cend(),
                                        [](const Section &s) { return !s.partOfSpeech.isEmpty(); });
        for (const Section &section : entry.sections) {
            const bool computingOnly =
                marked && section.partOfSpeech.isEmpty() &&
                std::all_of(section.senses.cbegin(), section.senses.cend(),
                            [](const Sense &sense) { return sense.computing; });
            SectionText out{section.partOfSpeech, {}};
            for (const Sense &sense : section.senses) {
                QString label;
                const QString text = senseText(sense, entry.headword, &label);
                if (!text.isEmpty())
                    (computingOnly ? computingAtEnd : out.senses).append({label, text});
            }
            if (!computingOnly)
                sections.append(out);
        }
        for (qsizetype i = sections.size() - 1; i >= 0 && !computingAtEnd.isEmpty(); --i) {
            if (!sections.at(i).partOfSpeech.isEmpty()) {
                sections[i].senses += computingAtEnd;
                computingAtEnd.clear();
            }
        }
        const FormLine form = formLine ? formLine(entry.headword) : FormLine{};
        if (!form.text.isEmpty()) {
            if (!sections.isEmpty() && sections.first().partOfSpeech == form.partOfSpeech)
                sections.first().senses.prepend({QString(), form.text});
            else
                sections.prepend({form.partOfSpeech, {{QString(), form.text}}});
        }
        model.setEntry(entry.headword, DictionaryId::EnglishBulgarian,
                       composeUnmarkedFirst(onePartOfSpeechOnce(sections)));
    }
}

QMap<QString, QStringList> FreeDictSource::englishEquivalents() const
{
    QMap<QString, QStringList> equivalents;
    for (const Entry &entry : byHeadword) {
        for (const Section &section : entry.sections) {
            for (const Sense &sense : section.senses) {
                if (sense.computing)
                    continue;
                for (const QString &translation : sense.translations) {
                    QStringList &list = equivalents[plainWord(translation)];
                    if (!list.contains(entry.headword))
                        list.append(entry.headword);
                }
            }
        }
    }
    // Our own entries' senses labelled with the reflexive (сещам: "(сещам се) remember")
    // translate the reflexive.
    for (auto own = ownBulgarian.constBegin(); own != ownBulgarian.constEnd(); ++own) {
        const QString reflexive = own.key() + QStringLiteral(" се");
        const QString label = QLatin1Char('(') + reflexive + QLatin1Char(')');
        for (const SectionText &section : own->sections) {
            for (const SenseText &sense : section.senses) {
                if (!sense.text.startsWith(label))
                    continue;
                QStringList &list = equivalents[reflexive];
                const QString english =
                    sense.text.mid(label.size()).section(QStringLiteral(" — "), 0, 0);
                for (const QString &word : english.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                    if (!list.contains(word.trimmed()))
                        list.append(word.trimmed());
                }
            }
        }
    }
    return equivalents;
}

QList<QPair<QString, QString>> FreeDictSource::sideBySideTranslations() const
{
    QList<QPair<QString, QString>> pairs;
    for (const Entry &entry : byHeadword) {
        for (const Section &section : entry.sections) {
            for (const Sense &sense : section.senses) {
                for (qsizetype i = 1; i < sense.translations.size(); ++i) {
                    const QString first = plainWord(sense.translations.at(i - 1));
                    const QString second = plainWord(sense.translations.at(i));
                    if (!sense.computing && !first.contains(QLatin1Char(' ')) &&
                        !second.contains(QLatin1Char(' ')))
                        pairs.append({first, second});
                }
            }
        }
    }
    return pairs;
}

QHash<QString, QHash<QString, QString>> FreeDictSource::stressedSpellings() const
{
    QHash<QString, QHash<QString, QString>> stressed;
    QSet<QPair<QString, QString>> disputed;
    for (const Entry &entry : byHeadword) {
        for (const Section &section : entry.sections) {
            const QString mark = bulgarianMark(section.partOfSpeech);
            for (const Sense &sense : section.senses) {
                for (const QString &translation : sense.translations) {
                    if (!hasStressMark(translation))
                        continue;
                    const QString word = plainWord(translation);
                    const QString marked = acuteStress(oneLine(translation));
                    QHash<QString, QString> &byMark = stressed[word];
                    const auto known = byMark.constFind(mark);
                    if (known == byMark.constEnd())
                        byMark.insert(mark, marked);
                    else if (*known != marked)
                        disputed.insert({word, mark});
                }
            }
        }
    }
    for (const auto &[word, mark] : std::as_const(disputed))
        stressed[word].remove(mark);
    // The words of phrases (тоале́тна вода́, филе́-миньо́н) under no part of speech, where all
    // their marks agree: what a word's own translations do not mark.
    QHash<QString, QString> inPhrases;
    QSet<QString> phraseDisputed;
    static const QRegularExpression between(QStringLiteral("[^\\w\\x{0300}\\x{0301}]+"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    for (const Entry &entry : byHeadword) {
        for (const Section &section : entry.sections) {
            for (const Sense &sense : section.senses) {
                for (const QString &translation : sense.translations) {
                    if (!hasStressMark(translation))
                        continue;
                    const QString composed = acuteStress(translation);
                    for (const QString &token : composed.split(between, Qt::SkipEmptyParts)) {
                        if (!hasStressMark(token))
                            continue;
                        const QString word = plainWord(token);
                        const auto known = inPhrases.constFind(word);
                        if (known == inPhrases.constEnd())
                            inPhrases.insert(word, token);
                        else if (*known != token)
                            phraseDisputed.insert(word);
                    }
                }
            }
        }
    }
    for (auto it = inPhrases.constBegin(); it != inPhrases.constEnd(); ++it) {
        if (!phraseDisputed.contains(it.key()) && !stressed.value(it.key()).contains(QString()))
            stressed[it.key()].insert(QString(), it.value());
    }
    for (const auto &[mark, word] : stressCorrections)
        stressed[plainWord(word)].insert(mark, word);
    return stressed;
}

int FreeDictSource::addSpellingVariants(
    const QStringList &words,
    const std::function<QStringList(const QString &, const QString &)> &sharedMarks)
{
    int added = 0;
    for (const QString &word : words) {
        if (byHeadword.contains(word))
            continue;
        for (const QString &variant : englishSpellingVariants(word)) {
            const auto found = byHeadword.constFind(variant);
            if (found == byHeadword.constEnd())
                continue;
            const QStringList marks = sharedMarks(word, variant);
            Entry entry = found.value();
            entry.headword = word;
            entry.transcription.clear(); // the variant's sound may differ (centre, center)
            entry.sections.removeIf(
                [&](const Section &section) { return !marks.contains(section.partOfSpeech); });
            if (entry.sections.isEmpty())
                continue;
            byHeadword.insert(word, entry);
            ++added;
            break;
        }
    }
    return added;
}

namespace {

// A sense of a section being ordered by use.
struct KeyedSense
{
    int group;
    double weight; // smaller first
    double mean;
    FreeDictSource::Sense sense;
    double best = 0;    // the commonest translation's rank
    QString bestWord;   // that translation
    int place = 0;      // the sense's place in the source
    bool named = false; // its gloss names the English dictionary's first sense
};

using TranslationRank = std::function<int(const QString &)>;

// The translations of a sense by how common they are, each later place asking for a clearly
// commoner word.
void orderTranslations(FreeDictSource::Sense &sense, const TranslationRank &rankOf)
{
    QList<QPair<double, QString>> translations;
    for (const QString &translation : std::as_const(sense.translations))
        translations.append({Tuning::rankWeight(rankOf(translation)) +
                                 Tuning::placeStep * double(translations.size()),
                             translation});
    std::stable_sort(translations.begin(), translations.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    sense.translations.clear();
    for (const auto &[weight, translation] : std::as_const(translations))
        sense.translations.append(translation);
}

KeyedSense keyedSense(const FreeDictSource::Sense &sense, int place, const QString &meaning,
                      const TranslationRank &rankOf)
{
    double best = sortableRank(0);
    double sum = 0;
    QString bestWord;
    for (const QString &translation : std::as_const(sense.translations)) {
        if (rankOf(translation) < best) {
            best = rankOf(translation);
            bestWord = plainWord(translation).toLower();
        }
        sum += rankOf(translation);
    }
    const int group = isMarkedRegister(sense.gloss)                                            ? 2
                      : sense.computing || !sense.usage.isEmpty() || isFieldLabel(sense.gloss) ? 1
                                                                                               : 0;
    return {group,
            0,
            sum / qMax(1, int(sense.translations.size())),
            sense,
            best,
            bestWord,
            place,
            !meaning.isEmpty() && sharesMeaningWord(sense.gloss, meaning)};
}

// Senses led by one word take their places in the order of how many other words share them:
// the word alone is its own sense (bus: "(vehicle) автобус" before "(electrical conductor)
// автобус, шина"; house: къща before "къща, стопанство").
void placeBySharedWord(QList<KeyedSense> &keyed)
{
    QHash<QString, QList<int>> byBestWord;
    for (int i = 0; i < keyed.size(); ++i) {
        if (!keyed.at(i).bestWord.isEmpty())
            byBestWord[keyed.at(i).bestWord].append(i);
    }
    for (const QList<int> &sharing : std::as_const(byBestWord)) {
        QList<int> bySize = sharing;
        // Counted as shown: a word given with and without its stress mark is one.
        const auto shown = [&](int i) {
            return uniqueTranslations(keyed.at(i).sense.translations).size();
        };
        std::stable_sort(bySize.begin(), bySize.end(),
                         [&](int a, int b) { return shown(a) < shown(b); });
        for (int i = 0; i < sharing.size(); ++i)
            keyed[bySize.at(i)].place = sharing.at(i);
    }
}

void orderSenses(FreeDictSource::Section &section, const QString &meaning,
                 const TranslationRank &rankOf)
{
    QList<KeyedSense> keyed;
    for (FreeDictSource::Sense &sense : section.senses) {
        orderTranslations(sense, rankOf);
        keyed.append(keyedSense(sense, int(keyed.size()), meaning, rankOf));
    }
    placeBySharedWord(keyed);
    // The sources' order counts too: each later place needs a word about 1.6 times commoner to
    // come first (see: виждам before разбирам); a sense naming the English dictionary's first
    // sense counts as if its word were 2.7 times commoner.
    for (KeyedSense &k : keyed)
        k.weight = Tuning::rankWeight(k.best) + Tuning::placeStep * double(k.place) -
                   (k.named ? Tuning::namedSenseBonus : 0.0);
    std::stable_sort(keyed.begin(), keyed.end(), [](const KeyedSense &a, const KeyedSense &b) {
        if (a.group != b.group)
            return a.group < b.group;
        if (a.weight != b.weight)
            return a.weight < b.weight;
        return a.mean < b.mean;
    });
    section.senses.clear();
    for (const KeyedSense &k : std::as_const(keyed))
        section.senses.append(k.sense);
}

} // namespace

void FreeDictSource::orderByUse(
    const std::function<int(const QString &, const QString &)> &partWeight,
    const std::function<int(const QString &)> &bulgarianRank,
    const std::function<QString(const QString &, const QString &)> &mainSense)
{
    const TranslationRank rankOf = [&](const QString &translation) {
        // A phrase is ranked by nothing: its little words (за, на) are the commonest of all.
        const QString word = plainWord(translation).toLower();
        return sortableRank(word.contains(QLatin1Char(' ')) ? 0 : bulgarianRank(word));
    };
    for (Entry &entry : byHeadword) {
        std::stable_sort(entry.sections.begin(), entry.sections.end(),
                         [&](const Section &a, const Section &b) {
                             if (a.own != b.own)
                                 return a.own;
                             return partWeight(entry.headword, a.partOfSpeech) >
                                    partWeight(entry.headword, b.partOfSpeech);
                         });
        for (Section &section : entry.sections) {
            if (!section.own)
                orderSenses(section,
                            mainSense ? mainSense(entry.headword, section.partOfSpeech) : QString(),
                            rankOf);
        }
    }
}

namespace {

// One English equivalent of a Bulgarian word, weighed for its place in the inverted entry.
struct Ranked
{
    int group;       // 0 neutral, 1 a specialist's sense, 2 vulgar, offensive, slang, archaic
    double weight;   // how common the English word is and how far down its entry gives the
                     // Bulgarian word, smaller first
    int englishRank; // how common the English word is, smaller first
    int rank;        // its place among all the English entry's translations
    QString english;
    QString gloss;
    SenseText sense;
    bool operator<(const Ranked &other) const
    {
        if (group != other.group)
            return group < other.group;
        if (weight != other.weight)
            return weight < other.weight;
        if (englishRank != other.englishRank)
            return englishRank < other.englishRank;
        return rank < other.rank;
    }
};

// A Bulgarian word's inverted entry as it is gathered.
struct Inverse
{
    QMap<QString, QList<Ranked>> sections; // Bulgarian mark -> senses
    QSet<QString> seen;
};

// The parts of speech the Bulgarian dictionary gives a word, in its order, read once a word.
class BulgarianParts
{
public:
    explicit BulgarianParts(const ContentModel &model) : model(model) {}
    const QStringList &of(const QString &word)
    {
        static const QRegularExpression heading(QStringLiteral("(?:^|\\n)[IVX]+\\. ([^\\n]+)"));
        auto found = parts.find(word);
        if (found == parts.end()) {
            QStringList list;
            for (auto it =
                     heading.globalMatch(model.entry(word, DictionaryId::BulgarianDictionary));
                 it.hasNext();)
                list.append(it.next().captured(1).trimmed());
            found = parts.insert(word, list);
        }
        return found.value();
    }

private:
    const ContentModel &model;
    QHash<QString, QStringList> parts;
};

// How common an English headword is for the inversion. A phrase the lists do not rank counts as
// its rarest word, ten times rarer for each further word (sleeping bag before fleabag, put out
// before douse, but "to do with" no commoner than нещо's something): not rarer than every ranked
// word. A word the list counts mostly as a name or a month (August, China): the lower-case word
// has perhaps a tenth of the uses.
int inversionRank(const QString &headword, const QHash<QString, int> &englishRanks,
                  const QSet<QString> &names)
{
    int englishRank = sortableRank(englishRanks.value(headword.toLower()));
    if (!englishRanks.contains(headword.toLower()) && headword.contains(QLatin1Char(' '))) {
        const QStringList words = headword.toLower().split(QLatin1Char(' '));
        qint64 rarest = 0;
        for (const QString &word : words)
            rarest = qMax(rarest, qint64(sortableRank(englishRanks.value(word))));
        for (qsizetype i = 1; i < words.size(); ++i)
            rarest *= Tuning::phraseWordDiscount;
        englishRank = int(qMin(rarest, qint64(sortableRank(0))));
    }
    if (headword == headword.toLower() && names.contains(headword))
        englishRank =
            int(qMin(qint64(englishRank) * Tuning::nameDiscount, qint64(sortableRank(0))));
    return englishRank;
}

// The Bulgarian mark an inverted sense stands under: an English verb sense inverted onto a word
// the Bulgarian dictionary knows, but not as a verb, takes that word's first part of speech,
// unless our own entry gives the verb (било: a form of съм, and the noun "ridge").
QString invertedMark(const QString &englishMark, const QStringList &parts, bool ownVerb)
{
    static const QString verbMark = QString::fromUtf8("гл.");
    const QString mark = bulgarianMark(englishMark);
    if (mark == verbMark && !parts.isEmpty() && !parts.contains(verbMark) && !ownVerb)
        return parts.first();
    if (isForeignToClosedClass(mark, parts))
        return parts.first();
    return mark;
}

// Each English entry's translations inverted into the Bulgarian words' entries. Each later
// sense or section asks for an English word about 2.7 times commoner, each later place in the
// sense 1.6 times (печка: stove, not the fifth sense of fire); among the few hundred commonest
// words the rank says no more (as is no likelier an equivalent of докато than while).
void invertEntry(const FreeDictSource::Entry &entry, int englishRank, BulgarianParts &parts,
                 const QSet<QString> &ownVerbs, QMap<QString, Inverse> &inverse)
{
    static const QRegularExpression unusable(QStringLiteral("[0-9()\\[\\]{}=|]"));
    int rank = 0;
    const double common = Tuning::rankWeight(englishRank, Tuning::everydayRankFloor);
    for (int s = 0; s < entry.sections.size(); ++s) {
        const FreeDictSource::Section &section = entry.sections.at(s);
        for (int n = 0; n < section.senses.size(); ++n) {
            const FreeDictSource::Sense &sense = section.senses.at(n);
            if (sense.computing)
                continue;
            const double where = 1.0 * s + 1.0 * n;
            int place = 0;
            for (const QString &translation : uniqueTranslations(sense.translations)) {
                ++rank;
                ++place;
                const QString headword = plainWord(translation);
                if (headword.isEmpty() || headword.size() > 40 ||
                    unusable.match(headword).hasMatch())
                    continue;
                Inverse &target = inverse[headword];
                const QString mark = invertedMark(section.partOfSpeech, parts.of(headword),
                                                  ownVerbs.contains(headword));
                const QString gloss = oneLine(sense.gloss);
                const QString key = mark + QLatin1Char('|') + entry.headword.toLower();
                if (target.seen.contains(key))
                    continue;
                target.seen.insert(key);
                QString label = labelOrEmpty(gloss);
                // A label that repeats the equivalent tells no sense apart ((sour milk) sour
                // milk).
                if (label.compare(entry.headword, Qt::CaseInsensitive) == 0)
                    label.clear();
                QString text = entry.headword;
                if (label.isEmpty() && !gloss.isEmpty())
                    text += QStringLiteral(" — ") + gloss;
                // Vulgar, offensive, slang and archaic senses after the neutral ones, a
                // specialist's sense after the everyday ones (сменям: change, not the
                // military relieve).
                const int group = isMarkedRegister(gloss) ? 2 : isFieldLabel(gloss) ? 1 : 0;
                target.sections[mark].append(
                    {group,
                     common + where + Tuning::placeStep * double(place - 1),
                     englishRank,
                     rank,
                     entry.headword.toLower(),
                     gloss,
                     {label, text}});
            }
        }
    }
}

// An equivalent another one's word explains comes after it (камък: stone, not rock's "precious
// stone or gem"; печка: stove, not fire's "heater or stove"), as if seven times rarer; each one
// a word explains makes it count as if almost three times commoner, up to three. Among the few
// hundred commonest words, where the rank says no more, explanations say no more either: they
// keep their places.
void weighExplanations(QList<Ranked> &senses)
{
    QStringList words, glosses;
    QList<bool> explainable;
    for (const Ranked &ranked : std::as_const(senses)) {
        words.append(ranked.english);
        glosses.append(ranked.gloss);
        explainable.append(ranked.englishRank > Tuning::everydayRankFloor);
    }
    const QList<Explanation> explanations = explanationsAmong(words, glosses, explainable);
    for (qsizetype i = 0; i < senses.size(); ++i)
        senses[i].weight +=
            !explainable.at(i)
                ? 0.0
                : (explanations.at(i).explained ? Tuning::explainedPenalty : 0.0) -
                      double(qMin(explanations.at(i).explains, Tuning::explainsCounted));
}

// An inverted word's sections, each after its best sense; of two spellings of one English word
// only the first stays.
QList<QPair<Ranked, SectionText>> orderedSections(const Inverse &inverse)
{
    QList<QPair<Ranked, SectionText>> ordered;
    for (auto s = inverse.sections.constBegin(); s != inverse.sections.constEnd(); ++s) {
        QList<Ranked> senses = s.value();
        weighExplanations(senses);
        std::stable_sort(senses.begin(), senses.end());
        SectionText section{s.key(), {}};
        QSet<QString> shown;
        for (const Ranked &ranked : std::as_const(senses)) {
            const QStringList variants = englishSpellingVariants(ranked.english);
            if (std::any_of(variants.cbegin(), variants.cend(),
                            [&](const QString &v) { return shown.contains(v); }))
                continue;
            shown.insert(ranked.english);
            section.senses.append(ranked.sense);
        }
        ordered.append({senses.first(), section});
    }
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    return ordered;
}

// The headword's stress when every part of speech of it has the same (ко́ла is no mark for
// кола́, че́та none for чета́); empty when they differ. A part of speech no translation marks
// says nothing against the others' stress where the Bulgarian dictionary knows no such
// homograph (и́скам, only a verb there).
QString agreedHeadwordStress(const Inverse &inverse, const QHash<QString, QString> &byMark,
                             const QStringList &bulgarianParts)
{
    QSet<QString> spellings;
    for (auto s = inverse.sections.constBegin(); s != inverse.sections.constEnd(); ++s) {
        const QString spelling = byMark.value(s.key());
        if (!spelling.isEmpty() || bulgarianParts.isEmpty() || bulgarianParts.contains(s.key()))
            spellings.insert(spelling);
    }
    return spellings.size() == 1 ? *spellings.begin() : QString();
}

} // namespace

void FreeDictSource::writeBulgarianEnglish(ContentModel &model,
                                           const QHash<QString, int> &englishRanks,
                                           const QSet<QString> &names) const
{
    const QString verbMark = QString::fromUtf8("гл.");
    QSet<QString> ownVerbs;
    for (auto own = ownBulgarian.constBegin(); own != ownBulgarian.constEnd(); ++own) {
        if (std::any_of(own->sections.cbegin(), own->sections.cend(),
                        [&](const SectionText &s) { return s.partOfSpeech == verbMark; }))
            ownVerbs.insert(own.key());
    }
    BulgarianParts parts(model);
    QMap<QString, Inverse> inverse;
    for (const Entry &entry : byHeadword)
        invertEntry(entry, inversionRank(entry.headword, englishRanks, names), parts, ownVerbs,
                    inverse);
    // A stress two translations mark differently is shown nowhere.
    const QHash<QString, QHash<QString, QString>> stressed = stressedSpellings();
    for (auto own = ownBulgarian.constBegin(); own != ownBulgarian.constEnd(); ++own) {
        if (!own->first || !inverse.contains(own.key()))
            model.setEntry(own.key(), DictionaryId::BulgarianEnglish,
                           composeUnmarkedFirst(own->sections));
    }
    for (auto it = inverse.constBegin(); it != inverse.constEnd(); ++it) {
        const auto own = ownBulgarian.constFind(it.key());
        if (own != ownBulgarian.constEnd() && !own->first)
            continue;
        QList<SectionText> sections;
        if (own != ownBulgarian.constEnd())
            sections = own->sections;
        for (const auto &placed : orderedSections(it.value())) {
            const SectionText &section = placed.second;
            if (std::none_of(sections.cbegin(), sections.cend(), [&](const SectionText &o) {
                    return o.partOfSpeech == section.partOfSpeech;
                }))
                sections.append(section);
        }
        model.setEntry(it.key(), DictionaryId::BulgarianEnglish, composeUnmarkedFirst(sections));
        const QString spelling =
            agreedHeadwordStress(it.value(), stressed.value(it.key()), parts.of(it.key()));
        if (!spelling.isEmpty())
            model.setTranscription(it.key(), spelling);
    }
}

QHash<QString, QStringList> FreeDictSource::ownBulgarianParts() const
{
    QHash<QString, QStringList> parts;
    for (auto it = ownBulgarian.constBegin(); it != ownBulgarian.constEnd(); ++it) {
        for (const SectionText &section : it->sections) {
            if (!section.partOfSpeech.isEmpty() && !parts[it.key()].contains(section.partOfSpeech))
                parts[it.key()].append(section.partOfSpeech);
        }
    }
    return parts;
}

void FreeDictSource::addOwnEntries(const QString &text)
{
    QStringList block;
    const auto flush = [&] {
        const QString entryText = block.join(QLatin1Char('\n')).trimmed();
        block.clear();
        if (entryText.isEmpty())
            return;
        const QString header = entryText.section(QLatin1Char('\n'), 0, 0).trimmed();
        const QString headword = plainWord(header.section(QLatin1Char('<'), 0, 0));
        const bool first = header.endsWith(QLatin1String(" +"));
        if (byHeadword.contains(headword) && !first)
            return;
        FreeDictSource parsed;
        parsed.addEntryText(first ? header.chopped(2) + QLatin1Char('\n') +
                                        entryText.section(QLatin1Char('\n'), 1)
                                  : entryText);
        Entry ownEntry = parsed.byHeadword.value(headword);
        if (ownEntry.sections.isEmpty())
            return;
        Entry &entry = byHeadword[headword];
        entry.headword = headword;
        if (entry.transcription.isEmpty())
            entry.transcription = ownEntry.transcription;
        for (qsizetype i = 0; i < ownEntry.sections.size(); ++i) {
            ownEntry.sections[i].own = true;
            entry.sections.insert(i, ownEntry.sections.at(i));
        }
    };
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('#')))
            continue;
        if (line.trimmed().isEmpty())
            flush();
        else
            block.append(line);
    }
    flush();
}

void FreeDictSource::addOwnBulgarianEntries(const QString &text)
{
    static const QRegularExpression header(QStringLiteral("^(\\S.*?)\\s*<([^>]+)>(\\s+\\+)?$"));
    static const QRegularExpression partLine(QStringLiteral("^<([^>]+)>$"));
    static const QRegularExpression numbered(QStringLiteral("^(\\d+)\\.\\s+(.*)$"));
    QString headword;
    OwnBulgarian own;
    const auto flush = [&] {
        own.sections.removeIf([](const SectionText &s) { return s.senses.isEmpty(); });
        if (!headword.isEmpty() && !own.sections.isEmpty())
            ownBulgarian.insert(headword, own);
        headword.clear();
        own = {};
    };
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('#')))
            continue;
        if (line.trimmed().isEmpty()) {
            flush();
            continue;
        }
        static const QRegularExpression formLine(QStringLiteral("^(\\S+) = (\\S+)$"));
        const QRegularExpressionMatch form = formLine.match(line.trimmed());
        if (headword.isEmpty() && form.hasMatch()) {
            ownForms.append({plainWord(form.captured(1)), plainWord(form.captured(2))});
            continue;
        }
        const QRegularExpressionMatch head = header.match(line.trimmed());
        if (headword.isEmpty() && head.hasMatch()) {
            headword = plainWord(head.captured(1));
            own.sections.append({head.captured(2).trimmed(), {}});
            own.first = head.hasCaptured(3);
            continue;
        }
        if (headword.isEmpty())
            continue;
        const QRegularExpressionMatch part = partLine.match(line.trimmed());
        if (part.hasMatch()) {
            own.sections.append({part.captured(1).trimmed(), {}});
            continue;
        }
        const QRegularExpressionMatch sense = numbered.match(line.trimmed());
        QList<SenseText> &senses = own.sections.last().senses;
        if (sense.hasMatch())
            senses.append({QString(), oneLine(sense.captured(2))});
        else if (!senses.isEmpty())
            senses.last().text += QStringLiteral(" — ") + oneLine(line);
    }
    flush();
}

bool FreeDictSource::read(const SourceFiles &files)
{
    QByteArray index, dict, terms, own, ownBulgarian;
    if (!SourceFiles::read(files.path("/usr/share/dictd/freedict-eng-bul.index"),
                           "install the Debian package dict-freedict-eng-bul", &index) ||
        !SourceFiles::read(files.path("/usr/share/dictd/freedict-eng-bul.dict.dz"),
                           "install the Debian package dict-freedict-eng-bul", &dict) ||
        !SourceFiles::read(files.path("/usr/share/bgoffice/computer-terms.dat"),
                           "install the Debian package bgoffice-computer-terms", &terms))
        return false;
    addDictd(index, gunzip(dict));
    QStringDecoder cp1251("windows-1251");
    addComputerTerms(cp1251.decode(terms));
    if (!SourceFiles::read(files.ownEnglishBulgarian(), "it belongs to the source tree", &own))
        return false;
    addOwnEntries(QString::fromUtf8(own));
    if (!SourceFiles::read(files.ownBulgarianEnglish(), "it belongs to the source tree",
                           &ownBulgarian))
        return false;
    addOwnBulgarianEntries(QString::fromUtf8(ownBulgarian));
    return true;
}
