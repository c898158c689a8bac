// Draws every image of the embedded resources: the dictionary icons, the tool and menu icons,
// the window icon and the logo. The build runs it, so the pictures are edited here, in code.
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

// main sets this from the loaded font file before the first image is drawn; boldFont and logo read
// it.
QString fontFamily;

// The look of one dictionary's icon. main puts the id into the file names, so id 3 gives
// dict3_36.png and dict3_48.png.
struct DictionaryArt
{
    int id;
    QColor tile;
    QString mark;
    QList<QColor> band; // stripes along the bottom, naming the other language
};

const QColor bulgarianWhite(0xFF, 0xFF, 0xFF);
const QColor bulgarianGreen(0x00, 0x96, 0x6E);
const QColor bulgarianRed(0xD6, 0x26, 0x12);
const QColor englishBlue(0x01, 0x21, 0x69);
const QColor englishRed(0xC8, 0x10, 0x2E);

// Band colours are listed from the top stripe down. A mark of one character, as in entry 4, is
// drawn larger than one of two.
QList<DictionaryArt> dictionaries()
{
    return {
        {1,
         QColor(0x1F, 0x4E, 0x9E),
         QStringLiteral("EN"),
         {bulgarianWhite, bulgarianGreen, bulgarianRed}},
        {2,
         QColor(0x1E, 0x7A, 0x4C),
         QStringLiteral("БГ"),
         {englishBlue, bulgarianWhite, englishRed}},
        {3,
         QColor(0xA8, 0x2A, 0x24),
         QStringLiteral("Бб"),
         {bulgarianWhite, bulgarianGreen, bulgarianRed}},
        {4,
         QColor(0x6A, 0x3F, 0xA0),
         QStringLiteral("≈"),
         {bulgarianWhite, bulgarianGreen, bulgarianRed}},
        {5,
         QColor(0x2F, 0x3B, 0x52),
         QStringLiteral("Aa"),
         {englishBlue, bulgarianWhite, englishRed}},
    };
}

