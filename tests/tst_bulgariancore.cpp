// Our learner's core of Bulgarian (tools/contenttool/bulgariancore): the reader's rules and the
// entries it builds, then the whole core against the sources in a built database ($VELLOX_DB or
// the source tree's data/content-all.db; skipped where none has been built): every Bulgarian
// word a known form, every example with a form of its headword, the stress the tool's, every
// English equivalent a word or phrase the English sources know.
#include "bulgariancore.h"
#include "content/contentstore.h"
#include "dictdtext.h"
#include "freedictsource.h"
#include "meaningtext.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>
#include <sqlite3.h>

namespace {

QString sourceDir()
{
    return qEnvironmentVariable("LUMORA_SOURCE_DIR");
}

QString corePath()
{
    return sourceDir() + "/tools/contenttool/bulgariancore";
}

// Lower case, without stress marks: as the database stores words.
QString bare(const QString &word)
{
    return plainWord(word).toLower();
}

// Lines of a tab-separated data file past its comments: their first two fields.
QList<QStringList> readTable(const QString &path)
{
    QList<QStringList> rows;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return rows;
    for (const QString &line : QString::fromUtf8(file.readAll()).split('\n')) {
        if (!line.isEmpty() && !line.startsWith('#'))
            rows.append(line.split('\t'));
    }
    return rows;
}

class Database
{
public:
    explicit Database(const QString &path)
    {
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY,
                            nullptr) != SQLITE_OK) {
            sqlite3_close(db);
            db = nullptr;
        }
    }
    ~Database() { sqlite3_close(db); }
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;
    bool isOpen() const { return db != nullptr; }

    // Every word and form the database holds, lower-cased.
    QSet<QString> words() const
    {
        QSet<QString> all;
        const Statement statement = prepareStatement(db, "SELECT word FROM words");
        while (statement && sqlite3_step(statement.get()) == SQLITE_ROW)
            all.insert(columnText(statement.get(), 0).toLower());
        return all;
    }
    // A headword's transcription (its stressed spelling) and its forms rows.
    QString transcription(const QString &headword) const
    {
        const Statement statement = prepareStatement(
            db, "SELECT transcription FROM words WHERE word = ?1 AND inflection_of = 0");
        bindText(statement.get(), headword);
        return statement && sqlite3_step(statement.get()) == SQLITE_ROW
                   ? columnText(statement.get(), 0)
                   : QString();
    }
    QSet<QString> forms(const QString &headword) const
    {
        QSet<QString> all{headword};
        const Statement statement = prepareStatement(
            db, "SELECT form.word FROM words AS form JOIN words AS lemma ON lemma._id = "
                "form.inflection_of WHERE lemma.word = ?1");
        bindText(statement.get(), headword);
        while (statement && sqlite3_step(statement.get()) == SQLITE_ROW)
            all.insert(columnText(statement.get(), 0).toLower());
        return all;
    }
    QString meaning(const QString &headword, int dictionaryId) const
    {
        const Statement statement = prepareStatement(
            db, "SELECT meanings._id, meanings.meaning_blob FROM words JOIN links ON "
                "links.word_id = words._id JOIN meanings ON meanings._id = links.meaning_id "
                "WHERE words.word = ?1 AND links.dictionary_id = ?2");
        bindText(statement.get(), headword);
        sqlite3_bind_int(statement.get(), 2, dictionaryId);
        if (!statement || sqlite3_step(statement.get()) != SQLITE_ROW)
            return QString();
        return QString::fromUtf8(decodeMeaningBlob(sqlite3_column_blob(statement.get(), 1),
                                                   sqlite3_column_bytes(statement.get(), 1),
                                                   sqlite3_column_int(statement.get(), 0)));
    }

private:
    static void bindText(sqlite3_stmt *statement, const QString &text)
    {
        const QByteArray bytes = text.toUtf8();
        sqlite3_bind_text(statement, 1, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
    }
    sqlite3 *db = nullptr;
};

// The forms a Bulgarian Dictionary entry's tables list (the cells of its "|" rows).
QSet<QString> tableForms(const QString &meaning)
{
    QSet<QString> forms;
    for (const QString &line : meaning.split('\n')) {
        if (!line.startsWith('|'))
            continue;
        for (const QString &cell : line.split('|')) {
            for (const QString &form : cell.split(','))
                forms.insert(bare(form.trimmed()));
        }
    }
    return forms;
}

// A comparative or superlative is written with по- or най- before the form (по-студено,
// най-хубавата).
QString withoutDegree(const QString &word)
{
    static const QRegularExpression degree("^(?:по|най)-");
    return bare(word).remove(degree);
}

