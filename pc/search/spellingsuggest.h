#pragma once

#include <QString>
#include <QStringList>

class HeadwordIndex;

// The distance between two strings counting insertions, deletions, replacements and swaps of
// neighbours, each as one edit (optimal string alignment). A text of more than 64 code units
// is compared by a slower path with the same result.
int editDistance(QStringView a, QStringView b);

// The words of the index within maxEdits edits of the case-folded text, best first: fewer
// edits, then the same first letter, then the closer length, then alphabetical. At most limit
// words; none for a text of more than 64 code units or of fewer than 3.
QStringList spellingSuggestions(const HeadwordIndex &index, const QString &folded, int maxEdits,
                                int limit);