// A QImage made by size starts with undefined pixels, so the fill has to come before any painting.
QImage canvas(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Pixel sizes are whole numbers, so a two-letter mark on the 36-pixel icon asks for 13.44 and gets
// 13.
QFont boldFont(qreal pixelSize)
{
    QFont font(fontFamily);
    font.setBold(true);
    font.setPixelSize(qRound(pixelSize));
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// All measures follow from the size: at 36 the margin is 2, the tile 32 wide and the corner radius
// 6. Later steps paint over earlier ones: shading, band, mark, outline.
QImage dictionaryIcon(const DictionaryArt &art, int size)
{
    QImage image = canvas(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal margin = size / 18.0;
    const QRectF tile(margin, margin, size - 2 * margin, size - 2 * margin);
    const qreal radius = size / 6.0;

    QPainterPath shape;
    shape.addRoundedRect(tile, radius, radius);
    QLinearGradient shade(tile.topLeft(), tile.bottomLeft());
    shade.setColorAt(0, art.tile.lighter(118));
    shade.setColorAt(1, art.tile.darker(108));
    p.fillPath(shape, shade);

    // The band of the other language's colours along the bottom of the tile.
    p.save();
    // The clip keeps the stripes inside the rounded lower corners. It is lifted before the
    // outline, whose outer half lies beyond the shape.
    p.setClipPath(shape);
    const qreal bandHeight = tile.height() * 0.24;
    const qreal stripe = bandHeight / art.band.size();
    // The extra half pixel makes the stripes overlap, so no seam shows at fractional edges. The
    // next stripe covers the excess, and the clip cuts off that of the last. At 36 a stripe is
    // 2.56 high.
    for (int i = 0; i < art.band.size(); ++i)
        p.fillRect(QRectF(tile.left(), tile.bottom() - bandHeight + i * stripe, tile.width(),
                          stripe + 0.5),
                   art.band.at(i));
    p.restore();

    p.setPen(Qt::white);
    const qreal markSize = art.mark.size() == 1 ? tile.height() * 0.62 : tile.height() * 0.42;
    p.setFont(boldFont(markSize));
    const QRectF markArea(tile.left(), tile.top(), tile.width(), tile.height() - bandHeight);
    p.drawText(markArea, Qt::AlignCenter, art.mark);

    p.setPen(QPen(art.tile.darker(150), size / 48.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    return image;
}

QImage backIcon(int size)
{
    QImage image = canvas(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF circle(2, 2, size - 4, size - 4);
    QLinearGradient shade(circle.topLeft(), circle.bottomLeft());
    shade.setColorAt(0, QColor(0x4A, 0x8F, 0xE0));
    shade.setColorAt(1, QColor(0x1F, 0x5F, 0xB8));
    // Without this the painter's default black pen would outline the disc.
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawEllipse(circle);

    const qreal c = size / 2.0;
    QPen arrow(Qt::white, size / 9.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(arrow);
    p.drawLine(QPointF(c - size * 0.22, c), QPointF(c + size * 0.22, c));
    // The middle point is the left end of the shaft, so head and shaft meet at the tip.
    p.drawPolyline(QList<QPointF>{{c - size * 0.02, c - size * 0.2},
                                  {c - size * 0.22, c},
                                  {c - size * 0.02, c + size * 0.2}});
    return image;
}

// Coordinates ending in .5 centre the one-pixel pen on a pixel row or column, which keeps straight
// lines sharp under antialiasing. The front sheet is drawn second and hides part of the back one.
QImage copyIcon()
{
    QImage image = canvas(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x44, 0x55, 0x66), 1.0));
    p.setBrush(QColor(0xE8, 0xEE, 0xF5));
    p.drawRoundedRect(QRectF(1.5, 1.5, 8, 10), 1.2, 1.2);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(6.5, 4.5, 8, 10), 1.2, 1.2);
    p.setPen(QPen(QColor(0x8A, 0x99, 0xA8), 1.0));
    for (int y : {7, 9, 11})
        p.drawLine(QPointF(8.5, y + 0.5), QPointF(12.5, y + 0.5));
    return image;
}

QImage searchIcon()
{
    QImage image = canvas(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x2A, 0x5D, 0xA8), 2.0));
    p.setBrush(QColor(0xDD, 0xEA, 0xFA));
    p.drawEllipse(QRectF(2, 2, 8.5, 8.5));
    p.setPen(QPen(QColor(0x2A, 0x5D, 0xA8), 2.6, Qt::SolidLine, Qt::RoundCap));
    // The handle starts inside the stroke of the rim, which passes near (9.26, 9.26) on this
    // diagonal, so no gap opens between them.
    p.drawLine(QPointF(9.8, 9.8), QPointF(14, 14));
    return image;
}

// A loudspeaker with two sound waves, for the say button and menu entry.
QImage speakerIcon(int size)
{
    QImage image = canvas(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Everything below is drawn on a 24-unit grid, pen widths included: at 16 pixels the 2.0 pen
    // is about 1.33 pixels wide.
    p.scale(size / 24.0, size / 24.0);
    const QColor blue(0x2A, 0x5D, 0xA8);
    QPainterPath body;
    body.moveTo(3, 9);
    body.lineTo(7, 9);
    body.lineTo(12, 4.5);
    body.lineTo(12, 19.5);
    body.lineTo(7, 15);
    body.lineTo(3, 15);
    body.closeSubpath();
    p.setPen(QPen(blue, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xDD, 0xEA, 0xFA));
    p.drawPath(body);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(blue, 2.0, Qt::SolidLine, Qt::RoundCap));
    // Arc angles count in sixteenths of a degree from three o'clock, so both waves run from -50 to
    // +50 degrees and bulge to the right.
    p.drawArc(QRectF(10, 8, 8, 8), -50 * 16, 100 * 16);
    p.drawArc(QRectF(9, 4, 14, 16), -50 * 16, 100 * 16);
    return image;
}

// The product mark: an open book with a spark of light above it.
void drawMark(QPainter &p, const QRectF &area)
{
    // Book and spark scale with the width alone, so the area has to be square, as windowIcon and
    // logo pass it.
    const qreal s = area.width();
    const qreal radius = s * 0.2;
    QPainterPath tile;
    tile.addRoundedRect(area, radius, radius);
    QLinearGradient shade(area.topLeft(), area.bottomRight());
    shade.setColorAt(0, QColor(0xE0, 0x3A, 0x48));
    shade.setColorAt(1, QColor(0x8E, 0x14, 0x22));
    p.fillPath(tile, shade);

    const qreal cx = area.center().x();
    const qreal top = area.top() + s * 0.42;
    const qreal bottom = area.top() + s * 0.82;
    QPainterPath left;
    left.moveTo(cx, top + s * 0.05);
    left.cubicTo(cx - s * 0.12, top - s * 0.04, cx - s * 0.26, top - s * 0.02, cx - s * 0.36,
                 top + s * 0.02);
    left.lineTo(cx - s * 0.36, bottom - s * 0.02);
    left.cubicTo(cx - s * 0.26, bottom - s * 0.06, cx - s * 0.12, bottom - s * 0.06, cx, bottom);
    left.closeSubpath();
    // The right page is the left one reflected about the spine: x becomes 2 * cx - x, so points on
    // cx stay put and the pages meet there.
    QTransform mirror;
    mirror.translate(2 * cx, 0);
    mirror.scale(-1, 1);
    p.fillPath(left, QColor(0xFF, 0xF6, 0xE8));
    p.fillPath(mirror.map(left), QColor(0xFF, 0xFF, 0xFF));

    // The spark.
    const QPointF star(cx, area.top() + s * 0.2);
    // Taking the centre as control point bends the four sides inward: halfway along, a side is r /
    // 4 from the centre on each axis, where a straight one would be r / 2.
    const qreal r = s * 0.13;
    QPainterPath spark;
    spark.moveTo(star.x(), star.y() - r);
    spark.quadTo(star, QPointF(star.x() + r, star.y()));
    spark.quadTo(star, QPointF(star.x(), star.y() + r));
    spark.quadTo(star, QPointF(star.x() - r, star.y()));
    spark.quadTo(star, QPointF(star.x(), star.y() - r));
    p.fillPath(spark, QColor(0xFF, 0xD8, 0x6B));
}

QImage windowIcon(int size)
{
    QImage image = canvas(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawMark(p, QRectF(size * 0.03, size * 0.03, size * 0.94, size * 0.94));
    return image;
}

// Both text boxes end at the right edge of the canvas, 72 + 158 and 74 + 156 being 230, so
// widening them needs a wider canvas.
QImage logo()
{
    QImage image = canvas(230, 70);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    drawMark(p, QRectF(6, 7, 56, 56));
    // Colours that read on the white page and on the dark theme's #2e2e2e alike.
    p.setPen(QColor(0xD0, 0x31, 0x3F));
    p.setFont(boldFont(40));
    p.drawText(QRectF(72, 0, 158, 58), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Lumora"));
    QFont small(fontFamily);
    small.setPixelSize(11);
    small.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    p.setFont(small);
    p.setPen(QColor(0x8A, 0x8F, 0x98));
    p.drawText(QRectF(74, 48, 156, 18), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("ENGLISH · БЪЛГАРСКИ"));
    return image;
}

// A failure is reported and returned rather than ending the run, so main can go on to the
// remaining images.
bool save(const QImage &image, const QDir &dir, const QString &name)
{
    if (image.save(dir.filePath(name), "PNG"))
        return true;
    std::fprintf(stderr, "artwork: cannot write %s\n", qPrintable(dir.filePath(name)));
    return false;
}

} // namespace

// The exit status is 0 when every image was written, 2 when arguments are missing, and 1 when the
// font does not load or a file cannot be written.
int main(int argc, char **argv)
{
    // Has to precede the application object, which picks its platform plugin while it is
    // constructed. The offscreen one needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: artwork OUTPUT_DIR NotoSans-Bold.ttf\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    const int fontId = QFontDatabase::addApplicationFont(QString::fromLocal8Bit(argv[2]));
    if (fontId < 0) {
        std::fprintf(stderr, "artwork: cannot load font %s\n", argv[2]);
        return 1;
    }
    fontFamily = QFontDatabase::applicationFontFamilies(fontId).value(0);

    bool ok = true;
    for (const DictionaryArt &art : dictionaries()) {
        // The &= calls save even after an earlier failure, where && would skip it.
        ok &= save(dictionaryIcon(art, 36), out, QStringLiteral("dict%1_36.png").arg(art.id));
        ok &= save(dictionaryIcon(art, 48), out, QStringLiteral("dict%1_48.png").arg(art.id));
    }
    ok &= save(backIcon(36), out, QStringLiteral("back.png"));
    ok &= save(copyIcon(), out, QStringLiteral("copy_16.png"));
    ok &= save(searchIcon(), out, QStringLiteral("search_16.png"));
    ok &= save(speakerIcon(16), out, QStringLiteral("speaker_16.png"));
    ok &= save(speakerIcon(24), out, QStringLiteral("speaker_24.png"));
    ok &= save(windowIcon(32), out, QStringLiteral("icon_32x32.png"));
    for (int size : {48, 64, 128, 256})
        ok &= save(windowIcon(size), out, QStringLiteral("lumora_%1.png").arg(size));
    ok &= save(logo(), out, QStringLiteral("logo.png"));
    return ok ? 0 : 1;
}
