#pragma once

#include "bulgariangrammar.h"

#include <QString>

// Bulgarian stress as dictionaries mark it, an acute accent (U+0301) after the stressed vowel
// (пи́ша), taken only from a source that marks the lemma and carried only to the forms whose
// stress stays on the same syllable by rule; no stress is ever guessed.

// The lemma as a source marks it when it is usable here: the same letters with one mark after
// a vowel, in a word of more than one syllable (one-syllable words take no mark); else empty.
QString usableStress(const QString &lemma, const QString &stressed);

// The paradigm with the mark put into the forms that keep the lemma's stressed syllable: a
// verb's present, imperfect and the participles made from them (пи́шеш, пи́шех, пи́шещ;
// чете́ш, четя́х), the articled singular of a noun in a vowel (ма́сата, жена́та, мо́рето), and
// an adjective's forms that begin with the whole masculine (висо́ка, висо́ките). The lemma's own
// place gets the stressed lemma. Unchanged when stressedLemma is empty.
BulgarianParadigm withStress(const BulgarianParadigm &paradigm, const QString &lemma,
                             const QString &stressedLemma);
