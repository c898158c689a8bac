// How the search in the definitions reads words: the English stems the index is written with,
// the typed words it looks for, and the words of a text those match.
#include "format/englishstemmer.h"
#include "search/termmatch.h"

#include <QtTest>

class TestTermMatch : public QObject
{
    Q_OBJECT

private slots:
    // Stems follow Porter's steps and need not be words: "poni" and "happi" are right as long as
    // the forms meet. Most rules depend on what is left before the ending, mainly on how many
    // times a vowel is followed by a consonant there, which is what "too short" in the row names
    // refers to.
    void stem_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("stem");
        // Plurals, -ed and -ing, and what is put back after them.
        QTest::newRow("-sses") << "caresses"
                               << "caress";
        QTest::newRow("-ies") << "ponies"
                              << "poni";
        QTest::newRow("-s") << "cats"
                            << "cat";
        QTest::newRow("-ss kept") << "caress"
                                  << "caress";
        // The ending -eed loses its d only with a vowel and consonant before it. "feed" has just
        // "f" there and stays, while "agreed" has "agr", becomes "agree" and then loses its final
        // e as well.
        QTest::newRow("-eed, too short") << "feed"
                                         << "feed";
        QTest::newRow("-eed") << "agreed"
                              << "agre";
        QTest::newRow("-ed") << "plastered"
                             << "plaster";
        QTest::newRow("-ed without a vowel before") << "bled"
                                                    << "bled";
        QTest::newRow("-ing") << "motoring"
                              << "motor";
        QTest::newRow("-ing without a vowel before") << "sing"
                                                     << "sing";
        // Taking -ed off leaves "siz", and the e put back makes "size", the stem the plain word
        // has too.
        QTest::newRow("-iz- gets its e") << "sized"
                                         << "size";
        QTest::newRow("double consonant") << "hopping"
                                          << "hop";
        // A doubled consonant left by -ed or -ing is halved, as in "hopp" to "hop", but l, s and z
        // are exempt, or "falling" would part from "fall".
        QTest::newRow("double l kept") << "falling"
                                       << "fall";
        QTest::newRow("double s kept") << "hissing"
                                       << "hiss";
        QTest::newRow("short word gets its e") << "filing"
                                               << "file";
        QTest::newRow("living meets live") << "living"
                                           << "live";
        QTest::newRow("barks") << "barks"
                               << "bark";
        QTest::newRow("barked") << "barked"
                                << "bark";
        QTest::newRow("teaches") << "teaches"
                                 << "teach";
        // y after a consonant, and the suffixes of the later steps.
        QTest::newRow("-y") << "happy"
                            << "happi";
        QTest::newRow("-y without a vowel before") << "sky"
                                                   << "sky";
        QTest::newRow("-ational") << "relational"
                                  << "relat";
        // Only "r" stands before -ational, so the -ate replacement is refused. A later step still
        // takes -al off, since "ration" is long enough.
        QTest::newRow("-ational, too short") << "rational"
                                             << "ration";
        QTest::newRow("-tional") << "conditional"
                                 << "condit";
        QTest::newRow("-izer") << "digitizer"
                               << "digit";
        // One ending goes at a time: generalizations, generalization, generalize, general, gener.
        // The order of the steps matters, as each looks for the ending the one before it left.
        QTest::newRow("several steps") << "generalizations"
                                       << "gener";
        // The -ator becomes -ate, which is then dropped to leave "oscill"; the last step halves
        // the l because this stem is long, unlike "fall".
        QTest::newRow("-ator and a double l") << "oscillators"
                                              << "oscil";
        QTest::newRow("-ful") << "hopeful"
                              << "hope";
        QTest::newRow("-ness") << "goodness"
                               << "good";
        QTest::newRow("-al") << "revival"
                             << "reviv";
        QTest::newRow("-ance") << "allowance"
                               << "allow";
        QTest::newRow("-able") << "adjustable"
                               << "adjust";
        QTest::newRow("-ion after t") << "adoption"
                                      << "adopt";
        // The ending -ion goes only after s or t, and here it follows n.
        QTest::newRow("-ion after another letter") << "onion"
                                                   << "onion";
        QTest::newRow("-ive") << "effective"
                              << "effect";
        QTest::newRow("final e") << "probate"
                                 << "probat";
        // The e stays because "rat" is short and ends consonant, vowel, consonant. In "cease" two
        // vowels stand before the s, so its e is dropped.
        QTest::newRow("final e, short word") << "rate"
                                             << "rate";
        QTest::newRow("final e after a vowel") << "cease"
                                               << "ceas";
        // British spellings meet the American ones.
        QTest::newRow("colour") << "colour"
                                << "color";
        QTest::newRow("colours") << "colours"
                                 << "color";
        QTest::newRow("colored") << "colored"
                                 << "color";
        // Without a limit on length the rule that turns "colour" into "color" would also make
        // "hor" of this word.
        QTest::newRow("-our, short word") << "hour"
                                          << "hour";
        QTest::newRow("centre") << "centre"
                                << "center";
        QTest::newRow("centres") << "centres"
                                 << "center";
        QTest::newRow("theatre") << "theatre"
                                 << "theater";
        QTest::newRow("fibre") << "fibre"
                               << "fiber";
        // The stem is "grai" because y after a consonant turns to i once a vowel precedes it in
        // the word; what matters is that both spellings give the same.
        QTest::newRow("grey") << "grey"
                              << "grai";
        QTest::newRow("gray") << "gray"
                              << "grai";
        // What is no English word of a–z stays as it is.
        QTest::newRow("two letters") << "is"
                                     << "is";
        QTest::newRow("cyrillic") << "кучета"
                                  << "кучета";
        QTest::newRow("digits") << "1990s"
                                << "1990s";
        QTest::newRow("one letter") << "s"
                                    << "s";
    }
    void stem()
    {
        QFETCH(QString, word);
        QFETCH(QString, stem);
        QCOMPARE(englishStem(word), stem);
        // A stem is its own stem no more often than Porter's is, but stemming never grows a word
        // past its length plus the e it may put back.
        QVERIFY(englishStem(word).size() <= word.size() + 1);
    }

    void typed_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("stems");
        QTest::addColumn<bool>("prefix");
        QTest::newRow("joining words left out")
            << "the month after July" << QStringList{"month", "after", "july"}
            << QStringList{"month", "after", "juli"} << true;
        QTest::newRow("only joining words kept")
            << "of the " << QStringList{"of", "the"} << QStringList{"of", "the"} << false;
        QTest::newRow("bulgarian joining words")
            << "човек който е на " << QStringList{"човек"} << QStringList{"човек"} << false;
        QTest::newRow("a joining word being typed waits")
            << "river the" << QStringList{"river"} << QStringList{"river"} << false;
        QTest::newRow("one letter being typed waits")
            << "water f" << QStringList{"water"} << QStringList{"water"} << false;
        QTest::newRow("one letter finished is a word")
            << "vitamin c " << QStringList{"vitamin", "c"} << QStringList{"vitamin", "c"} << false;
        QTest::newRow("three letters being typed: whole")
            << "кон" << QStringList{"кон"} << QStringList{"кон"} << false;
        QTest::newRow("one letter alone") << "x" << QStringList{"x"} << QStringList{"x"} << false;
        QTest::newRow("forms stemmed") << "dogs barked " << QStringList{"dogs", "barked"}
                                       << QStringList{"dog", "bark"} << false;
        QTest::newRow("folded before stemming")
            << "CAFÉS" << QStringList{"cafes"} << QStringList{"cafe"} << true;
        QTest::newRow("nothing") << " \"*\" " << QStringList{} << QStringList{} << false;
        QTest::newRow("a word again counts once")
            << QString("river ").repeated(5000) << QStringList{"river"} << QStringList{"river"}
            << false;
        QTest::newRow("a repeat being typed is no prefix")
            << "water river water" << QStringList{"water", "river"} << QStringList{"water", "river"}
            << false;
        QTest::newRow("the first eight words")
            << "dog cat cow pig hen fox owl bat rat ant"
            << QStringList{"dog", "cat", "cow", "pig", "hen", "fox", "owl", "bat"}
            << QStringList{"dog", "cat", "cow", "pig", "hen", "fox", "owl", "bat"} << false;
        QTest::newRow("an endless word is none")
            << QString("river").repeated(1000) << QStringList{} << QStringList{} << false;
        QTest::newRow("an endless word among words")
            << "dog " + QString("x").repeated(65) + " cat" << QStringList{"dog", "cat"}
            << QStringList{"dog", "cat"} << false;
        QTest::newRow("FTS5 syntax pasted") << QString("NEAR( OR ").repeated(3000)
                                            << QStringList{"near"} << QStringList{"near"} << false;
    }
    void typed()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        QFETCH(QStringList, stems);
        QFETCH(bool, prefix);
        const TypedTerms terms = typedTerms(text);
        QCOMPARE(terms.words, words);
        QCOMPARE(terms.stems, stems);
        QCOMPARE(terms.lastIsPrefix, prefix);
    }

    void found_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("other forms of the word")
            << "the dog barked; barking dogs"
            << "dog barks " << QStringList{"dog", "barked", "barking", "dogs"};
        // The "of" is missing from the result because typedTerms has already dropped it from the
        // query.
        QTest::newRow("joining words not marked")
            << "a stream of water"
            << "stream of water " << QStringList{"stream", "water"};
        // "waterc" is unfinished and so matches the beginning of "watercourse"; "waters" does not
        // begin with it.
        QTest::newRow("the last word as a prefix") << "a watercourse, waters"
                                                   << "waterc" << QStringList{"watercourse"};
        // Cyrillic words have no stems here, so the form with the article, "масата", is not found.
        QTest::newRow("cyrillic whole words") << "маса, масата, масаж"
                                              << "маса " << QStringList{"маса"};
        // The stress mark is ignored in the comparison but belongs to the span, which is five
        // characters long for a typed word of four.
        QTest::newRow("stress mark inside") << "ку\u0301че"
                                            << "куче " << QStringList{"ку\u0301че"};
    }
    void found()
    {
        QFETCH(QString, text);
        QFETCH(QString, typed);
        QFETCH(QStringList, found);
        QStringList words;
        // Spans count in the original text, not in a folded copy, so the pieces cut out keep their
        // own case and marks.
        for (const TermSpan &span : findTerms(text, typedTerms(typed)))
            words.append(text.mid(span.start, span.length));
        QCOMPARE(words, found);
    }

    // A word typed in an irregular form matches its lemma's stem as well, and the text's forms of
    // that lemma; a lemma that stems as the word does, or one of several words, adds nothing.
    void lemmaStems()
    {
        const QHash<QString, QStringList> lemmas = {{"teeth", {"tooth"}},
                                                    {"barks", {"bark"}},
                                                    {"paid", {"pay", "paid up"}},
                                                    {"found", {"find", "found"}}};
        TypedTerms terms = typedTerms(u"teeth barks paid found");
        addLemmaStems(terms, [&](const QString &word) { return lemmas.value(word); });
        QCOMPARE(terms.stems, (QStringList{"teeth", "bark", "paid", "found"}));
        QCOMPARE(terms.otherStems, (QList<QStringList>{{"tooth"}, {}, {"pai"}, {"find"}}));
        QStringList words;
        const QString text = "a tooth doctor paid in teeth; pays; finding";
        for (const TermSpan &span : findTerms(text, terms))
            words.append(text.mid(span.start, span.length));
        QCOMPARE(words, (QStringList{"tooth", "paid", "teeth", "pays", "finding"}));
    }

    void indexed()
    {
        // Unlike a typed query, the indexed text keeps its joining words, which lets a search for
        // "of the" find something. Case, punctuation, the double space and the stress mark are
        // gone.
        QCOMPARE(indexedText(u"The Dogs  barked, at ку\u0301чета!"),
                 QString("the dog bark at кучета"));
        QCOMPARE(indexedText(u""), QString());
    }
};

QTEST_GUILESS_MAIN(TestTermMatch)
#include "tst_termmatch.moc"
