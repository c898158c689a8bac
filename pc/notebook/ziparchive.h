#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

struct ZipMember
{
    QString name; // stored as UTF-8
    QByteArray data;
};

// A zip archive of the members, each deflated, dated at the given local time; empty when the
// compression fails or a member is too large for a plain (non-64-bit) archive.
QByteArray zipArchive(const QList<ZipMember> &members, const QDateTime &time);
