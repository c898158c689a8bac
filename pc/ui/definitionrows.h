#pragma once

#include "search/definitionsearch.h"

#include <QLatin1String>
#include <QList>
#include <QString>

// The "In definitions" mode's texts: the status bar's, the notice's of a database without the
// index, and the offer's that the other modes make when no headword holds the text.
namespace DefinitionRows {

// The link of the offer: a command that searches the box's text in the definitions.
inline constexpr QLatin1String offerLink("vellox://definitions");

// The status bar's text: how many entries matched, "100 of 2,315 entries" when more matched
// than are shown, or that the database has no index of the definitions.
QString status(const DefinitionResults &results);
// The line and the text under it of the notice row shown when the database has no index.
QString missingIndexLine();
QString missingIndexText();
// The line and the text under it of the notice above the entries that lack some of the words.
QString nearHitsLine();
QString nearHitsText();
// The line and the text under it of the offer of a search in the definitions.
QString offerLine();
QString offerText(const QString &typed);

} // namespace DefinitionRows
