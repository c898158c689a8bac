#pragma once

#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>

// The converters' tables are written as UTF-8 literals; the tool makes every conversion from
// bytes to text explicit, and these say once that the literals are UTF-8.
using Utf8Pairs = std::initializer_list<std::pair<const char *, const char *>>;

QHash<QString, QString> utf8Hash(Utf8Pairs pairs);
QMap<QString, QString> utf8Map(Utf8Pairs pairs);
QSet<QString> utf8Set(std::initializer_list<const char *> texts);
QStringList utf8List(std::initializer_list<const char *> texts);
