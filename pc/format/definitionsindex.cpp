#include "definitionsindex.h"

#include "dictionaryid.h"
#include "indexterms.h"
#include "meaningparser.h"
#include "meaningscrambler.h"
#include "sqlitestatement.h"

#include <QRegularExpression>
#include <QSet>

#include <sqlite3.h>

namespace {

// With positions: without them FTS5 cannot count a word's occurrences in a table that has no
// content of its own, and its ranking would weigh every match alike. The tokenizer is the
// headword index's, so both fold case and diacritics alike; the text it is given holds English
// words by their stems.
const char createSql[] =
    "CREATE VIRTUAL TABLE definitions_fts USING fts5(first, other, extra, kinds, content='', "
    "detail=full, tokenize='unicode61 remove_diacritics 2', prefix='4')";

const char entriesSql[] =
    "SELECT links.rowid, words.word, links.dictionary_id, meanings._id, meanings.meaning_blob "
    "FROM links JOIN words ON words._id = links.word_id JOIN meanings ON meanings._id = "
    "links.meaning_id ORDER BY links.rowid";

const char insertSql[] = "INSERT INTO definitions_fts(rowid, first, other, extra, kinds) "
                         "VALUES(?1, ?2, ?3, ?4, ?5)";

// Appends the text without its combining marks: the tokenizer would cut a word at a stress mark
// ("ку́че" into "ку" and "че"), so that the typed word would never match it.
void appendText(QString &to, QStringView text)
{
    text = text.trimmed();
    if (text.isEmpty())
        return;
    if (!to.isEmpty())
        to += QLatin1Char(' ');
    for (const QChar c : text) {
        if (!isMarkChar(c))
            to += c;
    }
}

// A sense's own text goes to its column, with its bracketed asides ("[= brook]",
// "[type of: stream]") set apart as extra.
void appendSenseText(QString &to, QString &extra, QStringView text)
{
    qsizetype from = 0;
    while (from < text.size()) {
        const qsizetype open = text.indexOf(QLatin1Char('['), from);
        if (open < 0)
            break;
        const qsizetype close = text.indexOf(QLatin1Char(']'), open);
        if (close < 0)
            break;
        appendText(to, text.mid(from, open - from));
        appendText(extra, text.mid(open + 1, close - open - 1));
        from = close + 1;
    }
    appendText(to, text.mid(from));
}

// The entries the Bulgarian descriptions are for: the Bulgarian / English ones of ranked
// words, with the English / Bulgarian entries that translate English words into Bulgarian.
const char translationsSql[] =
    "SELECT links.rowid, words.word, links.dictionary_id, meanings._id, meanings.meaning_blob "
    "FROM links JOIN words ON words._id = links.word_id JOIN meanings ON meanings._id = "
    "links.meaning_id WHERE links.dictionary_id = 1 OR (links.dictionary_id = 2 AND "
    "lower(words.word) IN (SELECT word FROM word_frequency)) ORDER BY links.rowid";

const char englishSql[] =
    "SELECT links.rowid, words.word, links.dictionary_id, meanings._id, meanings.meaning_blob "
    "FROM links JOIN words ON words._id = links.word_id JOIN meanings ON meanings._id = "
    "links.meaning_id WHERE links.dictionary_id = 5 ORDER BY links.rowid";

// How many senses of an English / Bulgarian entry translate its word, how many Bulgarian words
// of them stand for it, and how many of a Bulgarian / English entry's senses are its meaning:
// the rarer senses and the further synonyms would hold most of the language.
constexpr int translatingSenses = 4;
constexpr int wordsPerTranslation = 4;
constexpr int meaningSenses = 2;
// How many Bulgarian words stand for a word of an English description, and how common an
// English word is that no description word gives.
constexpr int wordsPerDescription = 2;
constexpr int commonRank = 300;

// The words of a text in one script, lower-case and without their marks, in order.
QStringList wordsIn(QStringView text, bool cyrillic)
{
    QStringList words;
    forEachTerm(text, [&](qsizetype start, qsizetype length) {
        const QString word = foldedTerm(text.mid(start, length));
        if (!word.isEmpty() && (word.at(0).script() == QChar::Script_Cyrillic) == cyrillic &&
            (cyrillic || word.at(0).script() == QChar::Script_Latin))
            words.append(word);
    });
    return words;
}

// A sense's text without its examples.
QString senseWords(const MeaningSense &sense)
{
    QString text;
    for (const MeaningItem &item : sense.items) {
        if (item.kind != MeaningItemKind::Example)
            text += QLatin1Char(' ') + item.text;
    }
    return text;
}

// What the index gives a Bulgarian / English entry so that a description in Bulgarian finds it:
// its English translations described as the English dictionary does, and that description's
// words in Bulgarian again, as the English / Bulgarian entries translate them ("слон":
// elephant, "a five-toed pachyderm ... has parts: tusk, proboscis, trunk" gives "хобот").
class BulgarianDescriptions
{
public:
    // Reads the entries of translationsSql.
    void addTranslations(const QString &headword, int dictionaryId, int linkRowId,
                         const QString &meaning)
    {
        const bool englishBulgarian = dictionaryId == int(DictionaryId::EnglishBulgarian);
        const ParsedMeaning parsed = parseMeaning(meaning, headword, false);
        int senses = 0;
        QStringList words;
        QStringList notes;
        for (const MeaningSection &section : parsed) {
            for (const MeaningSense &sense : section.senses) {
                if (senses++ == (englishBulgarian ? translatingSenses : meaningSenses))
                    break;
                const QString text = senseWords(sense);
                if (englishBulgarian) {
                    words += wordsIn(text, true).mid(0, wordsPerTranslation);
                    continue;
                }
                // Each translation whole, for its English entry; the label's words
                // ("(mammal) elephant") only by themselves.
                for (const QString &part :
                     text.split(QRegularExpression(QStringLiteral("[,;()]")))) {
                    const QString phrase = wordsIn(part, false).join(QLatin1Char(' '));
                    if (!phrase.isEmpty() && !words.contains(phrase))
                        words.append(phrase);
                }
                notes += wordsIn(sense.label, false);
            }
        }
        if (englishBulgarian) {
            QStringList &bulgarian = bulgarianOf[foldedTerms(headword).join(QLatin1Char(' '))];
            for (const QString &word : std::as_const(words)) {
                if (!bulgarian.contains(word))
                    bulgarian.append(word);
            }
        } else if (!words.isEmpty()) {
            englishOf.insert(linkRowId, {words, notes});
            for (const QString &phrase : std::as_const(words))
                described.insert(phrase, QString());
        }
    }
    // The commonest English words, which say nothing of a thing in particular (any, more, have).
    void addCommonWord(const QString &word) { common.insert(word); }
    bool wanted(const QString &englishHeadword) const
    {
        return described.contains(foldedTerms(englishHeadword).join(QLatin1Char(' ')));
    }
    // The English dictionary's text of a word that a Bulgarian entry translates.
    void addDescription(const QString &englishHeadword, const QString &text)
    {
        QString &description = described[foldedTerms(englishHeadword).join(QLatin1Char(' '))];
        description += QLatin1Char(' ') + text;
    }
    // The Bulgarian words for the entry of linkRowId, empty for any other entry.
    QString descriptionOf(int linkRowId) const
    {
        QStringList bulgarian;
        QSet<QString> seen;
        // All the Bulgarian words of the entry's own English ones, the first of each word of
        // their descriptions.
        const auto addEnglish = [&](const QString &word, qsizetype most) {
            if (isJoiningWord(word) || common.contains(word))
                return;
            const QStringList translations = translationsOf(word);
            for (qsizetype i = 0; i < translations.size() && i < most; ++i) {
                if (!seen.contains(translations.at(i))) {
                    seen.insert(translations.at(i));
                    bulgarian.append(translations.at(i));
                }
            }
        };
        const Translations own = englishOf.value(linkRowId);
        for (const QString &phrase : own.phrases + own.notes) {
            for (const QString &word : phrase.split(QLatin1Char(' ')))
                addEnglish(word, wordsPerTranslation * translatingSenses);
        }
        for (const QString &phrase : own.phrases) {
            for (const QString &word : wordsIn(described.value(phrase), false))
                addEnglish(word, wordsPerDescription);
        }
        return bulgarian.join(QLatin1Char(' '));
    }

private:
    // The Bulgarian words of an English word or of the word it is a regular form of.
    QStringList translationsOf(const QString &word) const
    {
        const QString candidates[] = {
            word,
            word.endsWith(QLatin1String("ies")) ? word.chopped(3) + QLatin1Char('y') : QString(),
            word.endsWith(QLatin1String("es")) ? word.chopped(2) : QString(),
            word.endsWith(QLatin1Char('s')) ? word.chopped(1) : QString(),
            word.endsWith(QLatin1String("ing")) ? word.chopped(3) : QString(),
            word.endsWith(QLatin1String("ing")) ? word.chopped(3) + QLatin1Char('e') : QString(),
            word.endsWith(QLatin1String("ed")) ? word.chopped(2) : QString(),
            word.endsWith(QLatin1String("ed")) ? word.chopped(1) : QString(),
        };
        for (const QString &candidate : candidates) {
            const auto found = bulgarianOf.constFind(candidate);
            if (!candidate.isEmpty() && found != bulgarianOf.constEnd())
                return *found;
        }
        return {};
    }

