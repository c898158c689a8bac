#pragma once

#include "pages/wordpage.h"

#include <QObject>
#include <QString>
#include <QStringList>

class DictBrowser;
class SpeechControl;
class QUrl;

// What a page view shows and where its links lead. Word and licence links show their page in
// the view, and an entry link (a related word named on a page) the entry it names; say links
// are spoken; the searches a page starts (search, search-all, in the definitions, the
// definitions offer, a related word no dictionary has) are handed to the owner, who runs them
// with its own search box (the main window's, the pop-up's). A clicked web or mail link goes to
// the desktop; any other clicked link goes back to the owner, which keeps the history (or none)
// and opens it here.
class PageNavigator : public QObject
{
    Q_OBJECT

public:
    enum class Kind {
        None,
        Word,
        Entry,
        Licence,
        Say,
        Search,
        SearchAll,
        SearchDefinitions,
        Definitions
    };

    // The view and the speech outlive the navigator (they belong to the same window).
    PageNavigator(DictBrowser *view, SpeechControl *speech, QObject *parent);

    // The kind of an internal link, by its prefix (case-sensitive); None for anything else.
    static Kind kindOf(const QString &link);

    // Opens an internal link. The link of the page it showed (a word page, the word page an
    // entry link leads to, a licence page), or empty: a word link without an entry leaves the
    // view as it was, and a command shows nothing.
    QString open(const QString &link);
    void showHome();
    // A page made elsewhere (nothing found): no headword is on show.
    void showPage(const QString &html);
    // A search covers the page: no headword is on show for the dictionary shortcuts.
    void leaveHeadword();
    // One entry on a word page, or every entry of the headword; for the pages opened from now.
    void setLayout(PageLayout layout) { pageLayout = layout; }

    // The word links of the headword on show, one per dictionary entry; empty on other pages.
    QStringList dictionaryLinks() const { return links; }
    // The speaker button's link of the word page on show; empty elsewhere.
    QString sayLink() const { return pageSayLink; }
    DictBrowser *view() const { return browser; }

signals:
    // An internal link clicked in the page, for the owner to open (and record).
    void linkClicked(const QString &link);
    // A search link (its text lower-cased), a search in all dictionaries and one in the
    // definitions (the texts as given), and the offer to search the box's text in the
    // definitions.
    void searchRequested(const QString &query);
    void searchAllRequested(const QString &text);
    void searchDefinitionsRequested(const QString &text);
    void definitionsRequested();
    // A related word that no dictionary has as a headword: the text for the search box.
    void searchTextRequested(const QString &text);
    // A failure the reader must know of, as a sentence for the status line.
    void failed(const QString &message);

private slots:
    void anchorClicked(const QUrl &url);

private:
    DictBrowser *browser = nullptr;
    SpeechControl *speech = nullptr;
    PageLayout pageLayout = PageLayout::OneEntry;
    QStringList links;
    QString pageSayLink;
};
