#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class DictBrowser;
class SpeechControl;
class QUrl;

// What a page view shows and where its links lead. Word and licence links show their page in
// the view; say links are spoken; search, search-all and the definitions offer are searches,
// handed to the owner, who runs them with its own search box (the main window's, the pop-up's).
// A clicked web or mail link goes to the desktop; any other clicked link goes back to the owner,
// which keeps the history (or none) and opens it here.
class PageNavigator : public QObject
{
    Q_OBJECT

public:
    enum class Kind { None, Word, Licence, Say, Search, SearchAll, Definitions };

    // The view and the speech outlive the navigator (they belong to the same window).
    PageNavigator(DictBrowser *view, SpeechControl *speech, QObject *parent);

    // The kind of an internal link, by its prefix (case-sensitive); None for anything else.
    static Kind kindOf(const QString &link);

    // Opens an internal link. Whether it showed a page: a word page or a licence page. A word
    // link without an entry leaves the view as it was; a command shows nothing.
    bool open(const QString &link);
    void showHome();
    // A page made elsewhere (nothing found): no headword is on show.
    void showPage(const QString &html);
    // A search covers the page: no headword is on show for the dictionary shortcuts.
    void leaveHeadword();

    // The word links of the headword on show, one per dictionary entry; empty on other pages.
    QStringList dictionaryLinks() const { return links; }
    // The speaker button's link of the word page on show; empty elsewhere.
    QString sayLink() const { return pageSayLink; }
    DictBrowser *view() const { return browser; }

signals:
    // An internal link clicked in the page, for the owner to open (and record).
    void linkClicked(const QString &link);
    // A search link (its text lower-cased) and a search in all dictionaries (the text as given).
    void searchRequested(const QString &query);
    void searchAllRequested(const QString &text);
    void definitionsRequested();
    // A failure the reader must know of, as a sentence for the status line.
    void failed(const QString &message);

private slots:
    void anchorClicked(const QUrl &url);

private:
    DictBrowser *browser = nullptr;
    SpeechControl *speech = nullptr;
    QStringList links;
    QString pageSayLink;
};
