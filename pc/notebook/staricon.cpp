#include "staricon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>

namespace {

const QColor gold(0xE8, 0xA3, 0x17);
const QColor outline(0x80, 0x80, 0x80);

QPixmap starPixmap(int size, bool filled)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paintStar(&painter, QRectF(0, 0, size, size), filled);
    return pixmap;
}

} // namespace

void paintStar(QPainter *painter, const QRectF &rect, bool filled)
{
    const qreal side = qMin(rect.width(), rect.height());
    const QPointF centre = rect.center() + QPointF(0, side * 0.04);
    const qreal outer = side * 0.46, inner = outer * 0.45;
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const qreal angle = qDegreesToRadians(-90.0 + i * 36.0);
        const qreal radius = i % 2 ? inner : outer;
        const QPointF point = centre + QPointF(radius * qCos(angle), radius * qSin(angle));
        if (i == 0)
            star.moveTo(point);
        else
            star.lineTo(point);
    }
    star.closeSubpath();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(filled ? gold.darker(115) : outline, qMax(1.0, side / 16), Qt::SolidLine,
                         Qt::RoundCap, Qt::RoundJoin));
    painter->setBrush(filled ? QBrush(gold) : Qt::NoBrush);
    painter->drawPath(star);
    painter->restore();
}

QIcon starIcon()
{
    QIcon icon;
    for (const int size : {24, 36, 48}) {
        icon.addPixmap(starPixmap(size, true), QIcon::Normal, QIcon::On);
        icon.addPixmap(starPixmap(size, false), QIcon::Normal, QIcon::Off);
    }
    return icon;
}
