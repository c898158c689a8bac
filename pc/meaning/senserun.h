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

using HeadwordMatch = QPair<qsizetype, qsizetype>; // start, length

// Whole-word occurrences of the headword, in order and never overlapping. With wordNet any
// letter case matches; otherwise only the upper-case headword does.
QList<HeadwordMatch> findHeadword(const QString &text, const QString &headword, bool wordNet);

// Cuts a sense's text into plain runs, headword runs and double-quoted examples. Examples are
// searched for the headword only with wordNet.
QList<MeaningItem> splitSenseText(const QString &text, const QString &headword, bool wordNet);
