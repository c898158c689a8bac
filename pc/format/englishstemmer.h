#pragma once

#include <QString>

// The stem of a lower-case English word by suffix stripping in the classic manner of Porter's
// algorithm, so that the forms of one word meet: "barks" and "barked" are "bark", "teaches" is
// "teach", "living" is "live"; British and American spellings meet too (colour and color,
// centre and center, grey and gray). A word with a letter outside a–z, or of two letters or fewer,
// is its own stem. Deterministic: the definitions index is written with these stems and the typed
// words are looked up with them.
QString englishStem(const QString &word);
