#pragma once

#include <QString>

// The About Lumora text (rich text): the version, each dictionary with its sources and their
// licences, and the program's own licence; translated. The sources pages and data/NOTICE say
// the same at length.
QString aboutLumoraText();
