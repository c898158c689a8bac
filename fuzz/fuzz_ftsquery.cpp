// ftsPrefixQuery: one quoted phrase with a prefix star, whose quotes undo to the text without
// its NULs.
#include "content/contentstore.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = fuzzStrings(data, size, 1).at(0);
    const QByteArray query = ftsPrefixQuery(text);
    FUZZ_CHECK(query.startsWith('"') && query.endsWith("\"*"));
    QByteArray inner = query.mid(1, query.size() - 3);
    FUZZ_CHECK(inner.count('"') % 2 == 0);
    FUZZ_CHECK(inner.replace("\"\"", "\"") == QString(text).remove(QChar(0)).toUtf8());
    return 0;
}
