#pragma once

#include <QString>
#include <QStringList>

// The Bulgarian parts of speech of our entries (languagedata/bulgarianparts.txt) and their
// classes.

// Every mark (гл., същ., ...), in the file's order.
QStringList bulgarianPartMarks();
// A class whose words never inflect (нар., предл., съюз., част., межд.).
bool isInvariablePart(const QString &mark);
// Those and the pronouns and numerals: no open class.
bool isClosedPart(const QString &mark);
