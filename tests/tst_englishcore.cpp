// The English learner's core (tools/contenttool/englishcore): the reader of its data files, the
// markup its entries become, and checks over every entry written: layout, stress marks, senses
// written twice, WordNet's sense keys and how much of each word's tagged use the senses cover,
// and, against a built database ($VELLOX_DB or the source tree's data/content-all.db; skipped
// where none has been built), that every Bulgarian word is one hunspell-bg knows and that the
// examples hold their words.
#include "content/contentstore.h"
#include "curatedentries.h"
#include "englishcore.h"
#include "format/meaningparser.h"
#include "wordnetsensekeys.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>
#include <sqlite3.h>

#include <limits>

namespace {

const QString wordNetFolder = QStringLiteral("/usr/share/wordnet/");

QString coreFolder()
{
    return qEnvironmentVariable("LUMORA_SOURCE_DIR") + "/tools/contenttool/englishcore";
}

QString databasePath()
{
    const QString fromEnvironment = qEnvironmentVariable("VELLOX_DB");
    return !fromEnvironment.isEmpty()
               ? fromEnvironment
               : qEnvironmentVariable("LUMORA_SOURCE_DIR") + "/data/content-all.db";
}

QString withoutStress(const QString &text)
{
    QString plain = text.normalized(QString::NormalizationForm_D);
    plain.remove(QChar(0x0301)).remove(QChar(0x0300));
    return plain.normalized(QString::NormalizationForm_C);
}

// The words of a text, lower case, stress marks gone; a hyphen parts words (по-добре).
QStringList wordsOf(const QString &text)
{
    static const QRegularExpression word("[\\p{L}']+");
    QStringList words;
    auto it = word.globalMatch(withoutStress(text).toLower());
    while (it.hasNext()) {
        QString w = it.next().captured(0);
        while (w.startsWith('\''))
            w.remove(0, 1);
        while (w.endsWith('\''))
            w.chop(1);
        if (!w.isEmpty())
            words.append(w);
    }
    return words;
}

bool cyrillic(const QString &word)
{
    return !word.isEmpty() && word.at(0).script() == QChar::Script_Cyrillic;
}

struct Core
{
    EnglishCore core;
    QHash<QString, QString> exceptions; // Bulgarian word -> why it is right
};

const Core &theCore()
{
    static const Core core = [] {
        Core c{readEnglishCore(coreFolder()), {}};
        QFile file(coreFolder() + "/exceptions.tsv");
        if (file.open(QIODevice::ReadOnly)) {
            for (const QString &line : QString::fromUtf8(file.readAll()).split('\n')) {
                if (!line.startsWith('#') && line.contains('\t'))
                    c.exceptions.insert(line.section('\t', 0, 0), line.section('\t', 1));
            }
        }
        return c;
    }();
    return core;
}

const WordNetSenseKeys &senseKeys()
{
    static const WordNetSenseKeys keys = readWordNetSenseKeys(wordNetFolder);
    return keys;
}

// What the checks need of a built database: the Bulgarian words hunspell-bg gives (the lemmas
// of the Bulgarian dictionary and their forms) and the forms of given lemmas in both languages,
// read in one pass over its words.
struct DatabaseWords
{
    QSet<QString> bulgarian;               // of the words asked for, those that are known
    QHash<QString, QSet<QString>> formsOf; // lemma -> its forms, the lemma itself included
};

DatabaseWords readDatabaseWords(const QString &path, const QSet<QString> &words,
                                const QSet<QString> &lemmas)
{
    DatabaseWords out;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK) {
        sqlite3_close(db);
        return out;
    }
    QSet<int> bulgarianLemmas;
    {
        const Statement links =
            prepareStatement(db, "SELECT word_id FROM links WHERE dictionary_id = 3");
        while (links && sqlite3_step(links.get()) == SQLITE_ROW)
            bulgarianLemmas.insert(sqlite3_column_int(links.get(), 0));
    }
    // A word asked for as a lemma may be a form itself (трябва, предлага се): it then has the
    // forms of its lemma too.
    QMultiHash<int, QString> lemmaIds;
    QList<QPair<QString, int>> formRows;
    {
        const Statement rows = prepareStatement(db, "SELECT word, _id, inflection_of FROM words");
        while (rows && sqlite3_step(rows.get()) == SQLITE_ROW) {
            const QString word = columnText(rows.get(), 0).toLower();
            const int id = sqlite3_column_int(rows.get(), 1);
            const int lemma = sqlite3_column_int(rows.get(), 2);
            if (lemmas.contains(word)) {
                lemmaIds.insert(lemma == 0 ? id : lemma, word);
                out.formsOf[word].insert(word);
            }
            if (lemma != 0)
                formRows.append({word, lemma});
            if (words.contains(word) &&
                (bulgarianLemmas.contains(id) || bulgarianLemmas.contains(lemma)))
                out.bulgarian.insert(word);
        }
    }
    for (const auto &[form, lemma] : std::as_const(formRows)) {
        for (auto it = lemmaIds.constFind(lemma); it != lemmaIds.constEnd() && it.key() == lemma;
             ++it)
            out.formsOf[*it].insert(form);
    }
    sqlite3_close(db);
    return out;
}

