#include "content/contentstore.h"
#include "fixturedatabase.h"
#include "loudness.h"
#include "pages/wordlink.h"
#include "pages/wordpage.h"
#include "speech/speechsynth.h"

#include <QRegularExpression>
#include <QtTest>

#include <cmath>

namespace {

// Where in the buffer, from 0 to 1, the centre of its sound energy lies.
double energyCentre(const QByteArray &pcm)
{
    const auto *samples = reinterpret_cast<const qint16 *>(pcm.constData());
    // Two bytes make one sample, so an odd byte at the end would be ignored.
    const qsizetype count = pcm.size() / 2;
    double total = 0;
    double moment = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const double energy = double(samples[i]) * samples[i];
        total += energy;
        moment += energy * double(i);
    }
    // The energy-weighted mean index is divided by the sample count, so words of different length
    // can be compared. Samples 0, 0, 0, 100 give index 3 of 4, which is 0.75. An empty or silent
    // buffer has no energy and gives 0 instead of a division by zero.
    return total > 0 ? moment / total / double(count) : 0;
}

} // namespace

class TestSpeechSynth : public QObject
{
    Q_OBJECT

private slots:
    void voiceOfDictionary_data()
    {
        QTest::addColumn<int>("dictionaryId");
        QTest::addColumn<QString>("voice");
        QTest::newRow("English / Bulgarian") << 1 << "en-us";
        QTest::newRow("Bulgarian / English") << 2 << "bg";
        QTest::newRow("explanatory") << 3 << "bg";
        QTest::newRow("thesaurus") << 4 << "bg";
        QTest::newRow("WordNet") << 5 << "en-us";
        // Ids on either side of the range 1 to 5 give an empty voice, not a default one.
        QTest::newRow("none") << 0 << "";
        QTest::newRow("unknown") << 6 << "";
    }
    void voiceOfDictionary()
    {
        QFETCH(int, dictionaryId);
        QFETCH(QString, voice);
        QCOMPARE(voiceForDictionary(dictionaryId), voice);
    }

