#include "wordnetsource.h"

#include "contentmodel.h"
#include "languagedata.h"
#include "meaningtext.h"
#include "pronunciation.h"
#include "sourcefiles.h"
#include "tuning.h"
#include "usageorder.h"
#include "wordnetrelations.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

// Which inflection slot a form fills: s (plural, third person), ed, ing, er, est.
QString slotOf(const QString &pos, const QString &form)
{
    if (pos == QLatin1String("verb"))
        return form.endsWith(QLatin1String("ing")) ? QStringLiteral("ing")
               : form.endsWith(QLatin1Char('s'))   ? QStringLiteral("s")
                                                   : QStringLiteral("ed");
    if (pos == QLatin1String("adj"))
        return form.endsWith(QLatin1String("st")) ? QStringLiteral("est") : QStringLiteral("er");
    return QStringLiteral("s");
}

const QStringList partOrder = {QStringLiteral("noun"), QStringLiteral("verb"),
                               QStringLiteral("adj"), QStringLiteral("adv")};

QString markFor(const QString &pos)
{
    if (pos == QLatin1String("noun"))
        return QStringLiteral("n.");
    if (pos == QLatin1String("verb"))
        return QStringLiteral("v.");
    if (pos == QLatin1String("adj"))
        return QStringLiteral("adj.");
    return QStringLiteral("adv.");
}

QString displayWord(QString word)
{
    static const QRegularExpression marker(QStringLiteral("\\((a|p|ip)\\)$"));
    word.remove(marker);
    return word.replace(QLatin1Char('_'), QLatin1Char(' '));
}

QList<QByteArray> dataLines(const QByteArray &text)
{
    QList<QByteArray> lines;
    for (const QByteArray &line : text.split('\n')) {
        // The licence header lines start with spaces.
        if (!line.isEmpty() && line.at(0) != ' ')
            lines.append(line);
    }
    return lines;
}

QString posName(const QByteArray &mark)
{
    if (mark == "n")
        return QStringLiteral("noun");
    if (mark == "v")
        return QStringLiteral("verb");
    if (mark == "r")
        return QStringLiteral("adv");
    return QStringLiteral("adj");
}

bool isVowel(QChar c)
{
    return QStringLiteral("aeiou").contains(c);
}

// How a form stands to its lemma, for the line that opens the form's own entry. sameSlot holds
// the lemma's forms of the form's slot (saw and seen): of several past forms, one in -n or -ne
// where another has none (seen, gone), or one with u where another has a (sung, begun), is the
// participle and the others the past tense; one alone serves as both.
QString formDescription(const QString &pos, const QString &form, const QString &lemma,
                        const QStringList &sameSlot)
{
    const QString link = QStringLiteral("{{") + lemma + QStringLiteral("}}");
    if (pos == QLatin1String("noun"))
        return QStringLiteral("plural of ") + link;
    if (pos == QLatin1String("adj"))
        return (slotOf(pos, form) == QLatin1String("est") ? QStringLiteral("superlative of ")
                                                          : QStringLiteral("comparative of ")) +
               link;
    // Be has more forms than the slots.
    if (lemma == QLatin1String("be") &&
        (form == QLatin1String("am") || form == QLatin1String("are")))
        return QStringLiteral("present tense of ") + link;
    if (lemma == QLatin1String("be") &&
        (form == QLatin1String("was") || form == QLatin1String("were")))
        return QStringLiteral("past tense of ") + link;
    const QString slot = slotOf(pos, form);
    if (slot == QLatin1String("ing"))
        return QStringLiteral("present participle of ") + link;
    if (slot == QLatin1String("s"))
        return QStringLiteral("third person singular present of ") + link;
    const auto endsLikeParticiple = [](const QString &word) {
        return word.endsWith(QLatin1Char('n')) || word.endsWith(QLatin1String("ne"));
    };
    const auto vowelTurnedU = [](const QString &word, const QString &other) {
        if (word.size() != other.size())
            return false;
        int differences = 0;
        bool aToU = false;
        for (qsizetype i = 0; i < word.size(); ++i) {
            if (word.at(i) != other.at(i)) {
                ++differences;
                aToU = word.at(i) == QLatin1Char('u') && other.at(i) == QLatin1Char('a');
            }
        }
        return differences == 1 && aToU;
    };
    const auto participle = [&](const QString &word) {
        for (const QString &other : sameSlot) {
            if (other != word && ((endsLikeParticiple(word) && !endsLikeParticiple(other)) ||
                                  vowelTurnedU(word, other)))
                return true;
        }
        return false;
    };
    if (participle(form))
        return QStringLiteral("past participle of ") + link;
    for (const QString &other : sameSlot) {
        if (other != form && participle(other))
            return QStringLiteral("past tense of ") + link;
    }
    // Their past participle is the lemma itself.
    static const QSet<QString> participleAsLemma = {
        QStringLiteral("come"), QStringLiteral("become"), QStringLiteral("overcome"),
        QStringLiteral("run"),  QStringLiteral("outrun"), QStringLiteral("overrun")};
    if (participleAsLemma.contains(lemma))
        return QStringLiteral("past tense of ") + link;
    return QStringLiteral("past tense and past participle of ") + link;
}

} // namespace

