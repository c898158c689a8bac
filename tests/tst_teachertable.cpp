// The first line of the everyday words against a bilingual teacher's table (tests/data): the
// share of the commonest English and Bulgarian words whose entry opens with a translation the
// teacher accepts, in English / Bulgarian, Bulgarian / English and (the English dictionary's
// first part of speech) for the English words. It reads the built database ($VELLOX_DB or the
// source tree's data/content-all.db) and is skipped where none has been built, but fails in CI
// (CI=true), which builds it first.
#include "content/contentstore.h"
#include "format/meaningparser.h"

#include <QFile>
#include <QtTest>
#include <sqlite3.h>

namespace {

struct Row
{
    QString word;
    QStringList accepted;
    QStringList partsOfSpeech; // English words only; empty for "-"
};

QList<Row> readTable(const QString &path, int limit)
{
    QList<Row> rows;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return rows;
    for (const QString &line : QString::fromUtf8(file.readAll()).split('\n')) {
        if (line.startsWith('#') || line.trimmed().isEmpty() || rows.size() == limit)
            continue;
        const QStringList fields = line.split('\t');
        Row row{fields.value(0), fields.value(1).split('|', Qt::SkipEmptyParts), {}};
        if (fields.size() > 2 && fields.at(2) != "-")
            row.partsOfSpeech = fields.at(2).split('|', Qt::SkipEmptyParts);
        rows.append(row);
    }
    return rows;
}

// The text of a sense's runs, examples left out.
QString senseText(const MeaningSense &sense)
{
    QString text;
    for (const MeaningItem &item : sense.items) {
        if (item.kind != MeaningItemKind::Example)
            text += item.text;
    }
    return text;
}

QString withoutStress(const QString &text)
{
    QString plain = text.normalized(QString::NormalizationForm_D);
    plain.remove(QChar(0x0301)).remove(QChar(0x0300));
    return plain.normalized(QString::NormalizationForm_C);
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
    bool isOpen() const { return db != nullptr; }

    // The entry the search reaches for a word (in any letter case, its own case first): its own
    // headword's, else the first form's lemma's; headword names the entry's headword.
    QString meaning(const QString &word, int dictionaryId, QString *headword) const
    {
        const Statement owned = prepareStatement(
            db, "SELECT meanings._id, meanings.meaning_blob, (SELECT lemma.word FROM "
                "words AS lemma WHERE lemma._id = links.word_id) FROM words, links, "
                "meanings WHERE words._id IN (SELECT rowid FROM words_fts WHERE words_fts "
                "MATCH ?3) AND words.word = ?1 COLLATE NOCASE AND "
                "links.dictionary_id = ?2 AND links.meaning_id = meanings._id AND "
                "(links.word_id = words._id OR links.word_id = words.inflection_of) "
                "ORDER BY words.word <> ?1, words.inflection_of <> 0, words._id LIMIT 1");
        sqlite3_stmt *statement = owned.get();
        const QByteArray text = word.toUtf8();
        sqlite3_bind_text(statement, 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(statement, 2, dictionaryId);
        const QByteArray phrase = '"' + text + '"';
        sqlite3_bind_text(statement, 3, phrase.constData(), int(phrase.size()), SQLITE_TRANSIENT);
        QString meaning;
        if (sqlite3_step(statement) == SQLITE_ROW) {
            meaning = QString::fromUtf8(decodeMeaningBlob(sqlite3_column_blob(statement, 1),
                                                          sqlite3_column_bytes(statement, 1),
                                                          sqlite3_column_int(statement, 0)));
            *headword = columnText(statement, 2);
        }
        return meaning;
    }

private:
    sqlite3 *db = nullptr;
};

// The first translation of the first sense: the text before the gloss, up to the first comma,
// without the register label after a coarse or dated word ("лайно (груб.)"). Where a section
// numbers its senses, the unnumbered lines before them are notes on the word (its gender or
// aspect: "ср. р.", "несв. вид"), not translations.
QString firstTranslation(const QString &meaning, const QString &headword)
{
    const ParsedMeaning parsed = parseMeaning(meaning, headword.toUpper(), false);
    for (const MeaningSection &section : parsed) {
        const bool numbered = std::any_of(section.senses.cbegin(), section.senses.cend(),
                                          [](const MeaningSense &s) { return s.numbered; });
        for (const MeaningSense &sense : section.senses) {
            if (numbered && !sense.numbered)
                continue;
            const QString text = senseText(sense).section(QString::fromUtf8(" — "), 0, 0);
            static const QRegularExpression label(QString::fromUtf8("\\s*\\((груб|остар)\\.\\)$"));
            const QString first =
                text.section(',', 0, 0).section(';', 0, 0).trimmed().remove(label);
            if (!first.isEmpty())
                return withoutStress(first).toLower();
        }
    }
    return QString();
}

} // namespace

class TestTeacherTable : public QObject
{
    Q_OBJECT

private:
    QString databasePath() const
    {
        const QString fromEnvironment = qEnvironmentVariable("VELLOX_DB");
        return !fromEnvironment.isEmpty()
                   ? fromEnvironment
                   : qEnvironmentVariable("LUMORA_SOURCE_DIR") + "/data/content-all.db";
    }
    QString tablePath(const char *name) const
    {
        return qEnvironmentVariable("LUMORA_SOURCE_DIR") + "/tests/data/" + name;
    }

private slots:
    // The tables themselves: 300 words each, every word with accepted translations.
    void tablesComplete_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("English") << "teachertable_en.tsv";
        QTest::newRow("Bulgarian") << "teachertable_bg.tsv";
    }
    void tablesComplete()
    {
        QFETCH(QString, name);
        const QList<Row> rows = readTable(tablePath(name.toLatin1().constData()), -1);
        QCOMPARE(rows.size(), 300);
        QSet<QString> words;
        for (const Row &row : rows) {
            QVERIFY2(!row.accepted.isEmpty(), qPrintable(row.word));
            QVERIFY2(!words.contains(row.word), qPrintable(row.word));
            words.insert(row.word);
        }
    }

