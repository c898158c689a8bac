#pragma once

#include <QTextBrowser>

// The page view. It never follows a link itself: clicks leave through anchorClicked. It owns
// the page stylesheet (the theme's file plus the accent rules) and re-renders the page on show
// whenever either changes.
class DictBrowser : public QTextBrowser
{
    Q_OBJECT

public:
    explicit DictBrowser(QWidget *parent = nullptr);

    // A shortened page holds the first kilobytes of a meaning far beyond any real entry (a
    // tampered file), many screens long and perhaps one endless garbled word: it is laid out
    // once, in time that grows with its length only, its scroll bar shown from the start and its
    // lines broken anywhere. Every other page looks as ever.
    enum class PageText { Whole, Shortened };
    void setPage(const QString &text, PageText kind = PageText::Whole);
    // Shows the embedded file named by the URL's path; an unknown file leaves the view as it is.
    void showResource(const QUrl &url);
    void setDark(bool dark);
    void setAccent(const QString &accent);
    void applyStyleSheet();

    // Page zoom in percent; every font size of the page follows it.
    int zoom() const { return zoomPercent; }
    void setZoom(int percent);
    void zoomBy(int direction);

    // Serves only the embedded resources (qrc:, relative names resolved against the pages'
    // base): markup inside stored text must never make the view open a file or a device.
    QVariant loadResource(int type, const QUrl &name) override;

    // The selection as plain text, paragraph separators turned into line feeds.
    QString selectedText() const;
    QString pageHtml() const { return html; }

public slots:
    // Asks for a search of the selection (searchRequested), which the view's owner runs.
    void searchSelected();
    void saySelected();

signals:
    // The zoom became percent, by a key, the wheel or setZoom.
    void zoomChanged(int percent);
    // The selection, to be said aloud or searched; never empty.
    void sayRequested(const QString &text);
    void searchRequested(const QString &text);
    // A word double-clicked in the page, to be looked up; never empty.
    void lookUpRequested(const QString &word);

protected:
    // The selection as read: no stress marks, no picture placeholders (unless copying with
    // stress marks), as plain text.
    QMimeData *createMimeDataFromSelection() const override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    // The word double-clicked is selected, as ever, and looked up.
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void copyWithStressMarks();

    QAction *copyMarked = nullptr;
    bool keepStressMarks = false;
    QString html;
    bool dark = false;
    QString accent;
    int zoomPercent = 100;
};
