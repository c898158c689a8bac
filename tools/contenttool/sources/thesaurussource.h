#pragma once

#include "contentsource.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class ContentModel;

// The Bulgarian thesaurus from mythes-bg: one section per part of speech, one numbered sense
// per meaning group; (словосъч.) becomes a label.
class ThesaurusSource : public ContentSource
{
public:
    bool read(const SourceFiles &files) override;

    // The .dat text without its encoding line.
    void addText(const QString &text);
    void writeEntries(ContentModel &model) const;

    // The first group of synonyms of a word, and its first part of speech.
    QStringList synonyms(const QString &word) const;
    QString partOfSpeech(const QString &word) const;
    // Every part of speech the thesaurus gives a word, in its order, without repeats.
    QStringList partsOfSpeech(const QString &word) const;
    bool contains(const QString &word) const { return groups.contains(word); }
    QStringList headwords() const { return groups.keys(); }

    struct Group
    {
        QString partOfSpeech; // the parser's mark, or empty
        QString label;
        QStringList words;
    };
    // (същ.) -> същ.; (словосъч.) -> label; (числ.ред.) -> числ. with label ред.
    static Group groupFor(const QString &tag);

private:
    QMap<QString, QList<Group>> groups;
    // A group's words as its sense shows them.
    QStringList shownWords(const Group &group) const;
};
