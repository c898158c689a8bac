#include "dictbrowser.h"

#include "appearance/accent.h"
#include "pages/pagezoom.h"
#include "pages/stressmarks.h"
#include "pages/wordpage.h"
#include "resourceicon.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QWheelEvent>

namespace {

const QUrl pageBaseUrl(QStringLiteral("qrc:/assets/"));

} // namespace

DictBrowser::DictBrowser(QWidget *parent) : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    accent = Accent::defaultName();
    setDark(false);
    // Copy (Ctrl+C) gives the text as read; this one keeps the stress marks for those who
    // want them.
    copyMarked = new QAction(tr("Copy with Stress Marks"), this);
    copyMarked->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    copyMarked->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(copyMarked);
    connect(copyMarked, &QAction::triggered, this, &DictBrowser::copyWithStressMarks);
}

QMimeData *DictBrowser::createMimeDataFromSelection() const
{
    auto *data = new QMimeData;
    data->setText(keepStressMarks ? selectedText() : textAsRead(selectedText()));
    return data;
}

void DictBrowser::copyWithStressMarks()
{
    keepStressMarks = true;
    copy();
    keepStressMarks = false;
}

void DictBrowser::setPage(const QString &text, PageText kind)
{
    html = text;
    // A line with no word boundary makes the layout look ahead to the end of the text for every
    // line it breaks, and a scroll bar that appears once the page is laid out has it laid out
    // again at the narrower width: a shortened page of garbled text paid both, tens of
    // milliseconds of the window's time, which a real page never comes near.
    const bool shortened = kind == PageText::Shortened;
    const QTextOption::WrapMode wrap =
        shortened ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
    const Qt::ScrollBarPolicy bar = shortened ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded;
    if (wordWrapMode() != wrap || verticalScrollBarPolicy() != bar) {
        // Emptied first, so that the page on show is not laid out again in the other mode.
        clear();
        setWordWrapMode(wrap);
        setVerticalScrollBarPolicy(bar);
    }
    setHtml(html);
    document()->setBaseUrl(pageBaseUrl);
}

void DictBrowser::showResource(const QUrl &url)
{
    QFile file(QLatin1Char(':') + url.path(QUrl::FullyDecoded));
    if (!file.open(QIODevice::ReadOnly))
        return;
    setPage(QString::fromUtf8(file.readAll()));
}

void DictBrowser::setDark(bool value)
{
    dark = value;
    applyStyleSheet();
}

void DictBrowser::setAccent(const QString &value)
{
    accent = value;
    applyStyleSheet();
}

void DictBrowser::applyStyleSheet()
{
    QString css;
    QFile file(dark ? QStringLiteral(":/assets/browser-dark.css")
                    : QStringLiteral(":/assets/browser.css"));
    if (file.open(QIODevice::ReadOnly))
        css = QString::fromUtf8(file.readAll());
    css += QLatin1Char('\n') + Accent::cssRules(accent, dark);
    css = PageZoom::scaledStyleSheet(css, zoomPercent);
    // Headings take their size from the document's font rather than the stylesheet, so the
    // zoom scales that font too.
    QFont pageFont = font();
    if (pageFont.pointSizeF() > 0)
        pageFont.setPointSizeF(pageFont.pointSizeF() * zoomPercent / 100.0);
    else
        pageFont.setPixelSize(qMax(1, pageFont.pixelSize() * zoomPercent / 100));
    const bool fontChanged = pageFont != document()->defaultFont();
    if (fontChanged)
        document()->setDefaultFont(pageFont);
    // Start-up applies the theme and the accent one after the other, often unchanged: a page
    // rendered with the very same stylesheet would come out the same, so it is not redone.
    if (!fontChanged && css == document()->defaultStyleSheet())
        return;
    document()->setDefaultStyleSheet(css);
    if (!html.isEmpty()) {
        setHtml(html);
        document()->setBaseUrl(pageBaseUrl);
    }
}

void DictBrowser::setZoom(int percent)
{
    const int bounded = qBound(PageZoom::minimum, percent, PageZoom::maximum);
    if (bounded == zoomPercent)
        return;
    zoomPercent = bounded;
    applyStyleSheet();
    emit zoomChanged(zoomPercent);
}

void DictBrowser::zoomBy(int direction)
{
    setZoom(PageZoom::stepped(zoomPercent, direction));
}

QVariant DictBrowser::loadResource(int type, const QUrl &name)
{
    const QUrl url = name.isRelative() ? pageBaseUrl.resolved(name) : name;
    QFile file(QLatin1Char(':') + url.path(QUrl::FullyDecoded));
    if (url.scheme() == QLatin1String("qrc") && file.open(QIODevice::ReadOnly)) {
        // Decoded here by the name's format: bytes alone make the toolkit load every image
        // plug-in to ask which one reads them.
        if (type == QTextDocument::ImageResource) {
            const QImage image =
                resourceImage(&file, QFileInfo(file.fileName()).suffix().toLower().toLatin1());
            if (!image.isNull())
                return image;
            file.seek(0);
        }
        return file.readAll();
    }
    // Never an empty answer: for an image the toolkit would then load the name itself as a
    // local file, which is exactly what must not happen.
    if (type == QTextDocument::ImageResource) {
        QImage blank(1, 1, QImage::Format_ARGB32);
        blank.fill(Qt::transparent);
        return blank;
    }
    return QByteArray(" ");
}

void DictBrowser::wheelEvent(QWheelEvent *event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        const int delta = event->angleDelta().y();
        if (delta != 0)
            zoomBy(delta);
        event->accept();
        return;
    }
    QTextBrowser::wheelEvent(event);
}

QString DictBrowser::selectedText() const
{
    return textCursor().selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

void DictBrowser::searchSelected()
{
    const QString text = selectedText().trimmed();
    if (!text.isEmpty())
        emit searchRequested(text);
}

void DictBrowser::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTextBrowser::mouseDoubleClickEvent(event);
    const QString word = textAsRead(selectedText()).trimmed();
    if (event->button() != Qt::LeftButton || word.isEmpty())
        return;
    emit lookUpRequested(word);
}

void DictBrowser::saySelected()
{
    const QString text = selectedText().trimmed();
    if (!text.isEmpty())
        emit sayRequested(text);
}

void DictBrowser::contextMenuEvent(QContextMenuEvent *event)
{
    if (selectedText().trimmed().isEmpty())
        return;
    QMenu menu(this);
    QAction *copyAction = menu.addAction(resourceIcon(QStringLiteral(":/assets/copy_16.png")),
                                         tr("Copy"), this, &QTextBrowser::copy);
    copyAction->setShortcut(QKeySequence::Copy);
    menu.addAction(copyMarked);
    menu.addSeparator();
    QAction *searchAction = menu.addAction(resourceIcon(QStringLiteral(":/assets/search_16.png")),
                                           tr("Search"), this, &DictBrowser::searchSelected);
    searchAction->setShortcut(QKeySequence(QStringLiteral("F3")));
    QAction *sayAction = menu.addAction(resourceIcon(QStringLiteral(":/assets/speaker_16.png")),
                                        tr("Say"), this, &DictBrowser::saySelected);
    sayAction->setShortcut(QKeySequence(QLatin1String(sayHeadwordShortcut)));
    menu.exec(event->globalPos());
}
