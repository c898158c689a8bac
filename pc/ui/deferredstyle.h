#pragma once

#include <QProxyStyle>

// The desktop's style as it is, but for the arrows of the tool bars' and the menu bar's
// extension buttons, which show only when the window is too narrow for its bars: their icons are
// made on first use instead of when the bars are. Made at once, each one reads its images and
// has the toolkit load every image plug-in to ask which one reads them: 5 % of the start-up's
// instructions, for buttons most starts never show.
class DeferredStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // Over base, which it takes: the style the application uses anyway, the desktop's or the
    // one the reader asked for (-style, QT_STYLE_OVERRIDE). Without one, the desktop's.
    explicit DeferredStyle(QStyle *base = nullptr);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};
