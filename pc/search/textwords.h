#pragma once

#include <QString>
#include <QStringList>

// Texts as readers paste them: words inside quotes, commas and full stops.

// The text without the punctuation and quotes around it, and the white space around those
// ("«книга»," gives книга, "take off." take off); the text unchanged when nothing of the kind
// surrounds it, or when nothing else is in it.
QString withoutSurroundingMarks(const QString &text);

// The words of a text in order, split at white space, each without the punctuation and quotes
// around it; repeats (case aside) and pieces of punctuation alone are dropped. "don't" and
// "x-ray" stay whole.
QStringList textWords(const QString &text);
