// parseMeaning and renderMeaning on any text and headword, in both headword modes: blank text
// renders as nothing, and whatever came from the text comes out escaped.
#include "fuzzinput.h"
#include "meaning/meaningparser.h"
#include "meaning/meaningrenderer.h"

#include <QRegularExpression>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QRegularExpression own(
        "<span class=\"(roman|pos|sense_num|headword|example|example_headword)\">|</span>|<br>");
    static const QRegularExpression bareAmpersand("&(?!amp;|lt;|gt;|quot;)");
    const QList<QString> parts = fuzzStrings(data, size, 2);
    for (bool wordNet : {false, true}) {
        QString html = renderMeaning(parseMeaning(parts.at(1), parts.at(0), wordNet));
        if (parts.at(1).trimmed().isEmpty())
            FUZZ_CHECK(html.isEmpty());
        html.remove(own);
        FUZZ_CHECK(!html.contains(QLatin1Char('<')) && !html.contains(QLatin1Char('>')) &&
                   !html.contains(QLatin1Char('"')) && !bareAmpersand.match(html).hasMatch());
    }
    return 0;
}
