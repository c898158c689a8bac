#pragma once

#include <QString>

// The name a reader sees for a dictionary (as on the home page), translated; empty for an id
// outside 1 to 5.
QString dictionaryName(int dictionaryId);