bool isCyrillic(const QString &word)
{
    return !word.isEmpty() && word.front().script() == QChar::Script_Cyrillic;
}

// English words as the sources spell them: hunspell en_US's stems.
QSet<QString> englishStems()
{
    QSet<QString> stems;
    QFile file("/usr/share/hunspell/en_US.dic");
    if (!file.open(QIODevice::ReadOnly))
        return stems;
    for (const QString &line : QString::fromUtf8(file.readAll()).split('\n'))
        stems.insert(line.section('/', 0, 0).trimmed().toLower());
    return stems;
}

CoreEntry oneEntry(const QString &text, QStringList *errors)
{
    const QList<CoreEntry> entries =
        readCoreEntries(text, "test.txt", BulgarianCore::language(), errors);
    return entries.value(0);
}

} // namespace

class TestBulgarianCore : public QObject
{
    Q_OBJECT

private:
    QString databasePath() const
    {
        const QString fromEnvironment = qEnvironmentVariable("VELLOX_DB");
        return !fromEnvironment.isEmpty() ? fromEnvironment : sourceDir() + "/data/content-all.db";
    }

private slots:
    void readsAnEntry()
    {
        QStringList errors;
        const CoreEntry entry =
            oneEntry("ка́жа <гл.>\n1. Съобщя нещо с думи.\nen: say, tell\nex: Кажи ми. | Tell "
                     "me.\n2. [разг.] Изразя мнение.\nen: (opinion) say\nex: Какво ще кажеш? | "
                     "What do you think?\n<същ.>\n1. Нещо.\nen: thing\nex: Една кажа. | A "
                     "thing.\n",
                     &errors);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        QCOMPARE(entry.headword, QString("ка́жа"));
        QCOMPARE(entry.line, 1);
        QCOMPARE(entry.sections.size(), 2);
        QCOMPARE(entry.sections.at(1).partOfSpeech, QString("същ."));
        const CoreSense &second = entry.sections.at(0).senses.at(1);
        QCOMPARE(second.registerMark, QString("разг."));
        QCOMPARE(second.label, QString("opinion"));
        QCOMPARE(second.definition, QString("Изразя мнение."));
        QCOMPARE(second.equivalents, QStringList{"say"});
        QCOMPARE(second.example, QString("Какво ще кажеш?"));
        QCOMPARE(second.translation, QString("What do you think?"));
        QCOMPARE(second.line, 5);
    }