void WordNetSource::addPartOfSpeech(const QString &pos, const QByteArray &index,
                                    const QByteArray &data)
{
    for (const QByteArray &line : dataLines(data)) {
        const QByteArray head =
            line.left(line.indexOf(" | ") < 0 ? line.size() : line.indexOf(" | "));
        const QList<QByteArray> fields = head.split(' ');
        if (fields.size() < 4)
            continue;
        Synset synset;
        bool ok = false;
        const int wordCount = fields.at(3).toInt(&ok, 16);
        if (!ok)
            continue;
        int i = 4;
        for (int w = 0; w < wordCount && i + 1 < fields.size(); ++w, i += 2)
            synset.words.append(displayWord(QString::fromUtf8(fields.at(i))));
        synset.lexFile = fields.at(1).toInt();
        synset.satellite = fields.at(2) == "s";
        for (int w = 0; w < wordCount && 5 + 2 * w < fields.size(); ++w)
            synset.lexIds.append(fields.at(5 + 2 * w).toInt(nullptr, 16));
        if (i < fields.size()) {
            const int pointerCount = fields.at(i).toInt();
            ++i;
            for (int p = 0; p < pointerCount && i + 3 < fields.size(); ++p, i += 4) {
                if (fields.at(i) == ";c" && fields.at(i + 2) == "n" &&
                    synset.domainOffset.isEmpty())
                    synset.domainOffset = QString::fromLatin1(fields.at(i + 1));
                const QByteArray &sourceTarget = fields.at(i + 3);
                synset.pointers.append({QString::fromLatin1(fields.at(i)),
                                        posName(fields.at(i + 2)) + QLatin1Char(':') +
                                            QString::fromLatin1(fields.at(i + 1)),
                                        sourceTarget.left(2).toInt(nullptr, 16),
                                        sourceTarget.mid(2, 2).toInt(nullptr, 16)});
            }
        }
        // Verbs: frame count, then "+ frame word" triples.
        if (i < fields.size() && pos == QLatin1String("verb")) {
            const int frameCount = fields.at(i).toInt();
            ++i;
            for (int f = 0; f < frameCount && i + 2 < fields.size(); ++f, i += 3)
                synset.frames.append(
                    {fields.at(i + 1).toInt(), fields.at(i + 2).toInt(nullptr, 16)});
        }
        const int bar = line.indexOf(" | ");
        synset.gloss = bar < 0 ? QString() : QString::fromUtf8(line.mid(bar + 3)).trimmed();
        synsets.insert(pos + QLatin1Char(':') + QString::fromLatin1(fields.at(0)), synset);
    }

    for (const QByteArray &line : dataLines(index)) {
        const QList<QByteArray> fields = line.trimmed().split(' ');
        if (fields.size() < 6)
            continue;
        const QString lemma =
            QString::fromUtf8(fields.at(0)).replace(QLatin1Char('_'), QLatin1Char(' '));
        const int synsetCount = fields.at(2).toInt();
        const int pointerCount = fields.at(3).toInt();
        const int tagIndex = 4 + pointerCount + 1;
        if (tagIndex >= fields.size())
            continue;
        Lemma &entry = lemmas[lemma];
        for (int s = 0; s < synsetCount && tagIndex + 1 + s < fields.size(); ++s)
            entry.senses.append({pos, QString::fromLatin1(fields.at(tagIndex + 1 + s))});
    }
}