// The words of an English forms line that are forms, not its labels (plural children).
QStringList formsOfLine(const QString &forms)
{
    static const QSet<QString> labels = {"plural", "past",        "participle",  "or",
                                         "and",    "comparative", "superlative", "tense"};
    QStringList out;
    for (const QString &word : wordsOf(forms)) {
        if (!labels.contains(word))
            out.append(word);
    }
    return out;
}

// Words of a phrase's pattern that stand for any object or possessive.
const QSet<QString> &placeholders()
{
    static const QSet<QString> words = {"sb", "sth", "one's", "oneself", "somebody", "something"};
    return words;
}

// The Bulgarian words of an equivalent that carry its meaning: not the little words around it.
QStringList contentWords(const QString &equivalent)
{
    static const QSet<QString> little = {
        "се", "си",  "на", "в",  "във", "с",      "със",    "за", "от", "до", "по", "при", "към",
        "и",  "или", "да", "не", "че",  "някого", "някъде", "го", "му", "ѝ",  "ги", "им"};
    QStringList out;
    const QStringList words = wordsOf(equivalent);
    for (const QString &word : words) {
        if (!little.contains(word))
            out.append(word);
    }
    // An equivalent made only of little words (някъде, там) is its own content.
    return out.isEmpty() ? words : out;
}

} // namespace

class TestEnglishCore : public QObject
{
    Q_OBJECT

private slots:
    void readsAnEntry()
    {
        const CuratedFile file =
            parseCuratedEntries(QString::fromUtf8("# a comment\n"
                                                  "word take\n"
                                                  "phrases take off; take part\n"
                                                  "pos v.\n"
                                                  "forms took, taken\n"
                                                  "1. (carry) вземам, взема; нося\n"
                                                  "  wn take%2:35:00:: take%2:38:10::\n"
                                                  "  en Take an umbrella.\n"
                                                  "  bg Вземи чадър.\n"
                                                  "2. (time) отнемам, отнема\n"
                                                  "  wn take%2:40:06::\n"
                                                  "  reg informal\n"
                                                  "  en It took an hour.\n"
                                                  "  bg Отне един час.\n"
                                                  "word of course\n"
                                                  "pos adv.\n"
                                                  "1. (certainly) разбира се\n"
                                                  "  wn -\n"
                                                  "  en Of course I remember.\n"
                                                  "  bg Разбира се, че помня.\n"),
                                "t.txt");
        QVERIFY2(file.faults.isEmpty(), qPrintable(file.faults.join('\n')));
        QCOMPARE(file.entries.size(), 2);
        const CuratedEntry &take = file.entries.first();
        QCOMPARE(take.headword, QString("take"));
        QCOMPARE(take.line, 2);
        QCOMPARE(take.phrases, QStringList({"take off", "take part"}));
        QCOMPARE(take.sections.size(), 1);
        QCOMPARE(take.sections.first().forms, QString("took, taken"));
        const CuratedSense &second = take.sections.first().senses.at(1);
        QCOMPARE(second.label, QString("time"));
        QCOMPARE(second.keys, QStringList({"take%2:40:06::"}));
        QCOMPARE(second.reg, QString("informal"));
        QCOMPARE(second.translation, QString::fromUtf8("Отне един час."));
        QCOMPARE(curatedEquivalents(take.sections.first().senses.first().equivalents),
                 QString::fromUtf8("вземам|взема|нося").split('|'));
        QVERIFY(file.entries.at(1).sections.first().senses.first().keys.isEmpty());
    }

