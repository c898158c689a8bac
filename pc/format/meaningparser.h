#pragma once

#include "senserun.h"

#include <QList>
#include <QString>

// One cell of a table: its text split into runs like a sense's text.
using MeaningCell = QList<MeaningItem>;

struct MeaningSense
{
    bool numbered = false;
    qint32 number = 0; // 0 to 999; 0 when not numbered
    QString label;     // 1 to 24 code units without parentheses, or empty
    QList<MeaningItem> items;
    // A table instead of text (a paradigm): rows of cells, the first row its heading. Written as
    // a line "|| cell | cell" followed by lines "| cell | cell"; empty for every other sense.
    QList<QList<MeaningCell>> table = {};
};

struct MeaningSection
{
    QString roman;        // "I." to "X.", or empty
    QString partOfSpeech; // trimmed, as written, or empty
    QList<MeaningSense> senses;
};

Q_DECLARE_TYPEINFO(MeaningSense, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(MeaningSection, Q_RELOCATABLE_TYPE);

using ParsedMeaning = QList<MeaningSection>;

// Parses a stored meaning into sections and senses. Never fails: text that follows none of the
// markup comes back as one section with one unnumbered sense. Empty only for blank text.
ParsedMeaning parseMeaning(const QString &meaningText, const QString &headword, bool wordNet);