void WordNetSource::addExceptions(const QString &pos, const QByteArray &exc)
{
    for (const QByteArray &line : exc.split('\n')) {
        const QStringList fields =
            QString::fromUtf8(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (int i = 1; i < fields.size(); ++i) {
            exceptions.append(
                {pos,
                 {QString(fields.at(0)).replace(QLatin1Char('_'), QLatin1Char(' ')),
                  QString(fields.at(i)).replace(QLatin1Char('_'), QLatin1Char(' '))}});
        }
    }
}

void WordNetSource::addVerbSentences(const QByteArray &sents, const QByteArray &sentidx)
{
    for (const QByteArray &line : sents.split('\n')) {
        const int space = line.indexOf(' ');
        if (space > 0)
            sentences.insert(line.left(space).toInt(),
                             QString::fromUtf8(line.mid(space + 1)).trimmed());
    }
    for (const QByteArray &line : sentidx.split('\n')) {
        const QList<QByteArray> fields = line.trimmed().split(' ');
        if (fields.size() < 2)
            continue;
        QList<int> &numbers = sentenceIndex[QString::fromUtf8(fields.at(0))];
        for (const QByteArray &number : fields.at(1).split(','))
            numbers.append(number.toInt());
    }
}

void WordNetSource::addTagCounts(const QByteArray &cntlist)
{
    static const char *const types[] = {"", "noun", "verb", "adj", "adv", "adj"};
    for (const QByteArray &line : cntlist.split('\n')) {
        const QList<QByteArray> fields = line.trimmed().split(' ');
        const int percent = fields.value(0).indexOf('%');
        if (fields.size() < 3 || percent <= 0)
            continue;
        const QString lemma = QString::fromUtf8(fields.at(0).left(percent))
                                  .replace(QLatin1Char('_'), QLatin1Char(' '));
        const int type = fields.at(0).mid(percent + 1, 1).toInt();
        if (type < 1 || type > 5)
            continue;
        const int count = fields.at(2).toInt();
        tags[lemma] += count;
        tagsByPos[lemma][QString::fromLatin1(types[type])] += count;
        // lemma%type:lexicographer file:lexical id[:head word:head id]. Satellites share file
        // and id (abstract%5:00:00:nonrepresentational:00, abstract%5:00:00:technical:00):
        // only the head tells them apart.
        const QList<QByteArray> key = fields.at(0).mid(percent + 1).split(':');
        if (key.size() < 3)
            continue;
        // The head keeps its syntactic marker there (any%5:00:00:some(a):00); synsets drop it.
        const QString head = type == 5 && key.size() >= 5
                                 ? displayWord(QString::fromUtf8(key.at(3)))
                                           .replace(QLatin1Char(' '), QLatin1Char('_')) +
                                       QLatin1Char(':') + QString::number(key.at(4).toInt())
                                 : QString();
        senseTags[senseKey(lemma, type, key.at(1).toInt(), key.at(2).toInt(), head)] += count;
    }
}

QStringList WordNetSource::sharedMarks(const QString &a, const QString &b) const
{
    const QList<QPair<QString, QString>> senses = lemmas.value(a.toLower()).senses;
    QStringList marks;
    for (const auto &sense : lemmas.value(b.toLower()).senses) {
        if (senses.contains(sense) && !marks.contains(markFor(sense.first)))
            marks.append(markFor(sense.first));
    }
    return marks;
}

QStringList WordNetSource::partsOfSpeech(const QString &lemma) const
{
    QStringList parts;
    const auto senses = lemmas.value(lemma.toLower()).senses;
    for (const char *pos : {"noun", "verb", "adj", "adv"}) {
        const QString part = QString::fromLatin1(pos);
        if (std::any_of(senses.cbegin(), senses.cend(),
                        [&](const auto &sense) { return sense.first == part; }))
            parts.append(part);
    }
    return parts;
}

QString WordNetSource::mainPartOfSpeech(const QString &lemma) const
{
    const QString key = lemma.toLower();
    QString best;
    int bestCount = -1;
    const QHash<QString, int> byPos = tagsByPos.value(key);
    for (const QString &pos : partOrder) {
        if (byPos.contains(pos) && byPos.value(pos) > bestCount) {
            best = pos;
            bestCount = byPos.value(pos);
        }
    }
    return best;
}

QString WordNetSource::displayOf(const QString &lemma) const
{
    // The lower-case form when any sense uses it, else the first cased form (Monte Carlo).
    QString display;
    for (const auto &[pos, offset] : lemmas.value(lemma).senses) {
        for (const QString &word : synsets.value(pos + QLatin1Char(':') + offset).words) {
            if (word == lemma)
                return lemma;
            if (display.isEmpty() && word.compare(lemma, Qt::CaseInsensitive) == 0)
                display = word;
        }
    }
    return display.isEmpty() ? lemma : display;
}

QString WordNetSource::senseKey(const QString &lemma, int type, int lexFile, int lexId,
                                const QString &head)
{
    QString key = lemma.toLower() + QLatin1Char('%') + QString::number(type) + QLatin1Char(':') +
                  QString::number(lexFile) + QLatin1Char(':') + QString::number(lexId);
    if (!head.isEmpty())
        key += QLatin1Char(':') + head;
    return key;
}

int WordNetSource::senseTagCount(const QString &pos, const Synset &synset, int wordNumber) const
{
    if (wordNumber < 1 || wordNumber > synset.lexIds.size())
        return 0;
    if (synset.satellite) {
        // The head is the first word of the cluster's head synset, the similar-to target.
        for (const Pointer &pointer : synset.pointers) {
            if (pointer.symbol != QLatin1String("&"))
                continue;
            const Synset headSynset = synsets.value(pointer.target);
            if (headSynset.words.isEmpty() || headSynset.lexIds.isEmpty())
                break;
            const QString head = QString(headSynset.words.first())
                                     .toLower()
                                     .replace(QLatin1Char(' '), QLatin1Char('_')) +
                                 QLatin1Char(':') + QString::number(headSynset.lexIds.first());
            return senseTags.value(senseKey(synset.words.at(wordNumber - 1), 5, synset.lexFile,
                                            synset.lexIds.at(wordNumber - 1), head));
        }
        return 0;
    }
    const int type = int(partOrder.indexOf(pos)) + 1;
    return senseTags.value(senseKey(synset.words.at(wordNumber - 1), type, synset.lexFile,
                                    synset.lexIds.at(wordNumber - 1)));
}

QString WordNetSource::senseText(const QString &pos, const Synset &synset, const QString &lemma,
                                 const QHash<QString, QStringList> &formsOfLemma,
                                 bool *marked) const
{
    const int wordNumber = wordNumberOf(synset, lemma);
    QString label;
    if (!synset.domainOffset.isEmpty())
        label = labelOrEmpty(
            synsets.value(QLatin1String("noun:") + synset.domainOffset).words.value(0));
    QString text =
        withOwnExamples(dropRepeatedLabel(repairGloss(typographicQuotes(synset.gloss)), label),
                        lemma, [&](const QString &word) { return formsOfLemma.value(word); });
    const QStringList examples = verbSentences(synset, wordNumber);
    if (!examples.isEmpty())
        text += QLatin1String("; \"") + examples.join(QLatin1String("\"; \"")) + QLatin1Char('"');
    QStringList others;
    for (const QString &word : synset.words) {
        if (word.compare(lemma, Qt::CaseInsensitive) != 0 && !others.contains(word))
            others.append(word);
    }
    if (!others.isEmpty())
        text += QLatin1String(" [= ") + others.join(QLatin1String(", ")) + QLatin1Char(']');
    *marked = false;
    for (const RelationKind &kind : relationKinds()) {
        const QStringList words =
            withoutHeadword(relationWords(synset, wordNumber, kind.symbol), lemma);
        QPair<int, int> &count = counts[QString::fromLatin1(kind.name)];
        if (words.isEmpty())
            continue;
        if (qstrcmp(kind.symbol, ";u") == 0) {
            for (const QString &usage : words)
                *marked = *marked || isMarkedRegister(usage);
        }
        ++count.first;
        const QString bracket = relationBracket(QString::fromLatin1(kind.name), words);
        if (!bracket.contains(QLatin1Char('"'))) {
            text += QLatin1Char(' ') + bracket;
            ++count.second;
        }
    }
    QPair<int, int> &sentenceCount = counts[QStringLiteral("sentences")];
    sentenceCount.first += examples.isEmpty() ? 0 : 1;
    sentenceCount.second += examples.isEmpty() ? 0 : 1;
    Q_UNUSED(pos);
    return text;
}

QHash<QString, QList<WordNetSource::Mention>> WordNetSource::mentionsOfNouns() const
{
    QHash<QString, QList<Mention>> found;
    // A plural names its noun as well ("barks at cats").
    const auto nounOf = [&](const QString &word) {
        for (const QString &candidate :
             {word,
              word.endsWith(QLatin1String("ies")) ? word.chopped(3) + QLatin1Char('y') : QString(),
              word.endsWith(QLatin1String("es")) ? word.chopped(2) : QString(),
              word.endsWith(QLatin1Char('s')) ? word.chopped(1) : QString()}) {
            const auto lemma = lemmas.constFind(candidate);
            if (!candidate.isEmpty() && lemma != lemmas.constEnd() &&
                std::any_of(lemma->senses.begin(), lemma->senses.end(),
                            [](const auto &sense) { return sense.first == QLatin1String("noun"); }))
                return candidate;
        }
        return QString();
    };
    static const QRegularExpression wordPattern(QStringLiteral("[a-z]+"));
    for (auto it = synsets.constBegin(); it != synsets.constEnd(); ++it) {
        const QString definition = it->gloss.section(QLatin1Char('"'), 0, 0);
        const Mention mention{definition.size(), it->lexFile, it->words.join(QLatin1String(", "))};
        QSet<QString> named;
        auto words = wordPattern.globalMatch(definition);
        while (words.hasNext()) {
            const QString noun = nounOf(words.next().captured());
            if (!noun.isEmpty() && !named.contains(noun)) {
                named.insert(noun);
                found[noun].append(mention);
            }
        }
    }
    // Ties by the names, so that the same sources give the same index.
    for (QList<Mention> &list : found) {
        std::sort(list.begin(), list.end(), [](const Mention &a, const Mention &b) {
            return a.length != b.length ? a.length < b.length : a.names < b.names;
        });
    }
    return found;
}

QString WordNetSource::kindsText(const Synset &synset, const QString &lemma) const
{
    QString text;
    const auto add = [&](const QString &part) {
        if (!part.isEmpty())
            text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + part;
    };
    const auto isKind = [](const Pointer &pointer) {
        return pointer.symbol == QLatin1String("@") || pointer.symbol == QLatin1String("@i");
    };
    QStringList broader;
    for (const Pointer &pointer : synset.pointers) {
        if (!isKind(pointer))
            continue;
        // The kind by all its names (the sense's bracket gives only its first), then its
        // definition without its examples.
        const Synset kind = synsets.value(pointer.target);
        QString definition = kind.gloss.section(QLatin1Char('"'), 0, 0).trimmed();
        if (definition.endsWith(QLatin1Char(';')))
            definition.chop(1);
        add(kind.words.join(QLatin1String(", ")));
        add(definition);
        broader.append(pointer.target);
    }
    // How far a sense is below the top of its kinds (entity, physical entity, object, whole,
    // living thing): those that high say nothing a reader would.
    const auto depthOf = [&](QString key) {
        int depth = 0;
        for (bool up = true; up && depth < 32; ++depth) {
            up = false;
            for (const Pointer &pointer : synsets.value(key).pointers) {
                if (pointer.symbol == QLatin1String("@")) {
                    key = pointer.target;
                    up = true;
                    break;
                }
            }
        }
        return depth;
    };
    // The broader kinds' own kinds up to near the top, by their names alone.
    QSet<QString> seen(broader.begin(), broader.end());
    for (qsizetype i = 0; i < broader.size() && i < Tuning::definitionKindsAbove; ++i) {
        for (const Pointer &pointer : synsets.value(broader.at(i)).pointers) {
            if (!isKind(pointer) || seen.contains(pointer.target) ||
                depthOf(pointer.target) <= Tuning::definitionTopKinds)
                continue;
            seen.insert(pointer.target);
            broader.append(pointer.target);
            add(synsets.value(pointer.target).words.join(QLatin1String(", ")));
        }
    }
    for (const Pointer &pointer : synset.pointers) {
        if (pointer.symbol == QLatin1String("%p"))
            add(synsets.value(pointer.target).words.join(QLatin1String(", ")));
    }
    // The senses of other topics that name the lemma, the shortest definitions first: those of
    // its own topic are mostly its narrower kinds (a breed of dog), which say nothing of it.
    int named = 0;
    const auto found = mentions.constFind(lemma.toLower());
    if (found == mentions.constEnd())
        return text;
    for (const Mention &mention : *found) {
        if (named == Tuning::definitionNamingSenses)
            break;
        if (mention.lexFile != synset.lexFile) {
            add(mention.names);
            ++named;
        }
    }
    return text;
}

namespace {

// The definition alone of a form's first sense, for the pointer to it.
QString firstGloss(const WordNetSource::PartsOfSpeech &parts)
{
    for (const QString &pos : partOrder) {
        const QList<WordNetSource::WordSense> senses = parts.value(pos).senses;
        if (!senses.isEmpty())
            return senses.first()
                .text.text.section(QLatin1Char(';'), 0, 0)
                .section(QLatin1String(" ["), 0, 0);
    }
    return QString();
}

// The part of speech the concordance tagged most often first, WordNet's usual order among
// equals; in a part, WordNet's frequency order, with vulgar, offensive, slang and archaic senses
// after the neutral ones. A part with only such senses comes after the parts that have a neutral
// one (crap the noun after the verb).
QList<SectionText> formSections(const WordNetSource::PartsOfSpeech &parts)
{
    const auto onlyMarked = [&](const QString &pos) {
        const QList<WordNetSource::WordSense> senses = parts.value(pos).senses;
        return !senses.isEmpty() &&
               std::all_of(senses.cbegin(), senses.cend(),
                           [](const WordNetSource::WordSense &s) { return s.marked; });
    };
    QStringList order = partOrder;
    std::stable_sort(order.begin(), order.end(), [&](const QString &a, const QString &b) {
        if (onlyMarked(a) != onlyMarked(b))
            return onlyMarked(b);
        return parts.value(a).tags > parts.value(b).tags;
    });
    QList<SectionText> sections;
    for (const QString &pos : std::as_const(order)) {
        const QList<WordNetSource::WordSense> senses = parts.value(pos).senses;
        if (senses.isEmpty())
            continue;
        SectionText section{markFor(pos), {}};
        for (bool marked : {false, true}) {
            for (const WordNetSource::WordSense &sense : senses) {
                if (sense.marked == marked)
                    section.senses.append(sense.text);
            }
        }
        sections.append(section);
    }
    return sections;
}

// Puts each form line at the top of the section of its part of speech, that section first.
void prependFormLines(QList<SectionText> &sections,
                      const QList<QPair<int, QPair<QString, QString>>> &lines)
{
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        const auto &[pos, text] = lines.at(i).second;
        qsizetype at = 0;
        while (at < sections.size() && sections.at(at).partOfSpeech != markFor(pos))
            ++at;
        if (at == sections.size())
            sections.append({markFor(pos), {}});
        SectionText section = sections.takeAt(at);
        if (section.senses.isEmpty() || section.senses.first().text != text)
            section.senses.prepend({QString(), text});
        sections.prepend(section);
    }
}

} // namespace

