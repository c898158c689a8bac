#include "lookuppopup.h"

#include "desktop/lookuptext.h"
#include "pages/noresultspage.h"
#include "pages/wordlink.h"
#include "pageview/pagenavigator.h"
#include "popupplacement.h"
#include "search/search.h"
#include "search/textwords.h"
#include "ui/dictbrowser.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// In logical pixels: the toolkit scales them on a HiDPI screen.
const QSize popupSize(460, 340);

bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

LookupPopup::LookupPopup(SpeechControl *speech, QWidget *parent) : QFrame(parent)
{
    // A pop-up window on X11 goes where it is put and closes at a click elsewhere; Wayland has
    // no pop-up without a parent window of the same program, so there it is a tool window that
    // the compositor places and that closes once it loses the focus.
    setWindowFlags(onWayland() ? Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                               : Qt::Popup);
    setAttribute(Qt::WA_QuitOnClose, false);
    setObjectName(QStringLiteral("lookupPopup"));
    setWindowTitle(tr("Lumora Look-up"));
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    resize(popupSize);

    edit = new QLineEdit(this);
    edit->setObjectName(QStringLiteral("popupSearch"));
    edit->setPlaceholderText(tr("Search Lumora"));
    browser = new DictBrowser(this);
    browser->setObjectName(QStringLiteral("popupPage"));
    browser->setAccessibleName(tr("Page"));
    browser->setFrameShape(QFrame::NoFrame);
    openLink =
        new QLabel(QStringLiteral("<a href=\"open\">%1</a>").arg(tr("Open in Lumora")), this);
    openLink->setObjectName(QStringLiteral("popupOpen"));
    openLink->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    openLink->setToolTip(tr("Show the word in the main window (Return)"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    layout->addWidget(edit);
    layout->addWidget(browser, 1);
    layout->addWidget(openLink);

    pages = new PageNavigator(browser, speech, this);
    // No history here: a clicked entry simply replaces the page; searches go to the line.
    connect(pages, &PageNavigator::linkClicked, this, [this](const QString &link) {
        if (PageNavigator::kindOf(link) == PageNavigator::Kind::Licence)
            emit openRequested(searchText());
        else
            pages->open(link);
    });
    connect(pages, &PageNavigator::searchRequested, edit, &QLineEdit::setText);
    connect(pages, &PageNavigator::searchAllRequested, edit, &QLineEdit::setText);
    connect(pages, &PageNavigator::searchTextRequested, edit, &QLineEdit::setText);
    connect(pages, &PageNavigator::searchDefinitionsRequested, this, &LookupPopup::open);
    connect(pages, &PageNavigator::definitionsRequested, this, &LookupPopup::open);
    connect(browser, &DictBrowser::searchRequested, edit, &QLineEdit::setText);
    connect(browser, &DictBrowser::lookUpRequested, edit, &QLineEdit::setText);
    // The page's own Say on a selection: in the voice of its letters, as in the main window.
    connect(browser, &DictBrowser::sayRequested, this,
            [this](const QString &text) { pages->open(sayLink(text, 0)); });
    connect(edit, &QLineEdit::textChanged, this, &LookupPopup::search);
    connect(edit, &QLineEdit::returnPressed, this, &LookupPopup::open);
    connect(openLink, &QLabel::linkActivated, this, &LookupPopup::open);

    browser->installEventFilter(this);
    browser->viewport()->installEventFilter(this);
}

QString LookupPopup::searchText() const
{
    return edit->text();
}

void LookupPopup::popUp(const QString &text, bool dark, const QString &accent)
{
    browser->setDark(dark);
    browser->setAccent(accent);
    const QString shown = lookupText(text);
    if (edit->text() == shown)
        search(shown);
    else
        edit->setText(shown);
    place();
    show();
    raise();
    activateWindow();
    edit->setFocus(Qt::PopupFocusReason);
    edit->selectAll();
}

// The first hit's entry, or the page that says nothing was found; an empty text shows nothing.
void LookupPopup::search(const QString &text)
{
    const QString query = withoutSurroundingMarks(text).toLower();
    if (query.isEmpty()) {
        pages->showPage(QString());
        return;
    }
    int count = 0;
    const QList<SearchResult> hits = searchWords(query, &count, SearchMode::All);
    if (!hits.isEmpty() && !pages->open(hits.constFirst().link).isEmpty())
        return;
    pages->showPage(NoResultsPage(text).html());
}

void LookupPopup::place()
{
    if (onWayland())
        return;
    const QPoint pointer = QCursor::pos();
    QScreen *screen = QGuiApplication::screenAt(pointer);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    setGeometry(popupGeometry(pointer, size(), area));
}

void LookupPopup::open()
{
    const QString text = searchText().trimmed();
    close();
    if (!text.isEmpty())
        emit openRequested(text);
}

void LookupPopup::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QFrame::keyPressEvent(event);
}

// A printable key typed in the page starts a new search with it, as in the main window.
bool LookupPopup::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress &&
        (watched == browser || watched == browser->viewport())) {
        auto *key = static_cast<QKeyEvent *>(event);
        const QString text = key->text();
        if (!text.isEmpty() && text.at(0).isPrint() && !text.at(0).isSpace() &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
            edit->setFocus(Qt::OtherFocusReason);
            edit->setText(text);
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

bool LookupPopup::event(QEvent *event)
{
    // A tool window closes when the reader turns to another window, as a pop-up does at a click.
    if (event->type() == QEvent::WindowDeactivate && !(windowFlags() & Qt::Popup) && isVisible())
        close();
    return QFrame::event(event);
}
