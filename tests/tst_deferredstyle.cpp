// The start-up's style makes the bars' extension arrows on first use: whatever asks for them
// must get the very pixels, sizes and direction the desktop's style gives. And the resources'
// images read by their format alone must be the images the toolkit's own loading gives.
#include "ui/deferredstyle.h"
#include "ui/resourceicon.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QStyleOption>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <memory>

class TestDeferredStyle : public QObject
{
    Q_OBJECT

private slots:
    void arrowsAsTheStyleDrawsThem_data();
    void arrowsAsTheStyleDrawsThem();
    void otherIconsAreTheStyles();
    void resourceImagesAsTheToolkitReadsThem_data();
    void resourceImagesAsTheToolkitReadsThem();
    void resourceImageOfAnotherFormatIsNull();
    void barArrowAsTheStyleDrawsIt();
};

void TestDeferredStyle::arrowsAsTheStyleDrawsThem_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<bool>("withOption");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<int>("side");
    QTest::addColumn<qreal>("ratio");
    for (const int which : {int(QStyle::SP_ToolBarHorizontalExtensionButton),
                            int(QStyle::SP_ToolBarVerticalExtensionButton)}) {
        const QByteArray name = which == QStyle::SP_ToolBarHorizontalExtensionButton
                                    ? QByteArrayLiteral("horizontal")
                                    : QByteArrayLiteral("vertical");
        QTest::newRow(name + " no option 16") << which << false << false << 16 << 1.0;
        QTest::newRow(name + " option 12") << which << true << false << 12 << 1.0;
        // The direction comes from the option kept, not from the application at drawing time.
        QTest::newRow(name + " right to left 16") << which << true << true << 16 << 1.0;
        QTest::newRow(name + " twice the pixels") << which << true << false << 16 << 2.0;
        QTest::newRow(name + " one and a half") << which << true << true << 13 << 1.5;
        QTest::newRow(name + " large 48") << which << false << false << 48 << 1.0;
    }
}

void TestDeferredStyle::arrowsAsTheStyleDrawsThem()
{
    QFETCH(int, which);
    QFETCH(bool, withOption);
    QFETCH(bool, rightToLeft);
    QFETCH(int, side);
    QFETCH(qreal, ratio);
    DeferredStyle deferred;
    const QStyle *base = deferred.baseStyle();
    QStyleOption option;
    option.direction = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
    const QStyleOption *given = withOption ? &option : nullptr;
    const auto pixmap = QStyle::StandardPixmap(which);
    const QIcon expected = base->standardIcon(pixmap, given);
    const QIcon icon = deferred.standardIcon(pixmap, given);
    // The option may be gone before the icon is first drawn.
    option.direction = rightToLeft ? Qt::LeftToRight : Qt::RightToLeft;

    QCOMPARE(icon.isNull(), expected.isNull());
    const QSize size(side, side);
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active}) {
        QCOMPARE(icon.actualSize(size, mode), expected.actualSize(size, mode));
        QCOMPARE(icon.availableSizes(mode), expected.availableSizes(mode));
        const QPixmap got = icon.pixmap(size, ratio, mode);
        const QPixmap want = expected.pixmap(size, ratio, mode);
        QCOMPARE(got.devicePixelRatio(), want.devicePixelRatio());
        QCOMPARE(got.toImage(), want.toImage());
    }
    // Painted into a rectangle larger than the icon, centred as the style centres it, on a
    // device of the row's ratio.
    QImage painted(int(side * 2 * ratio), int(side * 2 * ratio),
                   QImage::Format_ARGB32_Premultiplied);
    painted.setDevicePixelRatio(ratio);
    QImage wanted = painted;
    painted.fill(Qt::transparent);
    wanted.fill(Qt::transparent);
    {
        QPainter painter(&painted);
        icon.paint(&painter, QRect(0, 0, side * 2, side * 2));
        QPainter reference(&wanted);
        expected.paint(&reference, QRect(0, 0, side * 2, side * 2));
    }
    QCOMPARE(painted, wanted);
}

void TestDeferredStyle::otherIconsAreTheStyles()
{
    DeferredStyle deferred;
    for (const QStyle::StandardPixmap pixmap :
         {QStyle::SP_ArrowBack, QStyle::SP_LineEditClearButton, QStyle::SP_TitleBarCloseButton}) {
        const QIcon expected = deferred.baseStyle()->standardIcon(pixmap);
        QCOMPARE(deferred.standardIcon(pixmap).pixmap(16).toImage(), expected.pixmap(16).toImage());
    }
}

void TestDeferredStyle::resourceImagesAsTheToolkitReadsThem_data()
{
    QTest::addColumn<QString>("path");
    for (const char *path : {":/assets/logo.png", ":/assets/icon_32x32.png", ":/assets/back.png",
                             ":/assets/dict1_36.png", ":/assets/dict5_36.png"})
        QTest::newRow(path) << QString::fromLatin1(path);
}

void TestDeferredStyle::resourceImagesAsTheToolkitReadsThem()
{
    QFETCH(QString, path);
    const QImage expected(path);
    QVERIFY(!expected.isNull());
    QCOMPARE(resourceImage(path), expected);
    QCOMPARE(resourceIcon(path).pixmap(expected.size()).toImage(),
             QPixmap::fromImage(expected).toImage());
}

// Bytes of another format under a name ending in .png, or no image at all, give a null image,
// never a guess.
void TestDeferredStyle::resourceImageOfAnotherFormatIsNull()
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bmp;
    QBuffer writer(&bmp);
    writer.open(QIODevice::WriteOnly);
    QVERIFY(image.save(&writer, "BMP"));
    for (QByteArray bytes : {bmp, QByteArrayLiteral("not an image at all"), QByteArray()}) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QVERIFY(resourceImage(&buffer, "png").isNull());
    }
    QVERIFY(resourceImage(QStringLiteral(":/assets/no such image.png")).isNull());
    QVERIFY(resourceIcon(QStringLiteral(":/assets/no such image.png")).isNull());
}

// The arrow a bar's extension button shows when the window is too narrow for the bar, made
// under the application's style as the window's bars are. Last: it changes that style.
void TestDeferredStyle::barArrowAsTheStyleDrawsIt()
{
    const auto arrow = [] {
        QMainWindow window;
        auto *bar = new QToolBar(&window);
        window.addToolBar(bar);
        const auto buttons = bar->findChildren<QToolButton *>();
        for (const QToolButton *button : buttons) {
            if (button->objectName() == QLatin1String("qt_toolbar_ext_button"))
                return button->icon().pixmap(button->iconSize()).toImage();
        }
        return QImage();
    };
    const QImage expected = arrow();
    QVERIFY(!expected.isNull());
    // As start-up sets it: over the style the application had, which stays alive under it.
    const QString name = QApplication::style()->name();
    QApplication::setStyle(new DeferredStyle(QApplication::style()));
    auto *deferred = qobject_cast<DeferredStyle *>(QApplication::style());
    QVERIFY(deferred);
    QCOMPARE(deferred->baseStyle()->name(), name);
    QCOMPARE(arrow(), expected);
}

QTEST_MAIN(TestDeferredStyle)
#include "tst_deferredstyle.moc"