WordNetSource::FormIndex WordNetSource::indexForms(const QList<Form> &forms)
{
    FormIndex index;
    for (const Form &form : forms) {
        index.formsOf[form.form.toLower()].append(form);
        index.formsOfLemma[form.lemma.toLower()].append(form.form.toLower());
        QStringList &slot = index.bySlot[form.pos + QLatin1Char(':') + form.lemma.toLower() +
                                         QLatin1Char(':') + slotOf(form.pos, form.form)];
        if (!slot.contains(form.form))
            slot.append(form.form);
    }
    return index;
}

QList<QPair<int, QPair<QString, QString>>> WordNetSource::formLines(const FormIndex &index,
                                                                    const QString &word) const
{
    int own = 0;
    for (int count : tagsByPos.value(word))
        own += count;
    QList<QPair<int, QPair<QString, QString>>> lines; // lemma's tags, (pos, text)
    for (const Form &form : index.formsOf.value(word)) {
        const QString lemma = form.lemma.toLower();
        const int lemmaTags = tagsByPos.value(lemma).value(form.pos);
        if (lemma == word || form.lemma != lemma || lemmaTags < Tuning::formLemmaMinimumTags ||
            own * Tuning::formLemmaDominance >= lemmaTags)
            continue;
        const QString text =
            formDescription(form.pos, form.form, lemma,
                            index.bySlot.value(form.pos + QLatin1Char(':') + lemma +
                                               QLatin1Char(':') + slotOf(form.pos, form.form)));
        lines.append({lemmaTags, {form.pos, text}});
    }
    std::stable_sort(lines.begin(), lines.end(),
                     [](const auto &a, const auto &b) { return a.first > b.first; });
    return lines;
}

