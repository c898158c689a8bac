#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

// Start-up steps that run before the window exists, kept out of main so that tests reach them.

// Whether the interface speaks Bulgarian on a desktop whose locale has systemLanguage and whose
// preferred interface languages (LANGUAGE, else LC_MESSAGES or LANG) are uiLanguages: the first
// of them that is English or Bulgarian decides, the locale's own language when none is. The C
// locale means English whatever LANGUAGE says, as for every gettext program.
bool prefersBulgarian(QLocale::Language systemLanguage, const QStringList &uiLanguages);

// When the desktop asks for Bulgarian, installs our catalogue and Qt's own (for the standard
// context menus and buttons), both owned by app, and makes the resource system hand out the
// Bulgarian variants of the pages. Any other language loads nothing and leaves the interface
// English. Returns whether our Bulgarian catalogue was installed.
bool installTranslations(QCoreApplication *app);

// The text of the box shown when the content database cannot be opened.
QString databaseFailureText();
// The box's second line: the file tried and why it was refused, in any words the refusal gave.
QString databaseFailureDetail(const QString &path, const QString &reason);
