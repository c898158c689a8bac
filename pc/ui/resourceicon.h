#pragma once

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QString>

class QIODevice;

// An image of the program's resources in the format its name ends with (png), read by the
// toolkit's own reader for that format alone. QIcon(path) and even QImage(path, "PNG") ask
// every image plug-in first whether it reads the format, loading each one (and the JPEG
// library): more start-up time than all the window's images together. A null image when the
// device holds no image of that format.
QImage resourceImage(QIODevice *device, const QByteArray &format);
QImage resourceImage(const QString &path);

// An icon from a PNG file among the program's resources, read as resourceImage() reads it.
QIcon resourceIcon(const QString &path);

// The 36-pixel icon of a dictionary (1 to 5), made once.
QIcon dictionaryIcon(int dictionaryId);