QMap<QString, WordNetSource::PartsOfSpeech>
WordNetSource::sensesByForm(const QString &lemma, const Lemma &entry, const FormIndex &index,
                            QHash<QString, QString> &kindsByForm) const
{
    QMap<QString, PartsOfSpeech> byForm; // form -> pos -> senses in index order
    for (const auto &[pos, offset] : entry.senses) {
        const Synset synset = synsets.value(pos + QLatin1Char(':') + offset);
        const int wordNumber = wordNumberOf(synset, lemma);
        const QString form = synset.words.value(wordNumber - 1, displayOf(lemma));
        QString label;
        if (!synset.domainOffset.isEmpty())
            label = labelOrEmpty(
                synsets.value(QLatin1String("noun:") + synset.domainOffset).words.value(0));
        WordSense sense;
        sense.text = {label, senseText(pos, synset, lemma, index.formsOfLemma, &sense.marked)};
        PartSenses &part = byForm[form][pos];
        // A word's commonest sense of each part of speech is the one a reader describes.
        const QString kinds = part.senses.isEmpty() ? kindsText(synset, lemma) : QString();
        if (!kinds.isEmpty()) {
            QString &formKinds = kindsByForm[form];
            formKinds += (formKinds.isEmpty() ? QString() : QStringLiteral(" ")) + kinds;
        }
        part.senses.append(sense);
        part.tags += senseTagCount(pos, synset, wordNumber);
    }
    return byForm;
}

