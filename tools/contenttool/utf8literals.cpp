/*
 * Turns brace-enclosed tables of UTF-8 literals into Qt containers of QString, decoding each
 * literal with fromUtf8.
 */
#include "utf8literals.h"

QHash<QString, QString> utf8Hash(Utf8Pairs pairs)
{
    QHash<QString, QString> table;
    table.reserve(qsizetype(pairs.size()));
    // insert replaces an earlier value, so when a key is written twice the later pair wins.
    for (const auto &[key, value] : pairs)
        table.insert(QString::fromUtf8(key), QString::fromUtf8(value));
    return table;
}

QMap<QString, QString> utf8Map(Utf8Pairs pairs)
{
    QMap<QString, QString> table;
    for (const auto &[key, value] : pairs)
        table.insert(QString::fromUtf8(key), QString::fromUtf8(value));
    return table;
}

QSet<QString> utf8Set(std::initializer_list<const char *> texts)
{
    QSet<QString> set;
    set.reserve(qsizetype(texts.size()));
    for (const char *text : texts)
        set.insert(QString::fromUtf8(text));
    return set;
}

QStringList utf8List(std::initializer_list<const char *> texts)
{
    QStringList list;
    list.reserve(qsizetype(texts.size()));
    // Unlike the set, the list keeps duplicates and the written order.
    for (const char *text : texts)
        list.append(QString::fromUtf8(text));
    return list;
}
