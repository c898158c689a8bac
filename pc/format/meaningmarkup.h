#pragma once

#include <QString>
#include <QStringView>

// The limits of the meaning markup, which the content tool's writer keeps and the program's
// parser reads by: a text that breaks one is not wrong but reads otherwise (a longer label
// stays text in its parentheses, an eleventh heading is no heading).

// Roman headings I. to X.: no numeral above X is a heading.
constexpr int maxSections = 10;
// Sense numbers have at most three digits.
constexpr int maxSenseNumber = 999;
// The parenthesised label that opens a sense, in UTF-16 code units without the parentheses.
constexpr qsizetype maxLabelLength = 24;

// The heading numeral of the section at index 0 to maxSections - 1 ("I" to "X").
QString romanNumeral(int index);
// Whether text is one of the heading numerals, exactly and in upper case.
bool isRomanNumeral(QStringView text);
