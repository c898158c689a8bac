#pragma once

#include "format/transcriptionformat.h"

#include <QString>

// The word page's transcription line: each IPA between slashes after its parts of speech, and
// the approximate mark said in words. Escaped for HTML.
QString transcriptionHtml(const QString &stored);