QStringList WordNetSource::writeEntries(ContentModel &model, const QList<Form> &forms) const
{
    counts.clear();
    mentions = mentionsOfNouns();
    QStringList written;
    const FormIndex index = indexForms(forms);
    for (auto it = lemmas.constBegin(); it != lemmas.constEnd(); ++it) {
        const QString &lemma = it.key();
        // Senses by the form their synset writes: the capitalised ones (Nice, China, August)
        // are the proper noun's own entry, not senses of the lower-case word.
        QHash<QString, QString> kindsByForm;
        const QMap<QString, PartsOfSpeech> byForm =
            sensesByForm(lemma, it.value(), index, kindsByForm);
        QStringList capitalised;
        for (auto f = byForm.constBegin(); f != byForm.constEnd(); ++f) {
            if (f.key() != f.key().toLower())
                capitalised.append(f.key());
        }
        for (auto f = byForm.constBegin(); f != byForm.constEnd(); ++f) {
            QList<SectionText> sections = formSections(f.value());
            if (f.key() == lemma)
                prependFormLines(sections, formLines(index, lemma));
            // The lower-case word points at the proper nouns written like it, at its end.
            if (f.key() == f.key().toLower() && !capitalised.isEmpty()) {
                SectionText names{QString(), {}};
                for (const QString &name : std::as_const(capitalised))
                    names.senses.append(
                        {QStringLiteral("proper noun"),
                         name + QStringLiteral(" — ") + firstGloss(byForm.value(name))});
                sections.append(names);
            }
            model.setEntry(f.key(), DictionaryId::EnglishDictionary, composeMeaning(sections));
            model.setKindsText(f.key(), DictionaryId::EnglishDictionary,
                               kindsByForm.value(f.key()));
            written.append(f.key());
        }
    }
    written.sort();
    return written;
}

namespace {

// WordNet's frames with nothing after the verb but an adjective, a noun it describes, or a
// preposition (1-4, 6, 7, 12, 13, 22, 23, 27): the others give the verb an object, a clause or
// an infinitive.
bool frameWithoutObject(int frame)
{
    static const QList<int> without = {1, 2, 3, 4, 6, 7, 12, 13, 22, 23, 27};
    return without.contains(frame);
}

} // namespace

std::optional<bool> WordNetSource::takesObject(const QString &verb) const
{
    const auto lemma = lemmas.constFind(verb.toLower());
    if (lemma == lemmas.constEnd())
        return std::nullopt;
    bool framed = false;
    for (const auto &[pos, offset] : lemma->senses) {
        if (pos != QLatin1String("verb"))
            continue;
        const Synset synset = synsets.value(pos + QLatin1Char(':') + offset);
        const int number = wordNumberOf(synset, verb);
        for (const auto &[frame, word] : synset.frames) {
            if (word != 0 && word != number)
                continue;
            if (!frameWithoutObject(frame))
                return true;
            framed = true;
        }
    }
    return framed ? std::optional<bool>(false) : std::nullopt;
}

int WordNetSource::wordNumberOf(const Synset &synset, const QString &lemma)
{
    for (int w = 0; w < synset.words.size(); ++w) {
        if (synset.words.at(w).compare(lemma, Qt::CaseInsensitive) == 0)
            return w + 1;
    }
    return 0;
}

QStringList WordNetSource::relationWords(const Synset &synset, int wordNumber,
                                         const char *symbol) const
{
    QStringList words;
    const auto add = [&](const QString &word) {
        if (!word.isEmpty() && !word.contains(QLatin1Char('"')) && !words.contains(word))
            words.append(word);
    };
    if (qstrcmp(symbol, "frames") == 0) {
        for (const auto &[frame, word] : synset.frames) {
            if (word == 0 || word == wordNumber)
                add(verbFrameText(frame));
        }
        return words;
    }
    const QString wanted = qstrcmp(symbol, "usage") == 0    ? QStringLiteral(";u")
                           : qstrcmp(symbol, "region") == 0 ? QStringLiteral(";r")
                                                            : QString::fromLatin1(symbol);
    for (const Pointer &pointer : synset.pointers) {
        if (pointer.symbol != wanted || (pointer.source != 0 && pointer.source != wordNumber))
            continue;
        const QStringList targetWords = synsets.value(pointer.target).words;
        add(targetWords.value(pointer.targetWord > 0 ? pointer.targetWord - 1 : 0));
    }
    return words;
}

QStringList WordNetSource::verbSentences(const Synset &synset, int wordNumber) const
{
    QStringList out;
    if (wordNumber < 1 || wordNumber > synset.lexIds.size() || sentenceIndex.isEmpty())
        return out;
    // The sense key of a verb: lemma%2:lexicographer file:lexical id::
    const QString word = synset.words.at(wordNumber - 1);
    const QString key =
        QString(word).toLower().replace(QLatin1Char(' '), QLatin1Char('_')) +
        QString::asprintf("%%2:%02d:%02d::", synset.lexFile, synset.lexIds.at(wordNumber - 1));
    for (int number : sentenceIndex.value(key)) {
        // One sentence quotes a word inside itself; its marks would end the example early.
        QString sentence = sentences.value(number).remove(QLatin1Char('"'));
        if (sentence.isEmpty())
            continue;
        out.append(sentence.replace(QLatin1String("%s"), word));
    }
    return out;
}

