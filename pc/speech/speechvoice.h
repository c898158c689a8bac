#pragma once

#include <QString>

// Which espeak-ng voice reads a text: by the dictionary it comes from, or by its letters.

// espeak-ng voice names: General American English and Bulgarian.
inline constexpr char englishVoice[] = "en-us";
inline constexpr char bulgarianVoice[] = "bg";

// The voice that reads a dictionary's headwords: English for dictionaries 1 and 5, Bulgarian for
// 2 to 4; empty for any other id.
QString voiceForDictionary(int dictionaryId);

// The voice for a text by its letters: Bulgarian when it has more Cyrillic letters than Latin
// ones, English otherwise; empty when it has no letters at all.
QString voiceForText(const QString &text);
