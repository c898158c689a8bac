// Seeded random input through the meaning formatter and the template filler: nothing may crash
// or hang, runs must give back their text, and rendered text must come out escaped.
#include "format/meaningparser.h"
#include "meaning/meaningrenderer.h"
#include "pages/pagetemplate.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>

namespace {

// Text built from the pieces the markup reacts to, plus noise.
QString randomText(QRandomGenerator &random, int length)
{
    // Headings, numbers, quotes, line ends, table bars and word braces are here whole, because
    // single random characters would hardly ever form them. The regular expression signs test that
    // a headword or text is never taken as a pattern.
    static const QStringList pieces = {
        "I.",    "II.",    "X.",     "XI.",    "n.",     "v.",
        "прил.", "1.",     "12",     "999.",   "1000.",  "(",
        ")",     "(fig.)", "\"",     "\"",     "\n",     "\n\n\n",
        "\r\n",  "\r",     "\t",     " ",      " ",      "\u00a0",
        "RUN",   "run",    "Run",    "МАСА",   "маса",   "<",
        ">",     "&",      "&amp;",  "|",      "-->",    "<!--TEMPLATE:WORD|-->",
        "a+b",   "(?<!",   "\\p{L}", "[",      "]",      "*",
        "$",     "^",      "\u2029", "\u0301", "\ufffd", "\u201c",
        "||",    "{{",     "}}"};
    QString text;
    // The length is a minimum, not an exact size: the last piece may run past it, by up to 20
    // characters when it is the 21-character template comment. A length of 0 gives an empty
    // string.
    while (text.size() < length) {
        // About one draw in four is a single character. The upper bound is exclusive, so the
        // values run from 1 to 0xD7FE, which leaves out the null character and the surrogates.
        if (random.bounded(4) == 0)
            text += QChar(char16_t(random.bounded(1, 0xD7FF)));
        else
            text += pieces.at(random.bounded(int(pieces.size())));
    }
    return text;
}

// Puts the runs back together in reading order, whatever their kind. Adding both text and parts
// counts nothing twice, since an item fills only one of them, which randomSenseTexts checks as
// well.
QString joinedRuns(const QList<MeaningItem> &items)
{
    QString out;
    for (const MeaningItem &item : items) {
        out += item.text;
        for (const ExamplePart &part : item.parts)
            out += part.text;
    }
    return out;
}

// Removes the markup the renderer writes itself; what is left came from the text.
QString withoutOwnMarkup(QString html)
{
    // The tags are spelled out with their exact attributes, so a new class or tag in the renderer
    // must be added here or the escaping checks fail. The link pattern refuses quotes and angle
    // brackets in the target, so a badly escaped target is left behind and found.
    static const QRegularExpression own(
        "<span class=\"(roman|pos|sense_num|headword|example|example_headword)\">|</span>|<br>|"
        "<table class=\"paradigm\" cellspacing=\"0\" cellpadding=\"3\">|</table>|</?tr>|"
        "<th class=\"paradigm_heading\">|</th>|<td class=\"paradigm_label\">|<td>|</td>|"
        "<a href=\"[^\"<>]*\">|</a>");
    return html.remove(own);
}

bool isEscaped(const QString &text)
{
    if (text.contains('<') || text.contains('>') || text.contains('"'))
        return false;
    // An ampersand passes only as the start of one of these four entities. A plain a&b fails, and
    // so would a numeric reference such as &#39;.
    static const QRegularExpression bareAmpersand("&(?!amp;|lt;|gt;|quot;)");
    return !bareAmpersand.match(text).hasMatch();
}

} // namespace

class TestMeaningRandom : public QObject
{
    Q_OBJECT

private slots:
    void randomSenseTexts()
    {
        // The fixed seed repeats the same texts on every run, so a failure can be reproduced.
        // Adding or removing a draw changes every text after it.
        QRandomGenerator random(20261215);
        // Nine headwords against a flag that alternates: since 9 is odd, each headword meets both
        // modes within 18 rounds.
        const QStringList headwords = {"run", "RUN", "маса",   "a+b", "(?<!",
                                       "[",   "",    "\\p{L}", "C++"};
        for (int i = 0; i < 3000; ++i) {
            const QString text = randomText(random, random.bounded(0, 200));
            const QString headword = headwords.at(i % headwords.size());
            const bool wordNet = i % 2;
            const QList<MeaningItem> items = splitSenseText(text, headword, wordNet);
            // Splitting may drop the quote marks and nothing else, so the joined runs must equal
            // the input without them.
            QCOMPARE(joinedRuns(items), QString(text).remove('"'));
            for (const MeaningItem &item : items) {
                // An example holds its content in parts and leaves its own text empty; other kinds
                // do the opposite. Empty runs and empty examples must not be produced at all.
                if (item.kind == MeaningItemKind::Example)
                    QVERIFY(item.text.isEmpty() && !item.parts.isEmpty());
                else
                    QVERIFY(!item.text.isEmpty() && item.parts.isEmpty());
            }
        }
    }

