#pragma once

#include "format/meaningparser.h"

#include <QString>

// The HTML fragment of a parsed meaning: text, spans of the classes roman, pos, sense_num,
// headword, example and example_headword, and <br> separators. All text is escaped.
QString renderMeaning(const ParsedMeaning &parsed);
