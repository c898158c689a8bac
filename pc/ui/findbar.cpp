#include "findbar.h"

#include "pages/stressmarks.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTextDocument>
#include <QTextEdit>

namespace {

// Mark colours that stand out on both pages and keep the text readable: light amber on the
// white page, a darker amber on the dark page, black text on both.
struct Marks
{
    const char *background;
    const char *text;
};
constexpr Marks lightMarks{"#ffd54a", "#000000"};
constexpr Marks darkMarks{"#d9a400", "#000000"};

bool pageIsDark(const QWidget *page)
{
    return page->palette().color(QPalette::Base).lightness() < 128;
}

} // namespace

FindBar::FindBar(QTextEdit *view, QWidget *parent)
    : QToolBar(parent), page(view), field(new QLineEdit(this)), status(new QLabel(this))
{
    setObjectName(QStringLiteral("findBar"));
    setWindowTitle(tr("Find in Page"));
    setMovable(false);
    setFloatable(false);
    setAllowedAreas(Qt::BottomToolBarArea);
    field->setPlaceholderText(tr("Find in page"));
    field->setAccessibleName(tr("Find in page"));
    field->setMaximumWidth(320);
    addWidget(field);

    const auto addCommand = [this](const QString &text, const QKeySequence &keys) {
        QAction *action = addAction(text);
        action->setShortcut(keys);
        // Only while the focus is in the bar: elsewhere Return and Escape keep their meaning.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        return action;
    };
    connect(addCommand(tr("Previous Match"), QKeySequence(Qt::SHIFT | Qt::Key_Return)),
            &QAction::triggered, this, &FindBar::findPrevious);
    connect(addCommand(tr("Next Match"), QKeySequence(Qt::Key_Return)), &QAction::triggered, this,
            &FindBar::findNext);
    addWidget(status);
    connect(addCommand(tr("Close Find Bar"), QKeySequence(Qt::Key_Escape)), &QAction::triggered,
            this, &FindBar::closeBar);

    connect(field, &QLineEdit::textChanged, this, &FindBar::search);
    // A new page has other matches, or none.
    connect(page, &QTextEdit::textChanged, this, [this] {
        if (isVisible())
            search();
    });
    hide();
}

void FindBar::openBar()
{
    QWidget *focus = QApplication::focusWidget();
    if (focus && focus != field && !isAncestorOf(focus))
        returnFocus = focus;
    // The clear button's icon is looked up in the desktop's icon theme, a scan of its folders
    // that start-up should not pay for a bar that most sessions never open.
    field->setClearButtonEnabled(true);
    QToolBar::show();
    field->setFocus(Qt::ShortcutFocusReason);
    field->selectAll();
    search();
}

void FindBar::closeBar()
{
    if (!isVisible())
        return;
    const bool hadFocus = field->hasFocus() || isAncestorOf(QApplication::focusWidget());
    hide();
    matches.clear();
    current = -1;
    page->setExtraSelections({});
    if (hadFocus && returnFocus)
        returnFocus->setFocus(Qt::OtherFocusReason);
}

QString FindBar::statusText() const
{
    return status->text();
}

void FindBar::findNext()
{
    if (!matches.isEmpty())
        showMatch((current + 1) % int(matches.size()));
}

void FindBar::findPrevious()
{
    if (!matches.isEmpty())
        showMatch((current + int(matches.size()) - 1) % int(matches.size()));
}

void FindBar::search()
{
    matches.clear();
    current = -1;
    const QString text = field->text();
    if (!text.isEmpty()) {
        // The raw text has one character for each position of the document, so that a match's
        // place in it is its place on the page.
        const QString pageText = page->document()->toRawText();
        for (const TextMatch &match : matchesIgnoringStress(pageText, text)) {
            QTextCursor cursor(page->document());
            cursor.setPosition(int(match.start));
            cursor.setPosition(int(match.start + match.length), QTextCursor::KeepAnchor);
            matches.append(cursor);
        }
    }
    if (matches.isEmpty()) {
        status->setText(text.isEmpty() ? QString() : tr("No match"));
        QTextCursor none = page->textCursor();
        none.clearSelection();
        page->setTextCursor(none);
        mark();
        return;
    }
    showMatch(0);
}

void FindBar::showMatch(int index)
{
    current = index;
    page->setTextCursor(matches.at(index));
    page->ensureCursorVisible();
    status->setText(tr("%1 of %2").arg(index + 1).arg(matches.size()));
    mark();
}

void FindBar::mark()
{
    const Marks &marks = pageIsDark(page) ? darkMarks : lightMarks;
    QTextCharFormat format;
    format.setBackground(QColor(QLatin1String(marks.background)));
    format.setForeground(QColor(QLatin1String(marks.text)));
    QList<QTextEdit::ExtraSelection> selections;
    for (int i = 0; i < matches.size(); ++i)
        if (i != current)
            selections.append({matches.at(i), format});
    page->setExtraSelections(selections);
}
