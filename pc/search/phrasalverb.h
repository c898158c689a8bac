#pragma once

#include <QString>

// A phrasal verb typed or pasted with its object inside (gave it up, take them off) is found as
// the phrase itself: the text without the object pronouns that follow its first word ("gave
// up"), or empty when it has none or fewer than two words would remain.
QString withoutObjectPronouns(const QString &text);
