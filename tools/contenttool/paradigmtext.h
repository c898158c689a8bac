#pragma once

#include "bulgariangrammar.h"
#include "meaningtext.h"

#include <QString>

// A paradigm as a grammar book sets it out: each tense a small table of persons by number, the
// participles a table of genders, a noun's or adjective's forms a table of number or gender by
// article; the places no table holds (the gerund, the count form) follow as labelled senses.
// note opens the section (м. р.; несв. вид). The lemma is written in capitals, as dictionaries
// 1 to 4 mark the headword.
SectionText paradigmSection(const BulgarianParadigm &paradigm, const QString &lemma,
                            const QString &note);

// The link markup of a meaning: the word shown, leading to a search for it.
QString wordLinkText(const QString &word);
