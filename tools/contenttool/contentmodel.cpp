#include "contentmodel.h"

#include "contentwriter.h"
#include "meaningtext.h"

#include <QSet>

#include <algorithm>
#include <limits>

void ContentModel::setEntry(const QString &headword, DictionaryId dictionaryId,
                            const QString &meaning)
{
    // A blank meaning is ignored, not stored, so it cannot erase an earlier one, and an empty
    // result from entry() means that there is no entry.
    const QString plain = plainWord(headword);
    if (plain.isEmpty() || meaning.trimmed().isEmpty())
        return;
    entries[plain].meanings.insert(dictionaryId, meaning);
}

bool ContentModel::hasEntry(const QString &headword, DictionaryId dictionaryId) const
{
    const auto it = entries.constFind(plainWord(headword));
    return it != entries.constEnd() && it->meanings.contains(dictionaryId);
}

QString ContentModel::entry(const QString &headword, DictionaryId dictionaryId) const
{
    const auto it = entries.constFind(plainWord(headword));
    return it == entries.constEnd() ? QString() : it->meanings.value(dictionaryId);
}

void ContentModel::setKindsText(const QString &headword, DictionaryId dictionaryId,
                                const QString &text)
{
    const auto it = entries.find(plainWord(headword));
    if (it != entries.end() && it->meanings.contains(dictionaryId))
        it->kinds.insert(dictionaryId, text);
}

QString ContentModel::kindsText(const QString &headword, DictionaryId dictionaryId) const
{
    const auto it = entries.constFind(plainWord(headword));
    return it == entries.constEnd() ? QString() : it->kinds.value(dictionaryId);
}

void ContentModel::setTranscription(const QString &headword, const QString &transcription)
{
    // Looks the headword up without creating it: a transcription for an unknown word is dropped.
    // An empty one leaves the place open for a later call.
    const auto it = entries.find(plainWord(headword));
    if (it != entries.end() && it->transcription.isEmpty())
        it->transcription = transcription.trimmed();
}

QString ContentModel::transcription(const QString &headword) const
{
    return entries.value(plainWord(headword)).transcription;
}

void ContentModel::addForm(const QString &form, const QString &lemma)
{
    const QString plainForm = plainWord(form);
    const QString plainLemma = plainWord(lemma);
    if (plainForm.isEmpty() || plainForm == plainLemma)
        return;
    forms.append({plainForm, plainLemma});
}

void ContentModel::setFormTranscription(const QString &form, const QString &transcription)
{
    // The form need not have been added yet; write() looks the text up by the row's word.
    QString &stored = formTranscriptions[plainWord(form)];
    if (stored.isEmpty())
        stored = transcription.trimmed();
}

QStringList ContentModel::headwords() const
{
    QStringList list = entries.keys();
    list.sort();
    return list;
}

int ContentModel::entryCount(DictionaryId dictionaryId) const
{
    int count = 0;
    for (const Headword &headword : entries)
        count += headword.meanings.contains(dictionaryId) ? 1 : 0;
    return count;
}

QList<ContentModel::WordRow> ContentModel::wordRows() const
{
    QList<WordRow> rows;
    rows.reserve(entries.size() + forms.size());
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it)
        rows.append({it.key(), it.key().toLower(), false, QString()});

    QSet<QPair<QString, QString>> seen;
    for (const auto &[form, lemma] : forms) {
        if (!entries.contains(lemma) || seen.contains({form, lemma}))
            continue;
        seen.insert({form, lemma});
        rows.append({form, form.toLower(), true, lemma});
    }

    // The search keeps the first 100 matches by id and lists equal scores in id order: short
    // words, lemmas and common words must come first.
    const auto rankOf = [&](const WordRow &row) {
        const int rank = frequencies.value(row.lower);
        return rank > 0 ? rank : std::numeric_limits<int>::max();
    };
    std::sort(rows.begin(), rows.end(), [&](const WordRow &a, const WordRow &b) {
        if (a.word.size() != b.word.size())
            return a.word.size() < b.word.size();
        if (a.form != b.form)
            return !a.form;
        if (rankOf(a) != rankOf(b))
            return rankOf(a) < rankOf(b);
        if (a.lower != b.lower)
            return a.lower < b.lower;
        // The lower-case word before a proper noun spelled like it (march, March).
        if ((a.word == a.lower) != (b.word == b.lower))
            return a.word == a.lower;
        if (a.word != b.word)
            return a.word < b.word;
        // A form of two lemmas leads to the commoner first (does: do before doe).
        const int lemmaA = frequencies.value(a.lemma.toLower());
        const int lemmaB = frequencies.value(b.lemma.toLower());
        if (lemmaA != lemmaB)
            return (lemmaA > 0 ? lemmaA : std::numeric_limits<int>::max()) <
                   (lemmaB > 0 ? lemmaB : std::numeric_limits<int>::max());
        return a.lemma < b.lemma;
    });
    return rows;
}

ContentModel::Counts ContentModel::write(ContentWriter &writer) const
{
    const QList<WordRow> rows = wordRows();
    QHash<QString, int> lemmaIds;
    for (int i = 0; i < rows.size(); ++i) {
        if (!rows.at(i).form)
            lemmaIds.insert(rows.at(i).word, i + 1);
    }

    Counts counts;
    int meaningId = 0;
    for (int i = 0; i < rows.size(); ++i) {
        const WordRow &row = rows.at(i);
        const int id = i + 1;
        if (row.form) {
            writer.addWord(id, row.word, lemmaIds.value(row.lemma),
                           formTranscriptions.value(row.word));
        } else {
            const Headword &headword = entries.value(row.word);
            writer.addWord(id, row.word, 0, headword.transcription);
            for (auto m = headword.meanings.constBegin(); m != headword.meanings.constEnd(); ++m) {
                writer.addMeaning(++meaningId, m.value().toUtf8());
                writer.addKindsText(writer.addLink(id, int(m.key()), meaningId),
                                    headword.kinds.value(m.key()));
                ++counts.links;
            }
        }
        ++counts.words;
    }
    // In word order, so that the same data gives the same file.
    QStringList frequent = frequencies.keys();
    frequent.sort();
    for (const QString &word : frequent)
        writer.addFrequency(word, frequencies.value(word));
    return counts;
}
