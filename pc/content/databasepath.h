#pragma once

#include <QString>

// The path of content-all.db: VELLOX_DB when set and non-empty, taken literally; otherwise the
// first existing of <appdir>/../share/lumora/content-all.db, <appdir>/content-all.db and the
// build-time path, or the last of them when none exists. Needs the application object.
QString databasePath();

// The same choice with the application directory and build-time path given, for tests.
QString databasePathFor(const QString &applicationDir, const QString &buildTimePath);
