#include "format/meaningparser.h"
#include "meaning/meaningrenderer.h"

#include <QtTest>

namespace {

// The helpers fill the structures by position: kind, text, parts. Reordering those fields would
// break them or silently change their meaning.
MeaningItem text(const QString &t)
{
    return {MeaningItemKind::Text, t, {}};
}
MeaningItem headword(const QString &t)
{
    return {MeaningItemKind::Headword, t, {}};
}
// The example's own text stays empty, since its words live in the parts, each marked as text or
// headword.
MeaningItem example(const QList<ExamplePart> &parts)
{
    return {MeaningItemKind::Example, {}, parts};
}
// The leading true marks the sense as numbered, and the number itself comes second. The table
// member is not listed and so stays empty.
MeaningSense numbered(int n, const QList<MeaningItem> &items, const QString &label = {})
{
    return {true, n, label, items};
}
MeaningSense unnumbered(const QList<MeaningItem> &items)
{
    return {false, 0, {}, items};
}

// The renderer puts these curly quotes around an example itself; the items hold the words without
// quotes. Building them from code points keeps the test independent of the source file's encoding.
const QString lq = QString(QChar(0x201C));
const QString rq = QString(QChar(0x201D));

} // namespace

class TestMeaningRenderer : public QObject
{
    Q_OBJECT

private slots:
    void render_data()
    {
        QTest::addColumn<ParsedMeaning>("parsed");
        QTest::addColumn<QString>("html");
        QTest::newRow("empty") << ParsedMeaning() << "";
        QTest::newRow("worked example")
            << ParsedMeaning{{"I.",
                              "v.",
                              {numbered(1, {text("walk")}),
                               numbered(2,
                                        {text("move "), example({{MeaningItemKind::Text, "ex"}})},
                                        "fig.")}}}
            << "<span class=\"roman\">I.</span><br><span class=\"pos\">v.</span><br>"
               "<span class=\"sense_num\">1. </span>walk<br><br>"
               "<span class=\"sense_num\">2. </span><span class=\"pos\">(fig.) </span>move "
               "<span class=\"example\">" +
                   lq + "ex" + rq + "</span>";
        QTest::newRow("heading and pos only")
            << ParsedMeaning{{"I.", "n.", {}}}
            << "<span class=\"roman\">I.</span><br><span class=\"pos\">n.</span>";
        QTest::newRow("no header starts with sense")
            << ParsedMeaning{{"", "", {numbered(1, {text("a")}), unnumbered({text("b")})}}}
            << "<span class=\"sense_num\">1. </span>a<br>b";
        QTest::newRow("unnumbered after heading single break")
            << ParsedMeaning{{"II.", "", {unnumbered({text("a")})}}}
            << "<span class=\"roman\">II.</span><br>a";
        QTest::newRow("sections separated") << ParsedMeaning{{"", "", {unnumbered({text("a")})}},
                                                             {"", "", {unnumbered({text("b")})}}}
                                            << "a<br><br>b";
        QTest::newRow("empty section keeps separator")
            << ParsedMeaning{{"", "", {}}, {"", "", {unnumbered({text("b")})}}} << "<br><br>b";
        QTest::newRow("number without items")
            << ParsedMeaning{{"", "", {numbered(7, {})}}} << "<span class=\"sense_num\">7. </span>";
        QTest::newRow("escaping")
            << ParsedMeaning{{"", "a&b", {numbered(1, {text("<i>\"x\"</i>")}, "<&>")}}}
            << "<span class=\"pos\">a&amp;b</span><br><span class=\"sense_num\">1. </span>"
               "<span class=\"pos\">(&lt;&amp;&gt;) </span>&lt;i&gt;&quot;x&quot;&lt;/i&gt;";
        QTest::newRow("headword spans")
            << ParsedMeaning{{"", "", {unnumbered({text("to "), headword("RUN")})}}}
            << "to <span class=\"headword\">RUN</span>";
        QTest::newRow("example starting and ending with headword")
            << ParsedMeaning{{"",
                              "",
                              {unnumbered({example({{MeaningItemKind::Headword, "run"},
                                                    {MeaningItemKind::Text, " x "},
                                                    {MeaningItemKind::Headword, "run"}})})}}}
            << "<span class=\"example\">" + lq +
                   "</span><span class=\"example_headword\">run</span><span class=\"example\"> x "
                   "</span><span class=\"example_headword\">run</span><span class=\"example\">" +
                   rq + "</span>";
        QTest::newRow("line feed stays")
            << ParsedMeaning{{"", "", {unnumbered({text("a\nb")})}}} << "a\nb";
        QTest::newRow("word link")
            << ParsedMeaning{{"", "", {unnumbered({text("pair: {{a&b}}, {{}} and {{open")})}}}
            << "pair: <a href=\"vellox://search?id=a&amp;b\">a&amp;b</a>, {{}} and {{open";
        // The English dictionary's relation lists link each name to its entry there.
        const QString entry = "vellox://entry?dict=5&amp;text=";
        QTest::newRow("relation lists")
            << ParsedMeaning{{"",
                              "",
                              {unnumbered({text("dead [= kaput, done for] [type of: "
                                                "state] [related: R&D]")})}}}
            << "dead [= <a href=\"" + entry + "kaput\">kaput</a>, <a href=\"" + entry +
                   "done%20for\">done for</a>] [type of: <a href=\"" + entry +
                   "state\">state</a>] [related: <a href=\"" + entry + "R%26D\">R&amp;D</a>]";
        QTest::newRow("lists that name no words")
            << ParsedMeaning{{"",
                              "",
                              {unnumbered({text("[patterns: Somebody ----s] [usage: "
                                                "slang] [region: United States] [a, b] "
                                                "[Note: x] [= ")})}}}
            << "[patterns: Somebody ----s] [usage: slang] [region: United States] [a, b] "
               "[Note: x] [= ";
        MeaningSense table;
        table.table = {{{text("tense")}, {text("sg.")}}, {{text("1st")}, {headword("GO")}}};
        QTest::newRow("table between senses")
            << ParsedMeaning{{"I.", "v.", {unnumbered({text("note")}), table, numbered(1, {})}}}
            << "<span class=\"roman\">I.</span><br><span class=\"pos\">v.</span><br>note"
               "<table class=\"paradigm\" cellspacing=\"0\" cellpadding=\"3\">"
               "<tr><th class=\"paradigm_heading\">tense</th>"
               "<th class=\"paradigm_heading\">sg.</th></tr>"
               "<tr><td class=\"paradigm_label\">1st</td><td><span class=\"headword\">GO"
               "</span></td></tr></table><span class=\"sense_num\">1. </span>";
        QTest::newRow("table first")
            << ParsedMeaning{{"", "", {table}}}
            << "<table class=\"paradigm\" cellspacing=\"0\" cellpadding=\"3\">"
               "<tr><th class=\"paradigm_heading\">tense</th>"
               "<th class=\"paradigm_heading\">sg.</th></tr>"
               "<tr><td class=\"paradigm_label\">1st</td><td><span class=\"headword\">GO"
               "</span></td></tr></table>";
    }
    void render()
    {
        QFETCH(ParsedMeaning, parsed);
        QFETCH(QString, html);
        QCOMPARE(renderMeaning(parsed), html);
    }