    void randomMeanings()
    {
        QRandomGenerator random(4242);
        for (int i = 0; i < 2000; ++i) {
            const QString text = randomText(random, random.bounded(0, 600));
            const ParsedMeaning parsed = parseMeaning(text, i % 3 ? "run" : "МАСА", i % 2);
            for (const MeaningSection &section : parsed) {
                // A section with a heading but neither part of speech nor senses must not come
                // out, as a lone numeral falls back to text.
                QVERIFY(!section.partOfSpeech.isEmpty() || !section.senses.isEmpty());
                for (const MeaningSense &sense : section.senses) {
                    QVERIFY(sense.number >= 0 && sense.number <= 999);
                    QVERIFY(sense.label.size() <= 24);
                }
            }
            QVERIFY(isEscaped(withoutOwnMarkup(renderMeaning(parsed))));
        }
    }

    void invalidUtf8Bytes()
    {
        QRandomGenerator random(7);
        for (int i = 0; i < 500; ++i) {
            // Bytes over the full range 0 to 255 rarely form valid UTF-8, and fromUtf8 puts
            // replacement characters in place of broken sequences. The parser therefore gets text
            // full of them.
            QByteArray bytes(random.bounded(0, 400), '\0');
            for (char &byte : bytes)
                byte = char(random.bounded(256));
            const QString text = QString::fromUtf8(bytes);
            QVERIFY(isEscaped(withoutOwnMarkup(renderMeaning(parseMeaning(text, "run", true)))));
        }
    }

    void randomTemplates()
    {
        QRandomGenerator random(99);
        for (int i = 0; i < 2000; ++i) {
            QString page = randomText(random, random.bounded(0, 120));
            const QString before = page;
            const QString value = randomText(random, random.bounded(0, 20));
            // The page is changed in place, hence the copy in before. For WORD, 17 + 1 + 3 = 21
            // characters go out and the value comes in, so a value of 5 makes the page 16 shorter.
            // The sum allows for one replaced comment per call.
            fillTemplate(page, i % 2 ? "WORD" : "", value);
            // A fill replaces the comment's marker, bar and end, and inserts the value.
            QVERIFY(page == before ||
                    page.size() == before.size() - 3 - 1 - (i % 2 ? 17 : 13) + value.size());
        }
    }

    void largeInputs()
    {
        // A 1 MB meaning of many sections and senses, and 10,000 senses in one section.
        QString big;
        // Numbers cycle through 1 to 999 to stay within three digits, and every 500th line is
        // followed by a heading that opens a new section.
        for (int i = 0; big.size() < 1'000'000; ++i)
            big += QString("%1. (lbl) to RUN \"run away\" & <more>\n").arg(i % 999 + 1) +
                   (i % 500 == 0 ? "II. n.\n" : "");
        const ParsedMeaning parsed = parseMeaning(big, "run", true);
        QVERIFY(!parsed.isEmpty());
        QVERIFY(!renderMeaning(parsed).isEmpty());

        // The numbers start again at 1 after 999, yet all senses must stay in the one section: a
        // repeated number neither merges senses nor splits the section.
        QString many = "I. v.\n";
        for (int i = 0; i < 10000; ++i)
            many += QString("%1. sense %2\n").arg(i % 999 + 1).arg(i);
        const ParsedMeaning senses = parseMeaning(many, "sense", false);
        QCOMPARE(senses.size(), 1);
        QCOMPARE(senses.first().senses.size(), 10000);

        // 200,000 quotes with nothing between them, then as many parentheses that never close,
        // with the parenthesis itself as headword. The point is that parsing finishes; the check
        // asks only for a string that is not null.
        const QString unbalanced = QString(200000, '"') + QString(200000, '(');
        QVERIFY(!renderMeaning(parseMeaning(unbalanced, "(", true)).isNull());
    }
};

QTEST_GUILESS_MAIN(TestMeaningRandom)
#include "tst_meaningrandom.moc"
