#pragma once

#include "format/meaningwriter.h"

#include <QString>

// Headwords and stored words never keep stress marks: the tokenizer would split them there.
QString plainWord(const QString &word);
bool hasStressMark(const QString &word);

// WordNet's TeX-style quotes (`to', ``so'') as typographic ones (‘to’, “so”); the plain double
// quote stays the mark of examples.
QString typographicQuotes(const QString &text);