    // Each rule of the format, broken once: the reader names the line.
    void faults_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fault");
        const QString good = "1. Съобщя нещо.\nen: say\nex: Кажи ми. | Tell me.\n";
        QTest::newRow("no stress") << "кажа <гл.>\n" + good << "test.txt:1: no stress mark in кажа";
        QTest::newRow("stress after a consonant")
            << "кж́ажа <гл.>\n" + good << "test.txt:1: a stress mark after no vowel in кж́ажа";
        QTest::newRow("two marks")
            << "ка́жа́ <гл.>\n" + good << "test.txt:1: more than one stress mark in ка́жа́";
        QTest::newRow("part of speech")
            << "ка́жа <verb>\n" + good << "test.txt:1: unknown part of speech <verb>";
        QTest::newRow("register") << "ка́жа <гл.>\n1. [слэнг] Съобщя.\nen: say\nex: Кажи. | Say."
                                  << "test.txt:2: unknown register [слэнг]";
        QTest::newRow("order") << "ка́жа <гл.>\n2. Съобщя.\nen: say\nex: Кажи. | Say."
                               << "test.txt:2: sense 2 out of order";
        QTest::newRow("no equivalents") << "ка́жа <гл.>\n1. Съобщя.\nex: Кажи. | Say."
                                        << "test.txt:2: a sense without its equivalents (en:)";
        QTest::newRow("no translation") << "ка́жа <гл.>\n1. Съобщя.\nen: say\nex: Кажи."
                                        << "test.txt:4: ex: needs the example, \" | \" and its "
                                           "translation";
        QTest::newRow("long example")
            << "ка́жа <гл.>\n1. Съобщя.\nen: say\nex: Едно две три четири пет шест седем осем "
               "девет десет единадесет дванадесет тринадесет. | Numbers."
            << "test.txt:2: an example of more than 12 words";
        QTest::newRow("straight quote")
            << "ка́жа <гл.>\n1. Съобщя \"нещо\".\nen: say\nex: Кажи. | Say."
            << "test.txt:2: a straight double quote, which the pages take for an example";
        QTest::newRow("sense twice")
            << "ка́жа <гл.>\n" + good + "2. Съобщя нещо.\nen: tell\nex: Кажи им. | Tell them.\n"
            << "test.txt:5: the same definition twice";
        QTest::newRow("stray line")
            << "ка́жа <гл.>\nсъобщя\n" + good << "test.txt:2: expected a numbered sense, en: or ex:";
        QTest::newRow("another word's stress") << "ка́жа <гл.>\n" + good + "ка́ша <същ.>\n" + good
                                               << "test.txt:5: ка́ша is not the headword ка́жа";
        QTest::newRow("a part's stress checked")
            << "ка́жа <гл.>\n" + good + "кажа <същ.>\n1. Нещо.\nen: thing\nex: Кажата. | It.\n"
            << "test.txt:1: no stress mark in кажа";
    }
    void faults()
    {
        QFETCH(QString, text);
        QFETCH(QString, fault);
        QStringList errors;
        readCoreEntries(text, "test.txt", BulgarianCore::language(), &errors);
        QVERIFY2(errors.contains(fault), qPrintable(errors.join('\n')));
    }

    void headwordTwice()
    {
        BulgarianCore core;
        QStringList errors;
        const QString entry = "ка́жа <гл.>\n1. Съобщя.\nen: say\nex: Кажи. | Say.\n";
        core.addText(entry, "а.txt", &errors);
        core.addText(entry, "б.txt", &errors);
        QCOMPARE(errors, QStringList{"б.txt:1: ка́жа stands twice in the core"});
        QCOMPARE(core.entries().size(), 1);
    }

    // The Bulgarian Dictionary keeps the table, the notes and the synonyms, and loses the
    // English lists and the note that the word does not inflect; Bulgarian / English keeps the
    // notes and the other parts of speech the Bulgarian Dictionary gives, and loses the senses
    // ours replace and the parts of speech it does not give.
    void meanings()
    {
        QStringList errors;
        const CoreEntry entry = oneEntry(
            "ка́жа <гл.>\n1. Съобщя нещо с думи.\nen: say, tell\nex: Кажи ми. | Tell me.\n2. "
            "[разг.] Изразя мнение.\nen: (opinion) say\nex: Какво ще кажеш? | What do you "
            "think?\n",
            &errors);
        QVERIFY(errors.isEmpty());
        QCOMPARE(BulgarianCore::explanatoryMeaning(
                     entry,
                     "I. гл.\nсв. вид\n|| сег. вр. | ед.ч.\n| 1 л. | КАЖА\n1. (синоними) "
                     "река\n2. (англ.) say, tell\nII. част.\n1. (неизменяема дума) КАЖА\nIII. "
                     "същ.\n1. (англ.) sayer"),
                 QString("I. гл.\nсв. вид\n|| сег. вр. | ед.ч.\n| 1 л. | КАЖА\n1. Съобщя нещо "
                         "с думи. \"Кажи ми.\" (англ. say, tell)\n2. (разг.) Изразя мнение. "
                         "\"Какво ще кажеш?\" (англ. say)\n3. (синоними) река\nII. част.\n1. "
                         "(неизменяема дума) КАЖА"));
        QCOMPARE(BulgarianCore::explanatoryMeaning(entry, "1. (синоними) река"),
                 QString("I. гл.\n1. Съобщя нещо с думи. \"Кажи ми.\" (англ. say, tell)\n2. "
                         "(разг.) Изразя мнение. \"Какво ще кажеш?\" (англ. say)\n3. (синоними) "
                         "река"));
        QCOMPARE(BulgarianCore::bilingualMeaning(
                     entry,
                     "1. (guess) speak\nI. същ.\n1. (a thing) saying\nII. гл.\nсв. вид; несв. "
                     "вид: {{казвам}}\n1. say — old\nIII. част.\n1. (a tag) eh",
                     "I. гл.\n1. Съобщя.\nII. същ.\n1. Нещо."),
                 QString("I. гл.\nсв. вид; несв. вид: {{казвам}}\n1. say, tell \"Кажи ми. — "
                         "Tell me.\"\n2. (разг.; opinion) say \"Какво ще кажеш? — What do you "
                         "think?\"\nII. същ.\n1. (a thing) saying"));
        // A part of speech the dictionary gives an invariable word is the word ours define:
        // it goes with its note, and its synonyms come under ours.
        const CoreEntry particle =
            oneEntry("по́не <част.>\n1. Най-малкото.\nen: at least\nex: Опитай поне. | At "
                     "least try.\n",
                     &errors);
        QVERIFY(errors.isEmpty());
        QCOMPARE(BulgarianCore::explanatoryMeaning(particle,
                                                   "I. нар.\n1. (неизменяема дума) ПОНЕ\n2. "
                                                   "(синоними) най-малко\nII. същ.\nм. р.\n1. "
                                                   "(синоними) нещо"),
                 QString("I. същ.\nм. р.\n1. (синоними) нещо\nII. част.\n1. Най-малкото. "
                         "\"Опитай поне.\" (англ. at least)\n2. (синоними) най-малко"));
        QCOMPARE(BulgarianCore::bilingualMeaning(entry, QString(), QString()),
                 QString("I. гл.\n1. say, tell \"Кажи ми. — Tell me.\"\n2. (разг.; opinion) "
                         "say \"Какво ще кажеш? — What do you think?\""));
    }

    void stressCorrections()
    {
        BulgarianCore core;
        QStringList errors;
        core.addText("ка́жа <гл.>\n1. Съобщя.\nen: say\nex: Кажи. | Say.\n<същ.>\n1. Нещо.\nen: "
                     "thing\nex: Кажата. | The thing.\n\nи <съюз.>\n1. Свързва.\nen: and\nex: "
                     "Ти и аз. | You and I.\n",
                     "а.txt", &errors);
        QVERIFY(errors.isEmpty());
        const QList<StressCorrection> corrections = core.stressCorrections();
        QCOMPARE(corrections.size(), 2);
        QCOMPARE(corrections.at(0).partOfSpeech, QString("гл."));
        QCOMPARE(corrections.at(1).partOfSpeech, QString("същ."));
        QCOMPARE(corrections.at(1).stressed, QString("ка́жа"));

        // A part of speech stressed otherwise than the headword corrects its own paradigm only.
        BulgarianCore homographs;
        homographs.addText("лъжа́ <същ.>\n1. Невярно.\nen: lie\nex: Лъжа! | A lie!\nлъ́жа "
                           "<гл.>\n1. Мамя.\nen: lie\nex: Лъжеш. | You're lying.\n",
                           "л.txt", &errors);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        const QList<StressCorrection> own = homographs.stressCorrections();
        QCOMPARE(own.size(), 2);
        QCOMPARE(own.at(0).stressed, QString("лъжа́"));
        QCOMPARE(own.at(1).partOfSpeech, QString("гл."));
        QCOMPARE(own.at(1).stressed, QString("лъ́жа"));
    }

    // The list of the commonest lemmas the core follows, as scripts/bulgarian-core-list.py
    // writes it.
    void list()
    {
        const QList<QStringList> rows = readTable(sourceDir() + "/tests/data/bulgarian_core.tsv");
        QCOMPARE(rows.size(), 1000);
        QSet<QString> lemmas;
        for (int i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows.at(i).size(), 3);
            QCOMPARE(rows.at(i).at(0).toInt(), i + 1);
            QVERIFY2(!lemmas.contains(rows.at(i).at(1)), qPrintable(rows.at(i).at(1)));
            lemmas.insert(rows.at(i).at(1));
        }
    }

    // The whole core reads without a fault.
    void coreReads()
    {
        BulgarianCore core;
        QStringList errors;
        QVERIFY2(core.load(corePath(), &errors), qPrintable(errors.join('\n')));
        QVERIFY(!core.entries().isEmpty());
        const QList<QStringList> rows = readTable(sourceDir() + "/tests/data/bulgarian_core.tsv");
        QSet<QString> curated;
        for (const CoreEntry &entry : core.entries())
            curated.insert(plainWord(entry.headword));
        int listed = 0;
        for (const QStringList &row : rows)
            listed += curated.contains(row.value(1)) ? 1 : 0;
        qInfo("%d entries in the core, %d of the %d words of the list", int(curated.size()), listed,
              int(rows.size()));
    }

    // The core against the sources, in the database the tool built from it.
    void againstSources()
    {
        const QString path = databasePath();
        if (!QFile::exists(path))
            QSKIP("no built database");
        const Database db(path);
        QVERIFY(db.isOpen());
        BulgarianCore core;
        QStringList errors;
        QVERIFY2(core.load(corePath(), &errors), qPrintable(errors.join('\n')));
        QHash<QString, QString> exceptions;
        for (const QStringList &row :
             readTable(sourceDir() + "/tests/data/bulgarian_core_exceptions.tsv"))
            exceptions.insert(row.value(0), row.value(1));
        const QSet<QString> words = db.words();
        // FreeDict's stress, before our corrections: where it differs, the exceptions say why.
        QFile index("/usr/share/dictd/freedict-eng-bul.index");
        QFile dict("/usr/share/dictd/freedict-eng-bul.dict.dz");
        QVERIFY(index.open(QIODevice::ReadOnly) && dict.open(QIODevice::ReadOnly));
        FreeDictSource freeDict;
        freeDict.addDictd(index.readAll(), gunzip(dict.readAll()));
        const QHash<QString, QHash<QString, QString>> freeDictStress = freeDict.stressedSpellings();
        const QSet<QString> english = englishStems();
        QVERIFY(!english.isEmpty());
        const auto knownEnglish = [&](const QString &phrase) {
            const QString lower = phrase.toLower();
            if (words.contains(lower) || english.contains(lower))
                return true;
            const QStringList tokens = lower.split(' ', Qt::SkipEmptyParts);
            return std::all_of(tokens.cbegin(), tokens.cend(), [&](const QString &token) {
                return words.contains(token) || english.contains(token) ||
                       english.contains(token.left(1).toUpper() + token.mid(1).toLower());
            });
        };
        QStringList faults;
        for (const CoreEntry &entry : core.entries()) {
            const QString headword = plainWord(entry.headword);
            const auto fault = [&](int line, const QString &what) {
                faults.append(
                    QString("%1:%2: %3: %4").arg(entry.file).arg(line).arg(headword, what));
            };
            const QString explanatory = db.meaning(headword, 3);
            QSet<QString> forms = tableForms(explanatory);
            forms.insert(headword.toLower());
            if (forms.size() == 1)
                forms = db.forms(headword);
            if (hasStressMark(entry.headword) && db.transcription(headword) != entry.headword)
                fault(entry.line,
                      QString("the page stresses it %1").arg(db.transcription(headword)));
            for (const CoreSection &section : entry.sections) {
                const QString &ours =
                    section.stressed.isEmpty() ? entry.headword : section.stressed;
                // A grave accent marks the same stress (нака̀рам).
                const QString theirs =
                    QString(freeDictStress.value(headword).value(section.partOfSpeech))
                        .replace(QChar(0x0300), QChar(0x0301));
                // A word of one syllable takes no mark, whatever FreeDict writes (ця́л).
                if (hasStressMark(ours) && !theirs.isEmpty() && theirs != ours &&
                    !exceptions.contains(ours))
                    fault(entry.line, QString("FreeDict stresses it %1").arg(theirs));
            }
            // The headword's stem (without a final vowel), of three letters or more: no word
            // made from it may define it.
            const QString root =
                QString("аеиоуъюя").contains(headword.back()) ? headword.chopped(1) : headword;
            const QString stem = root.size() >= 3 ? root : QString();
            for (const CoreSection &section : entry.sections) {
                for (const CoreSense &sense : section.senses) {
                    for (const QString &word : coreWords(sense.definition + ' ' + sense.example)) {
                        const QString plain = withoutDegree(word);
                        if (isCyrillic(plain) && !words.contains(plain) &&
                            !exceptions.contains(plain))
                            fault(sense.line, QString("%1 is no form the sources know").arg(word));
                    }
                    for (const QString &word : coreWords(sense.definition)) {
                        const QString plain = bare(word);
                        if (forms.contains(plain) || (!stem.isEmpty() && plain.startsWith(stem)))
                            fault(sense.line, QString("the definition holds %1").arg(word));
                    }
                    // A compound written with a hyphen holds its first part: най in
                    // най-добрият, току in току-що.
                    const QStringList exampleWords = coreWords(sense.example);
                    if (std::none_of(exampleWords.cbegin(), exampleWords.cend(),
                                     [&](const QString &w) {
                                         return forms.contains(withoutDegree(w)) ||
                                                forms.contains(bare(w).section('-', 0, 0));
                                     }))
                        fault(sense.line, "the example holds no form of the headword");
                    for (const QString &equivalent : sense.equivalents) {
                        if (!knownEnglish(equivalent))
                            fault(sense.line,
                                  QString("%1 is no English the sources know").arg(equivalent));
                    }
                }
            }
            if (!explanatory.contains(QString::fromUtf8("(англ. ")) ||
                db.meaning(headword, 2).isEmpty())
                fault(entry.line, "the dictionaries lack the entry");
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }
};

QTEST_GUILESS_MAIN(TestBulgarianCore)
#include "tst_bulgariancore.moc"
