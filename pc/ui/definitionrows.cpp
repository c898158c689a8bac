#include "definitionrows.h"

#include "pages/noresultspage.h"

#include <QCoreApplication>
#include <QLocale>

namespace DefinitionRows {

// The order of the tests matters: without an index the counts mean nothing, and when moreThanTotal
// is set the total is only a lower bound, so it must not be reported as exact.
QString status(const DefinitionResults &results)
{
    if (results.indexMissing)
        return QCoreApplication::translate("DefinitionRows",
                                           "This database cannot search in the definitions");
    const int shown = int(results.hits.size());
    if (results.moreThanTotal)
        return QCoreApplication::translate("DefinitionRows", "%1 of more than %2 entries")
            .arg(shown)
            .arg(QLocale().toString(results.total));
    // translate() fills %Ln with the localised total and leaves %1 for arg(): 100 hits of 2315
    // give "100 of 2,315 entries" in English. When all matches are shown, or there are none, the
    // "Found" texts below apply.
    if (results.total > shown)
        return QCoreApplication::translate("DefinitionRows", "%1 of %Ln entries", nullptr,
                                           results.total)
            .arg(shown);
    // One entry has a text of its own, so English needs no catalogue.
    return results.total == 1 ? QCoreApplication::translate("DefinitionRows", "Found 1 entry")
                              : QCoreApplication::translate("DefinitionRows", "Found %Ln entries",
                                                            nullptr, results.total);
}

QString missingIndexLine()
{
    return QCoreApplication::translate("DefinitionRows", "No index of the definitions");
}

QString missingIndexText()
{
    return QCoreApplication::translate(
        "DefinitionRows", "This database was built without one; install a newer content database "
                          "to search in the meanings");
}

QString nearHitsLine()
{
    return QCoreApplication::translate("DefinitionRows", "Entries with some of the words");
}

QString nearHitsText()
{
    return QCoreApplication::translate("DefinitionRows",
                                       "Fewer than five entries hold every word you typed");
}

QString offerLine()
{
    return QCoreApplication::translate("DefinitionRows", "Search in definitions");
}

QString offerText(const QString &typed)
{
    return QCoreApplication::translate("DefinitionRows",
                                       "Find %1 in the meanings of all dictionaries (Ctrl+Return)")
        .arg(quotedText(typed));
}

} // namespace DefinitionRows
