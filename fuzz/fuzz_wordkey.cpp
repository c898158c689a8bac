// The WordKey text decoder: any text decodes to a key or to 0; a key round-trips through a link.
#include "fuzzinput.h"
#include "pages/wordlink.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = fuzzStrings(data, size, 1).at(0);
    const WordKey key = decodeWordKey(text);
    if (key != 0) {
        const QString link = wordLink(wordIdOf(key), linkRowIdOf(key));
        FUZZ_CHECK(link.startsWith(wordLinkPrefix));
        FUZZ_CHECK(decodeWordKey(link.mid(wordLinkPrefix.size())) == key);
    }
    return 0;
}
