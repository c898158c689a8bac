#pragma once

#include <QByteArray>
#include <QList>
#include <QRect>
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
// For texts and numbers, which the file keeps as texts. False when the store cannot be written
// (its folder is read-only, or a file stands where a folder should): the change then lasts only
// this run.
bool storeSetting(QSettings *settings, const QString &key, const QVariant &value);
// Whether a window's saved geometry (QWidget::saveGeometry's bytes) may be restored on screens
// with these available areas: a window of at least minimum size whose frame has a good part on
// one of them. A value made by hand or saved on a screen no longer attached is ignored rather
// than opening a sliver at a corner.
bool savedGeometryFits(const QByteArray &saved, const QList<QRect> &screens, const QSize &minimum);
