#include "meaningscrambler.h"

#include <QtGlobal>

#include <cstring>

namespace {

// Meanings with an even id use key 0, odd ids key 1.
constexpr unsigned char scrambleKeys[2][4] = {
    {0x5A, 0xC3, 0x17, 0x9E},
    {0x2B, 0x74, 0xE1, 0x68},
};

} // namespace

void descrambleMeaning(const void *input, int count, void *output, int meaningId)
{
    const unsigned char *key = scrambleKeys[meaningId & 1];
    const auto *in = static_cast<const unsigned char *>(input);
    auto *out = static_cast<unsigned char *>(output);
    // Eight bytes at a time: the key repeats every four, so a doubled key lines up with any
    // multiple of eight.
    unsigned char wideKey[8];
    for (int i = 0; i < 8; ++i)
        wideKey[i] = key[i & 3];
    quint64 wide;
    std::memcpy(&wide, wideKey, 8);
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        quint64 block;
        std::memcpy(&block, in + i, 8);
        block ^= wide;
        std::memcpy(out + i, &block, 8);
    }
    for (; i < count; ++i)
        out[i] = in[i] ^ key[i & 3];
}

QByteArray decodeMeaningBlob(const void *blob, int count, int meaningId)
{
    if (count <= 0 || !blob)
        return QByteArray();
    QByteArray text(count, Qt::Uninitialized);
    descrambleMeaning(blob, count, text.data(), meaningId);
    return text;
}

QByteArray scrambleMeaning(const QByteArray &text, int meaningId)
{
    QByteArray scrambled(text.size(), '\0');
    descrambleMeaning(text.constData(), int(text.size()), scrambled.data(), meaningId);
    return scrambled;
}
