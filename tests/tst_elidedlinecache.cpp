// The result rows' cached lines must paint what QPainter::drawText paints for the same elided
// text, pixel for pixel, whether laid out now or taken from the cache.
#include "ui/elidedlinecache.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

struct Style
{
    int pointSize;
    bool bold;
    bool italic;
};

// Long lines whose cuts fall beside ligatures, kerned pairs, stress marks and spaces.
QStringList textsToCut()
{
    return {
        QStringLiteral(
            "I. n. 1. (electromagnetic waves) светлина\u0301 2. (source of illumination) "
            "светлина осветление 3. запалка \u2014 flame or spark used to light a fire; the "
            "lights went out"),
        QStringLiteral("official flowing affluent ffi fl fi. AVA Yo To, y. r. \"quoted\" "
                       "(brackets) 1,234.5 Wavy LT"),
        QStringLiteral("проба\u0301 ъгъл Ёжи\u0301к, гъ\u0301ба; ВАЯ «цитат» \u2014 тире"),
        // Signs of other fonts, which are higher, before the cut and past it.
        QStringLiteral("signs \u26a0 of other fonts \u2602 among words that run on past the cut "
                       "\u265e \u2713 \u26a0 and on"),
    };
}

QImage canvas(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(250, 250, 245));
    return image;
}

QFont styledFont(const Style &style)
{
    QFont font;
    font.setPointSize(style.pointSize);
    font.setWeight(style.bold ? QFont::Bold : QFont::Normal);
    font.setItalic(style.italic);
    return font;
}

void prepare(QPainter *painter, const QFont &font, Qt::LayoutDirection direction)
{
    painter->setFont(font);
    painter->setPen(QColor(20, 30, 40, 140));
    painter->setLayoutDirection(direction);
}

} // namespace

class TestElidedLineCache : public QObject
{
    Q_OBJECT

private slots:
    void drawsAsDrawText_data();
    void drawsAsDrawText();
    void fontAndWidthAreTheLinesOwn();
    void linesCutOneAfterAnother();
};

void TestElidedLineCache::drawsAsDrawText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("rightToLeft");

    const QString preview = QStringLiteral(
        "I. n. 1. (electromagnetic waves) светлина\u0301 2. (source of illumination) светлина "
        "осветление 3. запалка \u2014 flame or spark used to light a fire; the lights went out");
    QTest::newRow("fits") << QStringLiteral("bank") << 600 << 22 << 11 << true << false << false;
    QTest::newRow("form and lemma")
        << QStringLiteral("lights \u2192 light") << 600 << 22 << 11 << true << false << false;
    QTest::newRow("cut preview") << preview << 620 << 17 << 9 << false << false << false;
    QTest::newRow("cut narrow") << preview << 90 << 17 << 9 << false << false << false;
    QTest::newRow("cut bold word")
        << QStringLiteral("counterrevolutionaries → counterrevolutionary") << 120 << 22 << 11
        << true << false << false;
    QTest::newRow("italic notice")
        << QStringLiteral("Did you mean bank?") << 300 << 22 << 11 << true << true << false;
    QTest::newRow("exactly its width")
        << QStringLiteral("exact") << -1 << 17 << 9 << false << false << false;
    QTest::newRow("trailing spaces")
        << QStringLiteral("space at the end   ") << 300 << 17 << 9 << false << false << false;
    QTest::newRow("rectangle lower than the line")
        << preview << 400 << 9 << 9 << false << false << false;
    QTest::newRow("rectangle taller than the line")
        << preview << 400 << 40 << 9 << false << false << false;
    // The line's place between the rectangle's edges is rounded as drawText rounds it.
    for (int height = 12; height <= 31; ++height) {
        QTest::addRow("regular in %d px", height)
            << QStringLiteral("Tall glyphs Ёжи́к and descenders gjpqy") << 400 << height << 9
            << false << false << false;
        QTest::addRow("bold in %d px", height)
            << QStringLiteral("Tall glyphs Ёжи́к and descenders gjpqy") << 400 << height << 11
            << true << false << false;
    }
    // A cut at every width falls beside ligatures, kerned pairs, stress marks and spaces.
    const QStringList cutTexts = textsToCut();
    for (qsizetype i = 0; i < cutTexts.size(); ++i) {
        for (int width = 20; width <= 520; width += 3) {
            QTest::addRow("text %lld cut at %d px", static_cast<long long>(i), width)
                << cutTexts.at(i) << width << 17 << 9 << false << false << false;
            QTest::addRow("text %lld in bold italic cut at %d px", static_cast<long long>(i), width)
                << cutTexts.at(i) << width << 22 << 11 << true << true << false;
        }
    }
    QTest::newRow("no width") << QStringLiteral("nothing shows") << 0 << 17 << 9 << false << false
                              << false;
    QTest::newRow("empty") << QString() << 300 << 17 << 9 << false << false << false;
    QTest::newRow("tab") << QStringLiteral("a\ttab") << 300 << 17 << 9 << false << false << false;
    QTest::newRow("mnemonic sign")
        << QStringLiteral("salt & pepper") << 300 << 17 << 9 << false << false << false;
    QTest::newRow("right to left")
        << QStringLiteral("word and מילה") << 300 << 17 << 9 << false << false << true;
}

