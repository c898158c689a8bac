#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// What a page shows first: the everyday part of speech, sense and translation, with data on how
// common each is rather than the sources' order.

// A sense whose label or opening note marks it vulgar, offensive, slang, archaic, obsolete,
// dated, rare or euphemistic; such senses follow the neutral ones (their labels stay).
bool isMarkedRegister(const QString &note);

// A sense whose gloss opens with a field of knowledge ("biology: to cross-fertilize",
// "military: to free someone from their post", "(chemistry) ..."): a specialist's sense, which
// follows the everyday ones as computing terms do.
bool isFieldLabel(const QString &note);

// How common a part of speech (an English mark: n., v., adj., adv., prep., ...) is for one
// word, higher first: WordNet's concordance tags by part of speech (noun, verb, adj, adv) decide
// among the four open classes; the modal verbs and the closed classes (pronouns, prepositions,
// conjunctions, in that order) lead for words among the commonest thousands that WordNet lacks
// or tags rarely (can, for, that), and follow the tagged parts otherwise (down is an adverb
// first); interjections and abbreviations come last. englishRank is 0 for a word on no list.
int partOfSpeechWeight(const QString &word, const QString &mark,
                       const QHash<QString, int> &wordNetTags, int englishRank);

// Whether a FreeDict gloss names the meaning of a WordNet sense: they share a word of four or
// more letters that says something (bread in "a small bread roll" and "small rounded bread"),
// compared by its first five letters so that inflections match.
bool sharesMeaningWord(const QString &gloss, const QString &wordNetSense);

// For the English equivalents of one Bulgarian word, each with the gloss of the sense that gives
// it: whether another equivalent's word explains it, heading a part of its gloss (rock's
// "precious stone or gem" and stone, both камък), and how many it explains; the explaining word
// is the plainer equivalent. Two words explaining each other are synonyms and count for
// neither; a word explains as itself or with a plural ending. Only the words marked in
// explainable can be explained: the commonest words are glossed by rarer synonyms or grammar
// (way: "method or manner", these: "plural of this") and stay first.
struct Explanation
{
    bool explained = false;
    int explains = 0;
};
QList<Explanation> explanationsAmong(const QStringList &words, const QStringList &glosses,
                                     const QList<bool> &explainable);

// A rank to sort by: the rank itself, or a value after every ranked word for 0 (not listed).
int sortableRank(int rank);
