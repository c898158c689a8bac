#pragma once

#include <QString>
#include <QStringList>

class HeadwordIndex;

// The distance between two strings counting insertions, deletions, replacements and swaps of
// neighbours, each as one edit (optimal string alignment). A text of more than 64 code units
// is compared by a slower path with the same result.
int editDistance(QStringView a, QStringView b);

// How unlikely it is that a reader who meant the word typed the text, in half edits. A letter
// of the word left out, two neighbours swapped and a letter doubled can each happen in one way
// only at a given place, where a letter put in or replaced can be any of the alphabet's: each of
// those slips costs one, any other edit two. The cheapest alignment (optimal string alignment,
// its steps so weighed): at least editDistance, at most twice it.
int typingCost(QStringView typed, QStringView word);

// The words of the index within maxEdits edits of the case-folded text, best first: fewer
// edits, then the same first letter, then the closer length, then alphabetical. At most limit
// words; none for a text of more than 64 code units or of fewer than 3.
QStringList spellingSuggestions(const HeadwordIndex &index, const QString &folded, int maxEdits,
                                int limit);
