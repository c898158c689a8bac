#include "notebookcontrol.h"

#include "notebookexport.h"
#include "notebooklistdialog.h"
#include "pages/wordlink.h"
#include "reviewdialog.h"
#include "staricon.h"
#include "ui/mainwindow.h"
#include "ui/searchresultdelegate.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QToolBar>

namespace {

const QLatin1String keepHistoryKey("keep_history");
// Long enough after the start that the window has drawn itself.
constexpr int openDelayMs = 400;

} // namespace

NotebookControl::NotebookControl(MainWindow *window, QToolBar *toolBar, QMenuBar *menuBar,
                                 QSettings *settings)
    : QObject(window), window(window), settings(settings)
{
    starAction = new QAction(starIcon(), tr("Save Word"), window);
    starAction->setObjectName(QStringLiteral("actionSaveWord"));
    starAction->setCheckable(true);
    starAction->setEnabled(false);
    starAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    starAction->setShortcutContext(Qt::WindowShortcut);
    toolBar->addAction(starAction);
    // A click toggles the check mark before the slot runs; the store decides what it shows.
    connect(starAction, &QAction::triggered, this, [this] { toggleSaved(); });

    QMenu *menu = menuBar->addMenu(tr("&Notebook"));
    menu->setObjectName(QStringLiteral("notebookMenu"));
    menu->addAction(starAction);
    QAction *list = menu->addAction(tr("Saved &Words"));
    list->setObjectName(QStringLiteral("actionWordList"));
    list->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D));
    connect(list, &QAction::triggered, this, [this] { showWordList(); });
    QAction *history = menu->addAction(tr("&History"));
    history->setObjectName(QStringLiteral("actionHistory"));
    history->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    connect(history, &QAction::triggered, this, [this] { showHistory(); });
    QAction *reviewAction = menu->addAction(tr("&Review Saved Words"));
    reviewAction->setObjectName(QStringLiteral("actionReview"));
    reviewAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(reviewAction, &QAction::triggered, this, [this] { startReview(); });
    menu->addSeparator();
    keepHistoryAction = menu->addAction(tr("&Keep History"));
    keepHistoryAction->setObjectName(QStringLiteral("actionKeepHistory"));
    keepHistoryAction->setCheckable(true);
    keepHistoryAction->setChecked(settings->value(keepHistoryKey, true).toBool());
    connect(keepHistoryAction, &QAction::toggled, this,
            [this](bool keep) { this->settings->setValue(keepHistoryKey, keep); });
    for (QAction *action : {list, history, reviewAction})
        action->setShortcutContext(Qt::WindowShortcut);
    shortcutActions = {starAction, list, history, reviewAction};
    // The search box would take Ctrl+D and Ctrl+H as its own delete keys.
    if (auto *searchBox = window->findChild<QLineEdit *>(QStringLiteral("searchEdit")))
        searchBox->installEventFilter(this);

    // The other program on the same file may have saved or removed words meanwhile.
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state == Qt::ApplicationActive && notebook.isOpen() &&
                    notebook.dataVersion() != seenVersion) {
                    refreshSaved();
                    updateStar();
                    emit changed();
                }
            });
    // A notebook already there is opened soon, so that the result rows show their stars; a
    // new one is made only when something is first saved or opened.
    QTimer::singleShot(openDelayMs, this, [this] {
        if (QFileInfo::exists(NotebookStore::defaultPath()))
            ready();
    });
}

bool NotebookControl::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        const QKeySequence pressed(key->keyCombination());
        for (const QAction *action : std::as_const(shortcutActions))
            if (action->shortcut() == pressed)
                return true; // not accepted: the window's shortcut runs
    }
    return QObject::eventFilter(watched, event);
}

bool NotebookControl::ready()
{
    if (tried)
        return notebook.isOpen();
    tried = true;
    const QString path = NotebookStore::defaultPath();
    switch (notebook.open(path)) {
    case NotebookStore::Opened::Ready:
        break;
    case NotebookStore::Opened::Started:
        emit message(tr("The notebook was damaged: it was set aside as %1, and a new one begins")
                         .arg(QDir::toNativeSeparators(notebook.setAsidePath())));
        break;
    case NotebookStore::Opened::Newer:
        emit message(tr("The notebook %1 is from a newer Lumora: it is left as it is, and words "
                        "are neither saved nor kept in the history")
                         .arg(QDir::toNativeSeparators(path)));
        return false;
    case NotebookStore::Opened::Unavailable:
        emit message(tr("The notebook %1 cannot be opened: words are neither saved nor kept in "
                        "the history")
                         .arg(QDir::toNativeSeparators(path)));
        return false;
    }
    refreshSaved();
    updateStar();
    if (resultList)
        resultList->viewport()->update();
    return true;
}

