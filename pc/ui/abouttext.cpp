/*
 * Assembles the About text as one HTML string: a local table pairs dictionary ids with their
 * source credits, each pair becomes a table row, and the rows go into a page template beside the
 * version and the translated sentences. Translated texts are escaped one by one before they enter
 * the markup. The table is built afresh at each call, so its credits come out in the translation
 * installed at that moment.
 */
#include "abouttext.h"

#include "content/dictionaryname.h"
#include "product.h"

#include <QCoreApplication>

QString aboutLumoraText()
{
    // In the home page's order: English first, then the Bulgarian dictionaries.
    const struct
    {
        // Goes to dictionaryName() for the bold cell of the row; the order of the array is the
        // order of the rows.
        int dictionaryId;
        QString sources;
    } dictionaries[] = {
        {5, QCoreApplication::translate(
                "AboutLumora",
                "WordNet 3.0, Princeton University (WordNet 3.0 licence); transcriptions from the "
                "CMU Pronouncing Dictionary (BSD-style licence), FreeDict English-Bulgarian "
                "(CC BY-SA 3.0) and eSpeak NG (GPL 3 or later)")},
        {1, QCoreApplication::translate(
                "AboutLumora",
                "FreeDict English-Bulgarian, from Wiktionary (CC BY-SA 3.0); computer terms from "
                "the bgoffice Dictionary of Computer Terms (GNU FDL 1.2 or later)")},
        {2, QCoreApplication::translate("AboutLumora",
                                        "FreeDict English-Bulgarian, inverted (CC BY-SA 3.0)")},
        {3, QCoreApplication::translate("AboutLumora",
                                        "hunspell-bg, LibreOffice dictionaries (GNU GPL 2)")},
        {4, QCoreApplication::translate("AboutLumora",
                                        "mythes-bg, LibreOffice dictionaries (GNU GPL 2)")},
    };
    QString rows;
    // Both texts go in through one arg() call, so a "%2" inside a name would not be taken for a
    // marker.
    for (const auto &dictionary : dictionaries)
        rows += QStringLiteral("<tr><td valign=\"top\"><b>%1</b></td><td>%2</td></tr>")
                    .arg(dictionaryName(dictionary.dictionaryId).toHtmlEscaped(),
                         dictionary.sources.toHtmlEscaped());
    // The rows are already markup and go in unescaped; escaping them here would show their tags as
    // text.
    return QStringLiteral("<h3>Lumora %1</h3><p>%2</p><p><b>%3</b></p>"
                          "<table cellspacing=\"6\">%4</table><p>%5</p><p>%6</p>")
        .arg(QStringLiteral(LUMORA_VERSION),
             QCoreApplication::translate("AboutLumora",
                                         "English and Bulgarian dictionary with instant search.")
                 .toHtmlEscaped(),
             QCoreApplication::translate("AboutLumora", "Dictionaries and their sources")
                 .toHtmlEscaped(),
             rows,
             QCoreApplication::translate(
                 "AboutLumora",
                 "Each dictionary's name on the home page opens the full list of its sources, "
                 "authors and licences.")
                 .toHtmlEscaped(),
             QCoreApplication::translate(
                 "AboutLumora",
                 "Lumora is free software under the GNU General Public License, version 2 or "
                 "later.")
                 .toHtmlEscaped());
}
