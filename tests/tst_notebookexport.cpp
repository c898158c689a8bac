#include "notebook/notebookexport.h"
#include "notebook/ziparchive.h"
#include "pages/wordlink.h"

#include <QtTest>

namespace {

NotebookEntry entry(int id, const QString &word, int dictionary, const QString &transcription,
                    const QString &senses)
{
    NotebookEntry e;
    e.entryId = id;
    e.link = wordLink(id, id);
    e.word = word;
    e.dictionaryId = dictionary;
    e.transcription = transcription;
    e.senses = senses;
    e.translation = senses.section(QLatin1Char('\n'), 0, 0);
    return e;
}

// Runs one of the test's node scripts; its standard output.
QByteArray runNode(const QString &script, const QStringList &arguments)
{
    QProcess node;
    node.start(QStringLiteral(LUMORA_NODE),
               QStringList{qEnvironmentVariable("LUMORA_SOURCE_DIR") +
                               QStringLiteral("/tests/notebook/") + script,
                           QStringLiteral(LUMORA_NODE_MODULES)} +
                   arguments);
    if (!node.waitForFinished(60000) || node.exitCode() != 0) {
        qWarning("%s", node.readAllStandardError().constData());
        return QByteArray();
    }
    return node.readAllStandardOutput();
}

} // namespace