    QHash<QString, QStringList> bulgarianOf; // folded English headword -> Bulgarian words
    struct Translations
    {
        QStringList phrases;
        QStringList notes; // the words of the senses' labels
    };
    QHash<int, Translations> englishOf; // Bulgarian / English link -> its English
    QSet<QString> common;
    QHash<QString, QString> described; // English phrase -> its English text
};

bool bindText(sqlite3_stmt *statement, int index, const QByteArray &text)
{
    return sqlite3_bind_text(statement, index, text.constData(), int(text.size()),
                             SQLITE_TRANSIENT) == SQLITE_OK;
}

} // namespace

DefinitionText definitionText(const QString &meaning, const QString &headword, bool wordNet)
{
    // The headword is text like any other, weighed as little as an example: an entry is
    // found by what it says, not by its name.
    DefinitionText text;
    appendText(text.extra, headword);
    for (const MeaningSection &section : parseMeaning(meaning, headword, wordNet)) {
        bool firstSense = true;
        for (const MeaningSense &sense : section.senses) {
            QString &own = firstSense ? text.first : text.other;
            firstSense = false;
            appendText(text.extra, sense.label);
            QString senseText;
            for (const MeaningItem &item : sense.items) {
                if (item.kind == MeaningItemKind::Example) {
                    for (const ExamplePart &part : item.parts)
                        appendText(text.extra, part.text);
                } else {
                    senseText += item.text;
                }
            }
            appendSenseText(own, text.extra, senseText);
        }
    }
    return text;
}