    void firstLine_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("dictionaryId");
        QTest::newRow("English / Bulgarian") << "teachertable_en.tsv" << 1;
        QTest::newRow("Bulgarian / English") << "teachertable_bg.tsv" << 2;
        QTest::newRow("English Dictionary, first part of speech") << "teachertable_en.tsv" << 5;
    }
    void firstLine()
    {
        QFETCH(QString, table);
        QFETCH(int, dictionaryId);
        const QString path = databasePath();
        if (!QFile::exists(path)) {
            // CI builds the database before the tests: there a missing one is a failure, not a
            // test that had nothing to check.
            if (qEnvironmentVariable("CI") == QLatin1String("true"))
                QFAIL(qPrintable(QStringLiteral("no built database at %1 in CI").arg(path)));
            QSKIP("no built database");
        }
        const Database db(path);
        QVERIFY(db.isOpen());
        const QList<Row> rows = readTable(tablePath(table.toLatin1().constData()), 300);
        QCOMPARE(rows.size(), 300);
        QHash<QString, Row> byWord;
        for (const Row &row : rows)
            byWord.insert(row.word, row);
        int counted = 0;
        int accepted = 0;
        QStringList misses;
        for (Row row : rows) {
            if (dictionaryId == 5 && row.partsOfSpeech.isEmpty())
                continue;
            ++counted;
            QString headword;
            const QString meaning = db.meaning(row.word, dictionaryId, &headword);
            // A form opens its lemma's entry (went: go); what the teacher accepts for the lemma
            // stands there too.
            const auto lemma = byWord.constFind(headword.toLower());
            if (headword.toLower() != row.word && lemma != byWord.constEnd()) {
                row.accepted += lemma->accepted;
                row.partsOfSpeech += lemma->partsOfSpeech;
            }
            QString first;
            bool ok = false;
            if (dictionaryId == 5) {
                const ParsedMeaning parsed = parseMeaning(meaning, row.word, true);
                first = parsed.isEmpty() ? QString() : parsed.first().partOfSpeech;
                ok = row.partsOfSpeech.contains(first);
            } else {
                first = firstTranslation(meaning, row.word);
                // A word far more often a form of a commoner lemma opens with that form's link
                // (saw: "past tense of {{see}}"): the reader follows it, as for a form.
                static const QRegularExpression formLine(" of \\{\\{([^{}]+)\\}\\}$");
                const QRegularExpressionMatch form = formLine.match(first);
                if (form.hasMatch()) {
                    QString lemmaHeadword;
                    first = firstTranslation(
                        db.meaning(form.captured(1), dictionaryId, &lemmaHeadword), lemmaHeadword);
                    const auto formLemma = byWord.constFind(lemmaHeadword.toLower());
                    if (formLemma != byWord.constEnd())
                        row.accepted += formLemma->accepted;
                }
                for (const QString &translation : row.accepted)
                    ok = ok || first == translation.toLower();
            }
            accepted += ok ? 1 : 0;
            if (!ok)
                misses.append(row.word + " → " + (first.isEmpty() ? "(none)" : first));
        }
        const double share = 100.0 * accepted / counted;
        qInfo("%s: %d of %d open with an accepted translation (%.1f %%)", QTest::currentDataTag(),
              accepted, counted, share);
        qInfo("misses: %s", qPrintable(misses.join("; ")));
        // A teacher accepts the first line of at least 95 in 100 of the commonest words.
        QVERIFY2(share >= 95.0, qPrintable(QString::number(share, 'f', 1)));
    }
};

QTEST_GUILESS_MAIN(TestTeacherTable)
#include "tst_teachertable.moc"
