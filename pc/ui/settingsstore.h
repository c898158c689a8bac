#pragma once

#include <QString>
#include <QStringList>

class QObject;
class QSettings;
class QVariant;

// The user's settings, opened only when every file the toolkit would read for them is a regular
// file or absent: a pipe or a device there blocks the first read, before any window shows.
// Otherwise the settings start from their defaults in a store of this run only, and a warning
// names the file on standard error.

// The files a settings object of the organization and application reads, most specific first.
QStringList settingsFiles(const QString &organization, const QString &application);

// The settings object of the organization and application, owned by parent.
QSettings *openSettings(const QString &organization, const QString &application, QObject *parent);

// Stores a setting unless it holds that value already: every change rewrites the file at the
// next turn of the event loop, which a start that only restores its settings should not pay for.
// For texts and numbers, which the file keeps as texts.
void storeSetting(QSettings *settings, const QString &key, const QVariant &value);
