#pragma once

#include "contentsource.h"

#include "meaningtext.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class ContentModel;

// English / Bulgarian from the FreeDict dictd files and the bgoffice computer terms, and
// Bulgarian / English made by inverting it.
class FreeDictSource : public ContentSource
{
public:
    bool read(const SourceFiles &files) override;

    struct Sense
    {
        QStringList translations; // as written, stress marks kept
        QString gloss;
        QString usage; // label of a phrase or proverb
        bool computing = false;
    };
    struct Section
    {
        QString partOfSpeech; // English mark (n., v., ...) or empty
        QList<Sense> senses;
        bool own = false; // our own entry's: first, and in the order we wrote
    };
    struct Entry
    {
        QString headword;
        QString transcription; // the most American of FreeDict's, in our notation
        QList<Section> sections;
    };

    // index: the .index text; dict: the decompressed .dict text.
    void addDictd(const QByteArray &index, const QByteArray &dict);
    // One dictd entry text: header line, then senses.
    void addEntryText(const QString &text);
    // The computer terms file, already decoded from CP1251: NUL-separated entries.
    void addComputerTerms(const QString &text);

    const QMap<QString, Entry> &entries() const { return byHeadword; }

    // Our own entries (englishbulgarian.txt) in the same layout; used for headwords that the
    // sources lack, or, with a header ending in " +", put before the source's sections (please:
    // моля before доставям удоволствие).
    void addOwnEntries(const QString &text);

    // Gives each of words (the English dictionary's headwords) that has no entry the sections
    // of its other spelling's entry whose parts of speech sharedMarks(word, variant) names: those
    // of the WordNet senses both spellings share (centre and center share nouns, prise and prize
    // a verb, eagre and eager nothing). Returns how many entries it gave.
    int addSpellingVariants(
        const QStringList &words,
        const std::function<QStringList(const QString &, const QString &)> &sharedMarks);

    // Puts the everyday meaning first in every entry: sections by partWeight(headword, mark),
    // higher first; in a section, neutral senses before computing terms, phrases and proverbs,
    // and those before vulgar, offensive, slang or archaic ones; then senses, and the
    // translations inside each, by how common their Bulgarian words are (bulgarianRank: rank 1
    // the commonest, 0 for a word on no list). A sense whose gloss names the meaning of
    // mainSense(headword, mark), the English dictionary's first sense of that part of speech,
    // counts as if its word were a few times commoner (bun: the bread roll, not the drunken
    // spree). Ties keep the sources' order.
    void orderByUse(const std::function<int(const QString &, const QString &)> &partWeight,
                    const std::function<int(const QString &)> &bulgarianRank,
                    const std::function<QString(const QString &, const QString &)> &mainSense = {});

    // Our own Bulgarian / English entries (bulgarianenglish.txt): "headword <mark>" with a
    // Bulgarian part-of-speech mark (гл., част., ...), numbered senses of English words, each
    // optionally followed by one line of explanation; a later "<mark>" line opens another part
    // of speech; blank lines between entries. Each replaces the inverted entry of its headword
    // (нали is no verb), or fills a gap (кажа, видя); with a header ending in " +" it only goes
    // first, and the inverted entry's other parts of speech follow (става: the verb form, then
    // the noun "joint"). A line "form = lemma" makes a form the grammar does not make lead to
    // its lemma (the vocative братко = брат).
    void addOwnBulgarianEntries(const QString &text);
    // The parts of speech our own Bulgarian / English entries give each headword, in order.
    QHash<QString, QStringList> ownBulgarianParts() const;
    // Those forms with their lemmas, in the file's order.
    const QList<QPair<QString, QString>> &ownBulgarianForms() const { return ownForms; }

    // The line a word opens with when it is far more often a form of a commoner lemma (saw:
    // "past tense of {{see}}"), with the part of speech it stands under; empty when it is not.
    struct FormLine
    {
        QString partOfSpeech;
        QString text;
    };
    // Dictionary 1; the transcriptions are set with the other English ones. formLine gives the
    // line that opens a headword's entry before its own senses (saw: the form of see before
    // "режа с трион").
    void writeEnglishBulgarian(ContentModel &model,
                               const std::function<FormLine(const QString &)> &formLine = {}) const;
    // Dictionary 2: every translation becomes a headword whose senses are English words, the
    // everyday English word first: each weighed by how common it is (lower-case headword ->
    // rank, 1 the commonest; absent words after all ranked ones) and by where its entry gives
    // the Bulgarian word (section, sense, place among the sense's translations), each later
    // place asking for a clearly commoner word (сменям: change before relay, though relay's
    // first sense gives it). An equivalent whose gloss uses another equivalent's word follows
    // that plainer word (камък: stone before rock's "precious stone or gem"). A lower-case word
    // whose count is mostly a name's (names: august, china) counts as ten times rarer. Of
    // two spellings of one word (humorous, humourous) only the commoner stays.
    // An English verb sense inverted onto a Bulgarian word that the Bulgarian dictionary knows,
    // but not as a verb, stands under that word's first part of speech there (ако: съюз.,
    // хайде: межд.), never under "гл.".
    void writeBulgarianEnglish(ContentModel &model, const QHash<QString, int> &englishRanks = {},
                               const QSet<QString> &names = {}) const;

    // Bulgarian word -> English headwords that translate to it; our own entries' senses labelled
    // with the reflexive (сещам: "(сещам се) remember") give the reflexive its English words.
    QMap<QString, QStringList> englishEquivalents() const;
    // The one-word Bulgarian translations written next to each other in a sense (казвам, кажа),
    // plain and in the sources' order.
    QList<QPair<QString, QString>> sideBySideTranslations() const;
    // Bulgarian word -> Bulgarian part-of-speech mark (същ., гл.) -> the word with its stress
    // marked (ба́ща), where the translations of that part of speech mark it and every mark
    // agrees: none for a word marked in two places as one part of speech (по́ляк, поля́к). The
    // empty mark holds the stress the words of phrases agree on (тоале́тна вода́).
    QHash<QString, QHash<QString, QString>> stressedSpellings() const;
    // Replaces the stress of a word as a part of speech, where the translations mark it wrongly.
    void correctStress(const QString &partOfSpeech, const QString &stressed)
    {
        stressCorrections.append({partOfSpeech, stressed});
    }

private:
    Section &sectionFor(Entry &entry, const QString &partOfSpeech);
    QMap<QString, Entry> byHeadword;
    struct OwnBulgarian
    {
        QList<SectionText> sections;
        bool first = false; // the inverted entry's other parts of speech follow
    };
    QMap<QString, OwnBulgarian> ownBulgarian;
    QList<QPair<QString, QString>> ownForms;          // form, lemma
    QList<QPair<QString, QString>> stressCorrections; // part of speech, stressed word
};
