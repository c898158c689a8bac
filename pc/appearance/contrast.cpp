#include "contrast.h"

#include <QtMath>

namespace Contrast {

namespace {

double linear(double channel)
{
    return channel <= 0.03928 ? channel / 12.92 : qPow((channel + 0.055) / 1.055, 2.4);
}

} // namespace

double luminance(const QColor &color)
{
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) +
           0.0722 * linear(color.blueF());
}

double ratio(const QColor &a, const QColor &b)
{
    const double first = luminance(a);
    const double second = luminance(b);
    return (qMax(first, second) + 0.05) / (qMin(first, second) + 0.05);
}

QColor over(const QColor &text, const QColor &background)
{
    const double alpha = text.alphaF();
    const auto mix = [alpha](double top, double bottom) {
        return top * alpha + bottom * (1 - alpha);
    };
    return QColor::fromRgbF(float(mix(text.redF(), background.redF())),
                            float(mix(text.greenF(), background.greenF())),
                            float(mix(text.blueF(), background.blueF())));
}

QColor legibleOn(const QColor &color, const QColor &background, double least)
{
    if (ratio(color, background) >= least)
        return color;
    const bool darken = luminance(background) > 0.18;
    float hue = 0;
    float saturation = 0;
    float lightness = 0;
    color.getHslF(&hue, &saturation, &lightness);
    // Steps of 1/255, the finest a stored colour can tell apart.
    for (int step = 1; step <= 255; ++step) {
        const float shifted = darken ? lightness - step / 255.0f : lightness + step / 255.0f;
        const QColor candidate = QColor::fromHslF(hue, saturation, qBound(0.0f, shifted, 1.0f));
        if (ratio(candidate, background) >= least)
            return QColor(candidate.name(QColor::HexRgb));
    }
    return darken ? QColor(Qt::black) : QColor(Qt::white);
}

QColor textOn(const QColor &fill)
{
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return ratio(black, fill) >= ratio(white, fill) ? black : white;
}

} // namespace Contrast
