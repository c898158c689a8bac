#include "accent.h"

#include "contrast.h"
#include "theme.h"

#include <QCoreApplication>

namespace Accent {

const QList<Entry> &all()
{
    // QT_TRANSLATE_NOOP only marks the names for translation and leaves them English; its context
    // must stay the one title asks for.
    static const QList<Entry> table = {
        {QStringLiteral(QT_TRANSLATE_NOOP("Accent", "Crimson")), QStringLiteral("#D62130"),
         QStringLiteral("#FF99A0")},
        {QStringLiteral(QT_TRANSLATE_NOOP("Accent", "Tangerine")), QStringLiteral("#D2541E"),
         QStringLiteral("#FF9C5A")},
        {QStringLiteral(QT_TRANSLATE_NOOP("Accent", "Goldenrod")), QStringLiteral("#B8860B"),
         QStringLiteral("#F7C965")},
        {QStringLiteral(QT_TRANSLATE_NOOP("Accent", "Emerald")), QStringLiteral("#1F8F3B"),
         QStringLiteral("#62DE80")},
        {QStringLiteral(QT_TRANSLATE_NOOP("Accent", "Azure")), QStringLiteral("#1F6FE5"),
         QStringLiteral("#83B9FF")},
        {QStringLiteral(QT_TRANSLATE_NOOP("Accent", "Amethyst")), QStringLiteral("#6D34C9"),
         QStringLiteral("#C2A1F8")},
    };
    return table;
}

const Entry &find(const QString &name)
{
    for (const Entry &entry : all()) {
        if (entry.name == name)
            return entry;
    }
    return all().first();
}

QString title(const QString &name)
{
    return QCoreApplication::translate("Accent", name.toUtf8().constData());
}

QString defaultName()
{
    return all().first().name;
}

QString pageColor(const QString &name, bool dark)
{
    const Entry &entry = find(name);
    // The backgrounds of browser.css and browser-dark.css.
    const QColor background(dark ? QString(Theme::darkColors.window) : QStringLiteral("#ffffff"));
    const QString shade = dark ? entry.darkColor : entry.lightColor;
    const QColor legible = Contrast::legibleOn(QColor(shade), background);
    return legible == QColor(shade) ? shade : legible.name(QColor::HexRgb).toUpper();
}

QString cssRules(const QString &name, bool dark)
{
    return QStringLiteral(".roman { color:%1; }\n.sense_num { color:%1; }\n"
                          ".headword { color:%1; }\n.example_headword { color:%1; }\n"
                          ".match { color:%1; font-weight:bold; }\n")
        .arg(pageColor(name, dark));
}

} // namespace Accent
