#pragma once

#include <QString>
#include <QStringList>

class QObject;
class QSettings;

// The user's settings, opened only when every file the toolkit would read for them is a regular
// file or absent: a pipe or a device there blocks the first read, before any window shows.
// Otherwise the settings start from their defaults in a store of this run only, and a warning
// names the file on standard error.

// The files a settings object of the organization and application reads, most specific first.
QStringList settingsFiles(const QString &organization, const QString &application);

// The settings object of the organization and application, owned by parent.
QSettings *openSettings(const QString &organization, const QString &application, QObject *parent);
