#include "bulgarianparts.h"
#include "content/contentstore.h"
#include "contentmodel.h"
#include "contentwriter.h"
#include "fixturedatabase.h"
#include "freedictsource.h"
#include "hunspellflags.h"
#include "hunspellsource.h"
#include "languagedata.h"
#include "meaningdescription.h"
#include "meaningtext.h"
#include "pronunciation.h"
#include "thesaurussource.h"
#include "wordfrequency.h"
#include "wordnetsource.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestContentTool : public QObject
{
    Q_OBJECT

private slots:
    // The rules' word lists are resources: each is there, and the lists read as patterns are
    // patterns, so that a lost file or a stray bracket cannot silently match nothing.
    void languageData_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("sample"); // an entry the file must hold
        QTest::newRow("registers") << "registers.txt"
                                   << "slang";
        QTest::newRow("field labels") << "fieldlabels.txt"
                                      << "chemistry";
        QTest::newRow("form lines") << "formlines.txt"
                                    << "past tense and past participle";
        QTest::newRow("modal verbs") << "modalverbs.txt"
                                     << "ought";
        QTest::newRow("gloss fillers") << "glossfillers.txt"
                                       << "especially";
        QTest::newRow("comparative nouns") << "comparativenouns.txt"
                                           << "stranger";
        QTest::newRow("verb prefixes") << "bulgarianverbprefixes.txt"
                                       << "противо";
        QTest::newRow("contraction pieces") << "contractionpieces.txt"
                                            << "didn";
        QTest::newRow("heteronyms") << "heteronyms.txt"
                                    << "invalid";
        QTest::newRow("parts of speech") << "bulgarianparts.txt"
                                         << "межд.";
        QTest::newRow("hunspell flags") << "hunspellflags.txt"
                                        << "R";
        QTest::newRow("lone forms' endings") << "bulgarianloneendings.txt"
                                             << "verb";
        QTest::newRow("articles") << "bulgarianarticles.txt"
                                  << "ият";
        QTest::newRow("FreeDict's tags") << "freedicttags.txt"
                                         << "interjection";
        QTest::newRow("mythes-bg's tags") << "mythestags.txt"
                                          << "частица";
    }
    void languageData()
    {
        QFETCH(QString, name);
        QFETCH(QString, sample);
        const QStringList words = languageWords(name);
        QVERIFY2(words.contains(sample), qPrintable(name));
        QVERIFY(!words.contains(QString()));
        QVERIFY(QRegularExpression(QStringLiteral("^(") + languageAlternation(name) +
                                   QStringLiteral(")$"))
                    .isValid());
    }

    // A class mistyped in the file would put a word's forms or sections elsewhere silently.
    void bulgarianPartClasses_data()
    {
        QTest::addColumn<QString>("mark");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("invariable");
        QTest::addColumn<QString>("english"); // FreeDict's mark of it, or empty
        QTest::newRow("verb") << "гл." << false << false << "v.";
        QTest::newRow("noun") << "същ." << false << false << "n.";
        QTest::newRow("pronoun") << "мест." << true << false << "pron.";
        QTest::newRow("numeral") << "числ." << true << false << "";
        QTest::newRow("adverb") << "нар." << true << true << "adv.";
        QTest::newRow("particle") << "част." << true << true << "";
        QTest::newRow("unknown") << "???" << false << false << "";
    }
    void bulgarianPartClasses()
    {
        QFETCH(QString, mark);
        QFETCH(bool, closed);
        QFETCH(bool, invariable);
        QFETCH(QString, english);
        QCOMPARE(isClosedPart(mark), closed);
        QCOMPARE(isInvariablePart(mark), invariable);
        if (!english.isEmpty())
            QCOMPARE(bulgarianMarkFor(english), mark);
        QCOMPARE(bulgarianPartMarks().size(), 10);
    }

    // The flags' roles decide a noun's count form and gender and a verb's passive participle.
    void hunspellFlagRoles_data()
    {
        QTest::addColumn<QString>("flags");
        QTest::addColumn<QString>("role");
        QTest::addColumn<bool>("has");
        QTest::newRow("person F") << "F"
                                  << "person" << true;
        QTest::newRow("person among others") << "ABG"
                                             << "person" << true;
        QTest::newRow("no person") << "LK"
                                   << "person" << false;
        QTest::newRow("masculine in a vowel") << "O"
                                              << "vowelmasculine" << true;
        QTest::newRow("feminine in -а") << "K"
                                        << "vowelfeminine" << true;
        QTest::newRow("becoming") << "R"
                                  << "becoming" << true;
        QTest::newRow("no flags") << ""
                                  << "becoming" << false;
        QTest::newRow("unknown role") << "FR"
                                      << "nothing" << false;
    }
    void hunspellFlagRoles()
    {
        QFETCH(QString, flags);
        QFETCH(QString, role);
        QFETCH(bool, has);
        QCOMPARE(hasFlagOfRole(flags, role), has);
    }

    // Sections get Roman numerals and their senses are numbered from 1 again. The label "finance"
    // goes in round brackets before the text, while the 35-character label of the verb is dropped
    // and only its text remains.
    void composeAndParseBack()
    {
        const QString meaning = composeMeaning(
            {{"n.", {{"finance", "a bank \"he went to the bank\""}, {"", "a slope"}}},
             {"v.", {{"a label far longer than twenty-four", "to deposit"}}}});
        QCOMPARE(meaning, QString("I. n.\n1. (finance) a bank \"he went to the bank\"\n2. a slope\n"
                                  "II. v.\n1. to deposit"));
        // In the dump T is plain text, H the headword found in the text and E a quoted example
        // with its own runs inside; the label stands between the bars after the sense number.
        QCOMPARE(describeMeaning(parseMeaning(meaning, "bank", true)),
                 QString("[I.|n.]{1|finance|T[a ]H[bank]T[ ]E{T[he went to the ]H[bank]}}"
                         "{2||T[a slope]}[II.|v.]{1||T[to deposit]}"));
        // One section without a part of speech needs no heading.
        QCOMPARE(composeMeaning({{"", {{"", "only"}}}}), QString("1. only"));
    }

    // Only the stress mark may go. The letters й and ѝ can also be written as и with a combining
    // mark, so stripping combining marks blindly would turn both into и and merge different words.
    void plainWords_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("plain");
        QTest::newRow("stress mark") << QString::fromUtf8("ба́нка") << QString::fromUtf8("банка");
        QTest::newRow("short i survives") << QString::fromUtf8("край") << QString::fromUtf8("край");
        // Written as и plus a combining breve, the letter must come out as the single character й,
        // or the two spellings would not compare equal.
        QTest::newRow("decomposed short i")
            << QString::fromUtf8("кра") + QChar(0x0438) + QChar(0x0306)
            << QString::fromUtf8("край");
        QTest::newRow("grave i survives") << QString(QChar(0x045D)) << QString(QChar(0x045D));
        QTest::newRow("spaces folded") << "  ice   cream "
                                       << "ice cream";
    }
    void plainWords()
    {
        QFETCH(QString, word);
        QFETCH(QString, plain);
        QCOMPARE(plainWord(word), plain);
    }

    // Digit 1 after a vowel gives the main stress mark, 2 the secondary one and 0 none. The mark
    // belongs before the consonants that open the syllable, not right before the vowel. The digit
    // also picks the sound: AH1 becomes ʌ and AH0 becomes ə.
    void arpabet_data()
    {
        QTest::addColumn<QString>("phones");
        QTest::addColumn<QString>("ipa");
        QTest::newRow("run") << "R AH1 N" << QString::fromUtf8("ˈɹʌn");
        QTest::newRow("about") << "AH0 B AW1 T" << QString::fromUtf8("əˈbaʊt");
        // Of N T R between the vowels, T R can open a syllable and N T R cannot, so the second
        // mark goes after the n.
        QTest::newRow("onset cluster") << "K AA1 N T R AE2 K T" << QString::fromUtf8("ˈkɑnˌtɹækt");
        QTest::newRow("er unstressed") << "B AH1 T ER0" << QString::fromUtf8("ˈbʌtɚ");
        // T L does not open a syllable, so the t stays with the first one and the mark falls
        // between them.
        QTest::newRow("illegal cluster split") << "AE1 T L AE2 S" << QString::fromUtf8("ˈætˌlæs");
        // One unknown symbol voids the whole transcription instead of leaving a gap in it.
        QTest::newRow("unknown symbol") << "XX1" << QString();
    }
    void arpabet()
    {
        QFETCH(QString, phones);
        QFETCH(QString, ipa);
        QCOMPARE(Pronunciation::arpabetToIpa(phones), ipa);
    }

    // The input has the stress mark right before the vowel, and it must move to the start of the
    // syllable: zˈɪ becomes ˈzɪ. The second case also turns ɜː into ɝ and handles each word of a
    // phrase by itself.
    void espeakNormalised()
    {
        QCOMPARE(Pronunciation::normaliseEspeak(QString::fromUtf8("zˈɪzɪvə")),
                 QString::fromUtf8("ˈzɪzɪvə"));
        QCOMPARE(Pronunciation::normaliseEspeak(QString::fromUtf8("həlˈoʊ wˈɜːld")),
                 QString::fromUtf8("həˈloʊ ˈwɝld"));
    }

    void phrasesWordByWord()
    {
        Pronunciation pronunciation;
        pronunciation.addCmuLine("ice", "AY1 S");
        pronunciation.addCmuLine("cream", "K R IY1 M");
        // A numbered variant must not replace the first pronunciation: the phrase below keeps kɹim
        // and does not take the vowel of IH1.
        pronunciation.addCmuLine("cream(2)", "K R IH1 M");
        // Each word is looked up without regard to case and the results are joined with a space.
        QCOMPARE(pronunciation.fromCmu("Ice cream"), QString::fromUtf8("ˈaɪs ˈkɹim"));
        // "tea" was not added, so the phrase gets no transcription at all rather than that of
        // "ice" alone.
        QCOMPARE(pronunciation.fromCmu("ice tea"), QString());
    }

    void wordNetSynset()
    {
        WordNetSource wordNet;
        // The first line starts with spaces and must be skipped as a header. The ;c pointer of the
        // first synset leads to 08000001, whose word "finance" becomes the label of that sense.
        const QByteArray data =
            "  1 licence header line\n"
            "08420278 14 n 03 bank 0 depository_financial_institution 0 banking_concern 0 001 ;c "
            "08000001 n 0000 | a financial institution that accepts deposits; \"he cashed a check "
            "at the bank\"\n"
            "08000001 14 n 01 finance 0 000 | the commercial activity\n"
            "09213565 17 n 01 bank 1 000 | sloping land\n";
        // The order of the offsets sets the order of the senses: 08420278 becomes sense 1 of
        // "bank" and 09213565 sense 2.
        const QByteArray index = "bank n 2 1 @ 2 1 08420278 09213565\n"
                                 "finance n 1 0 1 0 08000001\n";
        const QByteArray verbData = "02343056 40 v 01 bank 0 000 | do business with a bank\n";
        const QByteArray verbIndex = "bank v 1 0 1 0 02343056\n";
        wordNet.addPartOfSpeech("noun", index, data);
        wordNet.addPartOfSpeech("verb", verbIndex, verbData);
        ContentModel model;
        // "bank" is listed once although it was added as both noun and verb; its two parts of
        // speech become two sections of one entry.
        QCOMPARE(wordNet.writeEntries(model), (QStringList{"bank", "finance"}));
        const QString meaning = model.entry("bank", DictionaryId::EnglishDictionary);
        // The other words of the synset follow in square brackets with underscores turned into
        // spaces, and the headword itself is left out. The second sense has no other words and so
        // gets no brackets.
        QCOMPARE(meaning,
                 QString("I. n.\n1. (finance) a financial institution that accepts deposits; "
                         "\"he cashed a check at the bank\" [= depository financial "
                         "institution, banking concern]\n2. sloping land\nII. v.\n"
                         "1. do business with a bank"));
        const ParsedMeaning parsed = parseMeaning(meaning, "bank", true);
        QCOMPARE(parsed.size(), 2);
        QCOMPARE(parsed.at(0).senses.size(), 2);
        QCOMPARE(parsed.at(0).senses.at(0).label, QString("finance"));
        QCOMPARE(parsed.at(1).partOfSpeech, QString("v."));
    }

    // The definitions index learns what kind of thing a word's commonest sense of each part of
    // speech is: its broader kinds by all their names and their definitions without their
    // examples; not those of its other senses, nor its narrower kinds.
    void wordNetKinds()
    {
        WordNetSource wordNet;
        const QByteArray data =
            "02084071 05 n 01 dog 0 002 @ 02083346 n 0000 @ 01317541 n 0000 | a domesticated "
            "animal; \"the dog barked\"\n"
            "10023039 18 n 01 dog 1 001 @ 10000001 n 0000 | a dull unattractive girl\n"
            "02083346 05 n 02 canine 0 canid 0 001 ~ 02084071 n 0000 | fissiped mammals with "
            "claws; "
            "\"canines hunt\"\n"
            "01317541 05 n 01 pet 0 000 | a tame animal kept for company\n"
            "10000001 18 n 01 frump 0 000 | a dowdy woman\n"
            "09450163 17 n 01 Sun 0 001 @i 09444100 n 0000 | the star at the centre\n"
            "09444100 17 n 01 star 0 000 | a celestial body of hot gases\n";
        const QByteArray index = "dog n 2 1 @ 2 1 02084071 10023039\n"
                                 "canine n 1 1 ~ 1 0 02083346\n"
                                 "pet n 1 0 1 0 01317541\n"
                                 "frump n 1 0 1 0 10000001\n"
                                 "sun n 1 1 @i 1 0 09450163\n"
                                 "star n 1 0 1 0 09444100\n";
        wordNet.addPartOfSpeech("noun", index, data);
        ContentModel model;
        wordNet.writeEntries(model);
        QCOMPARE(model.kindsText("dog", DictionaryId::EnglishDictionary),
                 QString("canine, canid fissiped mammals with claws pet a tame animal kept for "
                         "company"));
        QCOMPARE(model.kindsText("Sun", DictionaryId::EnglishDictionary),
                 QString("star a celestial body of hot gases"));
        QCOMPARE(model.kindsText("canine", DictionaryId::EnglishDictionary), QString());
        // The page shows none of it.
        QVERIFY(!model.entry("dog", DictionaryId::EnglishDictionary).contains("mammal"));
    }

    // What else a reader describes a thing by: its broader kinds further up by their names (not
    // the few at the very top), the names of its parts, and the senses of other topics whose
    // definitions name it; not those of its own topic (a breed of dog), nor its other senses'.
    void wordNetKindsAboveAndAround()
    {
        WordNetSource wordNet;
        const QByteArray data =
            "00000001 03 n 01 entity 0 000 | that which is perceived\n"
            "00000002 03 n 01 physical_entity 0 001 @ 00000001 n 0000 | a thing that exists\n"
            "00000003 03 n 01 object 0 001 @ 00000002 n 0000 | a tangible thing\n"
            "00000004 03 n 01 whole 0 001 @ 00000003 n 0000 | an assemblage of parts\n"
            "00000005 03 n 01 living_thing 0 001 @ 00000004 n 0000 | a living entity\n"
            "00000006 03 n 01 organism 0 001 @ 00000005 n 0000 | a living being\n"
            "00000007 05 n 01 animal 0 001 @ 00000006 n 0000 | a living organism\n"
            "00000008 05 n 01 carnivore 0 001 @ 00000007 n 0000 | a flesh-eating mammal\n"
            "00000009 05 n 01 canine 0 001 @ 00000008 n 0000 | fissiped mammals\n"
            "00000010 05 n 01 dog 0 002 @ 00000009 n 0000 %p 00000011 n 0000 | a domesticated "
            "canine\n"
            "00000011 05 n 02 tail 0 flag 0 000 | the hindmost part\n"
            "00000012 11 n 01 bark 0 000 | the sound made by a dog; \"a loud bark\"\n"
            "00000013 05 n 01 corgi 0 001 @ 00000010 n 0000 | a small dog of Wales\n"
            "00000014 11 n 01 howl 0 000 | a long cry; \"the howl of dogs\"\n"
            "00000015 18 n 01 dog 1 000 | a dull unattractive man\n"
            "00000016 04 n 01 kennel 0 000 | outbuilding that serves as a shelter for dogs\n";
        const QByteArray index = "entity n 1 0 1 0 00000001\n"
                                 "physical_entity n 1 0 1 0 00000002\n"
                                 "object n 1 0 1 0 00000003\n"
                                 "whole n 1 0 1 0 00000004\n"
                                 "living_thing n 1 0 1 0 00000005\n"
                                 "organism n 1 0 1 0 00000006\n"
                                 "animal n 1 0 1 0 00000007\n"
                                 "carnivore n 1 0 1 0 00000008\n"
                                 "canine n 1 0 1 0 00000009\n"
                                 "dog n 2 0 2 0 00000010 00000015\n"
                                 "tail n 1 0 1 0 00000011\n"
                                 "flag n 1 0 1 0 00000011\n"
                                 "bark n 1 0 1 0 00000012\n"
                                 "corgi n 1 0 1 0 00000013\n"
                                 "howl n 1 0 1 0 00000014\n"
                                 "kennel n 1 0 1 0 00000016\n";
        wordNet.addPartOfSpeech("noun", index, data);
        ContentModel model;
        wordNet.writeEntries(model);
        // Living thing and what lies above it are too general; the plural "dogs" names the dog,
        // an example ("the howl of dogs") does not; the shortest definitions first.
        QCOMPARE(model.kindsText("dog", DictionaryId::EnglishDictionary),
                 QString("canine fissiped mammals carnivore animal organism tail, flag bark "
                         "kennel"));
    }

    // Forms come in a fixed order: the plural for nouns, then -s, -ed and -ing for verbs, then
    // comparative and superlative for adjectives. They follow spelling rules alone, so "maked" and
    // "goed" are expected here although they are not real words.
    void regularForms_data()
    {
        QTest::addColumn<QString>("pos");
        QTest::addColumn<QString>("lemma");
        QTest::addColumn<QStringList>("forms");
        QTest::newRow("noun s") << "noun"
                                << "cat" << QStringList{"cats"};
        QTest::newRow("noun es") << "noun"
                                 << "box" << QStringList{"boxes"};
        QTest::newRow("noun ies") << "noun"
                                  << "city" << QStringList{"cities"};
        QTest::newRow("verb e-drop") << "verb"
                                     << "make" << QStringList{"makes", "maked", "making"};
        QTest::newRow("verb doubling") << "verb"
                                       << "stop" << QStringList{"stops", "stopped", "stopping"};
        QTest::newRow("verb y") << "verb"
                                << "carry" << QStringList{"carries", "carried", "carrying"};
        QTest::newRow("verb ie") << "verb"
                                 << "tie" << QStringList{"ties", "tied", "tying"};
        // After a consonant a final o takes -es, as in "goes"; after a vowel, as in "woo", a plain
        // -s.
        QTest::newRow("verb consonant o") << "verb"
                                          << "go" << QStringList{"goes", "goed", "going"};
        QTest::newRow("verb vowel o") << "verb"
                                      << "woo" << QStringList{"woos", "wooed", "wooing"};
        QTest::newRow("adj known to cmu") << "adj"
                                          << "big" << QStringList{"bigger", "biggest"};
        QTest::newRow("adj unknown") << "adj"
                                     << "beautiful" << QStringList{};
        QTest::newRow("phrases have none") << "noun"
                                           << "ice cream" << QStringList{};
    }
    void regularForms()
    {
        QFETCH(QString, pos);
        QFETCH(QString, lemma);
        QFETCH(QStringList, forms);
        // The few words that count as known. "big" gets its forms because both are in the set,
        // while "beautiful" gets an empty list. "stopping" is expected although only "stopped" is
        // listed.
        const QSet<QString> cmu = {"bigger", "biggest", "stopped"};
        QCOMPARE(WordNetSource::regularForms(pos, lemma,
                                             [&](const QString &w) { return cmu.contains(w); }),
                 forms);
    }

    void dictdEntry()
    {
        FreeDictSource freeDict;
        // The first of the two pronunciations is the one kept, with a stress mark added, as
        // checked below. The second бягам repeats бя́гам without its mark and is dropped, and so
        // is the empty third sense.
        freeDict.addEntryText(
            QString::fromUtf8("run //ɹʊn// //ɹʌn// <v>\n1. тека́\nto flow\n"
                              "2. бя́гам, ти́чам, бягам\nto move quickly on two feet "
                              "as when one decides to run\n 3.\n"));
        // A second text for the same headword adds a section to the entry and does not replace the
        // first.
        freeDict.addEntryText(QString::fromUtf8("run /ɹʌn/ <n>\nпро́бег\nact of running"));
        ContentModel model;
        freeDict.writeEnglishBulgarian(model);
        const QString meaning = model.entry("run", DictionaryId::EnglishBulgarian);
        // A short English gloss becomes a label before the translation, while a long one follows
        // it after a dash. In the long gloss the headword is put in capitals, which is how the
        // parser finds it again, as the H[RUN] check below shows.
        QCOMPARE(meaning,
                 QString::fromUtf8(
                     "I. v.\n1. (to flow) тека́\n2. бя́гам, ти́чам — to move quickly on two "
                     "feet as when one decides to RUN\nII. n.\n1. (act of running) про́бег"));
        QCOMPARE(freeDict.entries().value("run").transcription, QString::fromUtf8("ˈɹʊn"));
        const ParsedMeaning parsed = parseMeaning(meaning, "run", false);
        QCOMPARE(describeRuns(parsed.at(0).senses.at(1).items).count("H[RUN]"), 1);

        // The other direction makes each translation a headword under its plain spelling and keeps
        // the stressed spelling as its transcription. The part of speech changes to its Bulgarian
        // label, and "run" stays in lower case since it is now the translation.
        freeDict.writeBulgarianEnglish(model);
        QCOMPARE(model.entry(QString::fromUtf8("бягам"), DictionaryId::BulgarianEnglish),
                 QString::fromUtf8("I. гл.\n1. run — to move quickly on two feet as when one "
                                   "decides to run"));
        QCOMPARE(model.transcription(QString::fromUtf8("бягам")), QString::fromUtf8("бя́гам"));
        QCOMPARE(model.entry(QString::fromUtf8("пробег"), DictionaryId::BulgarianEnglish),
                 QString::fromUtf8("I. същ.\n1. (act of running) run"));
    }

    // A stress is kept only where every mark of the word as that part of speech agrees, and
    // a headword's transcription only where all its parts of speech share one: the noun че́та
    // gives the verb чета́ no mark, and FreeDict's two marks of one noun give it none.
    void stressByPartOfSpeech()
    {
        FreeDictSource freeDict;
        freeDict.addEntryText(QString::fromUtf8("band /bænd/ <n>\n1. че́та\nmilitary unit\n"));
        freeDict.addEntryText(QString::fromUtf8("read /ɹiːd/ <v>\n1. чета\nto look at text\n"));
        freeDict.addEntryText(QString::fromUtf8("Pole /pəʊl/ <n>\n1. по́ляк\nperson\n"));
        freeDict.addEntryText(QString::fromUtf8("Polack /pəʊlæk/ <n>\n1. поля́к\nperson\n"));
        freeDict.addEntryText(QString::fromUtf8("woman /wʊmən/ <n>\n1. жена́\nadult\n"));
        // Looked up first by plain spelling and then by part of speech; a missing mark shows as an
        // empty string.
        const auto stressed = freeDict.stressedSpellings();
        QCOMPARE(stressed.value(QString::fromUtf8("чета")).value(QString::fromUtf8("същ.")),
                 QString::fromUtf8("че́та"));
        QCOMPARE(stressed.value(QString::fromUtf8("чета")).value(QString::fromUtf8("гл.")),
                 QString());
        QCOMPARE(stressed.value(QString::fromUtf8("поляк")).value(QString::fromUtf8("същ.")),
                 QString());
        ContentModel model;
        freeDict.writeBulgarianEnglish(model);
        // The noun alone has a mark and the verb has none, so the headword they share gets no
        // transcription.
        QCOMPARE(model.transcription(QString::fromUtf8("чета")), QString());
        QCOMPARE(model.transcription(QString::fromUtf8("поляк")), QString());
        // One part of speech with one mark is the simple case in which the stress is kept.
        QCOMPARE(model.transcription(QString::fromUtf8("жена")), QString::fromUtf8("жена́"));

        // Our table's correction of a wrong mark.
        freeDict.addEntryText(QString::fromUtf8("read /ɹiːd/ <v>\n1. че́та\nto look at text\n"));
        QCOMPARE(freeDict.stressedSpellings()
                     .value(QString::fromUtf8("чета"))
                     .value(QString::fromUtf8("гл.")),
                 QString::fromUtf8("че́та"));
        // The correction is matched by part of speech and plain spelling, and it wins over the
        // mark collected from the entries.
        freeDict.correctStress(QString::fromUtf8("гл."), QString::fromUtf8("чета́"));
        QCOMPARE(freeDict.stressedSpellings()
                     .value(QString::fromUtf8("чета"))
                     .value(QString::fromUtf8("гл.")),
                 QString::fromUtf8("чета́"));
    }

    void computerTerms()
    {
        FreeDictSource freeDict;
        // A zero character separates the records. It is added as a QChar because fromUtf8 on a
        // plain literal would stop reading at a zero byte.
        freeDict.addComputerTerms(QString::fromUtf8("abort\n(v)\nпрекратявам, прекъсвам") +
                                  QChar(0) +
                                  QString::fromUtf8("account\n(n)\n1. регистрация\n2. сметка"));
        ContentModel model;
        freeDict.writeEnglishBulgarian(model);
        QCOMPARE(model.entry("abort", DictionaryId::EnglishBulgarian),
                 QString::fromUtf8("I. v.\n1. (comp.) прекратявам, прекъсвам"));
        // Numbered translations become senses of their own, each with the label, while the
        // comma-separated ones of "abort" stay together in one sense.
        QCOMPARE(model.entry("account", DictionaryId::EnglishBulgarian),
                 QString::fromUtf8("I. n.\n1. (comp.) регистрация\n2. (comp.) сметка"));
    }

    void thesaurusGroups()
    {
        ThesaurusSource thesaurus;
        // The first line holds the headword and the number of group lines after it, here 3. Each
        // group starts with its kind in brackets, followed by the synonyms between bars.
        thesaurus.addText(QString::fromUtf8("абдал|3\n(същ.)|простак|глупак\n(прил.)|малоумен\n"
                                            "(словосъч.)|глупав човек\n"));
        ContentModel model;
        thesaurus.writeEntries(model);
        const QString meaning =
            model.entry(QString::fromUtf8("абдал"), DictionaryId::BulgarianThesaurus);
        // The last group's kind is not treated as a part of speech, so section III has a bare
        // heading and the kind moves to the sense as its label.
        QCOMPARE(meaning, QString::fromUtf8("I. същ.\n1. простак, глупак\nII. прил.\n1. малоумен\n"
                                            "III.\n1. (словосъч.) глупав човек"));
        QCOMPARE(describeMeaning(parseMeaning(meaning, QString::fromUtf8("абдал"), false)),
                 QString::fromUtf8("[I.|същ.]{1||T[простак, глупак]}[II.|прил.]{1||T[малоумен]}"
                                   "[III.|]{1|словосъч.|T[глупав човек]}"));
        // A compound abbreviation is cut down to the part of speech it starts with.
        QCOMPARE(ThesaurusSource::groupFor(QString::fromUtf8("(числ.ред.)")).partOfSpeech,
                 QString::fromUtf8("числ."));
    }

    void affixExpansion()
    {
        HunspellSource hunspell;
        // A suffix rule names its flag, the ending to strip (0 for none), the ending to add and a
        // pattern the word must match. K turns маса into мас + ата. For зелен the first L rule
        // fits and gives зел + на, but the second does not, because it refuses an е before the
        // final н.
        hunspell.addAffixes(QString::fromUtf8("SET UTF-8\nSFX K Y 3\nSFX K а ата .\nSFX K а и .\n"
                                              "SFX K а ите .\nSFX L Y 2\nSFX L ен на [^р]ен\n"
                                              "SFX L 0 ия [^е]н\n"));
        hunspell.addWords(QString::fromUtf8("2\nмаса/K\nзелен/L\n"));
        // The word itself comes first, then its forms in the order of the rules.
        QCOMPARE(hunspell.expand(QString::fromUtf8("маса"), "K"),
                 QString::fromUtf8("маса масата маси масите").split(' '));
        QCOMPARE(hunspell.expand(QString::fromUtf8("зелен"), "L"),
                 QString::fromUtf8("зелен зелна").split(' '));
        // Pairs each form with its grammatical label. The result is joined to plain strings below
        // so that a failing comparison can be read.
        const auto groups =
            HunspellSource::paradigm(QString::fromUtf8("същ."), QString::fromUtf8("маса"),
                                     QString::fromUtf8("маса масата маси масите").split(' '));
        QStringList described;
        for (const auto &[label, forms] : groups)
            described.append(label + ": " + forms.join(", "));
        QCOMPARE(described, QString::fromUtf8("ед.ч.: маса|членувана форма: масата|мн.ч.: маси|"
                                              "членувана форма за мн.ч.: масите")
                                .split('|'));

        ContentModel model;
        // An empty thesaurus adds no synonyms; the map supplies the English translation that must
        // end the entry.
        hunspell.write(model, ThesaurusSource(), {{QString::fromUtf8("маса"), {"table"}}});
        const QString meaning =
            model.entry(QString::fromUtf8("маса"), DictionaryId::BulgarianDictionary);
        // Only the start and the end of the entry are fixed here, and the text between is left
        // open. The headword's own form appears in capitals inside the table.
        QVERIFY(meaning.startsWith(QString::fromUtf8(
            "I. същ.\nж. р.\n|| | ед.ч. | мн.ч.\n| нечленувана форма | МАСА | маси\n")));
        QVERIFY(meaning.endsWith(QString::fromUtf8("(англ.) table")));
        QVERIFY(!parseMeaning(meaning, QString::fromUtf8("маса"), false).isEmpty());
    }

    // Ranks count only real words of the list's own script, lower-cased as the search box
    // text is, and a word listed twice (You, you) keeps its better rank.
    void frequencyRanks()
    {
        WordFrequency frequency;
        const QByteArray english =
            "[{\"word\":\"you\",\"count\":9},{\"word\":\"I\",\"count\":8},"
            "{\"word\":\"s\",\"count\":7},{\"word\":\"You\",\"count\":6},"
            "{\"word\":\"don\",\"count\":5},{\"word\":\"x-ray\"},"
            "{\"word\":\"3d\"},{\"word\":\"ok'\"},{\"word\":\"\u043d\u0435\"},"
            "{\"word\":\"Zo\u00eb\"}]";
        // Four words are accepted: you, I, x-ray and Zoë. The skipped items use up no rank, so
        // x-ray is third although it stands sixth in the list.
        QCOMPARE(frequency.addEnglish(english), 4);
        // The blank line, the Latin "ok" and the repeated Да are passed over, which leaves Не as
        // third and той-то as fourth.
        QCOMPARE(frequency.addBulgarian(QString::fromUtf8("да\nе\n\nok\nДа\nНе\nтой-то\n")), 4);
        QCOMPARE(frequency.rank("you"), 1);
        QCOMPARE(frequency.rank("i"), 2);
        QCOMPARE(frequency.rank("I"), 2);
        QCOMPARE(frequency.rank("x-ray"), 3);
        QCOMPARE(frequency.rank("zoë"), 4);
        // Rank 0 means that the word is not in the list, so real ranks must start at 1.
        for (const char *absent : {"s", "don", "3d", "ok'", "ok", "unknown"})
            QVERIFY2(frequency.rank(absent) == 0, absent);
        // Bulgarian counts from 1 again; "не" from the English list was not taken there.
        QCOMPARE(frequency.rank(QString::fromUtf8("да")), 1);
        QCOMPARE(frequency.rank(QString::fromUtf8("е")), 2);
        QCOMPARE(frequency.rank(QString::fromUtf8("не")), 3);
        QCOMPARE(frequency.rank(QString::fromUtf8("той-то")), 4);
        // Both lists live in one table, four words from each.
        QCOMPARE(frequency.all().size(), 8);
        WordFrequency broken;
        // Unreadable input counts as no words rather than an error.
        QCOMPARE(broken.addEnglish("not json"), 0);
    }

    void idOrderAndDeterminism()
    {
        // Fills a fresh model in the same way for each path and returns whether the writer could
        // finish the file.
        auto build = [](const QString &path) {
            ContentModel model;
            model.setEntry("running", DictionaryId::EnglishDictionary, "1. x");
            model.setEntry("run", DictionaryId::EnglishDictionary, "1. y");
            model.setEntry("Run", DictionaryId::EnglishBulgarian, "1. z");
            model.setEntry("ran", DictionaryId::EnglishBulgarian, "1. w");
            // "ran" has an entry of its own and is also a form of "run", so it must end up with
            // two rows: one as a lemma and one pointing at "run".
            model.addForm("ran", "run");
            model.addForm("runs", "run");
            model.addForm("run", "run"); // a lemma is not its own form
            // A form whose lemma has no entry is dropped; "x" does not appear in the rows below.
            model.addForm("x", "missing lemma");
            model.setFrequencies({{"run", 2}, {"ran", 9}, {QString::fromUtf8("да"), 1}});
            ContentWriter writer;
            writer.create(path);
            model.write(writer);
            return writer.finish();
        };
        QTemporaryDir dir;
        QVERIFY(build(dir.filePath("a.db")));
        QVERIFY(build(dir.filePath("b.db")));
        auto hash = [](const QString &path) {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
        };
        // The two files must match byte for byte, so nothing that varies between runs, such as a
        // time or the order of a hash table, may reach them.
        QCOMPARE(hash(dir.filePath("a.db")), hash(dir.filePath("b.db")));

        // The ids matter beyond this table: the program's search sorts by them, so the order in
        // which they are given out is the order in which results appear. The 1 behind "ran" and
        // "runs" is the id that "run" received.
        const QStringList rows = tableRows(
            dir.filePath("a.db"), "SELECT _id, word, inflection_of FROM words ORDER BY _id", " ");
        // Of equal length, lemmas first, then the commoner word (run before ran), the lower-case
        // one before the capitalised.
        QCOMPARE(rows, (QStringList{"1 run 0", "2 Run 0", "3 ran 0", "4 ran 1", "5 runs 1",
                                    "6 running 0"}));
        const QStringList ranks = tableRows(
            dir.filePath("a.db"), "SELECT word, rank FROM word_frequency ORDER BY rank", "");
        // Word and rank are joined without a separator. "да" is stored although the model has no
        // entry for it, so the ranks do not depend on the words table.
        QCOMPARE(ranks, (QStringList{QString::fromUtf8("да1"), "run2", "ran9"}));
    }
};

// Needs no display, since only a QCoreApplication is created.
QTEST_GUILESS_MAIN(TestContentTool)
#include "tst_contenttool.moc"