    void voiceOfText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("voice");
        QTest::newRow("English") << "house"
                                 << "en-us";
        QTest::newRow("Bulgarian") << "къща"
                                   << "bg";
        QTest::newRow("stressed Bulgarian") << "ку\u0301че"
                                            << "bg";
        // The script with more letters wins, wherever it stands: three Latin letters against five
        // Cyrillic ones here, seven against four in the next row.
        QTest::newRow("mostly Bulgarian") << "USB памет"
                                          << "bg";
        QTest::newRow("mostly English") << "the word куче"
                                        << "en-us";
        // Two letters of each script are a tie, which goes to English.
        QTest::newRow("even is English") << "ab аб"
                                         << "en-us";
        QTest::newRow("no letters") << "12 - 3"
                                    << "";
    }
    void voiceOfText()
    {
        QFETCH(QString, text);
        QFETCH(QString, voice);
        QCOMPARE(voiceForText(text), voice);
    }

    void stressMarks_data()
    {
        QTest::addColumn<QString>("word");
        // Zero-based positions counted over the vowels alone, not over the letters: in "вода" the
        // marked "а" is the fourth letter but the second vowel, hence 1.
        QTest::addColumn<QList<int>>("stressed");
        QTest::addColumn<QString>("plain");
        QTest::newRow("acute on first") << "ку\u0301че" << QList<int>{0} << "куче";
        QTest::newRow("acute on last") << "вода\u0301" << QList<int>{1} << "вода";
        QTest::newRow("iotated vowel") << "я\u0301бълка" << QList<int>{0} << "ябълка";
        QTest::newRow("grave") << "горе\u0300" << QList<int>{1} << "горе";
        // U+045D is a single character that holds both the letter and its grave, so the mark has
        // to be found and removed without a separate combining character.
        QTest::newRow("precomposed grave") << "\u045D" << QList<int>{0} << "и";
        QTest::newRow("capital") << "Абха\u0301зия" << QList<int>{1} << "Абхазия";
        // Counting "й" as a vowel would make the marked "о" number 1 instead of 0.
        QTest::newRow("short i is no vowel") << "йо\u0301д" << QList<int>{0} << "йод";
        // The combining breve belongs to the letter "й" and is no stress mark, so it survives and
        // stresses nothing.
        QTest::newRow("decomposed short i") << "кои\u0306" << QList<int>{} << "кой";
        QTest::newRow("no mark") << "ябълка" << QList<int>{} << "ябълка";
        // A mark that follows no vowel is still removed from the plain text, but yields no
        // position.
        QTest::newRow("mark after consonant") << "к\u0301уче" << QList<int>{} << "куче";
        // The accent is part of the spelling here, so removal must not touch Latin letters.
        QTest::newRow("Latin keeps its letters") << "café" << QList<int>{} << "café";
    }
    void stressMarks()
    {
        QFETCH(QString, word);
        QFETCH(QList<int>, stressed);
        QFETCH(QString, plain);
        QCOMPARE(stressedVowels(word), stressed);
        QCOMPARE(withoutStressMarks(word), plain);
    }

    void phonemeStress_data()
    {
        QTest::addColumn<QString>("phonemes");
        // The vowel to stress, counted from 0, followed by the number of vowels that the phonemes
        // must have. An empty result means that the stress could not be placed.
        QTest::addColumn<int>("vowel");
        QTest::addColumn<int>("vowels");
        QTest::addColumn<QString>("result");
        // The primary mark leaves the "o" and goes before the "a", and the underscores between
        // phonemes are dropped.
        QTest::newRow("moved to the end") << "v_'o_d_a" << 1 << 2 << "vod'a";
        QTest::newRow("kept") << "k_'u_tS_e" << 0 << 2 << "k'utSe";
        // The chosen vowel trades its secondary mark (a comma) for the primary one, and the old
        // primary on "i" disappears, so a single primary is left.
        QTest::newRow("secondary becomes primary") << ",a_b_o_r_'i_g_e_n" << 0 << 4 << "'aborigen";
        QTest::newRow("secondary elsewhere stays") << ",a_b_o_r_'i_g_e_n" << 3 << 4 << ",aborig'en";
        // "@" counts as a vowel and "L" does not, which gives the expected three: "a", "@", "a".
        QTest::newRow("schwa") << "j_a_b_'@_L_k_a" << 0 << 3 << "j'ab@Lka";
        // Three vowels are found where two are expected, so the index could point at the wrong one
        // and nothing is returned.
        QTest::newRow("vowel count differs") << "'a_s_e_a_n" << 0 << 2 << "";
        // The vowel count agrees here; it is the space that makes the result empty.
        QTest::newRow("split into words") << "'e_s 'e_s" << 0 << 2 << "";
        // With two vowels the valid positions are 0 and 1.
        QTest::newRow("vowel out of range") << "v_'o_d_a" << 2 << 2 << "";
        QTest::newRow("empty") << "" << 0 << 0 << "";
    }
    void phonemeStress()
    {
        QFETCH(QString, phonemes);
        QFETCH(int, vowel);
        QFETCH(int, vowels);
        QFETCH(QString, result);
        QCOMPARE(stressPhonemes(phonemes, vowel, vowels), result);
    }

    // What reaches the synthesiser: a marked Bulgarian word as phoneme input stressed where it
    // is marked, whatever the synthesiser's own guess (it says "вода" stressed on the first).
    void synthesiserInput_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("voice");
        QTest::addColumn<QString>("input");
        QTest::newRow("stressed last") << "вода\u0301"
                                       << "bg"
                                       << "[[vod'a]]";
        QTest::newRow("stressed first") << "во\u0301да"
                                        << "bg"
                                        << "[[v'oda]]";
        QTest::newRow("unmarked stays text") << "куче"
                                             << "bg"
                                             << "куче";
        // Every marked word is converted on its own, and the space and the exclamation mark stay
        // outside the double brackets.
        QTest::newRow("phrase") << "студе\u0301на вода\u0301!"
                                << "bg"
                                << "[[stud'ena]] [[vod'a]]!";
        // Phoneme input is not used with the English voice: the mark is removed and the word goes
        // on as text.
        QTest::newRow("English drops marks") << "ку\u0301че"
                                             << "en-us"
                                             << "куче";
        // Double brackets open and close phoneme input, so those found in the text itself become
        // spaces, one for each character, and the content is read as ordinary text.
        QTest::newRow("brackets are no phonemes") << "[[h@'loU]]"
                                                  << "en-us"
                                                  << "  h@'loU  ";
    }
    void synthesiserInput()
    {
        QFETCH(QString, text);
        QFETCH(QString, voice);
        QFETCH(QString, input);
        QCOMPARE(speechInput(text, voice), input);
    }

    void speech_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("voice");
        QTest::newRow("house") << "house"
                               << "en-us";
        QTest::newRow("water") << "water"
                               << "en-us";
        QTest::newRow("phrase") << "run away"
                                << "en-us";
        QTest::newRow("куче") << "куче"
                              << "bg";
        QTest::newRow("вода́") << "вода\u0301"
                              << "bg";
        QTest::newRow("ябълка") << "я\u0301бълка"
                                << "bg";
    }
    void speech()
    {
        QFETCH(QString, text);
        QFETCH(QString, voice);
        const int rate = speechSampleRate();
        QVERIFY(rate >= 8000);
        const QByteArray pcm = synthesizeSpeech(text, voice);
        const Loudness loudness = measure(pcm, rate);
        // A word or two: a few hundred milliseconds, well under three seconds.
        QVERIFY2(loudness.seconds > 0.25 && loudness.seconds < 3.0,
                 qPrintable(QString::number(loudness.seconds)));
        // Length alone would also pass for silence. These two limits demand a signal that is loud
        // enough overall and voiced for a good part of its time.
        QVERIFY2(loudness.rms > 0.02, qPrintable(QString::number(loudness.rms)));
        QVERIFY2(loudness.voiced > 0.3, qPrintable(QString::number(loudness.voiced)));
    }

    // Where the stress falls shows in the sound: the stressed vowel is the loudest and longest,
    // so the energy of the word moves towards the syllable that the entry marks. (The
    // synthesiser varies its output a little from call to call, so buffers are not compared.)
    void stressMovesTheSound_data()
    {
        // Both columns spell the same word and differ only in where the acute stands.
        QTest::addColumn<QString>("stressedFirst");
        QTest::addColumn<QString>("stressedLast");
        QTest::newRow("вода") << "во\u0301да"
                              << "вода\u0301";
        QTest::newRow("куче") << "ку\u0301че"
                              << "куче\u0301";
        QTest::newRow("ябълка") << "я\u0301бълка"
                                << "ябълка\u0301";
    }
    void stressMovesTheSound()
    {
        QFETCH(QString, stressedFirst);
        QFETCH(QString, stressedLast);
        const double first = energyCentre(synthesizeSpeech(stressedFirst, "bg"));
        const double last = energyCentre(synthesizeSpeech(stressedLast, "bg"));
        // The centres are fractions of the length, so the later stress must move the energy by
        // more than a tenth of the word: 0.40 against 0.55 would pass, 0.40 against 0.45 would
        // not.
        QVERIFY2(last > first + 0.1, qPrintable(QString("%1 %2").arg(first).arg(last)));
    }

    void unknownVoiceGivesNothing()
    {
        // Failure shows as an empty buffer in the form that returns samples and as false in the
        // form that takes a sink. An empty voice is refused as well, not replaced by a default.
        QVERIFY(synthesizeSpeech("house", "xx-none").isEmpty());
        QVERIFY(synthesizeSpeech("house", "").isEmpty());
        QVERIFY(!synthesizeSpeech("house", "xx-none", [](const qint16 *, int) { return true; }));
    }

    void sinkStopsSynthesis()
    {
        int pieces = 0;
        const bool ok =
            synthesizeSpeech("a long sentence that goes on for a good while, with many words in it",
                             "en-us", [&pieces](const qint16 *, int count) {
                                 ++pieces;
                                 // Says no at the first call that brings samples. As every call is
                                 // counted, the single one expected below must be that call, with
                                 // nothing delivered after it.
                                 return count <= 0;
                             });
        // A stop that the sink asked for is a success; false is kept for a real failure.
        QVERIFY(ok);
        QCOMPARE(pieces, 1);
    }

    // A long text goes to the synthesiser a part at a time, and between parts the sink is asked
    // whether to go on: a no there ends the synthesis before the next part makes any sound.
    void longTextStopsBetweenParts()
    {
        // 3200 characters, enough to be split into several parts.
        const QString text = QString("The water runs over the stones. ").repeated(100);
        int pieces = 0;
        int questions = 0;
        QVERIFY(synthesizeSpeech(text, "en-us", [&](const qint16 *samples, int count) {
            // A call with a count of 0 carries no sound: it is the question asked between parts.
            if (count == 0) {
                ++questions;
                return false;
            }
            pieces += samples ? 1 : 0;
            return true;
        }));
        // The first no is final, so no second question may follow.
        QCOMPARE(questions, 1);
        QVERIFY(pieces > 0);
        // All of the text, asked on at every part, says ten times as much as its first part.
        int allPieces = 0;
        QVERIFY(synthesizeSpeech(text, "en-us", [&allPieces](const qint16 *, int count) {
            allPieces += count > 0 ? 1 : 0;
            return true;
        }));
        // Asking for more than twice the pieces leaves a wide margin, since the synthesiser's
        // output varies a little between calls.
        QVERIFY2(allPieces > 2 * pieces, qPrintable(QString("%1 %2").arg(pieces).arg(allPieces)));
    }

    void sayLinkRoundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("dictionaryId");
        QTest::newRow("plain") << "house" << 5;
        QTest::newRow("stressed Cyrillic") << "вода\u0301" << 2;
        QTest::newRow("delimiters") << "a&text=b %41 \"c\" <d>" << 1;
        QTest::newRow("empty") << "" << 3;
    }
    void sayLinkRoundTrip()
    {
        QFETCH(QString, text);
        QFETCH(int, dictionaryId);
        const QString link = sayLink(text, dictionaryId);
        QVERIFY(link.startsWith("vellox://say?dict="));
        QVERIFY(!link.contains('"') && !link.contains('<') && !link.contains(' '));
        // As written in the page, and as the page view hands a clicked link back.
        for (const QString &form : {link, QUrl(link).toString()}) {
            const DictionaryText request = decodeSayLink(form);
            QCOMPARE(request.text, text);
            QCOMPARE(request.dictionaryId, dictionaryId);
        }
    }

    void sayLinkRejects_data()
    {
        QTest::addColumn<QString>("link");
        QTest::newRow("word link") << "vellox://word?id=100000001";
        QTest::newRow("no text field") << "vellox://say?dict=2";
        QTest::newRow("no dictionary") << "vellox://say?text=abc";
        QTest::newRow("bad dictionary") << "vellox://say?dict=x&text=abc";
        // The scheme is matched with regard to case.
        QTest::newRow("other case") << "VELLOX://say?dict=2&text=abc";
    }
    void sayLinkRejects()
    {
        QFETCH(QString, link);
        // A refused link is recognised by its empty text; the dictionary id is not checked here.
        QCOMPARE(decodeSayLink(link).text, QString());
    }

    // The speaker button of a word page says the headword in its dictionary's voice, with the
    // stress that the entry's transcription marks.
    void wordPageButton_data()
    {
        QTest::addColumn<int>("linkRowId");
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<QString>("voice");
        QTest::newRow("WordNet") << 1 << "water"
                                 << "en-us";
        QTest::newRow("English / Bulgarian") << 2 << "water"
                                             << "en-us";
        QTest::newRow("Bulgarian, stressed") << 3 << "вода\u0301"
                                             << "bg";
        QTest::newRow("thesaurus, stressed") << 4 << "вода\u0301"
                                             << "bg";
        QTest::newRow("transcription of another word") << 5 << "котка"
                                                       << "bg";
    }
    void wordPageButton()
    {
        QFETCH(int, linkRowId);
        QFETCH(QString, spoken);
        QFETCH(QString, voice);
        FixtureDatabase fixture({{1, "water", 0, "ˈwɔtɚ"},
                                 {2, "вода", 0, "вода\u0301"},
                                 {3, "котка", 0, "мачка\u0301"}},
                                {{1, 5, "a liquid"},
                                 {1, 1, "вода"},
                                 {2, 2, "water"},
                                 {2, 4, "течност"},
                                 {3, 3, "животно"}});
        QVERIFY(fixture.open());
        const int wordId = linkRowId <= 2 ? 1 : linkRowId <= 4 ? 2 : 3;
        const QString page =
            buildWordPage(wordLink(wordId, linkRowId).mid(wordLinkPrefix.size())).html;
        closeDatabase();

        // The headword heading ends with the button, whose link and tooltip follow.
        const QRegularExpression button(
            "<h1 class=\"word_big\">([^<]*)&nbsp;<a href=\"(vellox://say\\?[^\"]*)\" "
            "title=\"([^\"]*)\"><img src=\"qrc:/assets/speaker_24.png\" /></a></h1>");
        const QRegularExpressionMatch match = button.match(page);
        QVERIFY2(match.hasMatch(), qPrintable(page));
        // A Bulgarian headword's stressed spelling is shown as the headword itself.
        QCOMPARE(match.captured(1), wordId == 1 ? "water" : wordId == 2 ? "вода\u0301" : "котка");
        QVERIFY(match.captured(3).contains("(F4)"));
        const DictionaryText request = decodeSayLink(match.captured(2));
        QCOMPARE(request.text, spoken);
        QCOMPARE(voiceForDictionary(request.dictionaryId), voice);
    }
};

QTEST_GUILESS_MAIN(TestSpeechSynth)
#include "tst_speechsynth.moc"
