#pragma once

#include <QList>
#include <QString>

// The six accent colours: a darker shade for the light theme, a lighter one for the dark theme.
namespace Accent {

struct Entry
{
    QString name;
    QString lightColor;
    QString darkColor;
};

// The table in menu order; the first entry is the default.
const QList<Entry> &all();
// The entry with exactly that name, or the first entry.
const Entry &find(const QString &name);
QString defaultName();
// The name as the menu shows it, in the interface language; the name itself stays the key.
QString title(const QString &name);
// The accent's shade for the theme as texts on the page show it: the table's colour, made just
// dark (or light) enough to read on the page's background where it is not ("#rrggbb").
QString pageColor(const QString &name, bool dark);
// The page CSS that colours headings, sense numbers and headwords with the accent.
QString cssRules(const QString &name, bool dark);

} // namespace Accent
