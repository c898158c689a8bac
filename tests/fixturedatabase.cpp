#include "fixturedatabase.h"

#include "content/contentstore.h"
#include "content/contentwriter.h"

FixtureDatabase::FixtureDatabase(const QList<FixtureWord> &words,
                                 const QList<FixtureEntry> &entries,
                                 const QList<QPair<QString, int>> &frequencies)
{
    filePath = dir.filePath(QStringLiteral("content-all.db"));
    ContentWriter writer;
    bool ok = writer.create(filePath);
    for (const FixtureWord &word : words)
        ok = ok && writer.addWord(word.id, word.word, word.inflectionOf, word.transcription);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const FixtureEntry &entry = entries.at(i);
        ok = ok && writer.addMeaning(int(i + 1), entry.meaning.toUtf8());
        ok = ok && writer.addLink(entry.wordId, entry.dictionaryId, int(i + 1)) == int(i + 1);
    }
    for (const auto &[word, rank] : frequencies)
        ok = ok && writer.addFrequency(word, rank);
    valid = ok && writer.finish();
}

bool FixtureDatabase::open() const
{
    closeDatabase();
    return openDatabase(filePath.toUtf8().constData());
}
