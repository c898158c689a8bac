#pragma once

#include "wordnetsource.h"

#include <QHash>
#include <QString>
#include <QStringList>

class ContentModel;
class Pronunciation;

// One General American transcription for every English headword and word form.
struct EnglishHeadword
{
    QString word;
    QString partOfSpeech; // noun, verb, adj, adv or empty: picks among CMUdict's variants
    QString freeDict;     // FreeDict's IPA already in our notation, or empty
    // Every part of speech the sources give the word (noun, verb, adj, adv): a homograph that
    // CMUdict says differently by part of speech (tear) gets one transcription for each.
    QStringList partsOfSpeech = {};
};

struct TranscriptionShares
{
    int cmu = 0;
    int freeDict = 0;
    int espeak = 0;
    int letters = 0; // two or three capitals CMUdict lacks, said letter by letter
    int formsCmu = 0;
    int formsDerived = 0;
    int formsEspeak = 0;
};

// Headwords: CMUdict, then letter names for two or three capitals, FreeDict, espeak-ng. Forms:
// CMUdict, then the lemma's transcription with the regular ending, then espeak-ng (went, mice).
// What espeak-ng's rules made, or a form made from it, is stored as approximate.
// espeakRunner turns a list of texts into text -> IPA; the build passes
// Pronunciation::fromEspeak.
TranscriptionShares
transcribeEnglish(ContentModel &model, const Pronunciation &pronunciation,
                  const QList<EnglishHeadword> &headwords, const QList<WordNetSource::Form> &forms,
                  const std::function<QHash<QString, QString>(const QStringList &)> &espeakRunner);