class TestNotebookExport : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void ankiPackageReadBack_data()
    {
        QTest::addColumn<QList<NotebookEntry>>("entries");
        QTest::newRow("one word") << QList<NotebookEntry>{entry(1, "cat", 1, "kæt", "n.: котка")};
        QTest::newRow("markup, tabs and two languages") << QList<NotebookEntry>{
            entry(1, "AT&T <b>", 5, "", "n.: a \"company\"\ttab\nv.: <i>not</i> markup"),
            entry(2, "ябълка", 2, "", "n.: apple\nn.: apple tree\nn.: the fruit"),
            entry(3, "ударе\u0301ние", 3, "", "")};
        QList<NotebookEntry> many;
        for (int i = 1; i <= 500; ++i)
            many.append(entry(i, QStringLiteral("word%1").arg(i), 1 + i % 5,
                              QStringLiteral("w%1").arg(i),
                              QStringLiteral("sense %1\nsecond %1").arg(i)));
        QTest::newRow("five hundred") << many;
    }
    void ankiPackageReadBack()
    {
        QFETCH(QList<NotebookEntry>, entries);
        const QByteArray package =
            ankiPackage(entries, QStringLiteral("Lumora — думи"), 1767600000000);
        QVERIFY(!package.isEmpty());
        const QString path = dir.filePath(QStringLiteral("words.apkg"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(package);
        file.close();

        const QJsonObject read =
            QJsonDocument::fromJson(runNode(QStringLiteral("readapkg.mjs"), {path})).object();
        QVERIFY(!read.isEmpty());
        QCOMPARE(read.value("version").toInt(), 11);
        const QJsonArray models = read.value("models").toArray();
        QCOMPARE(models.size(), 1);
        QCOMPARE(models.at(0).toObject().value("name").toString(), QStringLiteral("Lumora word"));
        QCOMPARE(models.at(0).toObject().value("fields").toArray(),
                 QJsonArray({"Word", "Transcription", "Meaning", "Dictionary"}));
        QJsonArray decks = read.value("decks").toArray();
        QCOMPARE(decks.size(), 2);
        QJsonObject deck = decks.at(0).toObject().value("name") == QStringLiteral("Default")
                               ? decks.at(1).toObject()
                               : decks.at(0).toObject();
        QCOMPARE(deck.value("name").toString(), QStringLiteral("Lumora — думи"));
        const QJsonArray cards = deck.value("cards").toArray();
        QCOMPARE(cards.size(), entries.size());
        // The notes' ids follow the list's order.
        QMap<qint64, QJsonObject> byNote;
        for (const QJsonValue &card : cards)
            byNote.insert(card.toObject().value("note").toString().toLongLong(), card.toObject());
        QCOMPARE(byNote.size(), entries.size());
        qsizetype i = 0;
        for (const QJsonObject &card : std::as_const(byNote)) {
            const NotebookEntry &e = entries.at(i++);
            const QJsonObject fields = card.value("fields").toObject();
            const QStringList expected = ankiFields(e);
            QCOMPARE(fields.value("Word").toString(), e.word.toHtmlEscaped());
            QCOMPARE(fields.value("Transcription").toString(), e.transcription.toHtmlEscaped());
            QCOMPARE(fields.value("Meaning").toString(), expected.at(2));
            QCOMPARE(fields.value("Dictionary").toString(), expected.at(3));
            QCOMPARE(fields.value("Meaning")
                         .toString()
                         .split(QStringLiteral("<br>"), Qt::SkipEmptyParts)
                         .size(),
                     e.senses.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size());
            // One card, the word on its front; the back adds the transcription when there is
            // one, and the senses.
            const QJsonArray questions = card.value("questions").toArray();
            QCOMPARE(questions.size(), 1);
            const QString front = questions.at(0).toArray().at(0).toString();
            const QString back = questions.at(0).toArray().at(1).toString();
            QVERIFY2(front.contains(e.word.toHtmlEscaped()), qPrintable(front));
            QVERIFY(!front.contains(expected.at(2)) || expected.at(2).isEmpty());
            QVERIFY(back.startsWith(front));
            QVERIFY(back.contains(expected.at(2)));
            QCOMPARE(back.contains(QStringLiteral("class=\"transcription\"")),
                     !e.transcription.isEmpty());
        }
    }

    void notesKeepTheirIdentity()
    {
        // The same word exported twice is the same note to the importer.
        const QList<NotebookEntry> entries{entry(1, "cat", 1, "", "котка")};
        const QByteArray first = ankiPackage(entries, QStringLiteral("A"), 1767600000000);
        const QByteArray second = ankiPackage(entries, QStringLiteral("B"), 1767700000000);
        QVERIFY(!first.isEmpty() && !second.isEmpty());
        QVERIFY(first != second);
        const auto guids = [this](const QByteArray &package) {
            const QString path = dir.filePath(QStringLiteral("g.apkg"));
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(package);
            file.close();
            QProcess unzip;
            unzip.start(
                QStringLiteral("python3"),
                {QStringLiteral("-c"),
                 QStringLiteral(
                     "import sqlite3,sys,zipfile,tempfile,os\n"
                     "z=zipfile.ZipFile(sys.argv[1]); assert z.testzip() is None\n"
                     "d=tempfile.mkdtemp(); p=os.path.join(d,'c'); "
                     "open(p,'wb').write(z.read('collection.anki2'))\n"
                     "print(sqlite3.connect(p).execute('select guid from notes').fetchone()[0])"),
                 path});
            unzip.waitForFinished();
            return unzip.readAllStandardOutput().trimmed();
        };
        const QByteArray guid = guids(first);
        QVERIFY(!guid.isEmpty());
        QCOMPARE(guids(second), guid);
    }

    void tabSeparated_data()
    {
        QTest::addColumn<QList<NotebookEntry>>("entries");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("none") << QList<NotebookEntry>() << QStringList();
        QTest::newRow("senses on one line")
            << QList<NotebookEntry>{entry(1, "cat", 1, "kæt", "n.: котка\nn.: cat o' nine tails")}
            << QStringList({"cat\tkæt\tn.: котка; n.: cat o' nine tails\tEnglish / Bulgarian"});
        QTest::newRow("tabs and returns never split a field")
            << QList<NotebookEntry>{entry(2, "a\tb", 5, "", "one\r\ttwo")}
            << QStringList({"a b\t\tone  two\tEnglish Dictionary"});
    }
    void tabSeparated()
    {
        QFETCH(QList<NotebookEntry>, entries);
        QFETCH(QStringList, lines);
        QStringList text = QString::fromUtf8(tabSeparatedText(entries)).split(QLatin1Char('\n'));
        QCOMPARE(text.takeLast(), QString()); // the last line ends too
        QCOMPARE(text.mid(0, 3),
                 QStringList({"#separator:tab", "#html:false",
                              "#columns:Word\tTranscription\tMeaning\tDictionary"}));
        QCOMPARE(text.mid(3), lines);
        for (const QString &line : text.mid(3))
            QCOMPARE(line.count(QLatin1Char('\t')), 3);
    }

    void zipReadByPython()
    {
        QByteArray big(300000, Qt::Uninitialized);
        for (int i = 0; i < big.size(); ++i)
            big[i] = char("lumora "[i % 7]);
        const QByteArray zip = zipArchive({{QStringLiteral("a.txt"), QByteArray("hello")},
                                           {QStringLiteral("empty"), QByteArray()},
                                           {QStringLiteral("дума.bin"), big}},
                                          QDateTime(QDate(2026, 1, 5), QTime(10, 20, 30)));
        QVERIFY(!zip.isEmpty());
        QVERIFY(zip.size() < 10000);
        const QString path = dir.filePath(QStringLiteral("t.zip"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(zip);
        file.close();
        QProcess python;
        python.start(QStringLiteral("python3"),
                     {QStringLiteral("-c"),
                      QStringLiteral("import sys,zipfile\n"
                                     "z=zipfile.ZipFile(sys.argv[1]); assert z.testzip() is None\n"
                                     "for i in z.infolist(): print(i.filename, i.file_size, "
                                     "i.date_time[:6], len(z.read(i)))"),
                      path});
        QVERIFY(python.waitForFinished());
        QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
        QCOMPARE(
            QString::fromUtf8(python.readAllStandardOutput())
                .split(QLatin1Char('\n'), Qt::SkipEmptyParts),
            QStringList({"a.txt 5 (2026, 1, 5, 10, 20, 30) 5", "empty 0 (2026, 1, 5, 10, 20, 30) 0",
                         "дума.bin 300000 (2026, 1, 5, 10, 20, 30) 300000"}));
    }
};

QTEST_GUILESS_MAIN(TestNotebookExport)
#include "tst_notebookexport.moc"
