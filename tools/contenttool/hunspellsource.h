#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

class ContentModel;
class ThesaurusSource;

// The Bulgarian grammatical dictionary from hunspell-bg: every lemma of the word list with its
// paradigm, the forms our own expansion of the affix rules gives, and a few irregular forms.
class HunspellSource
{
public:
    // The .aff text: SFX blocks (the Bulgarian file has no prefixes).
    void addAffixes(const QString &aff);
    // The .dic text: a count line, then lemma/FLAGS lines.
    void addWords(const QString &dic);

    // Forms of a lemma with flags, lemma first, in rule order, without repeats.
    QStringList expand(const QString &lemma, const QString &flags) const;

    // Part of speech of a lemma from its forms (or the thesaurus when it knows the word).
    static QString guessPartOfSpeech(const QString &lemma, const QStringList &forms);
    // The paradigm as labelled groups: (ед.ч.), (мн.ч.), (м.р.), (сег. вр.), ...
    static QList<QPair<QString, QStringList>>
    paradigm(const QString &partOfSpeech, const QString &lemma, const QStringList &forms);

    // Dictionary 3 and the forms of every lemma. englishEquivalents: Bulgarian -> English.
    void write(ContentModel &model, const ThesaurusSource &thesaurus,
               const QMap<QString, QStringList> &englishEquivalents) const;

    int lemmaCount() const { return int(words.size()); }

private:
    struct Rule
    {
        QString strip;
        QString add;
        QRegularExpression condition; // anchored at the end of the word
    };
    QHash<QChar, QList<Rule>> rules;
    QList<QPair<QString, QString>> words; // lemma, flags
};
