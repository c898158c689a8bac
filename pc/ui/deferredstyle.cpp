#include "deferredstyle.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>

#include <memory>

namespace {

// An icon of the base style, asked of it only when first drawn or measured; every answer is
// then the real icon's.
class DeferredIconEngine final : public QIconEngine
{
public:
    DeferredIconEngine(const QStyle *style, QStyle::StandardPixmap which,
                       const QStyleOption *option, const QWidget *widget)
        : made(std::make_shared<Made>())
    {
        made->style = style;
        made->which = which;
        made->widget = const_cast<QWidget *>(widget);
        if (option) {
            made->option = *option;
            made->styleObject = option->styleObject;
            made->option.styleObject = nullptr;
            made->hasOption = true;
        }
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // As the toolkit's engines paint: their pixmap for the rectangle at the device's
        // ratio, drawn into it. QIcon::paint() would align the rectangle a second time.
        const QPaintDevice *device = painter->device();
        const qreal ratio = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
        painter->drawPixmap(rect, icon().pixmap(rect.size(), ratio, mode, state));
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        // The real icon is asked as QIcon::pixmap() asked this one: the size in logical pixels.
        return scale > 1.0 ? icon().pixmap(size / scale, scale, mode, state)
                           : icon().pixmap(size, 1.0, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QString iconName() override { return icon().name(); }
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("DeferredIconEngine"); }
    QIconEngine *clone() const override { return new DeferredIconEngine(*this); }

private:
    struct Made
    {
        const QStyle *style = nullptr;
        QStyle::StandardPixmap which = QStyle::SP_CustomBase;
        QPointer<QWidget> widget;
        // The option as it was when the icon was asked for, but for the object it names, which
        // is kept only while it lives.
        QStyleOption option;
        QPointer<QObject> styleObject;
        bool hasOption = false;
        bool done = false;
        QIcon icon;
    };

    const QIcon &icon()
    {
        if (!made->done) {
            made->done = true;
            made->option.styleObject = made->styleObject.data();
            made->icon = made->style->standardIcon(
                made->which, made->hasOption ? &made->option : nullptr, made->widget.data());
        }
        return made->icon;
    }

    // Shared with the clones, so that the icon is made once for all of them.
    std::shared_ptr<Made> made;
};

} // namespace

DeferredStyle::DeferredStyle(QStyle *base) : QProxyStyle(base) {}

QIcon DeferredStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                  const QWidget *widget) const
{
    // Only what the bars ask while they are made, with a plain option (a copy keeps it whole).
    if ((!option || option->type == QStyleOption::SO_Default) &&
        (standardIcon == SP_ToolBarHorizontalExtensionButton ||
         standardIcon == SP_ToolBarVerticalExtensionButton))
        return QIcon(new DeferredIconEngine(baseStyle(), standardIcon, option, widget));
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}
