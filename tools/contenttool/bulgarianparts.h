#pragma once

#include <QString>
#include <QStringList>

// The Bulgarian parts of speech of our entries (languagedata/bulgarianparts.txt) and their
// classes.

// The marks of the parts of speech whose paradigms the grammar makes.
inline const QString nounMark = QStringLiteral("същ.");
inline const QString adjectiveMark = QStringLiteral("прил.");
inline const QString verbMark = QStringLiteral("гл.");

// Every mark (гл., същ., ...), in the file's order.
QStringList bulgarianPartMarks();
// A class whose words never inflect (нар., предл., съюз., част., межд.).
bool isInvariablePart(const QString &mark);
// Those and the pronouns and numerals: no open class.
bool isClosedPart(const QString &mark);
// The Bulgarian mark of FreeDict's English one (v.: гл.); empty where there is none.
QString bulgarianMarkFor(const QString &englishMark);