NotebookStore *NotebookControl::store()
{
    ready();
    return &notebook;
}

int NotebookControl::today() const
{
    return notebookDay(QDateTime::currentMSecsSinceEpoch());
}

bool NotebookControl::keepsHistory() const
{
    return keepHistoryAction->isChecked();
}

void NotebookControl::refreshSaved()
{
    seenVersion = notebook.dataVersion();
    savedIds = notebook.savedEntryIds();
}

bool NotebookControl::isSaved(const QString &link)
{
    // Painting never opens the store: until it is open nothing shows as saved.
    return notebook.isOpen() && savedIds.contains(entryIdOfLink(link));
}

void NotebookControl::updateStar()
{
    const int entry = entryIdOfLink(currentLink);
    starAction->setEnabled(entry != 0 && pageInFront);
    const bool saved = entry != 0 && notebook.isOpen() && notebook.isSaved(entry);
    if (entry != 0 && saved != savedIds.contains(entry)) {
        if (saved)
            savedIds.insert(entry);
        else
            savedIds.remove(entry);
    }
    starAction->setChecked(saved);
    starAction->setToolTip(
        saved ? tr("Saved: remove from the notebook (%1)")
                    .arg(starAction->shortcut().toString(QKeySequence::NativeText))
              : tr("Save the word to the notebook (%1)")
                    .arg(starAction->shortcut().toString(QKeySequence::NativeText)));
}

void NotebookControl::showingPage(const QString &link)
{
    currentLink = entryIdOfLink(link) ? link : QString();
    if (!currentLink.isEmpty() && ready() && keepsHistory()) {
        const NotebookEntry entry = notebookEntry(link, false);
        if (entry.entryId && !notebook.recordOpening({0, entry.link, entry.word, entry.dictionaryId,
                                                      QDateTime::currentMSecsSinceEpoch()}))
            emit message(tr("The history could not be written"));
        else if (historyList)
            historyList->reload();
    }
    updateStar();
}

void NotebookControl::setPageInFront(bool inFront)
{
    pageInFront = inFront;
    updateStar();
}

void NotebookControl::toggleSaved()
{
    const int entry = entryIdOfLink(currentLink);
    if (!entry || !pageInFront || !ready()) {
        updateStar();
        return;
    }
    if (notebook.isSaved(entry)) {
        const NotebookEntry heading = notebookEntry(currentLink, false);
        removeWord(entry, heading.word);
    } else {
        saveWord(currentLink);
    }
}

bool NotebookControl::saveWord(const QString &link)
{
    if (!ready())
        return false;
    const NotebookEntry entry = notebookEntry(link);
    if (!entry.entryId)
        return false;
    if (!notebook.save(entry, QDateTime::currentMSecsSinceEpoch())) {
        emit message(tr("The notebook could not be written: “%1” is not saved").arg(entry.word));
        updateStar();
        return false;
    }
    savedIds.insert(entry.entryId);
    emit message(tr("“%1” is saved in the notebook").arg(entry.word));
    updateStar();
    if (resultList)
        resultList->viewport()->update();
    emit changed();
    return true;
}

void NotebookControl::removeWord(int entryId, const QString &word)
{
    if (!ready())
        return;
    if (!notebook.remove(entryId)) {
        emit message(tr("The notebook could not be written: “%1” is still saved").arg(word));
        return;
    }
    savedIds.remove(entryId);
    emit message(tr("“%1” is removed from the notebook").arg(word));
    updateStar();
    if (resultList)
        resultList->viewport()->update();
    emit changed();
}

void NotebookControl::removeHistory(const QList<qint64> &ids)
{
    if (!ready())
        return;
    if (!notebook.removeHistory(ids))
        emit message(tr("The history could not be written"));
    emit changed();
}

void NotebookControl::clearHistory()
{
    if (!ready())
        return;
    if (notebook.clearHistory())
        emit message(tr("The history is cleared"));
    else
        emit message(tr("The history could not be written"));
    emit changed();
}

void NotebookControl::recordReview(const SavedWord &word, ReviewSchedule::Grade grade)
{
    const ReviewSchedule::Card card = ReviewSchedule::review(word.card, grade, today());
    if (!notebook.recordReview(word.entry.entryId, card, grade,
                               QDateTime::currentMSecsSinceEpoch()))
        emit message(tr("The notebook could not be written: the answer for “%1” is not kept")
                         .arg(word.entry.word));
}

