#include "format/meaningparser.h"
#include "meaningdescription.h"

#include <QtTest>

class TestMeaningParser : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        // In the expected string [heading|part of speech] opens a section and {number|label|runs}
        // is a sense, with - where there is no number. T is text, H the headword, and E an example
        // holding its own runs. {#(..)(..)} is a table, with one pair of parentheses per row and a
        // semicolon between cells.
        QTest::addColumn<QString>("structure");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("blank lines only") << " \n\r\n\t \n"
                                          << "";
        QTest::newRow("plain text falls back") << "just words\nmore"
                                               << "[|]{-||T[just words\nmore]}";
        // A numeral with nothing after it becomes ordinary text. The next row shows that a part of
        // speech is enough to keep it a heading, even without senses.
        QTest::newRow("heading alone falls back") << "I."
                                                  << "[|]{-||T[I.]}";
        QTest::newRow("heading with pos no senses") << "I. n."
                                                    << "[I.|n.]";
        QTest::newRow("heading then pos line") << "I.\nv.\n1. go"
                                               << "[I.|v.]{1||T[go]}";
        // Headings stop at X. and must be capitals, so XI. stays in the text whole rather than
        // being cut after a shorter numeral.
        QTest::newRow("XI is not a heading") << "XI. text"
                                             << "[|]{-||T[XI. text]}";
        QTest::newRow("lower-case numeral") << "i. text"
                                            << "[|]{-||T[i. text]}";
        QTest::newRow("X is the last heading") << "X. ten"
                                               << "[X.|]{-||T[ten]}";
        QTest::newRow("heading glued to text") << "I.text"
                                               << "[I.|]{-||T[text]}";
        // Only the comparison ignores case; the section keeps the spelling of the input, here Adv.
        QTest::newRow("pos compared in lower case") << "Adv.\n1. quickly"
                                                    << "[|Adv.]{1||T[quickly]}";
        QTest::newRow("pos with more words is text") << "n. something"
                                                     << "[|]{-||T[n. something]}";
        QTest::newRow("pos only on first line") << "1. a\nn."
                                                << "[|]{1||T[a\nn.]}";
        QTest::newRow("bulgarian pos") << "същ.\n1. маса"
                                       << "[|същ.]{1||T[маса]}";
        // One to three digits make a sense number, and the stop may be missing when nothing else
        // is on the line. Leading zeros go, so 007 gives 7, while 1000 has a digit too many and
        // stays text.
        QTest::newRow("two digits alone") << "12"
                                          << "[|]{12||}";
        QTest::newRow("number with stop alone") << "3."
                                                << "[|]{3||}";
        QTest::newRow("leading zeros") << "007. bond"
                                       << "[|]{7||T[bond]}";
        QTest::newRow("four digits not a number") << "1000. x"
                                                  << "[|]{-||T[1000. x]}";
        QTest::newRow("999 is a number") << "999. x"
                                         << "[|]{999||T[x]}";
        // A digit right after the stop means a decimal, so 1.5 is not sense 1 with the text "5 x".
        QTest::newRow("decimal not a number") << "1.5 x"
                                              << "[|]{-||T[1.5 x]}";
        QTest::newRow("parenthesis not a number") << "1) x"
                                                  << "[|]{-||T[1) x]}";
        QTest::newRow("tabs and spaces before number") << "\t 2. x"
                                                       << "[|]{2||T[x]}";
        // Tabs and spaces may stand before a number but a no-break space may not, so this line
        // joins the text above it. After the number a no-break space is dropped like a blank, as
        // the next row shows.
        QTest::newRow("no-break space before number")
            << "a\n" + QString(QChar(0xA0)) + "2. x"
            << "[|]{-||T[a\n" + QString(QChar(0xA0)) + "2. x]}";
        QTest::newRow("no-break space after number") << QString("2.") + QChar(0xA0) + "x"
                                                     << "[|]{2||T[x]}";
        QTest::newRow("text before first number") << "intro\n1. one\n2. two"
                                                  << "[|]{-||T[intro]}{1||T[one]}{2||T[two]}";
        // Four line feeds come out as two: a blank line inside a sense survives, but longer gaps
        // shrink to it.
        QTest::newRow("three line feeds shrink") << "1. a\n\n\n\nb"
                                                 << "[|]{1||T[a\n\nb]}";
        QTest::newRow("blank lines after pos dropped") << "n.\n\n\n1. x"
                                                       << "[|n.]{1||T[x]}";
        QTest::newRow("crlf same as lf") << "I. n.\r\n1. a\r\n2. b"
                                         << "[I.|n.]{1||T[a]}{2||T[b]}";
        QTest::newRow("lone carriage return stays") << "a\rb"
                                                    << "[|]{-||T[a\rb]}";
        QTest::newRow("label of 24") << "1. (" + QString(24, 'l') + ") x"
                                     << "[|]{1|" + QString(24, 'l') + "|T[x]}";
        // 24 characters is the longest label. One more and the parentheses stay in the text,
        // brackets included, so nothing is lost.
        QTest::newRow("label of 25 stays text") << "1. (" + QString(25, 'l') + ") x"
                                                << "[|]{1||T[(" + QString(25, 'l') + ") x]}";
        QTest::newRow("empty parentheses no label") << "1. () x"
                                                    << "[|]{1||T[() x]}";
        QTest::newRow("only first label") << "1. (a) (b) x"
                                          << "[|]{1|a|T[(b) x]}";
        QTest::newRow("label only") << "2. (fig.)"
                                    << "[|]{2|fig.|}";
        QTest::newRow("label trimmed") << "1. ( comp. )  x"
                                       << "[|]{1|comp.|T[x]}";
        QTest::newRow("two sections") << "I. n.\n1. a\nII. v.\n1. b"
                                      << "[I.|n.]{1||T[a]}[II.|v.]{1||T[b]}";
        // A heading ends the current section wherever it starts a line. The rest of its line, b,
        // becomes an unnumbered sense of the new section.
        QTest::newRow("heading inside sense lines") << "1. a\nII. b"
                                                    << "[|]{1||T[a]}[II.|]{-||T[b]}";
        QTest::newRow("example in sense") << "1. go \"go home\""
                                          << "[|]{1||T[go ]E{T[go home]}}";
        QTest::newRow("numbers out of order kept") << "3. c\n1. a"
                                                   << "[|]{3||T[c]}{1||T[a]}";
        // Paradigm tables: a heading row "||", rows "|"; the text around them stays senses.
        QTest::newRow("table between senses")
            << "I. v.\nnote\n|| tense | sg. | pl.\n| 1st | HEADWORD | we\n1. (gerund) going"
            << "[I.|v.]{-||T[note]}{#(T[tense];T[sg.];T[pl.])(T[1st];H[HEADWORD];T[we])}"
               "{1|gerund|T[going]}";
        // A second || row starts a new table instead of adding to the first. The bar after c
        // leaves an empty cell, which shows as nothing after the semicolon.
        QTest::newRow("two tables, empty cell") << "|| a | b\n| c |\n|| d\n| e"
                                                << "[|]{#(T[a];T[b])(T[c];)}{#(T[d])(T[e])}";
        QTest::newRow("text after a table") << "|| a\n| b\nmore\n2. two"
                                            << "[|]{#(T[a])(T[b])}{-||T[more]}{2||T[two]}";
        // A single-bar row counts as a table row only under a || heading row; otherwise the line
        // stays in the sense, bars and all.
        QTest::newRow("row without a heading is text") << "a\n| b | c"
                                                       << "[|]{-||T[a\n| b | c]}";
        QTest::newRow("bars inside a line are text") << "1. a || b | c"
                                                     << "[|]{1||T[a || b | c]}";
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(QString, structure);
        // With the flag false only the capital form HEADWORD is marked, so H runs appear just in
        // the table row that contains it.
        QCOMPARE(describeMeaning(parseMeaning(text, "headword", false)), structure);
    }

    void headwordModesOnlyChangeRuns()
    {
        // The same text goes through both modes. With false only RUN outside the quotes becomes a
        // headword run; with true both run and RUN do, also inside the example. Sections, numbers
        // and the example's bounds must be the same in both.
        const QString text = "I. v.\n1. to run \"we RUN\"\n2. RUN";
        QCOMPARE(describeMeaning(parseMeaning(text, "run", false)),
                 QString("[I.|v.]{1||T[to run ]E{T[we RUN]}}{2||H[RUN]}"));
        QCOMPARE(describeMeaning(parseMeaning(text, "run", true)),
                 QString("[I.|v.]{1||T[to ]H[run]T[ ]E{T[we ]H[RUN]}}{2||H[RUN]}"));
    }
};

QTEST_GUILESS_MAIN(TestMeaningParser)
#include "tst_meaningparser.moc"
