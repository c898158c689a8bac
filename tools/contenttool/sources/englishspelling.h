#pragma once

#include <QString>
#include <QStringList>

// The other spelling of an English word (neighbor, neighbour; center, centre; realize, realise;
// catalog, catalogue; defense, defence), both ways; empty when it has none.
QStringList englishSpellingVariants(const QString &word);
