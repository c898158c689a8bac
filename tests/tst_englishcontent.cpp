// The English side of the content tool: WordNet's relations, one transcription per word, the
// English forms, the English / Bulgarian fixes and the sources pages. Each fixture shows the
// fault its rule prevents.
#include "contentmodel.h"
#include "contentwriter.h"
#include "dictdtext.h"
#include "englishtranscription.h"
#include "fixturedatabase.h"
#include "freedictsource.h"
#include "letterentries.h"
#include "meaningdescription.h"
#include "meaningtext.h"
#include "pages/wordlink.h"
#include "pronunciation.h"
#include "usageorder.h"
#include "wordnetrelations.h"
#include "wordnetsource.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <sqlite3.h>

namespace {

// A file that cannot be opened gives an empty string, not an error, so callers check for content.
// It reads paths on disk and embedded ":/" paths alike.
QString resourceText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class TestEnglishContent : public QObject
{
    Q_OBJECT

private slots:
    // Every relation a sense has becomes a bracket; lexical ones only for their own word.
    void wordNetRelations()
    {
        WordNetSource wordNet;
        wordNet.addPartOfSpeech(
            "adj",
            "good a 1 3 ! & + 1 1 01123148\nwell a 1 1 & 1 0 01123148\n"
            "bad a 1 1 ! 1 0 01125429\nsuperb a 1 1 & 1 0 01123879\n",
            "01123148 00 a 02 good 0 well 1 003 ! 01125429 a 0101 & 01123879 s 0000 + 05142180 "
            "n 0101 | having desirable qualities\n"
            "01125429 00 a 01 bad 0 001 ! 01123148 a 0101 | having undesirable qualities\n"
            "01123879 00 s 01 superb 0 001 & 01123148 a 0000 | of surpassing excellence\n");
        wordNet.addPartOfSpeech(
            "noun",
            "goodness n 1 3 @ ;u + 1 0 05142180\nquality n 1 0 1 0 05000001\n"
            "colloquialism n 1 0 1 0 06000001\nkick n 1 2 #p ;r 1 0 00000002\n"
            "football n 1 0 1 0 00000003\nbritain n 1 0 1 0 00000005\n",
            "05142180 07 n 01 goodness 0 003 @ 05000001 n 0000 ;u 06000001 n 0000 + 01123148 a "
            "0101 | that which is good\n"
            "05000001 07 n 01 quality 0 000 | an essential attribute\n"
            "06000001 10 n 01 colloquialism 0 000 | a colloquial expression\n"
            "00000002 04 n 01 kick 0 002 #p 00000003 n 0000 ;r 00000005 n 0000 | a blow with the "
            "foot\n"
            "00000003 04 n 01 football 0 000 | a game\n"
            "00000005 15 n 01 Britain 0 000 | a kingdom\n");
        wordNet.addPartOfSpeech("verb", "kick v 1 2 @ + 1 1 01000001\nstrike v 1 0 1 0 01000002\n",
                                "01000001 35 v 01 kick 0 002 @ 01000002 v 0000 + 00000002 n "
                                "0101 03 + 08 00 + 09 01 + 02 02 | strike with the foot\n"
                                "01000002 35 v 01 strike 0 000 01 + 02 00 | deliver a blow\n");
        wordNet.addVerbSentences("12 The children %s the ball\n13 Sam and Sue %s\n",
                                 "kick%2:35:00:: 12\nstrike%2:35:01:: 13\n");
        ContentModel model;
        wordNet.writeEntries(model);

        QCOMPARE(model.entry("good", DictionaryId::EnglishDictionary),
                 QString("I. adj.\n1. having desirable qualities [= well] [opposite: bad] "
                         "[similar to: superb] [related: goodness]"));
        // The antonym and the derivation belong to "good", not to its synonym "well".
        QCOMPARE(model.entry("well", DictionaryId::EnglishDictionary),
                 QString("I. adj.\n1. having desirable qualities [= good] [similar to: superb]"));
        QCOMPARE(model.entry("goodness", DictionaryId::EnglishDictionary),
                 QString("I. n.\n1. that which is good [type of: quality] [related: good] "
                         "[usage: colloquialism]"));
        // The frame of another word (02 for word 2) stays out; the sentence is an example.
        const QString kick = model.entry("kick", DictionaryId::EnglishDictionary);
        QCOMPARE(kick, QString("I. n.\n1. a blow with the foot [part of: football] "
                               "[region: Britain]\nII. v.\n1. strike with the foot; \"The "
                               "children kick the ball\" [type of: strike] "
                               "[patterns: Somebody ----s something, Somebody ----s somebody]"));
        QCOMPARE(
            describeMeaning(parseMeaning(kick, "kick", true)).count("E{T[The children ]H[kick]"),
            1);
        // The sentence index names lexical id 01; strike is 00 in the data, so no sentence.
        QVERIFY(!model.entry("strike", DictionaryId::EnglishDictionary).contains("Sam and Sue"));

        const auto counts = wordNet.relationCounts();
        QCOMPARE(counts.value("opposite"), qMakePair(2, 2));
        QCOMPARE(counts.value("patterns"), qMakePair(2, 2));
        QCOMPARE(counts.value("sentences"), qMakePair(1, 1));
    }

    // WordNet's glosses repeat the topic label, and a few leave a quotation mark unpaired.
    void labelAndQuotes()
    {
        WordNetSource wordNet;
        wordNet.addPartOfSpeech(
            "noun", "sack n 1 1 ;c 1 0 00000006\namerican football n 1 0 1 0 00000007\n",
            "00000006 04 n 01 sack 0 001 ;c 00000007 n 0000 | (American football) tackling the "
            "quarterback; \"he was sacked\"the sack won it\"\n"
            "00000007 04 n 01 American_football 0 000 | a game\n");
        ContentModel model;
        wordNet.writeEntries(model);
        const QString meaning = model.entry("sack", DictionaryId::EnglishDictionary);
        QCOMPARE(meaning, QString("I. n.\n1. (American football) tackling the quarterback; "
                                  "\"he was sacked\"; \"the sack won it\""));
        QCOMPARE(describeMeaning(parseMeaning(meaning, "sack", true)),
                 QString("[I.|n.]{1|American football|T[tackling the quarterback; ]E{T[he was "
                         "sacked]}T[; ]E{T[the ]H[sack]T[ won it]}}"));
    }

    // WordNet gives a synset's examples for all its words: under one word, those that show
    // another say nothing of it.
    void ownExamples_data()
    {
        QTest::addColumn<QString>("headword");
        QTest::addColumn<QString>("gloss");
        QTest::addColumn<QString>("kept");
        QTest::newRow("another word's example goes")
            << "do"
            << "engage in; \"do research\"; \"make love, not war\""
            << "engage in; \"do research\"";
        QTest::newRow("a form of the exception list") << "see"
                                                      << "perceive; \"I saw him\"; \"I view it\""
                                                      << "perceive; \"I saw him\"";
        QTest::newRow("a stem before its ending")
            << "calculate"
            << "compute; \"calculating the cost\"; \"figure it out\""
            << "compute; \"calculating the cost\"";
        QTest::newRow("y before -es") << "fly"
                                      << "pass; \"Time flies\""
                                      << "pass; \"Time flies\"";
        QTest::newRow("every word of a phrase") << "call into question"
                                                << "challenge; \"We must question it\""
                                                << "challenge";
        QTest::newRow("link words need not stand") << "standard of life"
                                                   << "a level; \"a high standard, a long life\""
                                                   << "a level; \"a high standard, a long life\"";
        QTest::newRow("a compound written together") << "bumble bee"
                                                     << "an insect; \"a bumblebee flew by\""
                                                     << "an insect; \"a bumblebee flew by\"";
        QTest::newRow("after e.g. and before an author")
            << "red"
            << "bloody; e.g., \"red rage\"; \"crimson deeds\"- Andrea Parke"
            << "bloody; e.g., \"red rage\"";
        QTest::newRow("no example") << "red"
                                    << "a colour"
                                    << "a colour";
    }

    void ownExamples()
    {
        QFETCH(QString, headword);
        QFETCH(QString, gloss);
        QFETCH(QString, kept);
        const auto formsOf = [](const QString &word) {
            return word == QLatin1String("see") ? QStringList{"saw", "seen"} : QStringList();
        };
        QCOMPARE(withOwnExamples(gloss, headword, formsOf), kept);
    }

    // The rows cover the ways a quotation mark can be odd, plus a balanced gloss that must come
    // through unchanged.
    void repairedGlosses_data()
    {
        QTest::addColumn<QString>("gloss");
        QTest::addColumn<QString>("repaired");
        QTest::newRow("balanced stays") << "a; \"b\"; \"c\""
                                        << "a; \"b\"; \"c\"";
        // A mark between two letters is an apostrophe. Turned into one, it leaves the other two
        // marks as a proper pair.
        QTest::newRow("contraction") << "take sides; \"I\"m siding against him\""
                                     << "take sides; \"I'm siding against him\"";
        // There is no semicolon here and so no example for the mark to close: it is dropped. In
        // the next row the text after the semicolon is an example, and the missing opening mark is
        // added.
        QTest::newRow("stray mark on the definition")
            << "a local branch where postal services are available\""
            << "a local branch where postal services are available";
        QTest::newRow("example without its opening mark")
            << "focus once again; The physicist refocused the light beam\""
            << "focus once again; \"The physicist refocused the light beam\"";
        QTest::newRow("example without its closing mark") << "a notice; \"a notice of sale"
                                                          << "a notice; \"a notice of sale\"";
    }
    void repairedGlosses()
    {
        QFETCH(QString, gloss);
        QFETCH(QString, repaired);
        QCOMPARE(repairGloss(gloss), repaired);
        // This checks the expected column itself: a row whose result left a mark unpaired would be
        // a wrong expectation.
        QCOMPARE(repaired.count('"') % 2, 0);
    }

    void cmuVariantByPartOfSpeech_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("pos");
        QTest::addColumn<QString>("ipa");
        QTest::newRow("record noun") << "record"
                                     << "noun" << QString::fromUtf8("ˈɹɛkɚd");
        QTest::newRow("record verb") << "record"
                                     << "verb" << QString::fromUtf8("ɹəˈkɔɹd");
        QTest::newRow("present adj") << "present"
                                     << "adj" << QString::fromUtf8("ˈpɹɛzənt");
        QTest::newRow("present verb") << "present"
                                      << "verb" << QString::fromUtf8("pɹiˈzɛnt");
        QTest::newRow("live verb") << "live"
                                   << "verb" << QString::fromUtf8("ˈlɪv");
        QTest::newRow("live adj") << "live"
                                  << "adj" << QString::fromUtf8("ˈlaɪv");
        QTest::newRow("wind noun") << "wind"
                                   << "noun" << QString::fromUtf8("ˈwɪnd");
        QTest::newRow("read verb, not the past") << "read"
                                                 << "verb" << QString::fromUtf8("ˈɹid");
        QTest::newRow("separate verb: the r opens the stressed syllable")
            << "separate"
            << "verb" << QString::fromUtf8("ˈsɛpəˌɹeɪt");
        QTest::newRow("separate adj") << "separate"
                                      << "adj" << QString::fromUtf8("ˈsɛpɚət");
        QTest::newRow("no part of speech: first")
            << "record" << QString() << QString::fromUtf8("ɹəˈkɔɹd");
    }
    void cmuVariantByPartOfSpeech()
    {
        QFETCH(QString, word);
        QFETCH(QString, pos);
        QFETCH(QString, ipa);
        Pronunciation cmu;
        // As CMUdict 3.0.0 lists them.
        cmu.addCmuLine("record", "R AH0 K AO1 R D");
        cmu.addCmuLine("record(2)", "R EH1 K ER0 D");
        cmu.addCmuLine("present", "P R EH1 Z AH0 N T");
        cmu.addCmuLine("present(2)", "P R IY0 Z EH1 N T");
        cmu.addCmuLine("live", "L AY1 V");
        cmu.addCmuLine("live(2)", "L IH1 V");
        cmu.addCmuLine("wind", "W AY1 N D");
        cmu.addCmuLine("wind(2)", "W IH1 N D");
        cmu.addCmuLine("read", "R EH1 D");
        cmu.addCmuLine("read(2)", "R IY1 D");
        cmu.addCmuLine("separate", "S EH1 P ER0 EY2 T");
        cmu.addCmuLine("separate(2)", "S EH1 P ER0 AH0 T");
        QCOMPARE(cmu.fromCmu(word, pos), ipa);
    }