QStringList WordNetSource::regularForms(const QString &pos, const QString &lemma,
                                        const std::function<bool(const QString &)> &known)
{
    QStringList forms;
    if (lemma.size() < 2 || lemma.contains(QLatin1Char(' ')) || lemma.contains(QLatin1Char('-')) ||
        lemma != lemma.toLower())
        return forms;
    const QChar last = lemma.back();
    const QChar beforeLast = lemma.at(lemma.size() - 2);
    const bool consonantY = last == QLatin1Char('y') && !isVowel(beforeLast);
    const bool sibilant = lemma.endsWith(QLatin1Char('s')) || lemma.endsWith(QLatin1Char('x')) ||
                          lemma.endsWith(QLatin1Char('z')) || lemma.endsWith(QLatin1String("ch")) ||
                          lemma.endsWith(QLatin1String("sh"));
    const QString sForm = consonantY ? QString(lemma.chopped(1) + QLatin1String("ies"))
                          : sibilant ? QString(lemma + QLatin1String("es"))
                                     : QString(lemma + QLatin1Char('s'));
    if (pos == QLatin1String("noun")) {
        // Compounds of man change the vowel (firemen) unless CMUdict knows only the regular
        // plural (humans); it knows surnames too (Seamans), so -men wins when it knows both.
        const QString men = lemma.chopped(3) + QLatin1String("men");
        if (lemma.endsWith(QLatin1String("man")) &&
            (known(men) || !known(lemma + QLatin1Char('s'))))
            forms.append(men);
        else
            forms.append(sForm);
    } else if (pos == QLatin1String("verb")) {
        // A consonant and o take -es (goes, does, echoes); a vowel and o only -s (woos, radios).
        const bool consonantO = last == QLatin1Char('o') && !isVowel(beforeLast);
        forms.append(consonantO ? lemma + QLatin1String("es") : sForm);
        // One vowel before a final consonant may double it (stop, stopped); CMUdict decides
        // when it knows either spelling.
        static const QRegularExpression cvc(QStringLiteral("^[^aeiou]*[aeiou][^aeiouwxy]$"));
        QString stem = lemma;
        if (lemma.endsWith(QLatin1Char('e')) && !lemma.endsWith(QLatin1String("ee")))
            stem.chop(1);
        const QString doubled = lemma + last;
        QString edStem = stem;
        QString ingStem =
            lemma.endsWith(QLatin1String("ie")) ? lemma.chopped(2) + QLatin1Char('y')
            : (lemma.endsWith(QLatin1Char('e')) && !lemma.endsWith(QLatin1String("ee"))) ? stem
                                                                                         : lemma;
        if (cvc.match(lemma).hasMatch()) {
            const bool doubleKnown =
                known(doubled + QLatin1String("ed")) || known(doubled + QLatin1String("ing"));
            const bool singleKnown =
                known(lemma + QLatin1String("ed")) || known(lemma + QLatin1String("ing"));
            if (doubleKnown || !singleKnown) {
                edStem = doubled;
                ingStem = doubled;
            }
        }
        if (consonantY)
            forms.append(lemma.chopped(1) + QLatin1String("ied"));
        else
            forms.append(edStem + (edStem.endsWith(QLatin1Char('e')) ? QLatin1String("d")
                                                                     : QLatin1String("ed")));
        forms.append(ingStem + QLatin1String("ing"));
    } else if (pos == QLatin1String("adj")) {
        const QString stem = consonantY ? lemma.chopped(1) + QLatin1Char('i')
                             : lemma.endsWith(QLatin1Char('e')) ? lemma.chopped(1)
                                                                : lemma;
        for (const char *suffix : {"er", "est"}) {
            const QString form = stem + QLatin1String(suffix);
            const QString doubledForm = lemma + last + QLatin1String(suffix);
            if (known(form))
                forms.append(form);
            else if (known(doubledForm))
                forms.append(doubledForm);
        }
    }
    return forms;
}

bool WordNetSource::unchangingPlural(const QString &lemma)
{
    // CMUdict's word list holds names and possessives too (sheeps), so it cannot judge these.
    static const char *const endings[] = {"sheep",   "deer",  "craft",  "series",
                                          "species", "swine", "moose",  "offspring",
                                          "cattle",  "bison", "salmon", "trout"};
    for (const char *ending : endings) {
        if (lemma.endsWith(QLatin1String(ending)))
            return true;
    }
    return false;
}

namespace {

// Whether a regular form stands, with the spelling checker to judge it. A proper noun's keeps
// CMUdict's word (Americans): the checker knows few names. The doubled past of put is putt's
// (putted), no form of put's.
template <typename Lemmas>
bool regularFormStands(const QString &form, const QString &lemma, const QString &pos, bool doubtful,
                       bool proper, const std::function<bool(const QString &)> &known,
                       const std::function<bool(const QString &)> &spelled, const Lemmas &lemmas)
{
    if (proper)
        return known(form);
    const QString longer = lemma + lemma.back();
    const bool past = pos == QLatin1String("verb") && form.endsWith(QLatin1String("ed"));
    if (past && form == longer + QLatin1String("ed") && lemmas.contains(longer))
        return false;
    // The checker is asked where the rules go wrong: a slot an exception fills, the past of a
    // verb it knows (cut: cutted), the plural of a plural (things: thingses). It knows American
    // spellings only, so it judges nothing else (armoured, vapours stay).
    const bool plural = pos == QLatin1String("noun") && lemma.endsWith(QLatin1Char('s'));
    if (!doubtful && !(past && spelled(lemma)) && !plural)
        return true;
    if (spelled(form))
        return true;
    return !doubtful && known(form);
}

} // namespace

bool WordNetSource::nounOrVerbOnly(const QString &word) const
{
    const auto found = lemmas.constFind(word);
    if (found == lemmas.constEnd())
        return false;
    for (const auto &sense : found->senses) {
        if (sense.first == QLatin1String("adj") || sense.first == QLatin1String("adv"))
            return false;
    }
    return true;
}

