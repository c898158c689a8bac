#include "definitionsindex.h"

#include "dictionaryid.h"
#include "indexterms.h"
#include "meaningparser.h"
#include "meaningscrambler.h"
#include "sqlitestatement.h"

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
        if (!c.isMark())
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

bool writeDefinitionsIndex(sqlite3 *db, const QHash<int, QString> &kinds, QString *error)
{
    bool ok = sqlite3_exec(db, createSql, nullptr, nullptr, nullptr) == SQLITE_OK;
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
