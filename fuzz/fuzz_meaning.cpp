// parseMeaning and renderMeaning on any text and headword, in both headword modes: blank text
// renders as nothing, and whatever came from the text comes out escaped, word links and paradigm
// tables included.
#include "format/meaningparser.h"
#include "fuzzinput.h"
#include "meaning/meaningrenderer.h"

#include <QRegularExpression>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QRegularExpression own(
        "<span class=\"(roman|pos|sense_num|headword|example|example_headword)\">|</span>|<br>|"
        "<table class=\"paradigm\" cellspacing=\"0\" cellpadding=\"3\">|</table>|</?tr>|"
        "<th class=\"paradigm_heading\">|</th>|<td( class=\"paradigm_label\")?>|</td>|</a>");
    // A link's target is text from the meaning too: only the markup around it goes.
    static const QRegularExpression link("<a href=\"vellox://search\\?id=([^\"<>]*)\">");
    static const QRegularExpression bareAmpersand("&(?!amp;|lt;|gt;|quot;)");
    const QList<QString> parts = fuzzStrings(data, size, 2);
    for (bool wordNet : {false, true}) {
        QString html = renderMeaning(parseMeaning(parts.at(1), parts.at(0), wordNet));
        if (parts.at(1).trimmed().isEmpty())
            FUZZ_CHECK(html.isEmpty());
        html.replace(link, QStringLiteral("\\1"));
        html.remove(own);
        FUZZ_CHECK(!html.contains(QLatin1Char('<')) && !html.contains(QLatin1Char('>')) &&
                   !html.contains(QLatin1Char('"')) && !bareAmpersand.match(html).hasMatch());
    }
    return 0;
}
