#include "startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

bool prefersBulgarian(QLocale::Language systemLanguage, const QStringList &uiLanguages)
{
    if (systemLanguage == QLocale::C)
        return false;
    for (const QString &name : uiLanguages) {
        const QLocale::Language language = QLocale(name).language();
        if (language == QLocale::Bulgarian)
            return true;
        if (language == QLocale::English)
            return false;
    }
    return systemLanguage == QLocale::Bulgarian;
}

namespace {

bool install(QCoreApplication *app, const QString &name, const QString &directory)
{
    auto *translator = new QTranslator(app);
    if (!translator->load(name, directory) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

} // namespace

bool installTranslations(QCoreApplication *app)
{
    const QLocale system = QLocale::system();
    const bool bulgarian = prefersBulgarian(system.language(), system.uiLanguages());
    // The pages' language variants follow the default locale; it is set only where it would
    // disagree with the interface, so the usual English desktop keeps its own.
    const bool defaultIsBulgarian = QLocale().language() == QLocale::Bulgarian;
    if (bulgarian != defaultIsBulgarian)
        QLocale::setDefault(bulgarian ? QLocale(QLocale::Bulgarian, QLocale::Bulgaria)
                                      : QLocale(QLocale::English));
    if (!bulgarian)
        return false;
    // Qt's catalogue first: a translator installed later is asked first, so ours wins wherever
    // the two share a text.
    install(app, QStringLiteral("qtbase_bg"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return install(app, QStringLiteral("lumora_bg"), QStringLiteral(":/assets/translations"));
}

QString databaseFailureText()
{
    return QCoreApplication::translate(
        "Startup", "Database initialization failed!\nApplication will now quit.");
}

QString databaseFailureDetail(const QString &path, const QString &reason)
{
    const QString file =
        path.isEmpty() ? QString() : QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    if (file.isEmpty())
        return QCoreApplication::translate("Startup", "No content database was named: %1")
            .arg(reason);
    return QCoreApplication::translate("Startup", "%1: %2").arg(file, reason);
}
