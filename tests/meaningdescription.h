#pragma once

#include "format/meaningparser.h"

// A compact text picture of parsed meanings for table-driven tests:
// sections as [roman|pos] then senses as {number|label|runs}, runs as T[..] H[..] E{..}.
inline QString describeRuns(const QList<MeaningItem> &items)
{
    QString out;
    for (const MeaningItem &item : items) {
        if (item.kind == MeaningItemKind::Text)
            out += "T[" + item.text + "]";
        else if (item.kind == MeaningItemKind::Headword)
            out += "H[" + item.text + "]";
        else {
            // Every kind other than text and headword is written as an example, from its parts and
            // not from its own text.
            out += "E{";
            for (const ExamplePart &part : item.parts)
                out += (part.kind == MeaningItemKind::Headword ? "H[" : "T[") + part.text + "]";
            out += "}";
        }
    }
    return out;
}

// Section "I", "n." with sense 1, no label and the text "a cat" gives [I|n.]{1||T[a cat]}. An
// unnumbered sense has - for its number.
inline QString describeMeaning(const ParsedMeaning &parsed)
{
    QString out;
    for (const MeaningSection &section : parsed) {
        out += "[" + section.roman + "|" + section.partOfSpeech + "]";
        for (const MeaningSense &sense : section.senses) {
            // A sense with a table shows the table alone, without number, label and items. One row
            // of the cells "a" and "b" gives {#(T[a];T[b])}.
            if (!sense.table.isEmpty()) {
                out += "{#";
                for (const QList<MeaningCell> &row : sense.table) {
                    QStringList cells;
                    for (const MeaningCell &cell : row)
                        cells.append(describeRuns(cell));
                    out += "(" + cells.join(";") + ")";
                }
                out += "}";
                continue;
            }
            out += "{" + (sense.numbered ? QString::number(sense.number) : QString("-")) + "|" +
                   sense.label + "|" + describeRuns(sense.items) + "}";
        }
    }
    return out;
}
