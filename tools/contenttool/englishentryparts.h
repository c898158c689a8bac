#pragma once

#include "freedictsource.h"

#include <QString>

// What the English / Bulgarian entries take from the English dictionary's entry of the same
// headword, read back from its text.

// The form line an English dictionary entry opens with (saw: "past tense of {{see}}" under
// "I. v."), for the English / Bulgarian entry to open with too; empty when it has none. The
// kinds of form line are languagedata/formlines.txt.
FreeDictSource::FormLine formLineOf(const QString &englishEntry);

// The gloss and synonyms of an English dictionary entry's first sense of one part of speech
// (n., v., ...), past a form line; empty when the entry has no such section.
QString firstSenseOf(const QString &englishEntry, const QString &mark);