void TestElidedLineCache::drawsAsDrawText()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, pointSize);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(bool, rightToLeft);
    const QFont font = styledFont({pointSize, bold, italic});
    const Qt::LayoutDirection direction = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
    if (width < 0)
        width = QFontMetrics(font).horizontalAdvance(text);
    // Off the canvas's origin, as a row is, so that a fraction lost in the position shows.
    const QRect rect(13, 7, width, height);
    const QSize size(width + 40, height + 20);

    QImage expected = canvas(size);
    {
        QPainter painter(&expected);
        prepare(&painter, font, direction);
        painter.drawText(
            rect, Qt::AlignLeft | Qt::AlignVCenter,
            QFontMetrics(painter.font()).elidedText(text, Qt::ElideRight, rect.width()));
    }
    ElidedLineCache lines;
    for (const char *pass : {"laid out", "from the cache"}) {
        QImage drawn = canvas(size);
        QPainter painter(&drawn);
        prepare(&painter, font, direction);
        lines.draw(&painter, rect, text);
        painter.end();
        QVERIFY2(drawn == expected, pass);
    }
}

// A line laid out for one font or width is not drawn for another.
void TestElidedLineCache::fontAndWidthAreTheLinesOwn()
{
    const QString text = QStringLiteral("the same words in two fonts and two widths");
    ElidedLineCache lines;
    const QList<QPair<QFont, int>> cases = {{styledFont({9, false, false}), 400},
                                            {styledFont({11, true, false}), 400},
                                            {styledFont({9, false, false}), 120},
                                            {styledFont({9, false, true}), 120}};
    for (int round = 0; round < 2; ++round) {
        for (const auto &[font, width] : cases) {
            const QRect rect(5, 5, width, 24);
            QImage expected = canvas(QSize(width + 10, 34));
            QImage drawn = expected;
            QPainter reference(&expected);
            prepare(&reference, font, Qt::LeftToRight);
            reference.drawText(
                rect, Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetrics(reference.font()).elidedText(text, Qt::ElideRight, width));
            reference.end();
            QPainter painter(&drawn);
            prepare(&painter, font, Qt::LeftToRight);
            lines.draw(&painter, rect, text);
            painter.end();
            QVERIFY2(drawn == expected, qPrintable(QStringLiteral("%1 px, %2 pt, round %3")
                                                       .arg(width)
                                                       .arg(font.pointSize())
                                                       .arg(round)));
        }
    }
}

// Lines of one font and width cut one after another, as a list's previews are, of about the same
// length or of very different ones, each cut where drawText cuts it.
void TestElidedLineCache::linesCutOneAfterAnother()
{
    QStringList texts;
    for (const QString &text : textsToCut()) {
        const QString twice = text + QLatin1Char(' ') + text;
        for (qsizetype from = 0; from < 60; from += 1)
            texts.append(twice.mid(from, 100 + from % 7 * 11));
    }
    const QFont font = styledFont({9, false, false});
    for (const int width : {60, 131, 333, 520}) {
        ElidedLineCache lines;
        for (const QString &text : std::as_const(texts)) {
            const QRect rect(13, 7, width, 17);
            QImage expected = canvas(QSize(width + 40, 37));
            QImage drawn = expected;
            QPainter reference(&expected);
            prepare(&reference, font, Qt::LeftToRight);
            reference.drawText(
                rect, Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetrics(reference.font()).elidedText(text, Qt::ElideRight, width));
            reference.end();
            QPainter painter(&drawn);
            prepare(&painter, font, Qt::LeftToRight);
            lines.draw(&painter, rect, text);
            painter.end();
            QVERIFY2(drawn == expected,
                     qPrintable(QStringLiteral("%1 px: %2").arg(width).arg(text)));
        }
    }
}

QTEST_MAIN(TestElidedLineCache)
#include "tst_elidedlinecache.moc"
