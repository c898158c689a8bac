#pragma once

#include <QList>
#include <QPair>
#include <QString>

enum class MeaningItemKind : qint32 {
    Text = 0,
    Headword = 1,
    Example = 2,
};

// A run inside an example: Text or Headword.
struct ExamplePart
{
    MeaningItemKind kind = MeaningItemKind::Text;
    QString text;
};

// One run of a sense's text. Text and Headword carry text; Example carries parts. Joined in
// order, the texts of all runs and parts give back the sense text without its quote marks.
struct MeaningItem
{
    MeaningItemKind kind = MeaningItemKind::Text;
    QString text;
    QList<ExamplePart> parts;
};

// Plain holders of Qt values, so lists may move them with memmove when they grow.
Q_DECLARE_TYPEINFO(ExamplePart, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(MeaningItem, Q_RELOCATABLE_TYPE);

using HeadwordMatch = QPair<qsizetype, qsizetype>; // start, length

// Whole-word occurrences of the headword, in order and never overlapping. With wordNet any
// letter case matches; otherwise only the upper-case headword does.
QList<HeadwordMatch> findHeadword(const QString &text, const QString &headword, bool wordNet);

// Cuts a sense's text into plain runs, headword runs and double-quoted examples. Examples are
// searched for the headword only with wordNet.
QList<MeaningItem> splitSenseText(const QString &text, const QString &headword, bool wordNet);

// The two functions above for many texts with one headword, which is prepared once.
class SenseSplitter
{
public:
    SenseSplitter(const QString &headword, bool wordNet);

    QList<HeadwordMatch> findHeadword(QStringView text) const;
    QList<MeaningItem> split(QStringView text) const;

    // The word as searched, and where it next occurs in text from position from (-1: nowhere),
    // whole word or not.
    qsizetype wordLength() const;
    qsizetype indexIn(QStringView text, qsizetype from) const;

private:
    QString m_word; // as searched: upper case unless wordNet, case-folded when m_folded
    bool m_wordNet;
    bool m_folded = false;
};
