#pragma once

#include <QString>

// The flags of hunspell-bg's word list that our rules read, by the role each plays in them
// (languagedata/hunspellflags.txt: person, vowelmasculine, vowelfeminine, becoming).

// Whether a lemma's flags hold one of the flags of role.
bool hasFlagOfRole(const QString &flags, const QString &role);
