/*
 * Keeps one fixed table of accents, each with a colour for light and one for dark pages, and turns
 * a chosen name into CSS rules through find().
 */
#include "accent.h"

namespace Accent {

const QList<Entry> &all()
{
    static const QList<Entry> table = {
        {QStringLiteral("Crimson"), QStringLiteral("#D62130"), QStringLiteral("#FF99A0")},
        {QStringLiteral("Tangerine"), QStringLiteral("#D2541E"), QStringLiteral("#FF9C5A")},
        {QStringLiteral("Goldenrod"), QStringLiteral("#B8860B"), QStringLiteral("#F7C965")},
        {QStringLiteral("Emerald"), QStringLiteral("#1F8F3B"), QStringLiteral("#62DE80")},
        {QStringLiteral("Azure"), QStringLiteral("#1F6FE5"), QStringLiteral("#83B9FF")},
        {QStringLiteral("Amethyst"), QStringLiteral("#6D34C9"), QStringLiteral("#C2A1F8")},
    };
    return table;
}

// The match is exact and case-sensitive; a name that is not in the table gives the first entry.
// The reference stays valid because the table is static.
const Entry &find(const QString &name)
{
    for (const Entry &entry : all()) {
        if (entry.name == name)
            return entry;
    }
    return all().first();
}

QString defaultName()
{
    return all().first().name;
}

QString cssRules(const QString &name, bool dark)
{
    const Entry &entry = find(name);
    // The single arg() call replaces each of the four %1 markers.
    return QStringLiteral(".roman { color:%1; }\n.sense_num { color:%1; }\n"
                          ".headword { color:%1; }\n.example_headword { color:%1; }\n")
        .arg(dark ? entry.darkColor : entry.lightColor);
}

} // namespace Accent
