#include "resourceicon.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>

QImage resourceImage(QIODevice *device, const QByteArray &format)
{
    QImageReader reader(device, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QImage resourceImage(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    return resourceImage(&file, QFileInfo(path).suffix().toLower().toLatin1());
}

QIcon resourceIcon(const QString &path)
{
    const QImage image = resourceImage(path);
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

// Qt reads and decodes an icon's PNG as soon as the icon is made, which cost more than the
// search itself when done for every row of every keystroke; the five icons are made once.
QIcon dictionaryIcon(int dictionaryId)
{
    // Asked at every paint of every row on screen: the path is made only to load.
    const auto path = [dictionaryId] {
        return QStringLiteral(":/assets/dict%1_36.png").arg(dictionaryId);
    };
    if (dictionaryId < 1 || dictionaryId > 5)
        return resourceIcon(path());
    static QIcon icons[5];
    QIcon &icon = icons[dictionaryId - 1];
    if (icon.isNull())
        icon = resourceIcon(path());
    return icon;
}