    // CMUdict's ARPAbet where its syllables would put a sound in the wrong place: the r of an
    // unstressed ER before a stressed vowel, a stress on an opening unstressed i, a stress mark
    // between two consonants that open no syllable together.
    void cmuSyllables_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("phones");
        QTest::addColumn<QString>("ipa");
        QTest::newRow("around: the r opens the stressed syllable")
            << "around"
            << "ER0 AW1 N D" << QString::fromUtf8("əˈɹaʊnd");
        QTest::newRow("correct") << "correct"
                                 << "K ER0 EH1 K T" << QString::fromUtf8("kəˈɹɛkt");
        QTest::newRow("operation: before a secondary stress too")
            << "operation"
            << "AA2 P ER0 EY1 SH AH0 N" << QString::fromUtf8("ˌɑpəˈɹeɪʃən");
        QTest::newRow("teacher: a final ER stays") << "teacher"
                                                   << "T IY1 CH ER0" << QString::fromUtf8("ˈtitʃɚ");
        QTest::newRow("furry: a stressed ER stays") << "furry"
                                                    << "F ER1 IY0" << QString::fromUtf8("ˈfɝi");
        QTest::newRow("imagine: no stress on the opening i")
            << "imagine"
            << "IH2 M AE1 JH AH0 N" << QString::fromUtf8("ɪˈmædʒən");
        QTest::newRow("illegal") << "illegal"
                                 << "IH2 L IY1 G AH0 L" << QString::fromUtf8("ɪˈliɡəl");
        QTest::newRow("inactive: the negative in- of an adjective")
            << "inactive"
            << "IH2 N AE1 K T IH0 V" << QString::fromUtf8("ˌɪˈnæktɪv");
        QTest::newRow("investment: in and a noun")
            << "investment"
            << "IH2 N V EH1 S T M AH0 N T" << QString::fromUtf8("ɪnˈvɛstmənt");
        QTest::newRow("inability: the secondary stress two syllables before")
            << "inability"
            << "IH2 N AH0 B IH1 L IH0 T IY0" << QString::fromUtf8("ˌɪnəˈbɪlɪti");
        QTest::newRow("hangover: ŋ opens no syllable")
            << "hangover"
            << "HH AE1 NG OW2 V ER0" << QString::fromUtf8("ˈhæŋˌoʊvɚ");
        QTest::newRow("handshake: d and sh are two sounds")
            << "handshake"
            << "HH AE1 N D SH EY2 K" << QString::fromUtf8("ˈhændˌʃeɪk");
        QTest::newRow("nutshell: t and sh are two sounds")
            << "nutshell"
            << "N AH1 T SH EH2 L" << QString::fromUtf8("ˈnʌtˌʃɛl");
        QTest::newRow("nightshade: CMUdict's CH for a spelled tsh")
            << "nightshade"
            << "N AY1 CH EY2 D" << QString::fromUtf8("ˈnaɪtˌʃeɪd");
        QTest::newRow("a real affricate opens its syllable")
            << "achieve"
            << "AH0 CH IY1 V" << QString::fromUtf8("əˈtʃiv");
        QTest::newRow("pony: a closing -y after the primary is unstressed")
            << "pony"
            << "P OW1 N IY2" << QString::fromUtf8("ˈpoʊni");
        QTest::newRow("compatibility: so is -ity's")
            << "compatibility"
            << "K AH0 M P AE2 T AH0 B IH1 L AH0 T IY2" << QString::fromUtf8("kəmˌpætəˈbɪləti");
        QTest::newRow("bumblebee: a closing word keeps its stress")
            << "bumblebee"
            << "B AH1 M B AH0 L B IY2" << QString::fromUtf8("ˈbʌmbəlˌbi");
    }
    void cmuSyllables()
    {
        QFETCH(QString, word);
        QFETCH(QString, phones);
        QFETCH(QString, ipa);
        Pronunciation cmu;
        cmu.addCmuLine(word, phones);
        cmu.settleStress([](const QStringList &) { return QHash<QString, QString>(); });
        cmu.unstressOpenings([](const QString &word) { return word == "inactive"; });
        QCOMPARE(cmu.fromCmu(word), ipa);
    }

    // FreeDict's transcriptions made by rule put the stress after the opening consonants; they
    // stand as approximate, but not those of British English, which espeak-ng's American ones
    // replace.
    void freeDictMadeByRule_data()
    {
        QTest::addColumn<QString>("ipa");
        QTest::addColumn<QString>("headword");
        QTest::addColumn<bool>("machine");
        QTest::addColumn<bool>("kept");
        QTest::newRow("stress after a word's first consonant")
            << QString::fromUtf8("ˈandəmən sˈi") << "Andaman Sea" << true << true;
        QTest::newRow("stress after a syllable's opening consonant")
            << QString::fromUtf8("dɛkˈiliə") << "" << true << true;
        QTest::newRow("a British length mark")
            << QString::fromUtf8("dɛkˈiːliə") << "" << true << false;
        QTest::newRow("a closing r left out")
            << QString::fromUtf8("ɡɹˈʌbə") << "grubber" << true << false;
        QTest::newRow("its closing r said")
            << QString::fromUtf8("ɡɹˈʌbɚ") << "grubber" << true << true;
        QTest::newRow("stress before the onset")
            << QString::fromUtf8("əˈbaʊt") << "about" << false << true;
        QTest::newRow("stress before a cluster")
            << QString::fromUtf8("ˈstɹɔŋ") << "strong" << false << true;
    }
    void freeDictMadeByRule()
    {
        QFETCH(QString, ipa);
        QFETCH(QString, headword);
        QFETCH(bool, machine);
        QFETCH(bool, kept);
        QCOMPARE(Pronunciation::machineMade(ipa), machine);
        const QString shown = Pronunciation::fromFreeDict({ipa}, headword);
        QCOMPARE(!shown.isEmpty(), kept);
        if (kept)
            QCOMPARE(shown.startsWith(QChar(0x2248)), machine);
    }

    // A homograph CMUdict says differently by part of speech has a transcription for each; one
    // made by espeak-ng's rules is marked as approximate, and so are the forms made from it.
    void homographsAndApproximates()
    {
        Pronunciation cmu;
        cmu.addCmuLine("tear", "T EH1 R");
        cmu.addCmuLine("tear(2)", "T IH1 R");
        cmu.addCmuLine("read", "R EH1 D");
        cmu.addCmuLine("read(2)", "R IY1 D");
        cmu.addCmuLine("record", "R AH0 K AO1 R D");
        cmu.addCmuLine("record(2)", "R EH1 K ER0 D");
        cmu.addCmuLine("minute", "M IH1 N AH0 T");
        cmu.addCmuLine("minute(2)", "M AY0 N UW1 T");
        cmu.addCmuLine("bass", "B AE1 S");
        cmu.addCmuLine("bass(2)", "B EY1 S");
        ContentModel model;
        for (const char *word : {"tear", "read", "record", "zyzzyva", "bass", "minute"})
            model.setEntry(word, DictionaryId::EnglishDictionary, "1. x");
        transcribeEnglish(model, cmu,
                          {{"tear", "noun", {}, {"noun", "verb"}},
                           {"read", "verb", {}, {"verb", "noun"}},
                           {"record", "noun", {}, {"noun"}},
                           {"record", "verb", {}, {"verb"}},
                           {"zyzzyva", "noun", {}, {"noun"}},
                           {"bass", "noun", {}, {"noun", "adj"}},
                           {"minute", "noun", {}, {"noun", "verb", "adj"}}},
                          {{"zyzzyvas", "zyzzyva", false, "noun"},
                           {"tears", "tear", false, "verb"},
                           {"tears", "tear", false, "noun"}},
                          [](const QStringList &texts) {
                              QHash<QString, QString> out;
                              for (const QString &text : texts)
                                  out.insert(text, QString::fromUtf8("ˈzɪzɪvə"));
                              return out;
                          });
        QCOMPARE(model.transcription("tear"), QString::fromUtf8("n. ˈtɪɹ; v. ˈtɛɹ"));
        // Both parts said alike: one transcription.
        QCOMPARE(model.transcription("read"), QString::fromUtf8("ˈɹid"));
        // The parts of speech of every source that lists the word.
        QCOMPARE(model.transcription("record"), QString::fromUtf8("n. ˈɹɛkɚd; v. ɹəˈkɔɹd"));
        QCOMPARE(model.transcription("zyzzyva"), QString::fromUtf8("≈ˈzɪzɪvə"));
        // The noun is both the fish and the music: the parts tell nothing apart.
        QCOMPARE(model.transcription("bass"), QString::fromUtf8("ˈbeɪs"));
        // The verb (to minute a meeting) is said as the noun: only the listed parts split.
        QCOMPARE(model.transcription("minute"), QString::fromUtf8("n. ˈmɪnət; adj. maɪˈnut"));

        QTemporaryDir dir;
        ContentWriter writer;
        QVERIFY(writer.create(dir.filePath("t.db")));
        model.addForm("zyzzyvas", "zyzzyva");
        model.addForm("tears", "tear");
        model.write(writer);
        QVERIFY(writer.finish());
        const QStringList forms =
            tableRows(dir.filePath("t.db"),
                      "SELECT word, transcription FROM words WHERE inflection_of <> 0", ">");
        QVERIFY(forms.contains(QString::fromUtf8("zyzzyvas>≈ˈzɪzɪvəz")));
        // A form of both parts takes one part's sound, whatever the order of the forms: the
        // same in every build.
        QVERIFY(forms.contains(QString::fromUtf8("tears>ˈtɪɹz")));
    }

    // FreeDict's and espeak-ng's IPA brought to CMUdict's notation and accent.
    void oneNotation_data()
    {
        QTest::addColumn<QString>("ipa");
        QTest::addColumn<QString>("notation");
        QTest::newRow("syllable dots")
            << QString::fromUtf8("ˈæb.ə.si") << QString::fromUtf8("ˈæbəsi");
        QTest::newRow("length marks, rhotic nurse")
            << QString::fromUtf8("bˈɜːd") << QString::fromUtf8("ˈbɝd");
        QTest::newRow("stress after the onset")
            << QString::fromUtf8("pɹˈɒmɪs") << QString::fromUtf8("ˈpɹɑmɪs");
        QTest::newRow("optional r")
            << QString::fromUtf8("ˈæb.əˌtwɑː(ɹ)") << QString::fromUtf8("ˈæbəˌtwɑɹ");
        QTest::newRow("tie bar") << QString::fromUtf8("ləd͡ʒi") << QString::fromUtf8("lədʒi");
        QTest::newRow("square brackets")
            << QString::fromUtf8("[hæˈdiθ]") << QString::fromUtf8("hæˈdiθ");
        QTest::newRow("syllabic n")
            << QString::fromUtf8("əˈbæn.dn̩d") << QString::fromUtf8("əˈbændənd");
        QTest::newRow("plain a of another accent")
            << QString::fromUtf8("kat") << QString::fromUtf8("ˈkæt");
        QTest::newRow("diphthongs kept")
            << QString::fromUtf8("ˈhaʊs ˈbeɪ") << QString::fromUtf8("ˈhaʊs ˈbeɪ");
        QTest::newRow("diacritic dropped")
            << QString::fromUtf8("ˈdee̝tə") << QString::fromUtf8("ˈdɛɛtə");
        QTest::newRow("unstressed nurse is schwar")
            << QString::fromUtf8("vɜːˈdʒɪnɪkə") << QString::fromUtf8("vɚˈdʒɪnɪkə");
        QTest::newRow("nurse after the stressed vowel")
            << QString::fromUtf8("ˈkaɪɹɜɡəs") << QString::fromUtf8("ˈkaɪɹɚɡəs");
        QTest::newRow("r-coloured schwa")
            << QString::fromUtf8("ˈɪntə(ɹ)ˌsɛsə(ɹ)") << QString::fromUtf8("ˈɪntɚˌsɛsɚ");
        QTest::newRow("schwa, then an r that begins a syllable")
            << QString::fromUtf8("skwˈaɪəɹɑːki") << QString::fromUtf8("ˈskwaɪəɹɑki");
        QTest::newRow("a British centring diphthong before its r")
            << QString::fromUtf8("ˈnɪəɹiɪd") << QString::fromUtf8("ˈnɪɹiɪd");
        QTest::newRow("schwa, then a stressed syllable's r")
            << QString::fromUtf8("kˈæθəɹˌæktə") << QString::fromUtf8("ˈkæθəˌɹæktə");
        QTest::newRow("nurse with its optional r")
            << QString::fromUtf8("kɜː(ɹ)f") << QString::fromUtf8("ˈkɝf");
        QTest::newRow("r-coloured schwa before a stressed vowel")
            << QString::fromUtf8("ɚɹˈaʊnd") << QString::fromUtf8("əˈɹaʊnd");
        QTest::newRow("square vowel and its r")
            << QString::fromUtf8("fɔɹˈbɛɚ") << QString::fromUtf8("fɔɹˈbɛɹ");
        QTest::newRow("an r-coloured schwa of its own syllable stays")
            << QString::fromUtf8("ˈnɔɚ") << QString::fromUtf8("ˈnɔɚ");
        QTest::newRow("unstressed nurse before a stressed vowel")
            << QString::fromUtf8("bɜːɹˈɪkə") << QString::fromUtf8("bəˈɹɪkə");
    }
    void oneNotation()
    {
        QFETCH(QString, ipa);
        QFETCH(QString, notation);
        QCOMPARE(Pronunciation::toNotation(ipa), notation);
    }

    void freeDictVariantChoice()
    {
        // The General American variant, not the first one.
        QCOMPARE(Pronunciation::fromFreeDict(
                     {QString::fromUtf8("ˈɑːd.vɑːk"), QString::fromUtf8("ˈɑɹd.vɑɹk")}),
                 QString::fromUtf8("ˈɑɹdvɑɹk"));
        // Of two variants without British marks, the one that says the r.
        QCOMPARE(Pronunciation::fromFreeDict(
                     {QString::fromUtf8("ˈhaɪ.ə.lɪŋ"), QString::fromUtf8("ˈhaɪɹˌlɪŋ")}),
                 QString::fromUtf8("ˈhaɪɹˌlɪŋ"));
        // An r before a silent e is said: a transcription without it is the r-less accent's.
        QVERIFY(!Pronunciation::keepsSpelledR("firebox", QString::fromUtf8("ˈfaɪəbɑks")));
        QVERIFY(Pronunciation::keepsSpelledR("firebox", QString::fromUtf8("ˈfaɪɚˌbɑks")));
        QVERIFY(Pronunciation::keepsSpelledR("area", QString::fromUtf8("ˈɛiə")));
        // Suffix fragments are no transcription of the word.
        QCOMPARE(Pronunciation::fromFreeDict({"-saɪ"}), QString());
    }

    // The ending is spelled alike but spoken by the sound before it: z after the voiced ɡ, s after
    // t, ɪz after tʃ, and for the past ɪd after t but t after p. An empty result means that no
    // form can be derived.
    void inflectedTranscription_data()
    {
        QTest::addColumn<QString>("lemma");
        QTest::addColumn<QString>("ipa");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("formIpa");
        QTest::newRow("voiced plural")
            << "dog" << QString::fromUtf8("ˈdɔɡ") << "dogs" << QString::fromUtf8("ˈdɔɡz");
        QTest::newRow("voiceless plural")
            << "cat" << QString::fromUtf8("ˈkæt") << "cats" << QString::fromUtf8("ˈkæts");
        QTest::newRow("sibilant plural") << "church" << QString::fromUtf8("ˈtʃɝtʃ") << "churches"
                                         << QString::fromUtf8("ˈtʃɝtʃɪz");
        QTest::newRow("past after t")
            << "want" << QString::fromUtf8("ˈwɑnt") << "wanted" << QString::fromUtf8("ˈwɑntɪd");
        QTest::newRow("voiceless past")
            << "stop" << QString::fromUtf8("ˈstɑp") << "stopped" << QString::fromUtf8("ˈstɑpt");
        QTest::newRow("ing") << "run" << QString::fromUtf8("ˈɹʌn") << "running"
                             << QString::fromUtf8("ˈɹʌnɪŋ");
        // Nothing is appended here: the vowel inside the word changes, and the stress mark has to
        // survive that.
        QTest::newRow("man to men, stressed")
            << "man" << QString::fromUtf8("ˈmæn") << "men" << QString::fromUtf8("ˈmɛn");
        QTest::newRow("comparative")
            << "happy" << QString::fromUtf8("ˈhæpi") << "happier" << QString::fromUtf8("ˈhæpiɚ");
        QTest::newRow("phrase: none")
            << "ice cream" << QString::fromUtf8("ˈaɪs ˈkɹim") << "ice creams" << QString();
    }
    void inflectedTranscription()
    {
        QFETCH(QString, lemma);
        QFETCH(QString, ipa);
        QFETCH(QString, form);
        QFETCH(QString, formIpa);
        // The form's spelling tells which ending or vowel change is meant, and the lemma's
        // transcription supplies the sounds. No pronunciation dictionary takes part.
        QCOMPARE(Pronunciation::inflected(lemma, ipa, form), formIpa);
    }

    // CMUdict before FreeDict before espeak-ng; forms get their own transcription.
    // A headword is said alone: one primary stress, never CMUdict's weak form (can kən) or a
    // spelling in letter names; a British transcription without the r gives way to espeak-ng.
    void headwordStress()
    {
        Pronunciation cmu;
        cmu.addCmuLine("can", "K AH0 N");
        cmu.addCmuLine("can(2)", "K AE1 N");
        cmu.addCmuLine("information", "IH1 N F ER0 M EY1 SH AH0 N");
        cmu.addCmuLine("information(2)", "IH2 N F ER0 M EY1 SH AH0 N");
        QCOMPARE(cmu.fromCmu("can"), QString::fromUtf8("ˈkæn"));
        QCOMPARE(cmu.fromCmu("can", "noun"), QString::fromUtf8("ˈkæn"));
        QCOMPARE(cmu.fromCmu("information", "noun"), QString::fromUtf8("ˌɪnfɚˈmeɪʃən"));
        ContentModel model;
        for (const char *word : {"Tver", "car", "cat", "ABC"})
            model.setEntry(word, DictionaryId::EnglishDictionary, "1. x");
        const auto espeak = [](const QStringList &texts) {
            const QHash<QString, QString> said = {{"Tver", QString::fromUtf8("ˈtiˈvɝ")},
                                                  {"car", QString::fromUtf8("ˈkɑɹ")},
                                                  {"ABC", QString::fromUtf8("ˈeɪˈbiˈsi")}};
            QHash<QString, QString> out;
            for (const QString &text : texts)
                out.insert(text, said.value(text));
            return out;
        };
        transcribeEnglish(model, cmu,
                          {{"Tver", "noun", QString()},
                           {"car", "noun", QString::fromUtf8("ˈkɑ")},
                           {"cat", "noun", QString::fromUtf8("ˈkæt")},
                           {"ABC", "noun", QString()}},
                          {}, espeak);
        // espeak-ng's letter names are no better than none.
        QCOMPARE(model.transcription("Tver"), QString());
        // FreeDict's r-less car gives way to espeak-ng's, which is made by rule.
        QCOMPARE(model.transcription("car"), QString::fromUtf8("≈ˈkɑɹ"));
        QCOMPARE(model.transcription("cat"), QString::fromUtf8("ˈkæt"));
        // Two or three capitals CMUdict lacks are said letter by letter, the last stressed.
        QCOMPARE(model.transcription("ABC"), QString::fromUtf8("ˌeɪˌbiˈsi"));
    }

    // CMUdict's entries with two primary stresses, none, letter names or a lost r: one primary
    // stress, where an initialism, a stress-drawing ending or espeak-ng's reading puts it;
    // nothing where no variant is a headword's.
    void settledStress_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("phones");
        QTest::addColumn<QString>("spoken"); // espeak-ng's reading
        QTest::addColumn<QString>("ipa");
        QTest::newRow("compound, espeak-ng stresses the first")
            << "baseball" << QStringList{"B EY1 S B AO1 L"} << "ˈbeɪsbɔl"
            << "ˈbeɪsˌbɔl";
        QTest::newRow("compound, espeak-ng stresses the second")
            << "shanghai" << QStringList{"SH AE1 NG HH AY1"} << "ʃæŋˈhaɪ"
            << "ˌʃæŋˈhaɪ";
        QTest::newRow("vowels side by side are two nuclei")
            << "sightseeing" << QStringList{"S AY1 T S IY1 IH0 NG"} << "ˈsaɪtsiɪŋ"
            << "ˈsaɪtˌsiɪŋ";
        QTest::newRow("the ending outweighs espeak-ng")
            << "attendee" << QStringList{"AH0 T EH1 N D IY1"} << "əˈtɛndi"
            << "əˌtɛnˈdi";
        QTest::newRow("espeak-ng counts other syllables: the last")
            << "downtown" << QStringList{"D AW1 N T AW1 N"} << "ˈdaʊntaʊnə"
            << "ˌdaʊnˈtaʊn";
        QTest::newRow("initialism on its last letter") << "ac" << QStringList{"EY1 S IY1"} << ""
                                                       << "ˌeɪˈsi";
        QTest::newRow("a name spelled as letters")
            << "tver" << QStringList{"T IY1 V ER1"} << "ˈtiˈvɝ"
            << "";
        QTest::newRow("an abbreviation said as its word")
            << "mhz" << QStringList{"M EH1 G AH0 HH ER1 T S"} << "ˈmɛɡəhɝts"
            << "ˈmɛɡəˌhɝts";
        QTest::newRow("only a secondary stress")
            << "accredit" << QStringList{"AH0 K R EH2 D AH0 T"} << ""
            << "əˈkɹɛdət";
        QTest::newRow("no stress at all") << "er" << QStringList{"ER0"} << "ˈɝ"
                                          << "";
        QTest::newRow("no vowel to stress") << "shh" << QStringList{"SH"} << ""
                                            << "ʃ";
        QTest::newRow("the r lost")
            << "housewarming" << QStringList{"HH AW1 S W AA2 M IH0 NG"} << ""
            << "";
        QTest::newRow("the variant that keeps the r")
            << "comfortable"
            << QStringList{"K AH1 M F T AH0 B AH0 L", "K AH1 M F ER0 T AH0 B AH0 L"} << ""
            << "ˈkʌmfɚtəbəl";
        QTest::newRow("French -ier, r silent") << "dossier" << QStringList{"D AO2 S Y EY1"} << ""
                                               << "ˌdɔsˈjeɪ";
        QTest::newRow("a weak form first, the full one kept")
            << "can" << QStringList{"K AH0 N", "K AE1 N"} << ""
            << "ˈkæn";
    }
    void settledStress()
    {
        QFETCH(QString, word);
        QFETCH(QStringList, phones);
        QFETCH(QString, spoken);
        QFETCH(QString, ipa);
        Pronunciation cmu;
        for (qsizetype i = 0; i < phones.size(); ++i)
            cmu.addCmuLine(i == 0 ? word : word + QString("(%1)").arg(i + 1), phones.at(i));
        QStringList asked;
        cmu.settleStress([&](const QStringList &texts) {
            asked += texts;
            return QHash<QString, QString>{{word, spoken}};
        });
        QCOMPARE(cmu.fromCmu(word), ipa);
        QCOMPARE(cmu.spelledAsLetters(word), word == "tver");
        // espeak-ng hears only the words with a choice of stresses.
        const bool choice = phones.size() == 1 && phones.first().count('1') > 1;
        QCOMPARE(asked.contains(word),
                 choice || word == "accredit" || word == "er" || word == "shh");
    }

    void spelledOut_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("ipa");
        QTest::newRow("two letters") << "ER"
                                     << "ˌiˈɑɹ";
        QTest::newRow("consonant names keep their syllables") << "FTC"
                                                              << "ˌɛfˌtiˈsi";
        QTest::newRow("a cluster across letters") << "XC"
                                                  << "ˌɛksˈsi";
        QTest::newRow("no letter of the alphabet") << "Ä"
                                                   << "";
    }
    void spelledOut()
    {
        QFETCH(QString, word);
        QFETCH(QString, ipa);
        QCOMPARE(Pronunciation::spelledOut(word), ipa);
    }

    // A weak form stays a phrase's: inside it, said unstressed; alone, no headword's.
    void weakFormInPhrase()
    {
        Pronunciation cmu;
        cmu.addCmuLine("le", "L AH0");
        cmu.addCmuLine("carre", "K AA1 R");
        cmu.settleStress([](const QStringList &) { return QHash<QString, QString>(); });
        QCOMPARE(cmu.fromCmu("le"), QString());
        QCOMPARE(cmu.fromCmu("le", "noun"), QString());
        QCOMPARE(cmu.fromCmu("le carre"), QString("lə ˈkɑɹ"));
    }

    // Converted transcriptions keep General American's r and say no letter names; FreeDict's
    // count only in General American symbols with a stress on each word.
    void convertedTranscriptions()
    {
        Pronunciation cmu;
        cmu.addCmuLine("tver", "T IY1 V ER1");
        cmu.settleStress([](const QStringList &) { return QHash<QString, QString>(); });
        const QStringList words = {"Tver",    "Myrcia", "flagon", "superannuation",
                                   "dzhigit", "cm",     "ER",     "XII"};
        ContentModel model;
        for (const QString &word : words)
            model.setEntry(word, DictionaryId::EnglishDictionary, "1. x");
        QStringList asked;
        const auto espeak = [&](const QStringList &texts) {
            asked = texts;
            const QHash<QString, QString> said = {{"Myrcia", "ˈmɪəʃə"},
                                                  {"flagon", "ˈflæɡən"},
                                                  {"superannuation", "ˌsupɚˌænjuˈeɪʃən"},
                                                  {"dzhigit", "dʒɪˈɡit"},
                                                  {"cm", "ˌsiˈɛm"}};
            QHash<QString, QString> out;
            for (const QString &text : texts)
                out.insert(text, said.value(text));
            return out;
        };
        transcribeEnglish(model, cmu,
                          {{"Tver", "noun", QString()},
                           {"Myrcia", "noun", QString()},
                           {"flagon", "noun", "flæɡən"},
                           {"superannuation", "noun", "ˈsjʉpəˌɹænjʉˈæɪʃən"},
                           {"dzhigit", "noun", "ˈdiˈʒɪdʒɪt"},
                           {"cm", "noun", QString()},
                           {"ER", "noun", QString()},
                           {"XII", "noun", QString()}},
                          {}, espeak);
        QCOMPARE(asked,
                 (QStringList{"Myrcia", "flagon", "superannuation", "dzhigit", "cm", "XII"}));
        QCOMPARE(model.transcription("Tver"), QString());
        QCOMPARE(model.transcription("Myrcia"), QString());
        QCOMPARE(model.transcription("flagon"), QString("≈ˈflæɡən"));
        QCOMPARE(model.transcription("superannuation"), QString("≈ˌsupɚˌænjuˈeɪʃən"));
        QCOMPARE(model.transcription("dzhigit"), QString("≈dʒɪˈɡit"));
        // An abbreviation said letter by letter keeps its letters.
        QCOMPARE(model.transcription("cm"), QString("≈ˌsiˈɛm"));
        // Short capitals are spelled out, Roman numerals are not.
        QCOMPARE(model.transcription("ER"), QString("ˌiˈɑɹ"));
        QCOMPARE(model.transcription("XII"), QString());
    }

    void transcriptionOrder()
    {
        Pronunciation cmu;
        cmu.addCmuLine("shut", "SH AH1 T");
        cmu.addCmuLine("mice", "M AY1 S");
        cmu.addCmuLine("ice", "AY1 S");
        ContentModel model;
        cmu.addCmuLine("of", "AH1 V");
        for (const char *word :
             {"shut", "aardvark", "zyzzyva", "mouse", "go", "ice fish", "school of fish"})
            model.setEntry(word, DictionaryId::EnglishDictionary, "1. x");
        QStringList asked;
        const auto espeak = [&](const QStringList &texts) {
            asked = texts;
            QHash<QString, QString> out;
            for (const QString &text : texts)
                out.insert(text, "E:" + text);
            return out;
        };
        const TranscriptionShares shares = transcribeEnglish(
            model, cmu,
            {{"shut", "verb", QString::fromUtf8("ˈʃɛt")},
             {"aardvark", "noun", QString::fromUtf8("ˈɑɹdvɑɹk")},
             {"zyzzyva", "noun", QString()},
             {"ice fish", "noun", QString()},
             {"school of fish", "noun", QString()},
             {"go", "verb", QString()}},
            {{"mice", "mouse", true}, {"went", "go", true}, {"zyzzyvas", "zyzzyva", false}},
            espeak);
        QCOMPARE(model.transcription("shut"), QString::fromUtf8("ˈʃʌt"));
        QCOMPARE(model.transcription("aardvark"), QString::fromUtf8("ˈɑɹdvɑɹk"));
        // What espeak-ng's rules made is marked as approximate.
        QCOMPARE(model.transcription("zyzzyva"), QString::fromUtf8("≈E:zyzzyva"));
        // Phrases word by word: espeak-ng only hears the word CMUdict lacks.
        QCOMPARE(model.transcription("ice fish"), QString::fromUtf8("≈ˈaɪs E:fish"));
        // ... and the little words in their weak forms.
        QCOMPARE(model.transcription("school of fish"), QString::fromUtf8("≈E:school əv E:fish"));
        QCOMPARE(asked, (QStringList{"zyzzyva", "fish", "school", "go", "went"}));
        QCOMPARE(shares.cmu, 1);
        QCOMPARE(shares.freeDict, 1);
        QCOMPARE(shares.espeak, 4);
        QCOMPARE(shares.formsCmu, 1);
        QCOMPARE(shares.formsEspeak, 1);
        QCOMPARE(shares.formsDerived, 1);

        QTemporaryDir dir;
        ContentWriter writer;
        QVERIFY(writer.create(dir.filePath("t.db")));
        model.addForm("mice", "mouse");
        model.addForm("went", "go");
        model.write(writer);
        QVERIFY(writer.finish());
        const QStringList forms =
            tableRows(dir.filePath("t.db"),
                      "SELECT word, transcription FROM words WHERE inflection_of <> 0", ">");
        QVERIFY(forms.contains(QString::fromUtf8("mice>ˈmaɪs")));
        QVERIFY(forms.contains(QString::fromUtf8("went>≈E:went")));
    }

    // A form of two lemmas gets one transcription, the same in every build.
    void formOfTwoLemmas()
    {
        Pronunciation cmu;
        cmu.addCmuLine("kit", "K IH1 T");
        cmu.addCmuLine("kite", "K AY1 T");
        // By its lemma "kited" could be ˈkɪtɪd or ˈkaɪtɪd. Both orders of the list have to give
        // the same answer, so the choice cannot depend on which lemma is met first.
        for (bool reversed : {false, true}) {
            ContentModel model;
            model.setEntry("kit", DictionaryId::EnglishDictionary, "1. x");
            model.setEntry("kite", DictionaryId::EnglishDictionary, "1. y");
            QList<WordNetSource::Form> forms = {{"kited", "kit", false}, {"kited", "kite", false}};
            if (reversed)
                std::reverse(forms.begin(), forms.end());
            // The speech program answers nothing here, so the transcription can only be derived
            // from one of the two lemmas.
            transcribeEnglish(model, cmu, {{"kit", "noun", {}}, {"kite", "noun", {}}}, forms,
                              [](const QStringList &) { return QHash<QString, QString>(); });
            model.addForm("kited", "kite");
            QTemporaryDir dir;
            ContentWriter writer;
            QVERIFY(writer.create(dir.filePath("t.db")));
            model.write(writer);
            QVERIFY(writer.finish());
            // Comparing with a list of one also shows that the form was written as a single row.
            QCOMPARE(tableRows(dir.filePath("t.db"),
                               "SELECT transcription FROM words WHERE word = 'kited'", ""),
                     QStringList{QString::fromUtf8("ˈkaɪtɪd")});
        }
    }

    void englishForms_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("made");
        QTest::newRow("-man makes -men") << "women" << true;
        QTest::newRow("not womans") << "womans" << false;
        QTest::newRow("capitalised -man") << "englishmen" << true;
        QTest::newRow("not englishmans") << "englishmans" << false;
        QTest::newRow("human stays regular") << "humans" << true;
        QTest::newRow("-men even when CMUdict knows a surname in -mans") << "seamen" << true;
        QTest::newRow("not the surname") << "seamans" << false;
        QTest::newRow("regular beside an exception when English") << "geniuses" << true;
        QTest::newRow("the exception itself") << "genii" << true;
        QTest::newRow("unchanging plural") << "sheeps" << false;
        QTest::newRow("taxon") << "ptilonorhynchidaes" << false;
        QTest::newRow("proper noun naming a kind") << "americans" << true;
        QTest::newRow("a person's name: no plural") << "roberts" << false;
        QTest::newRow("an abbreviation: no plural") << "was" << false;
        QTest::newRow("a symbol: no plural") << "dies" << false;
        QTest::newRow("ordinary noun") << "cats" << true;
        QTest::newRow("comparative") << "bigger" << true;
        QTest::newRow("a noun, no comparative of custom") << "customer" << false;
        QTest::newRow("a noun that is also the comparative") << "cooler" << true;
        QTest::newRow("listed with its superlative") << "dimmer" << true;
        QTest::newRow("listed alone, a noun and verb of its own") << "offer" << false;
    }
    void englishForms()
    {
        QFETCH(QString, form);
        QFETCH(bool, made);
        WordNetSource wordNet;
        wordNet.addPartOfSpeech(
            "noun",
            "woman n 1 0 1 0 00000001\nenglishman n 1 0 1 0 00000002\nhuman n 1 0 1 0 00000003\n"
            "genius n 1 0 1 0 00000004\nsheep n 1 0 1 0 00000005\n"
            "ptilonorhynchidae n 1 0 1 0 00000006\namerican n 1 0 1 0 00000007\n"
            "cat n 1 0 1 0 00000008\nseaman n 1 0 1 0 00000009\nrobert n 1 0 1 0 00000012\n"
            "wa n 1 0 1 0 00000013\ndy n 1 0 1 0 00000014\n",
            "00000001 18 n 01 woman 0 000 | an adult female person\n"
            "00000002 18 n 01 Englishman 0 001 @ 00000003 n 0000 | a man of English descent\n"
            "00000003 18 n 01 human 0 000 | a person\n"
            "00000004 18 n 01 genius 0 000 | someone who has exceptional ability\n"
            "00000005 05 n 01 sheep 0 000 | woolly animal\n"
            "00000006 05 n 01 Ptilonorhynchidae 0 000 | bowerbirds\n"
            "00000007 18 n 01 American 0 001 @ 00000003 n 0000 | a native of America\n"
            "00000008 05 n 01 cat 0 000 | feline mammal\n"
            "00000009 18 n 01 seaman 0 000 | a man who serves as a sailor\n"
            "00000012 18 n 01 Robert 0 001 @i 00000003 n 0000 | a lawyer\n"
            "00000013 15 n 02 Washington 0 WA 0 001 @i 00000003 n 0000 | a state\n"
            "00000014 27 n 02 dysprosium 0 Dy 0 001 @ 00000003 n 0000 | a metallic element\n");
        wordNet.addExceptions("noun", "genii genius\n");
        wordNet.addPartOfSpeech("noun", "customer n 1 0 1 0 00000010\ncooler n 1 0 1 0 00000011\n",
                                "00000010 18 n 01 customer 0 000 | someone who pays\n"
                                "00000011 06 n 01 cooler 0 000 | a refrigerator\n");
        wordNet.addPartOfSpeech("adj",
                                "custom a 1 0 1 0 00000020\ncool a 1 0 1 0 00000021\n"
                                "big a 1 0 1 0 00000022\n",
                                "00000020 00 a 01 custom 0 000 | made to order\n"
                                "00000021 00 a 01 cool 0 000 | neither warm nor very cold\n"
                                "00000022 00 a 01 big 0 000 | large\n");
        wordNet.addPartOfSpeech("noun", "offer n 1 0 1 0 00000015\ndimmer n 1 0 1 0 00000016\n",
                                "00000015 10 n 01 offer 0 000 | a proposal\n"
                                "00000016 06 n 01 dimmer 0 000 | a light control\n");
        wordNet.addPartOfSpeech("adj", "off a 1 0 1 0 00000023\ndim a 1 0 1 0 00000024\n",
                                "00000023 00 a 01 off 0 000 | not in operation\n"
                                "00000024 00 a 01 dim 0 000 | lacking in light\n");
        wordNet.addExceptions("adj", "offer off\ndimmer dim\ndimmest dim\n");
        Pronunciation cmu;
        for (const char *word :
             {"women", "englishmen", "humans", "geniuses", "americans", "seamen", "seamans",
              "sheeps", "bigger", "customer", "cooler", "roberts", "was", "dies"})
            cmu.addCmuLine(word, "AH0");
        QStringList forms;
        for (const WordNetSource::Form &f : wordNet.forms(cmu))
            forms.append(f.form.toLower());
        QCOMPARE(forms.contains(form), made);
    }

    // With the spelling checker, the rules make no regular form of an irregular verb, no plural
    // of a plural and none where the exception list fills the slot, unless the checker knows it.
    void formsTheCheckerJudges_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("made");
        QTest::newRow("no past of a verb whose past is itself") << "cutted" << false;
        QTest::newRow("its other forms stay") << "cutting" << true;
        QTest::newRow("no regular past beside knew") << "knowed" << false;
        QTest::newRow("a regular past beside the exception, when English") << "dreamed" << true;
        QTest::newRow("no regular plural beside children") << "childs" << false;
        QTest::newRow("no plural of a plural") << "thingses" << false;
        QTest::newRow("a past CMUdict knows, no exception for the verb") << "speeded" << true;
        QTest::newRow("the doubled past of put is putt's") << "putted" << true;
        QTest::newRow("an ordinary plural the checker is not asked about") << "armours" << true;
    }
    void formsTheCheckerJudges()
    {
        QFETCH(QString, form);
        QFETCH(bool, made);
        WordNetSource wordNet;
        wordNet.addPartOfSpeech("verb",
                                "cut v 1 0 1 0 01000001\nknow v 1 0 1 0 01000002\n"
                                "dream v 1 0 1 0 01000003\nspeed v 1 0 1 0 01000004\n"
                                "put v 1 0 1 0 01000005\nputt v 1 0 1 0 01000006\n",
                                "01000001 35 v 01 cut 0 000 | separate with an edge\n"
                                "01000002 31 v 01 know 0 000 | be aware of\n"
                                "01000003 36 v 01 dream 0 000 | have a dream\n"
                                "01000004 38 v 01 speed 0 000 | move fast\n"
                                "01000005 35 v 01 put 0 000 | place\n"
                                "01000006 35 v 01 putt 0 000 | hit a golf ball\n");
        wordNet.addExceptions("verb", "knew know\nknown know\ndreamt dream\n");
        wordNet.addPartOfSpeech("noun",
                                "child n 1 0 1 0 00000001\nthings n 1 0 1 0 00000002\n"
                                "armour n 1 0 1 0 00000003\n",
                                "00000001 18 n 01 child 0 000 | a young person\n"
                                "00000002 06 n 01 things 0 000 | belongings\n"
                                "00000003 06 n 01 armour 0 000 | protective covering\n");
        wordNet.addExceptions("noun", "children child\n");
        Pronunciation cmu;
        // CMUdict knows dialect and names too (knowed, Childs).
        for (const char *word : {"knowed", "childs", "speeded", "putted", "dreamed", "cutting"})
            cmu.addCmuLine(word, "AH0");
        // hunspell en_US's answers for these words.
        const QSet<QString> english = {"cut",     "cutting", "know", "knowing", "dream",
                                       "dreamed", "speed",   "put",  "putted",  "putt",
                                       "child",   "things",  "cuts", "knows",   "dreams"};
        QStringList forms;
        for (const WordNetSource::Form &f :
             wordNet.forms(cmu, [&](const QString &word) { return english.contains(word); }))
            forms.append(f.form + "<" + f.lemma);
        const bool found = std::any_of(forms.cbegin(), forms.cend(), [&](const QString &f) {
            return f.startsWith(form + "<") && f != "putted<put";
        });
        QCOMPARE(found, made);
        QVERIFY(!forms.contains("putted<put"));
    }

    // Each part of speech once in English / Bulgarian, and nothing above the first heading.
    void englishBulgarianSections()
    {
        FreeDictSource freeDict;
        freeDict.addEntryText(QString::fromUtf8("get <v>\n1. ставам\n2. получавам\n"));
        freeDict.addEntryText(QString::fromUtf8("get <n>\n1. приплод\n"));
        freeDict.addOwnEntries(QString::fromUtf8("get <v> +\n1. получавам\n2. вземам\n"));
        freeDict.addEntryText(QString::fromUtf8("you\n1. ти, вие\n"));
        freeDict.addEntryText(QString::fromUtf8("you <pron>\n1. вас\n"));
        freeDict.addEntryText(QString::fromUtf8("alone\n1. сам\n"));
        ContentModel model;
        freeDict.writeEnglishBulgarian(model, {});
        const auto entry = [&](const char *word) {
            return model.entry(word, DictionaryId::EnglishBulgarian);
        };
        // Our own verb and FreeDict's are one section; a sense both give is shown once.
        QCOMPARE(entry("get"), QString::fromUtf8("I. v.\n1. получавам\n2. вземам\n3. ставам\n"
                                                 "II. n.\n1. приплод"));
        QCOMPARE(entry("you"), QString::fromUtf8("I. pron.\n1. ти, вие\n2. вас"));
        // With no part of speech anywhere the senses stand alone.
        QCOMPARE(entry("alone"), QString::fromUtf8("1. сам"));
    }

    // A computing glossary's term of another field keeps that field's label, not "comp.".
    void computingTermsOfOtherFields()
    {
        FreeDictSource freeDict;
        freeDict.addEntryText(QString::fromUtf8("set <v>\n1. слагам\n"));
        freeDict.addComputerTerms(QString::fromUtf8("set\n(n)\nмат. множество\n"));
        freeDict.addComputerTerms(QString::fromUtf8("file\n(n)\nфайл\n"));
        freeDict.addEntryText(QString::fromUtf8("file <v>\n1. подавам\n"));
        ContentModel model;
        freeDict.writeEnglishBulgarian(model, {});
        const QString set = model.entry("set", DictionaryId::EnglishBulgarian);
        QVERIFY2(set.contains(QString::fromUtf8("1. мат. множество")), qPrintable(set));
        QVERIFY2(!set.contains("comp."), qPrintable(set));
        QVERIFY(model.entry("file", DictionaryId::EnglishBulgarian)
                    .contains(QString::fromUtf8("(comp.) файл")));
    }

    // A relation list never names the headword itself.
    void relationsWithoutHeadword_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("headword");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("the word itself")
            << QStringList{"run", "runner", "running"} << "run" << QStringList{"runner", "running"};
        QTest::newRow("in another letter case")
            << QStringList{"Afghan", "Afghanistan"} << "afghan" << QStringList{"Afghanistan"};
        QTest::newRow("a phrase with its spaces")
            << QStringList{"run away", "flee"} << "run_away" << QStringList{"flee"};
        QTest::newRow("nothing else") << QStringList{"runner"} << "run" << QStringList{"runner"};
    }
    void relationsWithoutHeadword()
    {
        QFETCH(QStringList, words);
        QFETCH(QString, headword);
        QFETCH(QStringList, kept);
        QCOMPARE(withoutHeadword(words, headword), kept);
    }

    // FreeDict spells some tags out; phrases and proverbs keep a label.
    void freeDictTags()
    {
        // An entry's first line is the headword with an optional transcription and a tag in angle
        // brackets; the numbered lines below hold the translations. The tags here are spelled out
        // instead of the usual short ones.
        FreeDictSource freeDict;
        freeDict.addEntryText(QString::fromUtf8("at /æt/ <preposition>\n1. на, при\n"));
        freeDict.addEntryText(QString::fromUtf8("alas <interjection>\n1. уви\n"));
        freeDict.addEntryText(QString::fromUtf8("a number of <phraseologicalUnit>\n1. редица\n"));
        ContentModel model;
        freeDict.writeEnglishBulgarian(model);
        freeDict.writeBulgarianEnglish(model);
        QCOMPARE(model.entry("at", DictionaryId::EnglishBulgarian),
                 QString::fromUtf8("I. prep.\n1. на, при"));
        QCOMPARE(model.entry("alas", DictionaryId::EnglishBulgarian),
                 QString::fromUtf8("I. int.\n1. уви"));
        QCOMPARE(model.entry("a number of", DictionaryId::EnglishBulgarian),
                 QString::fromUtf8("1. (phrase) редица"));
        // The inverted entry gets the Bulgarian abbreviation for the part of speech, and each
        // translation of the list "на, при" can become a headword of its own.
        QCOMPARE(model.entry(QString::fromUtf8("на"), DictionaryId::BulgarianEnglish),
                 QString::fromUtf8("I. предл.\n1. at"));
    }

    void lookAlikeLetters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("repaired");
        QTest::newRow("Latin X and p in a Cyrillic word")
            << QString::fromUtf8("Xpиста") << QString::fromUtf8("Христа");
        QTest::newRow("all Latin: an English word") << "Mapc"
                                                    << "Mapc";
        QTest::newRow("one Cyrillic letter suffices")
            << QString("Map") + QString::fromUtf8("с") << QString::fromUtf8("Марс");
        QTest::newRow("look-alikes only, Latin majority: still Bulgarian")
            << QString("Mop") + QString::fromUtf8("е") << QString::fromUtf8("Море");
        QTest::newRow("Latin words stay") << "CD player"
                                          << "CD player";
        QTest::newRow("Cyrillic о in an English word")
            << QString::fromUtf8("copy оf a film") << QString("copy of a film");
        QTest::newRow("stress accent looked through")
            << QString::fromUtf8("к") + QChar(0x006F) + QChar(0x0301) + QString::fromUtf8("пиe")
            << QString::fromUtf8("ко") + QChar(0x0301) + QString::fromUtf8("пие");
        QTest::newRow("a non-look-alike Latin letter: left alone")
            << QString::fromUtf8("Qиста") << QString::fromUtf8("Qиста");
    }
    void lookAlikeLetters()
    {
        QFETCH(QString, text);
        QFETCH(QString, repaired);
        QCOMPARE(repairLookAlikes(text), repaired);
    }

    // The computer terms are mended too (тип. aнтиква with a Latin a).
    void lookAlikesInComputerTerms()
    {
        // A computer term is a block of lines: the term, an optional part of speech in brackets,
        // then the translation.
        FreeDictSource freeDict;
        freeDict.addComputerTerms(QString::fromUtf8("roman\n(n)\nтип. ") + QChar('a') +
                                  QString::fromUtf8("нтиква"));
        QCOMPARE(freeDict.entries().value("roman").sections.at(0).senses.at(0).translations,
                 QStringList{QString::fromUtf8("тип. антиква")});
    }

    // The English words whose first sense gives the Bulgarian word first, common ones before
    // rare ones; no bare "I.".
    void bulgarianEnglishOrder()
    {
        FreeDictSource freeDict;
        // The line below a numbered translation is its gloss. It later stands in brackets before
        // the English word, to tell apart the words listed under one Bulgarian headword.
        freeDict.addEntryText(QString::fromUtf8("array <n>\n1. маса, масив\nlarge collection\n"));
        freeDict.addEntryText(
            QString::fromUtf8("table <n>\n1. таблица\ngrid of data\n2. маса\nitem of furniture\n"));
        freeDict.addEntryText(QString::fromUtf8("bulk <n>\n1. обем, маса\nvolume\n"));
        freeDict.addEntryText(QString::fromUtf8("least\n1. най-малко\n"));
        freeDict.addEntryText(QString::fromUtf8("leastwise <adv>\n1. най-малко\n"));
        // маса is the everyday word: it comes first in table's senses and in bulk's.
        freeDict.orderByUse([](const QString &, const QString &) { return 0; },
                            [](const QString &word) {
                                // The numbers are ranks, so a smaller one means a commoner word,
                                // and 0 stands for a word without a rank. With 300 against 1200,
                                // "маса" moves ahead of "таблица" in table, and against 2000 ahead
                                // of "обем" in bulk.
                                return word == QString::fromUtf8("маса")      ? 300
                                       : word == QString::fromUtf8("таблица") ? 1200
                                       : word == QString::fromUtf8("обем")    ? 2000
                                                                              : 0;
                            });
        ContentModel model;
        // After the reordering all three words give "маса" first, so their own ranks decide: 500
        // for table, 3000 for array, 4000 for bulk.
        freeDict.writeBulgarianEnglish(model, {{"table", 500}, {"array", 3000}, {"bulk", 4000}});
        QCOMPARE(model.entry(QString::fromUtf8("маса"), DictionaryId::BulgarianEnglish),
                 QString::fromUtf8("I. същ.\n1. (item of furniture) table\n"
                                   "2. (large collection) array\n3. (volume) bulk"));
        const QString least =
            model.entry(QString::fromUtf8("най-малко"), DictionaryId::BulgarianEnglish);
        QCOMPARE(least, QString::fromUtf8("1. least\nI. нар.\n1. leastwise"));
        // Reading the entry back shows that the parser keeps the opening section without a numeral
        // apart from the one that follows.
        const ParsedMeaning parsed = parseMeaning(least, QString::fromUtf8("най-малко"), false);
        QCOMPARE(parsed.size(), 2);
        QVERIFY(parsed.at(0).roman.isEmpty());
        QCOMPARE(parsed.at(1).partOfSpeech, QString::fromUtf8("нар."));
    }

    // Our own entries fill gaps and never replace a source's entry.
    void ownEntries()
    {
        FreeDictSource freeDict;
        freeDict.addEntryText(QString::fromUtf8("table <n>\n1. маса\n"));
        freeDict.addOwnEntries(QString::fromUtf8(
            "# comment\n\ntable <n>\n1. стол\n\nthe <determiner>\n1. -ът, -та\n"));
        QCOMPARE(freeDict.entries().value("table").sections.at(0).senses.at(0).translations,
                 QStringList{QString::fromUtf8("маса")});
        QVERIFY(freeDict.entries().contains("the"));

        // The shipped file: every entry parses to at least one translated sense.
        const QString path =
            qEnvironmentVariable("LUMORA_SOURCE_DIR") + "/tools/contenttool/englishbulgarian.txt";
        const QString text = resourceText(path);
        QVERIFY2(!text.isEmpty(), qPrintable(path));
        FreeDictSource own;
        own.addOwnEntries(text);
        const int blocks = int(text.count(QRegularExpression("^[^#<\\s][^\\n]*<[^>\\n]+>( \\+)?$",
                                                             QRegularExpression::MultilineOption)));
        QCOMPARE(int(own.entries().size()), blocks);
        for (const FreeDictSource::Entry &entry : own.entries())
            QVERIFY2(!entry.sections.isEmpty() &&
                         !entry.sections.first().senses.first().translations.isEmpty(),
                     qPrintable(entry.headword));
    }

    // A word FreeDict lacks takes the entry of its other spelling, only the parts of speech of
    // the senses both share, and never from a word that merely looks like it.
    void spellingVariants_data()
    {
        // An empty string means that the word must stay without an entry.
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("entry");
        QTest::newRow("-or from -our") << "neighbor" << QString::fromUtf8("I. n.\n1. съсед");
        QTest::newRow("-our inside the word")
            << "favourite" << QString::fromUtf8("I. adj.\n1. любим");
        QTest::newRow("-re from -er") << "centre" << QString::fromUtf8("I. n.\n1. център");
        QTest::newRow("-ise from -ize") << "realise" << QString::fromUtf8("I. v.\n1. осъзнавам");
        // "prize" has a noun and a verb, but the two spellings share only the verb's sense. The
        // noun's translation "награда" must not come along.
        QTest::newRow("only the shared part of speech")
            << "prise" << QString::fromUtf8("I. v.\n1. изкъртвам");
        // The spellings differ just as centre and center do, but the table of shared senses has no
        // line for this pair, so nothing is borrowed.
        QTest::newRow("a look-alike shares no sense") << "eagre" << QString();
        // Here the table does offer a shared noun, and the pair is still refused, because the
        // change falls in the first letters of a short word.
        QTest::newRow("not in the first letters") << "tor" << QString();
    }
    void spellingVariants()
    {
        QFETCH(QString, word);
        QFETCH(QString, entry);
        FreeDictSource freeDict;
        for (const char *text :
             {"neighbour <n>\n1. съсед\n", "favorite <adj>\n1. любим\n", "center <n>\n1. център\n",
              "realize <v>\n1. осъзнавам\n", "prize <n>\n1. награда\n", "prize <v>\n1. изкъртвам\n",
              "eager <adj>\n1. нетърпелив\n", "tour <n>\n1. обиколка\n"})
            freeDict.addEntryText(QString::fromUtf8(text));
        // The senses WordNet gives both spellings.
        const QHash<QString, QStringList> shared = {
            {"neighbor|neighbour", {"n."}}, {"favourite|favorite", {"adj."}},
            {"centre|center", {"n."}},      {"realise|realize", {"v."}},
            {"prise|prize", {"v."}},        {"tor|tour", {"n."}}};
        // The callback gets the missing word first and the existing spelling second, and returns
        // the parts of speech they share. A pair it does not know gives an empty list.
        freeDict.addSpellingVariants(
            {word}, [&](const QString &a, const QString &b) { return shared.value(a + '|' + b); });
        ContentModel model;
        freeDict.writeEnglishBulgarian(model);
        QCOMPARE(model.entry(word, DictionaryId::EnglishBulgarian), entry);
    }

    // A word that is far more often a form of a commoner lemma than a word of its own opens with
    // that form's line, linked to the lemma; one as common as its lemma's use keeps its senses.
    void formOpensItsEntry_data()
    {
        // The entry is compared by its beginning only, so a row states just the lines that the
        // rule decides. The double braces mark a link to the lemma.
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("opening");
        // "see" has a participle of its own, "seen", so "saw" is named as the past tense alone.
        // Its own sense is tagged once against 1000 for see, and follows as the second.
        QTest::newRow("past tense beside its participle")
            << "saw"
            << "I. v.\n1. past tense of {{see}}\n2. cut with a saw";
        // By its letters "bed" could be "be" with a regular ending. The exceptions already give
        // "was" and "were" as past forms, so no such form is made.
        QTest::newRow("a word of its own beside the exceptions")
            << "bed"
            << "I. n.\n1. a piece of furniture";
        QTest::newRow("the participle") << "seen"
                                        << "I. v.\n1. past participle of {{see}}";
        // The exceptions give "say" a single past form, so the line names both uses. The word's
        // own adjective follows in a second section.
        QTest::newRow("one past form serves both")
            << "said"
            << "I. v.\n1. past tense and past participle of {{say}}\nII. adj.";
        QTest::newRow("regular -ing form") << "going"
                                           << "I. v.\n1. present participle of {{go}}\nII. n.";
        // "meeting" is tagged 39 times and "meet" 237. That is not far enough apart, so the noun
        // keeps the first place and no line about the form opens the entry.
        QTest::newRow("a noun used in its own right") << "meeting"
                                                      << "I. n.\n1. a gathering";
        QTest::newRow("the lemma itself") << "see"
                                          << "I. v.\n1. perceive by sight";
    }
    void formOpensItsEntry()
    {
        QFETCH(QString, word);
        QFETCH(QString, opening);
        WordNetSource wordNet;
        wordNet.addPartOfSpeech("noun",
                                "going n 1 0 1 0 00000001\nmeeting n 1 0 1 0 00000002\n"
                                "seen n 1 0 1 0 00000003\nbed n 1 0 1 0 00000004\n",
                                "00000001 04 n 01 going 0 000 | the act of departing\n"
                                "00000002 14 n 01 meeting 0 000 | a gathering\n"
                                "00000003 14 n 01 seen 0 000 | a thing seen\n"
                                "00000004 06 n 01 bed 0 000 | a piece of furniture\n");
        wordNet.addPartOfSpeech("verb",
                                "see v 1 0 1 1 00000011\nsay v 1 0 1 1 00000012\n"
                                "go v 1 0 1 1 00000013\nmeet v 1 0 1 1 00000014\n"
                                "saw v 1 0 1 1 00000015\nbe v 1 0 1 1 00000016\n",
                                "00000011 39 v 01 see 0 000 00 | perceive by sight\n"
                                "00000012 32 v 01 say 0 000 00 | express in words\n"
                                "00000013 38 v 01 go 0 000 00 | change location\n"
                                "00000014 41 v 01 meet 0 000 00 | come together\n"
                                "00000015 35 v 01 saw 0 000 00 | cut with a saw\n"
                                "00000016 42 v 01 be 0 000 00 | have the quality of being\n");
        wordNet.addPartOfSpeech("adj", "said a 1 0 1 0 00000021\n",
                                "00000021 00 a 01 said 0 000 | aforementioned\n");
        wordNet.addExceptions("verb", "saw see\nseen see\nsaid say\nwas be\nwere be\n");
        // A line holds a sense key, the number of the sense and how often it was tagged. "going"
        // has no line at all, so nothing weighs against its use as a form of "go".
        wordNet.addTagCounts("see%2:39:00:: 1 1000\nsay%2:32:00:: 1 500\ngo%2:38:00:: 1 600\n"
                             "meet%2:41:00:: 1 237\nmeeting%1:14:00:: 1 39\nsaw%2:35:00:: 1 1\n"
                             "said%3:00:00:: 1 2\nbe%2:42:00:: 1 9000\n");
        Pronunciation cmu;
        // The regular -ing forms are confirmed by the pronunciation dictionary. "bed" is listed
        // too, so it is not its absence there that keeps it from becoming a form of "be".
        cmu.addCmuLine("going", "G OW1 IH0 NG");
        cmu.addCmuLine("meeting", "M IY1 T IH0 NG");
        cmu.addCmuLine("bed", "B EH1 D");
        ContentModel model;
        // The forms have to be worked out first and handed over, as they decide which entries open
        // with a line about a form.
        wordNet.writeEntries(model, wordNet.forms(cmu));
        const QString entry = model.entry(word, DictionaryId::EnglishDictionary);
        QVERIFY2(entry.startsWith(opening), qPrintable(entry));
    }

    // The English dictionary opens with the part of speech the concordance tagged most (go is a
    // verb first), a proper noun's senses stand under its own capitalised headword with a
    // pointer at the end of the lower-case one, and a disparaging sense follows the neutral one.
    void wordNetFirstLine()
    {
        WordNetSource wordNet;
        // The index lists fairy's synsets with the disparaging one first. Without a reordering the
        // entry would open with it, since the order of the index is the order of the senses.
        wordNet.addPartOfSpeech("noun",
                                "go n 1 0 1 0 00000001\nnice n 1 0 1 0 00000002\n"
                                "fairy n 2 1 ;u 2 0 00000003 00000004\n"
                                "disparagement n 1 0 1 0 00000009\n",
                                "00000001 04 n 01 go 0 000 | a board game\n"
                                "00000002 15 n 01 Nice 0 000 | a city in southern France\n"
                                "00000003 18 n 01 fairy 0 001 ;u 00000009 n 0000 | a term for a "
                                "homosexual man\n"
                                "00000004 18 n 01 fairy 1 000 | a small being, human in form\n"
                                "00000009 10 n 01 disparagement 0 000 | a belittling remark\n");
        wordNet.addPartOfSpeech("verb", "go v 1 0 1 1 00000005\n",
                                "00000005 38 v 01 go 0 000 00 | change location; move\n");
        wordNet.addPartOfSpeech("adj", "nice a 1 0 1 1 00000006\n",
                                "00000006 00 a 01 nice 0 000 | pleasant or (usually followed by "
                                "`to') kind\n");
        // The noun of "nice" has 30 tags against 9 for the adjective, but they all belong to the
        // city. Counted together they would wrongly put the noun first.
        wordNet.addTagCounts("go%2:38:00:: 1 100\ngo%1:04:00:: 1 2\nnice%3:00:00:: 1 9\n"
                             "nice%1:15:00:: 1 30\n");
        ContentModel model;
        // The returned list names the headwords written. Both spellings have to be in it, as they
        // are now two separate entries.
        const QStringList written = wordNet.writeEntries(model);
        QVERIFY(written.contains("Nice") && written.contains("nice"));
        QCOMPARE(model.entry("go", DictionaryId::EnglishDictionary),
                 QString("I. v.\n1. change location; move\nII. n.\n1. a board game"));
        // The city's tags do not make nouns come first in the adjective's entry.
        QCOMPARE(model.entry("nice", DictionaryId::EnglishDictionary),
                 QString::fromUtf8("I. adj.\n1. pleasant or (usually followed by ‘to’) kind\n"
                                   "II.\n1. (proper noun) Nice — a city in southern France"));
        QCOMPARE(model.entry("Nice", DictionaryId::EnglishDictionary),
                 QString("I. n.\n1. a city in southern France"));
        // The usage pointer to "disparagement" moves the sense to second place. It is kept, and
        // its bracket says why it stands there.
        QCOMPARE(model.entry("fairy", DictionaryId::EnglishDictionary),
                 QString("I. n.\n1. a small being, human in form\n2. a term for a homosexual man "
                         "[usage: disparagement]"));
    }

    // Tags decide the part of speech that leads; the satellites of adjective clusters share a
    // lexicographer file and id and differ only by their head (alone%5:00:00:unsocial:00), so
    // each gets its own count rather than the sum of all. A part with only offensive or slang
    // senses follows a neutral part whatever its tags.
    void wordNetPartOrder()
    {
        WordNetSource wordNet;
        wordNet.addPartOfSpeech("noun", "butch n 1 0 1 0 00000001\n",
                                "00000001 18 n 01 butch 0 001 ;u 00000009 n 0000 | offensive "
                                "term for a masculine woman\n");
        wordNet.addPartOfSpeech("adv", "alone r 1 0 1 0 00000002\nany r 1 0 1 0 00000003\n",
                                "00000002 02 r 01 alone 0 000 | without others\n"
                                "00000003 02 r 01 any 0 000 | to any degree or extent\n");
        wordNet.addPartOfSpeech(
            "adj",
            "alone a 3 0 3 0 00000011 00000012 00000013\nbutch a 1 0 1 0 00000014\n"
            "any a 1 0 1 0 00000015\n",
            "00000011 00 s 01 alone 0 001 & 00000021 a 0000 | isolated from others\n"
            "00000012 00 s 01 alone 0 001 & 00000022 a 0000 | lacking companions\n"
            "00000013 00 s 01 alone 0 001 & 00000023 a 0000 | exclusive of anyone else\n"
            "00000014 00 a 01 butch 0 000 | markedly masculine\n"
            "00000015 00 s 01 any(a) 0 001 & 00000024 a 0000 | one or some or every\n"
            "00000021 00 a 01 unsocial 0 000 | not social\n"
            "00000022 00 a 01 unaccompanied 0 000 | without a companion\n"
            "00000023 00 a 01 exclusive 0 000 | excluding others\n"
            "00000024 00 a 01 some(a) 0 000 | quantifier\n");
        wordNet.addPartOfSpeech("noun", "disparagement n 1 0 1 0 00000009\n",
                                "00000009 10 n 01 disparagement 0 000 | a belittling remark\n");
        wordNet.addTagCounts("alone%4:02:00:: 1 60\nalone%5:00:00:unsocial:00 1 26\n"
                             "alone%5:00:00:unaccompanied:00 2 4\n"
                             "alone%5:00:00:exclusive:00 3 1\nbutch%1:18:00:: 1 5\n"
                             "any%4:02:00:: 1 4\nany%5:00:00:some(a):00 1 47\n");
        ContentModel model;
        wordNet.writeEntries(model);
        QVERIFY(model.entry("alone", DictionaryId::EnglishDictionary).startsWith("I. adv.\n"));
        // The head's syntactic marker in the sense key (some(a)) is no part of its name.
        QVERIFY(model.entry("any", DictionaryId::EnglishDictionary).startsWith("I. adj.\n"));
        QVERIFY(model.entry("butch", DictionaryId::EnglishDictionary)
                    .startsWith("I. adj.\n1. markedly masculine\nII. n.\n"));
    }

    // An English verb inverted onto a Bulgarian word that is no verb (ако, хайде) stands under
    // the word's own part of speech; onto a verb, or a word the Bulgarian dictionary lacks,
    // under "гл.".
    void verbSenseOfNoVerb()
    {
        FreeDictSource freeDict;
        for (const char *entry :
             {"should <v>\n1. ако\n", "write <v>\n1. пиша\n", "scribble <v>\n1. драскам\n"})
            freeDict.addEntryText(QString::fromUtf8(entry));
        ContentModel model;
        // The Bulgarian entries have to be in the model before the inverted ones are written,
        // because the part of speech is looked up there.
        model.setEntry(QString::fromUtf8("ако"), DictionaryId::BulgarianDictionary,
                       QString::fromUtf8("I. съюз.\n1. (неизменяема дума) АКО"));
        model.setEntry(QString::fromUtf8("пиша"), DictionaryId::BulgarianDictionary,
                       QString::fromUtf8("I. гл.\nнесв. вид"));
        freeDict.writeBulgarianEnglish(model);
        QCOMPARE(model.entry(QString::fromUtf8("ако"), DictionaryId::BulgarianEnglish),
                 QString::fromUtf8("I. съюз.\n1. should"));
        QCOMPARE(model.entry(QString::fromUtf8("пиша"), DictionaryId::BulgarianEnglish),
                 QString::fromUtf8("I. гл.\n1. write"));
        // There is no Bulgarian entry for this word, so nothing contradicts the verb and the
        // English part of speech is carried over.
        QCOMPARE(model.entry(QString::fromUtf8("драскам"), DictionaryId::BulgarianEnglish),
                 QString::fromUtf8("I. гл.\n1. scribble"));
    }

    // A specialist's sense (a field label opens its gloss) follows the everyday ones, in both
    // directions; of senses led by one word, the one it stands alone in comes first; a gloss
    // that a template left as garbage goes.
    void everydaySenseFirst()
    {
        FreeDictSource freeDict;
        freeDict.addEntryText(
            QString::fromUtf8("relieve <v>\n1. сменям\nmilitary: to free someone from their post\n"
                              "2. облекчавам\nto give relief from physical pain\n"));
        freeDict.addEntryText(QString::fromUtf8(
            "change <v>\n1. променям\nto become different\n2. сменям\nto replace\n"));
        freeDict.addEntryText(QString::fromUtf8(
            "meet <v>\n1. срещам\n(sport) play a match\n2. запознавам се\nto get acquainted\n"));
        freeDict.addEntryText(QString::fromUtf8(
            "bus <n>\n1. шина, автобус\nelectrical conductor\n2. автобу́с, автобус\nvehicle\n"));
        freeDict.addEntryText(QString::fromUtf8(
            "falsetto <n>\n1. фалцет\nthe symbol &\"false\" (singing) voice in any human\n"));
        freeDict.addEntryText(QString::fromUtf8("texture <n>\n1. текстура\nfeel of a surface\n"));
        freeDict.addComputerTerms(QString::fromUtf8("texture\nграф. текстура на обект\n"));
        const QHash<QString, int> bulgarian = {
            {QString::fromUtf8("сменям"), 900},   {QString::fromUtf8("облекчавам"), 4000},
            {QString::fromUtf8("променям"), 800}, {QString::fromUtf8("автобус"), 1500},
            {QString::fromUtf8("срещам"), 700},   {QString::fromUtf8("запознавам се"), 3000}};
        const QHash<QString, int> english = {{"change", 300}, {"relieve", 5000}, {"bus", 1200}};
        freeDict.orderByUse([](const QString &, const QString &) { return 1; },
                            [&](const QString &word) { return bulgarian.value(word); });
        ContentModel model;
        freeDict.writeEnglishBulgarian(model);
        freeDict.writeBulgarianEnglish(model, english);
        const auto entry = [&](const char *word, DictionaryId id) {
            return model.entry(QString::fromUtf8(word), id);
        };
        QVERIFY2(entry("relieve", DictionaryId::EnglishBulgarian)
                     .startsWith(QString::fromUtf8("I. v.\n1. облекчавам")),
                 qPrintable(entry("relieve", DictionaryId::EnglishBulgarian)));
        QVERIFY2(entry("meet", DictionaryId::EnglishBulgarian)
                     .startsWith(QString::fromUtf8("I. v.\n1. (to get acquainted) запознавам се")),
                 qPrintable(entry("meet", DictionaryId::EnglishBulgarian)));
        QVERIFY2(entry("сменям", DictionaryId::BulgarianEnglish)
                     .startsWith(QString::fromUtf8("I. гл.\n1. (to replace) change")),
                 qPrintable(entry("сменям", DictionaryId::BulgarianEnglish)));
        QVERIFY2(entry("bus", DictionaryId::EnglishBulgarian)
                     .startsWith(QString::fromUtf8("I. n.\n1. (vehicle) автобу́с")),
                 qPrintable(entry("bus", DictionaryId::EnglishBulgarian)));
        QCOMPARE(entry("автобус", DictionaryId::BulgarianEnglish),
                 QString::fromUtf8("I. същ.\n1. (vehicle) bus"));
        QCOMPARE(entry("falsetto", DictionaryId::EnglishBulgarian),
                 QString::fromUtf8("I. n.\n1. фалцет"));
        // A computer term without a part of speech ends the entry, not opens it.
        QCOMPARE(entry("texture", DictionaryId::EnglishBulgarian),
                 QString::fromUtf8("I. n.\n1. (feel of a surface) текстура\n"
                                   "2. (comp.) граф. текстура на обект"));
    }

    // English / Bulgarian: the main part of speech first, the everyday translation first, a
    // neutral sense before a slur, affixes under their own hyphenated headword, no wiki markup,
    // no "(attr)" standing as a sense.
    void freeDictFirstLine()
    {
        FreeDictSource freeDict;
        // The noun and the verb come as two texts with the same headword and are merged into one
        // entry. The weight of 10 for "v." below puts the verb first, although it was added
        // second.
        freeDict.addEntryText(QString::fromUtf8("see <n>\n1. епархия\ndiocese\n"));
        freeDict.addEntryText(QString::fromUtf8(
            "see <v>\n1. виждам\nperceive with the eyes\n2. разбирам\nunderstand\n"));
        freeDict.addEntryText(QString::fromUtf8(
            "fairy <n>\n1. педераст\n(derogatory slang) effeminate man\n2. фея\nmythical being\n"));
        // "пиша" with rank 400 is moved to the front of its own list and then takes its sense
        // ahead of "записвам" with rank 6000. The gloss "record (data)" has brackets of its own
        // and is expected behind a dash.
        freeDict.addEntryText(QString::fromUtf8(
            "write <v>\n1. записвам\nrecord (data)\n2. съчинявам, пиша\nto be the author of\n"));
        // The suffix is written without hyphens in the source. The headword and the translation
        // both gain one, which keeps it apart from the noun of the same letters that follows.
        freeDict.addEntryText(QString::fromUtf8("ship /ʃɪp/ <suffix>\nство\nstate of being\n"));
        freeDict.addEntryText(QString::fromUtf8("ship <n>\nкораб\nvessel\n"));
        // In a wiki link with a bar the part after the bar is the text to show. The braces at the
        // end of the gloss are the rest of a template and are removed.
        freeDict.addEntryText(QString::fromUtf8(
            "comecon <n>\n[[съвет|Съвет]] за [[взаимопомощ]]\ntransliteration of }}\n"));
        // The "(attr)" line says that the word is used before a noun. It becomes the part of
        // speech, an adjective, and not a sense.
        freeDict.addComputerTerms(QString::fromUtf8("friend\n(attr)\nприятелски\n"));
        const QHash<QString, int> bulgarian = {{QString::fromUtf8("пиша"), 400},
                                               {QString::fromUtf8("записвам"), 6000},
                                               {QString::fromUtf8("виждам"), 900},
                                               {QString::fromUtf8("разбирам"), 700},
                                               {QString::fromUtf8("педераст"), 9000}};
        // Here larger means more for parts of speech, while for words the smaller rank is the
        // commoner one.
        freeDict.orderByUse(
            [](const QString &, const QString &mark) { return mark == "v." ? 10 : 1; },
            [&](const QString &word) { return bulgarian.value(word); });
        ContentModel model;
        freeDict.writeEnglishBulgarian(model);
        const auto entry = [&](const char *word) {
            return model.entry(QString::fromUtf8(word), DictionaryId::EnglishBulgarian);
        };
        // разбирам is a little commoner, not enough to move ahead of the first sense.
        QCOMPARE(entry("see"), QString::fromUtf8("I. v.\n1. (perceive with the eyes) виждам\n"
                                                 "2. (understand) разбирам\n"
                                                 "II. n.\n1. (diocese) епархия"));
        // пиша is far commoner than записвам: its later sense comes first.
        QCOMPARE(entry("write"), QString::fromUtf8("I. v.\n1. (to be the author of) пиша, "
                                                   "съчинявам\n2. записвам — record (data)"));
        // The gloss in brackets calls the first sense derogatory, so the neutral one opens the
        // entry even though its translation has no rank.
        QVERIFY(entry("fairy").startsWith(QString::fromUtf8("I. n.\n1. (mythical being) фея\n")));
        QCOMPARE(entry("-ship"), QString::fromUtf8("1. (state of being) -ство"));
        QCOMPARE(entry("ship"), QString::fromUtf8("I. n.\n1. (vessel) кораб"));
        QCOMPARE(entry("comecon"),
                 QString::fromUtf8("I. n.\n1. (transliteration of) Съвет за взаимопомощ"));
        QCOMPARE(entry("friend"), QString::fromUtf8("I. adj.\n1. (comp.) приятелски"));
    }

    // WordNet's TeX quotes become typographic ones; the plain quote stays the example mark.
    void typographicQuotes_data()
    {
        // A backquote opens and an apostrophe closes, singly or doubled. A backquote without a
        // partner still becomes an opening quote, and straight double quotes are left alone
        // because the parser finds examples by them.
        QTest::addColumn<QString>("gloss");
        QTest::addColumn<QString>("shown");
        QTest::newRow("single") << "(followed by `to') able"
                                << QString::fromUtf8("(followed by ‘to’) able");
        QTest::newRow("double") << "say ``stop'' now" << QString::fromUtf8("say “stop” now");
        QTest::newRow("stray") << "`s and more" << QString::fromUtf8("‘s and more");
        QTest::newRow("example kept") << "fast; \"he ran fast\""
                                      << "fast; \"he ran fast\"";
    }
    void typographicQuotes()
    {
        QFETCH(QString, gloss);
        QFETCH(QString, shown);
        // The leading colons are needed: this test method has the same name and would otherwise
        // hide the function it tests.
        QCOMPARE(::typographicQuotes(gloss), shown);
    }

    // Our own Bulgarian / English entries replace the inverted ones: нали is a particle, not
    // the verb "does" our English entry once gave it.
    void ownBulgarianEntries()
    {
        FreeDictSource freeDict;
        freeDict.addEntryText(QString::fromUtf8("does <v>\n1. нали\nauxiliary\n2. прави\ndoes\n"));
        freeDict.addOwnBulgarianEntries(QString::fromUtf8(
            "# comment\n\nнали <част.>\n1. isn't it, right\nquestion tag\n2. after all\n\n"
            "кажа <гл.>\n1. say, tell\n"));
        ContentModel model;
        freeDict.writeBulgarianEnglish(model);
        QCOMPARE(model.entry(QString::fromUtf8("нали"), DictionaryId::BulgarianEnglish),
                 QString::fromUtf8("I. част.\n1. isn't it, right — question tag\n2. after all"));
        QCOMPARE(model.entry(QString::fromUtf8("кажа"), DictionaryId::BulgarianEnglish),
                 QString::fromUtf8("I. гл.\n1. say, tell"));
        QVERIFY(model.entry(QString::fromUtf8("прави"), DictionaryId::BulgarianEnglish)
                    .contains("does"));

        // The shipped file: every entry parses, with a part of speech the parser knows.
        const QString text = resourceText(qEnvironmentVariable("LUMORA_SOURCE_DIR") +
                                          "/tools/contenttool/bulgarianenglish.txt");
        QVERIFY(!text.isEmpty());
        FreeDictSource own;
        own.addOwnBulgarianEntries(text);
        ContentModel ownModel;
        own.writeBulgarianEnglish(ownModel);
        const int blocks = int(text.count(QRegularExpression("^[^#<\\s][^\\n]*<[^>\\n]+>( \\+)?$",
                                                             QRegularExpression::MultilineOption)));
        QCOMPARE(ownModel.entryCount(DictionaryId::BulgarianEnglish), blocks);
        for (const QString &word : ownModel.headwords()) {
            const ParsedMeaning parsed =
                parseMeaning(ownModel.entry(word, DictionaryId::BulgarianEnglish), word, false);
            QVERIFY2(!parsed.isEmpty() && !parsed.first().partOfSpeech.isEmpty() &&
                         !parsed.first().senses.isEmpty(),
                     qPrintable(word));
        }
    }

    // An own entry with " +" goes first and keeps the inverted entry's other parts of speech
    // (става: the verb form, then the noun "joint"); an English verb sense then stays with our
    // verb instead of moving under the noun (било: been is no sense of the ridge). A "<mark>"
    // line opens another part of speech; "form = lemma" makes a form of a lemma.
    void ownBulgarianEntryFirst()
    {
        FreeDictSource freeDict;
        for (const char *entry :
             {"joint <n>\n1. става\npart of the body where bones join\n",
              "ridge <n>\n1. било\nhighest point on a roof\n",
              "been <v>\n1. било\npast participle of be\n", "hello <int>\n1. здравей\n"})
            freeDict.addEntryText(QString::fromUtf8(entry));
        freeDict.addOwnBulgarianEntries(QString::fromUtf8(
            "става <гл.> +\n1. becomes, gets\nform of ставам\n\n"
            "било <гл.> +\n1. been, was\nneuter participle of съм\n\n"
            "здравей <межд.>\n1. hi, hello\n<гл.>\n1. be well\nimperative of здравея\n\n"
            "братко = брат\nмамо = мама\n"));
        ContentModel model;
        for (const char *word : {"става", "било"})
            model.setEntry(QString::fromUtf8(word), DictionaryId::BulgarianDictionary,
                           QString::fromUtf8("I. същ.\nж. р."));
        freeDict.writeBulgarianEnglish(model);
        const auto entry = [&](const char *word) {
            return model.entry(QString::fromUtf8(word), DictionaryId::BulgarianEnglish);
        };
        QCOMPARE(entry("става"), QString::fromUtf8("I. гл.\n1. becomes, gets — form of ставам\n"
                                                   "II. същ.\n1. joint — part of the body where "
                                                   "bones join"));
        QCOMPARE(entry("било"), QString::fromUtf8("I. гл.\n1. been, was — neuter participle of "
                                                  "съм\nII. същ.\n1. (highest point on a roof) "
                                                  "ridge"));
        // A vocative the grammar does not make leads to its noun as a form, with no entry.
        const QList<QPair<QString, QString>> forms = {
            {QString::fromUtf8("братко"), QString::fromUtf8("брат")},
            {QString::fromUtf8("мамо"), QString::fromUtf8("мама")}};
        QCOMPARE(freeDict.ownBulgarianForms(), forms);
        QVERIFY(!model.hasEntry(QString::fromUtf8("братко"), DictionaryId::BulgarianEnglish));
        // Without " +" the entry replaces the inverted one, with every part of speech it names.
        QCOMPARE(entry("здравей"), QString::fromUtf8("I. межд.\n1. hi, hello\nII. гл.\n1. be "
                                                     "well — imperative of здравея"));
    }

    // Bulgarian / English: the everyday English word first, though a rare word's first sense
    // gives the Bulgarian one and the common word's later sense does; the few hundred commonest
    // words are not told apart by their rank; of two spellings of one word only the commoner.
    // A phrase without a rank of its own counts as its rarest word, ten times rarer for each
    // further word.
    void bulgarianEnglishWeighsUse()
    {
        FreeDictSource freeDict;
        for (const char *entry :
             {"relay <v>\n1. сменям\nto place in relays\n",
              "change <v>\n1. променям\nto become different\n2. изменям\nto make different\n"
              "3. сменям\nto replace\n",
              "stove <n>\n1. печка\ndevice for heating food\n",
              "fire <n>\n1. огън\n2. пожар\n3. стрелба\n4. жар\n5. печка\nheater\n",
              "as <conj>\n1. като\nin the way that\n2. докато\nwhile\n",
              "while <conj>\n1. докато\nduring the same time that\n",
              "humorous <adj>\n1. хумористичен\nfunny\n",
              "humourous <adj>\n1. хумористичен\nfunny\n", "douse <v>\n1. гася\nput out\n",
              "put out <v>\n1. гася\nextinguish\n", "to do with <prep>\n1. нещо\n",
              "something <pron>\n1. едно\n2. нещо\n"})
            freeDict.addEntryText(QString::fromUtf8(entry));
        ContentModel model;
        freeDict.writeBulgarianEnglish(model, {{"relay", 9000},
                                               {"change", 400},
                                               {"stove", 5000},
                                               {"fire", 440},
                                               {"as", 15},
                                               {"while", 300},
                                               {"humorous", 14000},
                                               {"douse", 19000},
                                               {"put", 200},
                                               {"out", 60},
                                               {"to", 4},
                                               {"do", 30},
                                               {"with", 25},
                                               {"something", 90}});
        const auto first = [&](const char *word) {
            return model.entry(QString::fromUtf8(word), DictionaryId::BulgarianEnglish)
                .section('\n', 1, 1);
        };
        QCOMPARE(first("сменям"), QString("1. (to replace) change"));
        QCOMPARE(first("печка"), QString("1. (device for heating food) stove"));
        QCOMPARE(first("докато"), QString::fromUtf8("1. while — during the same time that"));
        // A phrase no list ranks counts as its rarest word, ten times rarer for each further one.
        QCOMPARE(first("гася"), QString("1. (extinguish) put out"));
        QCOMPARE(first("нещо"), QString("1. something"));
        QCOMPARE(model.entry(QString::fromUtf8("хумористичен"), DictionaryId::BulgarianEnglish),
                 QString::fromUtf8("I. прил.\n1. (funny) humorous"));
    }

    // Which of a Bulgarian word's English equivalents another one's word explains: only a word
    // heading a part of the gloss (ending it, before the list's next item or a qualifier), not
    // one modifying another word; two words explaining each other are synonyms; the commonest
    // words are never explained.
    void explanationsAmong_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("glosses");
        QTest::addColumn<QString>("explainable"); // one 0 or 1 per word
        QTest::addColumn<QString>("explained");   // one 0 or 1 per word
        QTest::addColumn<QString>("explains");    // how many each explains
        QTest::newRow("list item")
            << QStringList{"rock", "stone"}
            << QStringList{"precious stone or gem", "hard mineral matter"} << "11"
            << "10"
            << "01";
        QTest::newRow("qualified head")
            << QStringList{"fire", "stove", "cooker"}
            << QStringList{"heater or stove used in place of real fire", "device for heating food",
                           "appliance for cooking"}
            << "111"
            << "100"
            << "010";
        QTest::newRow("gloss's end and plural")
            << QStringList{"gauge", "measure", "pebble", "stone"}
            << QStringList{"a standard of measure", "prescribed quantity", "small rounded stones",
                           "hard mineral matter"}
            << "1111"
            << "1010"
            << "0101";
        QTest::newRow("modifier") << QStringList{"husband", "male", "man"}
                                  << QStringList{"male partner in marriage",
                                                 "human of masculine sex", "adult male human"}
                                  << "111"
                                  << "000"
                                  << "000";
        QTest::newRow("light verb") << QStringList{"change", "make"}
                                    << QStringList{"to make different", "to produce"} << "11"
                                    << "00"
                                    << "00";
        QTest::newRow("genus with of")
            << QStringList{"hour", "period"}
            << QStringList{"time period of sixty minutes", "division of school day"} << "11"
            << "00"
            << "00";
        QTest::newRow("synonyms") << QStringList{"country", "land", "soil"}
                                  << QStringList{"region of land", "country or region",
                                                 "country or territory"}
                                  << "111"
                                  << "001"
                                  << "100";
        QTest::newRow("commonest word")
            << QStringList{"way", "method", "manner"}
            << QStringList{"method or manner", "process by which a task is done", "way of acting"}
            << "011"
            << "000"
            << "000";
    }
    void explanationsAmong()
    {
        QFETCH(QStringList, words);
        QFETCH(QStringList, glosses);
        QFETCH(QString, explainable);
        QFETCH(QString, explained);
        QFETCH(QString, explains);
        QList<bool> canBe;
        for (QChar c : explainable)
            canBe.append(c == '1');
        const QList<Explanation> found = ::explanationsAmong(words, glosses, canBe);
        QCOMPARE(found.size(), words.size());
        QString gotExplained, gotExplains;
        for (const Explanation &e : found) {
            gotExplained += e.explained ? '1' : '0';
            gotExplains += QString::number(e.explains);
        }
        QCOMPARE(gotExplained, explained);
        QCOMPARE(gotExplains, explains);
    }

    // Bulgarian / English: an equivalent another one's word explains follows that plainer word,
    // though it is commoner (камък: stone, not rock's "precious stone or gem"; печка: stove, not
    // fire's "heater or stove"; земя: earth, which explains three others, not country or land,
    // which explain each other); a word whose count is mostly a name's counts ten times rarer
    // (царствен: stately, not august). The control rows show the commoner word first without
    // the explanation or the name.
    void bulgarianEnglishPlainerWordFirst_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("ranked"); // word=rank
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("bulgarian");
        QTest::addColumn<QString>("first");
        const QStringList rockStone = {"rock=856", "stone=1540"};
        QTest::newRow("explained") << QStringList{"rock <n>\n1. камък\nprecious stone or gem\n",
                                                  "stone <n>\n1. камък\nhard mineral matter\n"}
                                   << rockStone << QStringList{} << "камък"
                                   << "1. (hard mineral matter) stone";
        QTest::newRow("control: not explained")
            << QStringList{"rock <n>\n1. камък\nlarge boulder\n",
                           "stone <n>\n1. камък\nhard mineral matter\n"}
            << rockStone << QStringList{} << "камък"
            << "1. (large boulder) rock";
        QTest::newRow("later sense explained")
            << QStringList{"fire <n>\n1. огън\nflame\n2. печка\nheater or stove used in place "
                           "of real fire\n",
                           "stove <n>\n1. печка\ndevice for heating food\n"}
            << QStringList{"fire=459", "stove=5236"} << QStringList{} << "печка"
            << "1. (device for heating food) stove";
        QTest::newRow("explains most")
            << QStringList{"country <n>\n1. земя\nregion of land\n",
                           "land <n>\n1. земя\ncountry or region\n",
                           "earth <n>\n1. земя\nthe ground\n",
                           "floor <n>\n1. земя\nsurface of the Earth, as opposed to the sky\n",
                           "dirt <n>\n1. земя\nsoil or earth\n",
                           "ground <n>\n1. земя\nsoil, earth\n"}
            << QStringList{"country=557", "land=841",  "earth=760",
                           "floor=900",   "dirt=1200", "ground=700"}
            << QStringList{} << "земя"
            << "1. (the ground) earth";
        const QStringList august = {"august <adj>\n1. царствен\nnoble\n",
                                    "stately <adj>\n1. царствен\ndignified\n"};
        QTest::newRow("name's count") << august << QStringList{"august=4328", "stately=9000"}
                                      << QStringList{"august"} << "царствен"
                                      << "1. (dignified) stately";
        QTest::newRow("control: no name")
            << august << QStringList{"august=4328", "stately=9000"} << QStringList{} << "царствен"
            << "1. (noble) august";
    }
    void bulgarianEnglishPlainerWordFirst()
    {
        QFETCH(QStringList, entries);
        QFETCH(QStringList, ranked);
        QFETCH(QStringList, names);
        QFETCH(QString, bulgarian);
        QFETCH(QString, first);
        FreeDictSource freeDict;
        for (const QString &entry : entries)
            freeDict.addEntryText(entry);
        QHash<QString, int> ranks;
        for (const QString &pair : ranked)
            ranks.insert(pair.section('=', 0, 0), pair.section('=', 1).toInt());
        ContentModel model;
        freeDict.writeBulgarianEnglish(model, ranks, QSet<QString>(names.cbegin(), names.cend()));
        const QString entry = model.entry(bulgarian, DictionaryId::BulgarianEnglish);
        QCOMPARE(entry.section('\n', 1, 1), first);
    }

    // A word far more often a form of a commoner lemma opens its English / Bulgarian entry with
    // the form's line, under its part of speech: first in the verb section (saw) or in a
    // section of its own before the others (felt).
    void formLineOpensEnglishBulgarian()
    {
        FreeDictSource freeDict;
        freeDict.addEntryText(QString::fromUtf8("saw <v>\n1. режа с трион\n"));
        freeDict.addEntryText(QString::fromUtf8("saw <n>\n1. трион\n"));
        freeDict.addEntryText(QString::fromUtf8("felt <n>\n1. филц\n"));
        freeDict.addEntryText(QString::fromUtf8("table <n>\n1. маса\n"));
        ContentModel model;
        freeDict.writeEnglishBulgarian(model, [](const QString &headword) {
            return headword == "saw"    ? FreeDictSource::FormLine{"v.", "past tense of {{see}}"}
                   : headword == "felt" ? FreeDictSource::FormLine{"v.", "past tense of {{feel}}"}
                                        : FreeDictSource::FormLine{};
        });
        const auto entry = [&](const char *word) {
            return model.entry(word, DictionaryId::EnglishBulgarian);
        };
        QCOMPARE(entry("saw"), QString::fromUtf8("I. v.\n1. past tense of {{see}}\n"
                                                 "2. режа с трион\nII. n.\n1. трион"));
        QCOMPARE(entry("felt"),
                 QString::fromUtf8("I. v.\n1. past tense of {{feel}}\nII. n.\n1. филц"));
        QCOMPARE(entry("table"), QString::fromUtf8("I. n.\n1. маса"));
    }

    // A sense whose gloss names the English dictionary's first sense comes before a sense of a
    // somewhat commoner word that does not (bun: the bread roll, not the drunken spree); words
    // that say nothing (with, someone) do not count as naming it.
    void sharesMeaningWord_data()
    {
        QTest::addColumn<QString>("gloss");
        QTest::addColumn<QString>("wordNet");
        QTest::addColumn<bool>("shares");
        QTest::newRow("same word") << "a small bread roll"
                                   << "small rounded bread" << true;
        QTest::newRow("inflected") << "sweetened"
                                   << "either plain or sweet" << true;
        QTest::newRow("stem of five") << "grouping of stars"
                                      << "a group of things" << true;
        QTest::newRow("nothing shared") << "a drunken spree"
                                        << "small rounded bread" << false;
        QTest::newRow("empty words") << "something done with someone"
                                     << "something with someone" << false;
        QTest::newRow("no WordNet sense") << "a small bread roll"
                                          << "" << false;
    }
    void sharesMeaningWord()
    {
        QFETCH(QString, gloss);
        QFETCH(QString, wordNet);
        QFETCH(bool, shares);
        QCOMPARE(::sharesMeaningWord(gloss, wordNet), shares);
    }
    void wordNetSenseFirst()
    {
        FreeDictSource freeDict;
        freeDict.addEntryText(QString::fromUtf8(
            "bun <n>\n1. запой\na drunken spree\n2. кифла\na small bread roll, often sweetened\n"));
        freeDict.orderByUse(
            [](const QString &, const QString &) { return 1; },
            [](const QString &word) { return word == QString::fromUtf8("запой") ? 5000 : 8000; },
            [](const QString &, const QString &mark) {
                return mark == "n." ? QString("small rounded bread either plain or sweet")
                                    : QString();
            });
        ContentModel model;
        freeDict.writeEnglishBulgarian(model);
        QVERIFY2(model.entry("bun", DictionaryId::EnglishBulgarian)
                     .startsWith(QString::fromUtf8("I. n.\n1. кифла")),
                 qPrintable(model.entry("bun", DictionaryId::EnglishBulgarian)));
    }

    // Every letter without an entry gets one (b: буквата b; б: the letter б); a letter that is
    // a word in either case keeps its own (a, I; и); computer terms' "(abbr)" is a part of
    // speech, never a sense.
    void lettersAndAbbreviations()
    {
        ContentModel model;
        model.setEntry("a", DictionaryId::EnglishBulgarian, QString::fromUtf8("I. det.\n1. един"));
        model.setEntry("I", DictionaryId::EnglishBulgarian, QString::fromUtf8("I. pron.\n1. аз"));
        model.setEntry(QString::fromUtf8("и"), DictionaryId::BulgarianEnglish,
                       QString::fromUtf8("I. съюз.\n1. and"));
        QCOMPARE(addLetterEntries(model), 26 + 30 - 3);
        QCOMPARE(model.entry("b", DictionaryId::EnglishBulgarian),
                 QString::fromUtf8("I. n.\n1. буквата b"));
        QCOMPARE(model.entry(QString::fromUtf8("б"), DictionaryId::BulgarianEnglish),
                 QString::fromUtf8("I. същ.\n1. the letter б"));
        QVERIFY(!model.hasEntry("i", DictionaryId::EnglishBulgarian));
        QCOMPARE(model.entry("a", DictionaryId::EnglishBulgarian),
                 QString::fromUtf8("I. det.\n1. един"));
        QCOMPARE(addLetterEntries(model), 0);

        FreeDictSource freeDict;
        freeDict.addComputerTerms(QString::fromUtf8(
            "CAD\n(abbr)\n(computer-aided design) проектиране с помощта на компютър"));
        ContentModel terms;
        freeDict.writeEnglishBulgarian(terms);
        QCOMPARE(terms.entry("CAD", DictionaryId::EnglishBulgarian),
                 QString::fromUtf8("I. abbr.\n1. (comp.) (computer-aided design) проектиране с "
                                   "помощта на компютър"));
    }

    // Each dictionary on the home page leads to a page that names its sources and licences.
    void sourcesPages()
    {
        const QString home = resourceText(":/assets/main.html");
        // The two captures are the address and the visible title. Both are used: the address has
        // to lead to a page, and that page has to contain the title.
        const QRegularExpression link("href=\"(vellox://[a-z_]+)\">([^<]+)</a>");
        int pages = 0;
        for (const auto &match : link.globalMatch(home)) {
            const QString url = licencePageUrl(match.captured(1));
            QVERIFY2(url.startsWith("qrc:/assets/"), qPrintable(match.captured(1)));
            // The path of a "qrc:" address begins with a slash, and a colon before it makes the
            // name under which QFile opens an embedded file: "qrc:/assets/x.html" becomes
            // ":/assets/x.html".
            const QString page = resourceText(":" + QUrl(url).path());
            QVERIFY2(page.contains("Licence:"), qPrintable(url));
            QVERIFY(page.contains(match.captured(2)));
            QVERIFY(page.contains("src=\"logo.png\""));
            ++pages;
        }
        // Without this count the test would pass if the pattern matched nothing on the home page,
        // since the loop would not run at all.
        QCOMPARE(pages, 5);
        // The English Dictionary's page leads on to WordNet's licence, which keeps its link.
        QVERIFY(
            resourceText(":/assets/english_lic.html").contains("href=\"vellox://wordnet_lic\""));
        // Two addresses, the short and the long spelling, lead to the same page.
        QCOMPARE(licencePageUrl("vellox://wordnet_lic"), QString("qrc:/assets/wordnet_lic.html"));
        QCOMPARE(licencePageUrl("vellox://wordnet_licence"),
                 QString("qrc:/assets/wordnet_lic.html"));
        // An unknown name gives an empty string, and so does a known one whose scheme is in
        // capitals: the addresses are compared exactly.
        QCOMPARE(licencePageUrl("vellox://other_lic"), QString());
        QCOMPARE(licencePageUrl("VELLOX://english_lic"), QString());
    }
};

// The test works on text and files only, so it runs without a display. Code that needs widgets or
// pixmaps would not work under this main function.
QTEST_GUILESS_MAIN(TestEnglishContent)
#include "tst_englishcontent.moc"
