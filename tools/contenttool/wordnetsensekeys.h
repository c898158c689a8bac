#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

// WordNet 3.0's sense keys as its own tools write them (take%2:38:09::, able%5:00:00:fit:00),
// every sense's, with the concordance's tag counts. Debian's wordnet-base has no index.sense;
// the keys are made from the data files.
class WordNetSenseKeys
{
public:
    // data.noun, data.verb, data.adj or data.adv, with its part of speech's number (1 noun, 2
    // verb, 3 adjective, 4 adverb; satellites become 5 by themselves).
    void addData(const QByteArray &data, int partOfSpeech);
    // cntlist.rev: "key sense-number count" lines.
    void addTagCounts(const QByteArray &cntlist);

    bool contains(const QString &key) const { return keys.contains(key); }
    // The concordance's uses of a sense; 0 for an untagged or unknown one.
    int tagCount(const QString &key) const { return tags.value(key); }
    // The tagged senses of a lemma (lower case, spaces or underscores), every part of speech.
    QStringList taggedKeys(const QString &lemma) const;
    qsizetype size() const { return keys.size(); }

private:
    QHash<QString, int> keys; // key -> 0; the set of every sense
    QHash<QString, int> tags;
    QHash<QString, QStringList> tagged; // lemma -> its tagged keys, in cntlist order
};

// The data files and cntlist.rev of a WordNet folder (/usr/share/wordnet/) read into one set;
// empty when a file is missing.
WordNetSenseKeys readWordNetSenseKeys(const QString &folder);
