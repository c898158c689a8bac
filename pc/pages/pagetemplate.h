#pragma once

#include <QString>

// Fills the first slot "<!--TEMPLATE:" name PREFIX "|" SUFFIX "-->" of page, in place, so that
// PREFIX value SUFFIX stands where the comment stood. The value is inserted unescaped. A page
// without such a complete slot is left unchanged.
void fillTemplate(QString &page, const QString &name, const QString &value);
