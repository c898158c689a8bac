#include "notebookentry.h"

#include "content/contentstore.h"
#include "format/meaningparser.h"
#include "pages/wordlink.h"

#include <QStringList>
#include <sqlite3.h>

namespace {

constexpr int sensesKept = 3;
constexpr int senseLength = 200;

QString senseText(const MeaningSense &sense)
{
    QString text;
    for (const MeaningItem &item : sense.items) {
        if (item.kind == MeaningItemKind::Example) {
            for (const ExamplePart &part : item.parts)
                text += part.text;
        } else {
            text += item.text;
        }
    }
    text = text.simplified();
    if (text.size() > senseLength)
        text = text.left(senseLength - 1) + QChar(0x2026);
    return text;
}

} // namespace

int entryIdOfLink(const QString &link)
{
    if (!link.startsWith(wordLinkPrefix))
        return 0;
    return linkRowIdOf(decodeWordKey(link.mid(wordLinkPrefix.size())));
}

NotebookEntry notebookEntry(const QString &link, bool withSenses)
{
    if (!link.startsWith(wordLinkPrefix))
        return {};
    const WordKey key = decodeWordKey(link.mid(wordLinkPrefix.size()));
    if (key == 0)
        return {};
    NotebookEntry entry;
    QByteArray meaning;
    int entryWordId = 0;
    {
        const Statement owned = prepareEntry(key);
        sqlite3_stmt *row = owned.get();
        if (!stepRow(row))
            return {};
        entry.word = columnText(row, EntryWord);
        entry.transcription = columnText(row, EntryTranscription);
        entry.dictionaryId = sqlite3_column_int(row, EntryDictionaryId);
        if (withSenses)
            meaning = decodeMeaningBlob(sqlite3_column_blob(row, EntryMeaningBlob),
                                        sqlite3_column_bytes(row, EntryMeaningBlob),
                                        sqlite3_column_int(row, EntryMeaningId));
        entryWordId = sqlite3_column_int(row, EntryLinkWordId);
    }
    // A form saved from its own row is the entry of its lemma: one entry, one saved word.
    if (entryWordId != wordIdOf(key)) {
        const QString lemma = wordText(entryWordId);
        if (!lemma.isEmpty()) {
            entry.word = lemma;
            // The form's transcription is not the lemma's.
            entry.transcription.clear();
        }
    }
    entry.entryId = linkRowIdOf(key);
    entry.link = wordLink(entryWordId, entry.entryId);
    if (!withSenses)
        return entry;

    const bool wordNet = entry.dictionaryId == int(DictionaryId::EnglishDictionary);
    QStringList senses;
    for (const MeaningSection &section :
         parseMeaning(QString::fromUtf8(meaning), entry.word, wordNet)) {
        for (const MeaningSense &sense : section.senses) {
            if (senses.size() == sensesKept)
                break;
            const QString text = senseText(sense);
            if (text.isEmpty())
                continue;
            if (entry.translation.isEmpty())
                entry.translation = text;
            senses.append(section.partOfSpeech.isEmpty()
                              ? text
                              : section.partOfSpeech + QLatin1String(": ") + text);
        }
    }
    entry.senses = senses.join(QLatin1Char('\n'));
    return entry;
}
