#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The word lists of the tool's rules, kept as data in languagedata/ (compiled in as resources)
// and read there by scripts/contentfaults.py and scripts/bulgarian-faults.py too, so that each
// list exists once. A file holds one entry a line, its fields separated by tabs; lines starting
// with "#" and blank lines are comments.

// The rows of one file, by its name in languagedata/ ("registers.txt"); empty when it is
// missing, which the tool's tests catch.
QList<QStringList> languageRows(const QString &name);

// The first field of every row.
QStringList languageWords(const QString &name);

// The first fields as one regular-expression alternation ("a|b|c"), in file order.
QString languageAlternation(const QString &name);