    void parsedThenRendered()
    {
        // The flag is false, so of the three forms of the word only the last RUN gets a headword
        // span: the one in quotes belongs to an example and the lower-case one stays text. The (x)
        // is no label, because it does not come right after the number.
        const QString html = renderMeaning(parseMeaning(
            "I. n.\n1. a \"big RUN\" (x)\n2. (fig.) run\nII. v.\n1. RUN", "run", false));
        QCOMPARE(html,
                 "<span class=\"roman\">I.</span><br><span class=\"pos\">n.</span><br>"
                 "<span class=\"sense_num\">1. </span>a <span class=\"example\">" +
                     lq + "big RUN" + rq +
                     "</span> (x)<br><br>"
                     "<span class=\"sense_num\">2. </span><span class=\"pos\">(fig.) </span>run"
                     "<br><br><span class=\"roman\">II.</span><br><span class=\"pos\">v.</span>"
                     "<br><span class=\"sense_num\">1. </span><span class=\"headword\">RUN</span>");
    }
};

// The guiless main creates a QCoreApplication, so the test needs no display; the HTML is compared
// as a string and never drawn. The moc include has to follow the class, as Q_OBJECT is used in a
// source file.
QTEST_GUILESS_MAIN(TestMeaningRenderer)
#include "tst_meaningrenderer.moc"
