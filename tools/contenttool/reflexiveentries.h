#pragma once

#include <QString>

class ContentModel;

// A Bulgarian / English entry for each verb of the Bulgarian dictionary that has none while its
// reflexive does (надявам: "надявам се"), its senses labelled with the reflexive, so that the
// verb and its forms (надявах, надяваме) lead somewhere. Call once the Bulgarian / English
// entries are written; returns how many it wrote.
int addReflexiveEntries(ContentModel &model);
// The entry made of the reflexive's (label: "надявам се"), or empty when it has no senses.
QString entryFromReflexive(const QString &reflexive, const QString &meaning);
