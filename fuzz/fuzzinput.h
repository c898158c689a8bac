#pragma once

#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>

// Cuts fuzzer bytes at zero bytes into up to `count` strings (decoded as UTF-8, so invalid
// input becomes replacement characters, as the program's own decoding does).
inline QList<QString> fuzzStrings(const uint8_t *data, size_t size, int count)
{
    QList<QString> parts;
    const char *text = reinterpret_cast<const char *>(data);
    size_t start = 0;
    for (size_t i = 0; i <= size && parts.size() < count - 1; ++i) {
        if (i == size || data[i] == 0) {
            parts.append(QString::fromUtf8(text + start, qsizetype(i - start)));
            start = i + 1;
        }
    }
    parts.append(start < size ? QString::fromUtf8(text + start, qsizetype(size - start))
                              : QString());
    while (parts.size() < count)
        parts.append(QString());
    return parts;
}

#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition))                                                                          \
            __builtin_trap();                                                                      \
    } while (0)
