#pragma once

#include "bulgarianirregulars.h"
#include "coreentries.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class ContentModel;

// Our learner's core of the commonest Bulgarian words (the files of tools/contenttool/
// bulgariancore): each sense defined in Bulgarian with its example, its English equivalents and
// the example's translation, built into the Bulgarian Dictionary and into Bulgarian / English.
class BulgarianCore
{
public:
    static CoreLanguage language();

    // Reads every .txt file of the folder, in the order of their names. False, with the faults
    // in errors, when a file cannot be read or breaks the format, or a headword stands twice.
    bool load(const QString &folder, QStringList *errors);
    // Reads one file's text (load's step, and the tests').
    void addText(const QString &text, const QString &file, QStringList *errors);

    const QList<CoreEntry> &entries() const { return all; }

    // Our stressed spelling of each headword by part of speech: it replaces a source's, so that
    // the paradigm tables show ours (the tests compare the two).
    QList<StressCorrection> stressCorrections() const;
    // Each headword's stress as its transcription, ahead of any other (call once the
    // Bulgarian Dictionary's entries exist; write() sets it for the entries it adds).
    void setTranscriptions(ContentModel &model) const;
    // Puts the senses into the two dictionaries' entries: in the Bulgarian Dictionary before
    // the synonyms, in place of the English list, under the table and notes of the same part of
    // speech; in Bulgarian / English in place of the senses of that part of speech, under its
    // notes.
    void write(ContentModel &model) const;

    // One sense as each dictionary shows it.
    static QString explanatorySense(const CoreSense &sense);
    static QString bilingualSense(const CoreSense &sense);
    static QString bilingualLabel(const CoreSense &sense);

    // The entries' meanings as the writer leaves them (also for the tests): existing is the
    // entry's meaning before, or empty.
    static QString explanatoryMeaning(const CoreEntry &entry, const QString &existing);
    // explanatory: the word's Bulgarian Dictionary meaning, whose parts of speech are the only
    // others Bulgarian / English keeps.
    static QString bilingualMeaning(const CoreEntry &entry, const QString &existing,
                                    const QString &explanatory);

private:
    QList<CoreEntry> all;
};