void NotebookControl::open(const QString &link, const QString &word)
{
    window->activateWindow();
    // A dictionary built anew may have moved the entry: then the word is searched for.
    const NotebookEntry entry = notebookEntry(link, false);
    if (entry.entryId && entry.word == word)
        emit openRequested(link);
    else
        emit openRequested(searchLinkPrefix + word);
}

QList<NotebookEntry> NotebookControl::entriesOf(const QStringList &links) const
{
    QList<NotebookEntry> entries;
    for (const QString &link : links) {
        const NotebookEntry entry = notebookEntry(link);
        if (entry.entryId)
            entries.append(entry);
    }
    return entries;
}

bool NotebookControl::writeExport(const QString &path, const QList<NotebookEntry> &entries,
                                  const QString &deckName, bool anki)
{
    const QByteArray bytes =
        anki ? ankiPackage(entries, deckName, QDateTime::currentMSecsSinceEpoch())
             : tabSeparatedText(entries);
    QSaveFile file(path);
    const bool written = !bytes.isEmpty() && file.open(QIODevice::WriteOnly) &&
                         file.write(bytes) == bytes.size() && file.commit();
    emit message(
        written
            ? tr("Words written to %1: %2").arg(QDir::toNativeSeparators(path)).arg(entries.size())
            : tr("%1 could not be written").arg(QDir::toNativeSeparators(path)));
    return written;
}

void NotebookControl::exportEntries(const QList<NotebookEntry> &entries, const QString &deckName,
                                    bool anki, QWidget *parent)
{
    if (entries.isEmpty())
        return;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString name = deckName;
    name.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|]")), QStringLiteral("-"));
    const QString path = QFileDialog::getSaveFileName(
        parent, anki ? tr("Export to Anki") : tr("Export as Text"),
        folder + QLatin1Char('/') + name + (anki ? QLatin1String(".apkg") : QLatin1String(".tsv")),
        anki ? tr("Anki deck (*.apkg)") : tr("Tab-separated text (*.tsv *.txt)"));
    if (!path.isEmpty())
        writeExport(path, entries, deckName, anki);
}

NotebookListDialog *NotebookControl::showWordList()
{
    if (!ready()) {
        tried = false; // said again, and tried again, at every request
        ready();
        return nullptr;
    }
    if (!wordList || !wordList->isVisible()) { // a closed one is on its way out
        wordList = new NotebookListDialog(NotebookListDialog::Kind::Words, this, window);
        wordList->setAttribute(Qt::WA_DeleteOnClose);
    }
    wordList->show();
    wordList->raise();
    wordList->activateWindow();
    return wordList;
}

NotebookListDialog *NotebookControl::showHistory()
{
    if (!ready()) {
        tried = false;
        ready();
        return nullptr;
    }
    if (!historyList || !historyList->isVisible()) {
        historyList = new NotebookListDialog(NotebookListDialog::Kind::History, this, window);
        historyList->setAttribute(Qt::WA_DeleteOnClose);
    }
    historyList->show();
    historyList->raise();
    historyList->activateWindow();
    return historyList;
}

ReviewDialog *NotebookControl::startReview()
{
    if (!ready()) {
        tried = false;
        ready();
        return nullptr;
    }
    if (!review || !review->isVisible()) {
        review = new ReviewDialog(this, window);
        review->setAttribute(Qt::WA_DeleteOnClose);
    }
    review->show();
    review->raise();
    review->activateWindow();
    return review;
}

void NotebookControl::attachResultList(QListWidget *list)
{
    resultList = list;
    if (auto *delegate = qobject_cast<SearchResultDelegate *>(list->itemDelegate()))
        delegate->setSavedTest([this](const QString &link) { return isSaved(link); });
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list, &QWidget::customContextMenuRequested, this, [this, list](const QPoint &pos) {
        QListWidgetItem *item = list->itemAt(pos);
        const QString link = item ? item->data(ResultLinkRole).toString() : QString();
        const int entry = entryIdOfLink(link);
        if (!entry)
            return;
        QMenu menu(list);
        menu.setObjectName(QStringLiteral("resultRowMenu"));
        QAction *open = menu.addAction(tr("&Open"));
        const bool saved = ready() && notebook.isSaved(entry);
        QAction *toggle =
            menu.addAction(saved ? tr("&Remove from the Notebook") : tr("&Save to the Notebook"));
        QAction *chosen = menu.exec(list->viewport()->mapToGlobal(pos));
        if (chosen == open) {
            emit openRequested(link);
        } else if (chosen == toggle) {
            if (saved)
                removeWord(entry, item->data(ResultWordRole).toString());
            else
                saveWord(link);
        }
    });
}
