// fillTemplate on any page, name and value: the page is unchanged or changed by one fill.
#include "fuzzinput.h"
#include "pages/pagetemplate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QString> parts = fuzzStrings(data, size, 3);
    QString page = parts.at(0);
    // The program's slot names are capital letters, so only those reach the filler.
    QString name = parts.at(1);
    name.removeIf([](QChar c) { return c < u'A' || c > u'Z'; });
    fillTemplate(page, name, parts.at(2));
    const qsizetype removed = 13 + name.size() + 1 + 3; // key, bar and end
    FUZZ_CHECK(page == parts.at(0) ||
               page.size() == parts.at(0).size() - removed + parts.at(2).size());
    return 0;
}
