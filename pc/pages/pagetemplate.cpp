/*
 * Finds all the marker positions before it edits, so an incomplete slot leaves the page untouched.
 */
#include "pagetemplate.h"

void fillTemplate(QString &page, const QString &name, const QString &value)
{
    const QString key = QLatin1String("<!--TEMPLATE:") + name;
    const qsizetype keyAt = page.indexOf(key);
    if (keyAt < 0)
        return;
    const qsizetype endAt = page.indexOf(QLatin1String("-->"), keyAt);
    if (endAt < 0)
        return;
    const qsizetype barAt = page.indexOf(QLatin1Char('|'), keyAt);
    if (barAt < 0 || barAt >= endAt)
        return;

    // From the back, so that earlier positions stay valid.
    page.remove(endAt, 3);
    // With the value 5, "<!--TEMPLATE:X<b>|</b>-->" becomes "<b>5</b>".
    page.replace(barAt, 1, value);
    page.remove(keyAt, key.size());
}