namespace {

// Calls read(headword, dictionary id, link row id, meaning) for each entry of sql, false when
// they cannot be read.
template <typename Read> bool readEntries(sqlite3 *db, const char *sql, Read read)
{
    const Statement entries = prepareStatement(db, sql);
    if (!entries)
        return false;
    int step = SQLITE_DONE;
    while ((step = sqlite3_step(entries.get())) == SQLITE_ROW) {
        sqlite3_stmt *row = entries.get();
        const QByteArray meaning = decodeMeaningBlob(
            sqlite3_column_blob(row, 4), sqlite3_column_bytes(row, 4), sqlite3_column_int(row, 3));
        read(columnText(row, 1), sqlite3_column_int(row, 2), sqlite3_column_int(row, 0),
             QString::fromUtf8(meaning));
    }
    return step == SQLITE_DONE;
}

} // namespace

bool writeDefinitionsIndex(sqlite3 *db, const QHash<int, QString> &kinds, QString *error)
{
    BulgarianDescriptions bulgarian;
    bool ok = true;
    if (const Statement common = prepareStatement(db, "SELECT word FROM word_frequency WHERE "
                                                      "rank <= ?1")) {
        sqlite3_bind_int(common.get(), 1, commonRank);
        while (sqlite3_step(common.get()) == SQLITE_ROW)
            bulgarian.addCommonWord(columnText(common.get(), 0));
    }
    ok = readEntries(
             db, translationsSql,
             [&](const QString &headword, int dictionaryId, int linkRowId, const QString &meaning) {
                 bulgarian.addTranslations(headword, dictionaryId, linkRowId, meaning);
             }) &&
         readEntries(db, englishSql,
                     [&](const QString &headword, int, int linkRowId, const QString &meaning) {
                         // A capitalised name (CAT, the scan) is no translation.
                         if (headword != headword.toLower() || !bulgarian.wanted(headword))
                             return;
                         const DefinitionText text = definitionText(meaning, headword, true);
                         bulgarian.addDescription(headword, text.first + QLatin1Char(' ') +
                                                                kinds.value(linkRowId));
                     });
    ok = ok && sqlite3_exec(db, createSql, nullptr, nullptr, nullptr) == SQLITE_OK;
    const Statement ownedEntries = ok ? prepareStatement(db, entriesSql) : nullptr;
    const Statement ownedInsert = ok ? prepareStatement(db, insertSql) : nullptr;
    sqlite3_stmt *entries = ownedEntries.get();
    sqlite3_stmt *insert = ownedInsert.get();
    ok = entries && insert;
    int step = SQLITE_DONE;
    while (ok && (step = sqlite3_step(entries)) == SQLITE_ROW) {
        const QString headword = columnText(entries, 1);
        const bool wordNet = sqlite3_column_int(entries, 2) == int(DictionaryId::EnglishDictionary);
        const QByteArray meaning =
            decodeMeaningBlob(sqlite3_column_blob(entries, 4), sqlite3_column_bytes(entries, 4),
                              sqlite3_column_int(entries, 3));
        const int linkRowId = sqlite3_column_int(entries, 0);
        DefinitionText text = definitionText(QString::fromUtf8(meaning), headword, wordNet);
        appendText(text.kinds, kinds.value(linkRowId));
        appendText(text.kinds, bulgarian.descriptionOf(linkRowId));
        ok = sqlite3_bind_int(insert, 1, linkRowId) == SQLITE_OK &&
             bindText(insert, 2, indexedText(text.first).toUtf8()) &&
             bindText(insert, 3, indexedText(text.other).toUtf8()) &&
             bindText(insert, 4, indexedText(text.extra).toUtf8()) &&
             bindText(insert, 5, indexedText(text.kinds).toUtf8()) &&
             sqlite3_step(insert) == SQLITE_DONE;
        sqlite3_reset(insert);
    }
    ok = ok && step == SQLITE_DONE;
    if (!ok)
        *error = QString::fromUtf8(sqlite3_errmsg(db));
    return ok;
}
