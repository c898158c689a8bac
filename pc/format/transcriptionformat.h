#pragma once

#include <QList>
#include <QPair>
#include <QString>

// How a stored transcription says more than one IPA string. A transcription made by rule, which
// no pronouncing dictionary vouches for, opens with "≈" (≈ˈhɔɹəˌlɑɡ); a homograph said
// differently by part of speech holds one IPA per part, "n. ˈtɪɹ; v. ˈtɛɹ". The content tool
// writes it so and the word page reads it so (pages/transcriptiontext.h).

// Marks an IPA string as made by rule; the mark is given once.
QString approximateTranscription(const QString &ipa);
bool isApproximateTranscription(const QString &stored);

// One transcription per group of parts of speech ({"n., adj.", "ˈkɑntɛnt"}); a single group
// gives the bare IPA.
QString transcriptionByPartOfSpeech(const QList<QPair<QString, QString>> &parts);
