// splitSenseText: the runs, joined, give back the text without its quotation marks.
#include "format/senserun.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QString> parts = fuzzStrings(data, size, 2);
    for (bool wordNet : {false, true}) {
        QString joined;
        for (const MeaningItem &item : splitSenseText(parts.at(1), parts.at(0), wordNet)) {
            joined += item.text;
            for (const ExamplePart &part : item.parts)
                joined += part.text;
        }
        FUZZ_CHECK(joined == QString(parts.at(1)).remove(QLatin1Char('"')));
    }
    return 0;
}