bool WordNetSource::namesAKind(const QString &display, const Lemma &lemma) const
{
    if (display.size() < 3 || display.mid(1) != display.mid(1).toLower())
        return false;
    for (const auto &[pos, offset] : lemma.senses) {
        for (const Pointer &pointer : synsets.value(pos + QLatin1Char(':') + offset).pointers) {
            if (pos == QLatin1String("noun") && pointer.symbol == QLatin1String("@"))
                return true;
        }
    }
    return false;
}

QList<WordNetSource::Form> WordNetSource::exceptionForms(QSet<QString> &filled) const
{
    QList<Form> out;
    // The exception list pairs comparatives with their superlatives (dimmer, dimmest); a lone
    // -er that is a noun or verb of its own is no comparative (offer: off).
    QSet<QString> withSuperlative;
    for (const auto &[pos, pair] : exceptions) {
        if (pos == QLatin1String("adj") && slotOf(pos, pair.first) == QLatin1String("est"))
            withSuperlative.insert(pair.second);
    }
    for (const auto &[pos, pair] : exceptions) {
        const auto &[form, lemma] = pair;
        if (!lemmas.contains(lemma))
            continue;
        if (pos == QLatin1String("adj") && form != lemma &&
            slotOf(pos, form) == QLatin1String("er") && !withSuperlative.contains(lemma) &&
            nounOrVerbOnly(form))
            continue;
        filled.insert(pos + QLatin1Char(':') + lemma + QLatin1Char(':') + slotOf(pos, form));
        out.append({form, displayOf(lemma), true, pos});
    }
    return out;
}

QList<WordNetSource::Form>
WordNetSource::forms(const Pronunciation &pronunciation,
                     const std::function<bool(const QString &)> &spelled) const
{
    // Slots that an exception fills: noun plural; verb past (and participle), -ing, -s;
    // adjective comparative and superlative.
    QSet<QString> filled;
    QList<Form> out = exceptionForms(filled);
    const auto known = [&](const QString &word) {
        return !pronunciation.fromCmu(word).isEmpty();
    };
    // An -er or -est word that WordNet knows only as a noun or verb (customer, offer, forest,
    // shutter) is no comparative of the adjective it starts with; CMUdict knowing the string
    // proves nothing. The everyday comparatives that are nouns too stay.
    static const QStringList nounsToo = languageWords(QStringLiteral("comparativenouns.txt"));
    static const QSet<QString> comparativeNouns(nounsToo.cbegin(), nounsToo.cend());
    for (auto it = lemmas.constBegin(); it != lemmas.constEnd(); ++it) {
        const QString display = displayOf(it.key());
        // Proper nouns and the Latin names of taxa have no plural of their own. A capitalised
        // noun has a plural only when it names a kind (Americans, Sundays): never an individual
        // (Robert, Kansa, France: roberts, kansas, frances), an abbreviation or a symbol (WA, IT,
        // US, DoS, Dy: was, its, uses, doses, dies), although CMUdict knows those strings.
        const bool proper = display != display.toLower();
        if (proper && !namesAKind(display, it.value()))
            continue;
        QSet<QString> parts;
        for (const auto &sense : it->senses)
            parts.insert(sense.first);
        for (const QString &pos : parts) {
            for (const QString &form : regularForms(pos, it.key(), known)) {
                if (pos == QLatin1String("noun") && unchangingPlural(it.key()))
                    continue;
                if (pos == QLatin1String("adj") && !comparativeNouns.contains(form) &&
                    nounOrVerbOnly(form))
                    continue;
                const bool doubtful =
                    proper || filled.contains(pos + QLatin1Char(':') + it.key() + QLatin1Char(':') +
                                              slotOf(pos, form));
                // Be has its forms listed, all but being: bed and bes are no forms of it.
                if (it.key() == QLatin1String("be") && form != QLatin1String("being"))
                    continue;
                if (!spelled ? (!doubtful || known(form))
                             : regularFormStands(form, it.key(), pos, doubtful, proper, known,
                                                 spelled, lemmas))
                    out.append({form, display, false, pos});
            }
        }
    }
    return out;
}

int WordNetSource::writeForms(ContentModel &model, const Pronunciation &pronunciation) const
{
    const int before = model.formCount();
    for (const Form &form : forms(pronunciation))
        model.addForm(form.form, form.lemma);
    return model.formCount() - before;
}

bool WordNetSource::read(const SourceFiles &files)
{
    const QString wordnet = files.path("/usr/share/wordnet/");
    for (const char *pos : {"noun", "verb", "adj", "adv"}) {
        QByteArray index, data, exc;
        const QString part = QString::fromLatin1(pos);
        if (!SourceFiles::read(wordnet + QLatin1String("index.") + part,
                               "install the Debian package wordnet-base", &index) ||
            !SourceFiles::read(wordnet + QLatin1String("data.") + part,
                               "install the Debian package wordnet-base", &data) ||
            !SourceFiles::read(wordnet + part + QLatin1String(".exc"),
                               "install the Debian package wordnet-base", &exc))
            return false;
        addPartOfSpeech(part, index, data);
        addExceptions(part, exc);
    }
    QByteArray sents, sentidx, cntlist;
    if (!SourceFiles::read(wordnet + QLatin1String("sents.vrb"),
                           "install the Debian package wordnet-base", &sents) ||
        !SourceFiles::read(wordnet + QLatin1String("sentidx.vrb"),
                           "install the Debian package wordnet-base", &sentidx) ||
        !SourceFiles::read(wordnet + QLatin1String("cntlist.rev"),
                           "install the Debian package wordnet-base", &cntlist))
        return false;
    addVerbSentences(sents, sentidx);
    addTagCounts(cntlist);
    return true;
}
