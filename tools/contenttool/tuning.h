#pragma once

#include <QtGlobal>

#include <cmath>

// The numbers that tune the ordering of senses, translations and entries, named once with why
// each has its value. Every one of them moves entries of the real database: change one, rebuild,
// and read the teacher table and the fault counts before keeping it.
namespace Tuning {

// Ranks of the frequency lists below this count alike: among the ten commonest words the lists'
// order is noise (the, you, I), not a reason to move a translation.
constexpr double rankFloor = 10.0;
// Each later place in the source costs as much as a word about 1.6 (e^0.5) times rarer: the
// source's order counts, but a clearly commoner word still comes first (see: виждам before
// разбирам).
constexpr double placeStep = 0.5;
// A sense whose gloss names the English dictionary's first sense counts as if its word were
// 2.7 (e^1) times commoner.
constexpr double namedSenseBonus = 1.0;
// Among the few hundred commonest English words the rank says no more about which of them a
// Bulgarian word means, nor do the explanations among them: they keep the source's places.
constexpr int everydayRankFloor = 300;
// An equivalent that another one's gloss explains comes after it (камък: stone, not rock's
// "precious stone or gem") as if about seven (e^2) times rarer...
constexpr double explainedPenalty = 2.0;
// ... and each one it explains brings it a log step forward, up to this many: more explained
// words say no more about which is the plain one.
constexpr int explainsCounted = 3;
// The English words a learner meets every day: the closed classes and modals go first among
// them, by part of speech.
constexpr int everydayRank = 3000;
// A phrase the lists do not rank counts as its rarest word, this many times rarer for each
// further word (sleeping bag before fleabag): a phrase is rarer than its words.
constexpr int phraseWordDiscount = 10;
// A lower-case word the list counts mostly as a name or a month (August, China) has about a
// tenth of its uses.
constexpr int nameDiscount = 10;
// A word opens with the line of a lemma's form ("past tense of {{see}}") only when the lemma's
// part of speech was tagged at least this often in WordNet's concordance...
constexpr int formLemmaMinimumTags = 10;
// ... and this many times as often as the word itself: far commoner, not merely commoner.
constexpr int formLemmaDominance = 10;
// The definitions index gives a sense the names of this many broader kinds above its own
// (enough to reach "animal" from a dog), and the names of so many senses of other topics whose
// definitions name it, the shortest first: a word named in thousands of definitions (person)
// would otherwise hold them all.
constexpr int definitionKindsAbove = 10;
constexpr int definitionTopKinds = 5;
constexpr int definitionNamingSenses = 12;

// How strongly a rank speaks against a word, in log steps: ranks below floor count alike.
inline double rankWeight(double rank, double floor = rankFloor)
{
    return std::log(qMax(rank, floor));
}

} // namespace Tuning