    // Each fault is told with its line, and the rest of the file is still read.
    void faults_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fault");
        const QString sense = "1. (a) б\n wn -\n en A.\n bg Б.\n";
        QTest::newRow("key before any word") << "pos v.\n"
                                             << "t.txt:1: \"pos\" before";
        QTest::newRow("unknown key") << "word a\npos v.\n" + sense + "xx y\n"
                                     << "t.txt:7: unknown key \"xx\"";
        QTest::newRow("unknown part of speech")
            << "word a\npos verb\n" + sense << "t.txt:2: unknown part of speech";
        QTest::newRow("sense numbers out of order")
            << "word a\npos v.\n" + sense + QString(sense).replace("1.", "3.")
            << "t.txt:7: sense 3 where 2 comes next";
        QTest::newRow("no example") << "word a\npos v.\n1. (a) б\n wn -\n"
                                    << "t.txt:3: sense 1 without its en and bg";
        QTest::newRow("no wn line") << "word a\npos v.\n1. (a) б\n en A.\n bg Б.\n"
                                    << "t.txt:3: sense 1 without a wn line";
        QTest::newRow("label too long")
            << "word a\npos v.\n1. (a label far longer than allowed) б\n"
            << "t.txt:3: a sense line needs";
        QTest::newRow("sense without a label") << "word a\npos v.\n1. б\n"
                                               << "t.txt:3: a sense line needs";
        QTest::newRow("forms after a sense") << "word a\npos v.\n" + sense + "forms x\n"
                                             << "t.txt:7: forms belongs right under";
        QTest::newRow("unknown register") << "word a\npos v.\n" + sense + " reg rude\n"
                                          << "t.txt:7: unknown register";
        QTest::newRow("label and register too long")
            << "word a\npos v.\n1. (a label of twenty) б\n wn -\n reg informal\n en A.\n bg Б.\n"
            << "t.txt:3: sense 1: label and register together";
        QTest::newRow("entry without senses") << "word a\npos v.\n"
                                              << "t.txt:1: a v. has no sense";
    }
    void faults()
    {
        QFETCH(QString, text);
        QFETCH(QString, fault);
        const CuratedFile file = parseCuratedEntries(text, "t.txt");
        QVERIFY2(std::any_of(file.faults.cbegin(), file.faults.cend(),
                             [&](const QString &f) { return f.startsWith(fault); }),
                 qPrintable(file.faults.join('\n')));
    }

    // The page's parser reads the markup back: the forms under the part of speech, numbered
    // senses with their labels and examples, the phrasal verbs as links in a section of their
    // own.
    void meaningMarkup()
    {
        CuratedEntry entry;
        entry.headword = "take";
        entry.phrases = QStringList{"take off", "take part"};
        CuratedSense carry;
        carry.number = 1;
        carry.label = "carry";
        carry.equivalents = QString::fromUtf8("вземам, взема");
        carry.reg = "informal";
        carry.example = "Take it.";
        carry.translation = QString::fromUtf8("Вземи го.");
        CuratedSense time = carry;
        time.number = 2;
        time.label = "time";
        time.equivalents = QString::fromUtf8("отнемам, отнема");
        time.reg.clear();
        CuratedSection verb;
        verb.partOfSpeech = "v.";
        verb.forms = "took, taken";
        verb.senses = {carry, time};
        CuratedSection noun;
        noun.partOfSpeech = "n.";
        noun.senses = {time};
        entry.sections = {verb, noun};
        const QString meaning = englishCoreMeaning(entry, "past tense of {{see}}");
        const ParsedMeaning parsed = parseMeaning(meaning, "take", false);
        QCOMPARE(parsed.size(), 4);
        QCOMPARE(parsed.at(0).senses.first().items.first().text, QString("past tense of {{see}}"));
        QCOMPARE(parsed.at(1).partOfSpeech, QString("v."));
        QCOMPARE(parsed.at(1).senses.size(), 3);
        QVERIFY(!parsed.at(1).senses.at(0).numbered);
        QCOMPARE(parsed.at(1).senses.at(0).items.first().text, QString("took, taken"));
        const MeaningSense &first = parsed.at(1).senses.at(1);
        QCOMPARE(first.number, 1);
        QCOMPARE(first.label, QString("carry; informal"));
        QCOMPARE(first.items.first().text, QString::fromUtf8("вземам, взема — "));
        QCOMPARE(first.items.at(1).kind, MeaningItemKind::Example);
        QCOMPARE(first.items.at(1).parts.first().text, QString("Take it."));
        QCOMPARE(first.items.last().parts.first().text, QString::fromUtf8("Вземи го."));
        QCOMPARE(parsed.at(2).partOfSpeech, QString("n."));
        QCOMPARE(parsed.at(3).senses.first().label, QString("phrasal verbs"));
        QCOMPARE(parsed.at(3).senses.first().items.first().text,
                 QString("{{take off}}, {{take part}}"));
    }

    void phraseForms_data()
    {
        QTest::addColumn<QString>("headword");
        QTest::addColumn<QStringList>("verbForms");
        QTest::addColumn<QStringList>("forms");
        QTest::newRow("phrasal verb")
            << "look after" << QStringList{"looked", "looking", "looks"}
            << QStringList{"looked after", "looking after", "looks after"};
        QTest::newRow("idiom of three words")
            << "take part in" << QStringList{"took", "taken", "took"}
            << QStringList{"took part in", "taken part in"};
        QTest::newRow("one word") << "take" << QStringList{"took"} << QStringList{};
    }
    void phraseForms()
    {
        QFETCH(QString, headword);
        QFETCH(QStringList, verbForms);
        QFETCH(QStringList, forms);
        QCOMPARE(::phraseForms(headword, verbForms), forms);
    }

    void usePhrases_data()
    {
        QTest::addColumn<QString>("headword");
        QTest::addColumn<QString>("use");
        QTest::addColumn<QStringList>("phrases");
        QTest::newRow("preposition after") << "look forward"
                                           << "look forward to sth · look "
                                              "forward to doing sth"
                                           << QStringList{"look forward to"};
        QTest::newRow("in parentheses") << "take care"
                                        << "take care (of sb/sth)" << QStringList{"take care of"};
        QTest::newRow("object inside") << "give up"
                                       << "give up sth · give sth up" << QStringList{};
        QTest::newRow("no use line") << "look like"
                                     << "" << QStringList{};
    }
    void usePhrases()
    {
        QFETCH(QString, headword);
        QFETCH(QString, use);
        QFETCH(QStringList, phrases);
        CuratedEntry entry;
        entry.headword = headword;
        entry.use = use;
        QCOMPARE(::usePhrases(entry), phrases);
    }

    // The keys made from the data files are WordNet's own: nearly every key its concordance
    // counts is among them, satellites with their heads. (Debian's cntlist.rev keeps some two
    // thousand keys of an older WordNet, such as take_off%2:35:01::, that name no sense of 3.0.)
    void senseKeysFromData()
    {
        const WordNetSenseKeys &keys = senseKeys();
        QVERIFY(keys.size() > 200000);
        QFile cntlist(wordNetFolder + "cntlist.rev");
        QVERIFY(cntlist.open(QIODevice::ReadOnly));
        int counted = 0;
        int missing = 0;
        for (const QByteArray &line : cntlist.readAll().split('\n')) {
            const QString key = QString::fromUtf8(line.left(line.indexOf(' ')));
            if (key.isEmpty())
                continue;
            ++counted;
            missing += keys.contains(key) ? 0 : 1;
        }
        QVERIFY2(missing * 10 < counted, qPrintable(QString::number(missing)));
        for (const char *key : {"take%2:38:09::", "zero%5:00:00:cardinal:00",
                                "able%3:00:00::", "any%5:00:00:some(a):00", "look_after%2:39:00::"})
            QVERIFY2(keys.contains(key), key);
        QVERIFY(!keys.contains("take%2:38:99::"));
        QVERIFY(!keys.contains("take_off%2:35:01::"));
        QCOMPARE(keys.tagCount("take%2:41:04::"), 92);
    }

    void coreFilesSound()
    {
        const EnglishCore &core = theCore().core;
        QVERIFY2(core.faults.isEmpty(), qPrintable(core.faults.join('\n')));
        QVERIFY(!core.entries.isEmpty());
    }

    // A stress mark stands after a vowel, at most one in a word.
    void stressMarks()
    {
        static const QString vowels = QString::fromUtf8("аеиоуъюяѝАЕИОУЪЮЯ");
        QStringList faults;
        for (const CuratedEntry &entry : theCore().core.entries) {
            for (const CuratedSection &section : entry.sections) {
                for (const CuratedSense &sense : section.senses) {
                    for (const QString &text : {sense.equivalents, sense.translation}) {
                        const QString decomposed = text.normalized(QString::NormalizationForm_D);
                        for (const QString &word :
                             decomposed.split(QRegularExpression("[^\\p{L}\\p{M}]+"))) {
                            int marks = 0;
                            for (qsizetype i = 0; i < word.size(); ++i) {
                                if (word.at(i) != QChar(0x0301) && word.at(i) != QChar(0x0300))
                                    continue;
                                ++marks;
                                if (i == 0 || !vowels.contains(word.at(i - 1)))
                                    faults.append(entry.headword + ": " + word);
                            }
                            // ѝ is written decomposed as и with a grave: no stress mark.
                            const int graveI = int(word.count(QString::fromUtf8("и\u0300")));
                            if (marks - graveI > 1)
                                faults.append(entry.headword + ": " + word);
                        }
                    }
                }
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    }

    // No two senses of one part of speech say the same, and no sense key is claimed twice.
    void noSenseTwice()
    {
        QStringList faults;
        for (const CuratedEntry &entry : theCore().core.entries) {
            QSet<QString> keys;
            for (const CuratedSection &section : entry.sections) {
                QSet<QString> equivalents, labels;
                for (const CuratedSense &sense : section.senses) {
                    const QString plain = withoutStress(sense.equivalents);
                    if (equivalents.contains(plain) || labels.contains(sense.label))
                        faults.append(entry.headword + " " + QString::number(sense.number));
                    equivalents.insert(plain);
                    labels.insert(sense.label);
                    for (const QString &key : sense.keys) {
                        if (keys.contains(key))
                            faults.append(entry.headword + " " + key);
                        keys.insert(key);
                    }
                }
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    }

    // Every key named is one of WordNet's, of the headword itself; each phrase the entry lists
    // has an entry; each phrase written is listed by its first word's entry, when there is one.
    void keysAndLinks()
    {
        const WordNetSenseKeys &keys = senseKeys();
        QStringList faults;
        QSet<QString> headwords, listed;
        for (const CuratedEntry &entry : theCore().core.entries) {
            headwords.insert(entry.headword);
            for (const QString &phrase : entry.phrases)
                listed.insert(phrase);
        }
        for (const CuratedEntry &entry : theCore().core.entries) {
            const QString lemma = entry.headword.toLower().replace(' ', '_');
            for (const CuratedSection &section : entry.sections) {
                for (const CuratedSense &sense : section.senses) {
                    for (const QString &key : sense.keys) {
                        if (!keys.contains(key) || key.section('%', 0, 0) != lemma)
                            faults.append(entry.headword + ": " + key);
                    }
                }
            }
            for (const QString &phrase : entry.phrases) {
                if (!headwords.contains(phrase))
                    faults.append(entry.headword + " lists " + phrase + ", which has no entry");
            }
            const QString first = entry.headword.section(' ', 0, 0);
            if (first != entry.headword && headwords.contains(first) &&
                !listed.contains(entry.headword))
                faults.append(entry.headword + " is not listed by " + first);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    }

    // The senses of each word cover at least 90 % of its uses that WordNet's concordance tagged;
    // the distribution is printed.
    void coverage()
    {
        const WordNetSenseKeys &keys = senseKeys();
        QMap<int, int> buckets; // lower bound of a 5 % step -> words
        QStringList below;
        int words = 0;
        for (const CuratedEntry &entry : theCore().core.entries) {
            // Only the keys that name a sense of WordNet 3.0 count (see senseKeysFromData).
            QStringList tagged = keys.taggedKeys(entry.headword);
            tagged.removeIf([&](const QString &key) { return !keys.contains(key); });
            int total = 0;
            for (const QString &key : tagged)
                total += keys.tagCount(key);
            if (total == 0)
                continue;
            QSet<QString> named;
            for (const CuratedSection &section : entry.sections) {
                for (const CuratedSense &sense : section.senses)
                    named.unite(QSet<QString>(sense.keys.cbegin(), sense.keys.cend()));
            }
            int covered = 0;
            for (const QString &key : tagged)
                covered += named.contains(key) ? keys.tagCount(key) : 0;
            const double share = 100.0 * covered / total;
            ++words;
            buckets[qMin(95, int(share) / 5 * 5)] += 1;
            if (share < 90.0)
                below.append(QString("%1 %2 %").arg(entry.headword).arg(share, 0, 'f', 1));
        }
        QStringList report;
        for (auto it = buckets.constEnd(); it != buckets.constBegin();) {
            --it;
            report.append(QString("%1-%2 %: %3")
                              .arg(it.key())
                              .arg(it.key() == 95 ? 100 : it.key() + 4)
                              .arg(it.value()));
        }
        qInfo("coverage of WordNet's tagged uses, %d words: %s", words,
              qPrintable(report.join(", ")));
        QVERIFY2(below.isEmpty(), qPrintable(below.join("; ")));
    }

    // The commonest part of speech first: a section's senses are not tagged more often than
    // those of the section before it (home: the noun before the adverb).
    void partsOfSpeechInOrder()
    {
        const WordNetSenseKeys &keys = senseKeys();
        QStringList faults;
        for (const CuratedEntry &entry : theCore().core.entries) {
            int before = std::numeric_limits<int>::max();
            QString beforeMark;
            for (const CuratedSection &section : entry.sections) {
                int tags = 0;
                for (const CuratedSense &sense : section.senses) {
                    for (const QString &key : sense.keys)
                        tags += keys.tagCount(key);
                }
                if (tags > before)
                    faults.append(QString("%1: %2 (%3) after %4 (%5)")
                                      .arg(entry.headword, section.partOfSpeech)
                                      .arg(tags)
                                      .arg(beforeMark)
                                      .arg(before));
                if (tags > 0) {
                    before = tags;
                    beforeMark = section.partOfSpeech;
                }
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    }

    // Against the built database: every Bulgarian word a form hunspell-bg knows (or an
    // exception with its reason), every example holding its headword's form and its sense's
    // equivalent's.
    void wordsAndExamples()
    {
        const QString path = databasePath();
        if (!QFile::exists(path))
            QSKIP("no built database");
        const Core &core = theCore();
        QSet<QString> bulgarianWords, lemmas;
        for (const CuratedEntry &entry : core.core.entries) {
            lemmas.insert(entry.headword.section(' ', 0, 0).toLower());
            for (const CuratedSection &section : entry.sections) {
                for (const CuratedSense &sense : section.senses) {
                    for (const QString &w : wordsOf(sense.equivalents + ' ' + sense.translation))
                        bulgarianWords.insert(w);
                    for (const QString &equivalent : curatedEquivalents(sense.equivalents)) {
                        for (const QString &w : contentWords(equivalent))
                            lemmas.insert(w);
                    }
                }
            }
        }
        const DatabaseWords db = readDatabaseWords(path, bulgarianWords, lemmas);
        QVERIFY(!db.bulgarian.isEmpty());
        QStringList unknown, english, bulgarian;
        for (const QString &word : std::as_const(bulgarianWords)) {
            if (cyrillic(word) && !db.bulgarian.contains(word) && !core.exceptions.contains(word))
                unknown.append(word);
        }
        for (const CuratedEntry &entry : core.core.entries) {
            const QStringList phrase = wordsOf(entry.headword);
            QSet<QString> verbForms = db.formsOf.value(phrase.value(0));
            verbForms.insert(phrase.value(0));
            for (const CuratedSection &section : entry.sections) {
                for (const QString &form : formsOfLine(section.forms))
                    verbForms.insert(form);
            }
            for (const CuratedSection &section : entry.sections) {
                for (const CuratedSense &sense : section.senses) {
                    // let's, don't: the word before the apostrophe counts too.
                    QStringList example = wordsOf(sense.example);
                    for (qsizetype i = example.size() - 1; i >= 0; --i) {
                        if (example.at(i).contains('\''))
                            example.append(example.at(i).section('\'', 0, 0));
                    }
                    bool holds =
                        std::any_of(example.cbegin(), example.cend(),
                                    [&](const QString &w) { return verbForms.contains(w); });
                    for (qsizetype i = 1; i < phrase.size(); ++i)
                        holds = holds && (placeholders().contains(phrase.at(i)) ||
                                          example.contains(phrase.at(i)));
                    if (!holds)
                        english.append(entry.headword + " " + QString::number(sense.number) + ": " +
                                       sense.example);
                    const QStringList translation = wordsOf(sense.translation);
                    bool found = false;
                    for (const QString &equivalent : curatedEquivalents(sense.equivalents)) {
                        // An ending written as such (the article's -та) is found at the end of a
                        // word: вратата.
                        if (equivalent.startsWith('-')) {
                            const QString ending = wordsOf(equivalent).value(0);
                            for (const QString &t : translation)
                                found = found || (t.size() > ending.size() && t.endsWith(ending));
                            continue;
                        }
                        for (const QString &w : contentWords(equivalent)) {
                            QSet<QString> forms = db.formsOf.value(w);
                            forms.insert(w);
                            for (const QString &t : translation)
                                found = found || forms.contains(t);
                        }
                    }
                    if (!found)
                        bulgarian.append(entry.headword + " " + QString::number(sense.number) +
                                         ": " + sense.translation);
                }
            }
        }
        // All three told at once: a writer mends them in one go.
        unknown.sort();
        QStringList faults;
        if (!unknown.isEmpty())
            faults.append("unknown to hunspell-bg: " + unknown.join(' '));
        if (!english.isEmpty())
            faults.append("without their headword: " + english.join("; "));
        if (!bulgarian.isEmpty())
            faults.append("without an equivalent: " + bulgarian.join("; "));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    }
};

QTEST_GUILESS_MAIN(TestEnglishCore)
#include "tst_englishcore.moc"
