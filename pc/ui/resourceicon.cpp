/*
 * Loads a PNG into an icon, null when decoding fails.
 */
#include "resourceicon.h"

#include <QImage>
#include <QPixmap>

QIcon resourceIcon(const QString &path)
{
    const QImage image(path, "PNG");
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}
