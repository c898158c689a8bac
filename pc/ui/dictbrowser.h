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

    void setPage(const QString &text);
    // Shows the embedded file named by the URL's path; an unknown file leaves the view as it is.
    void showResource(const QUrl &url);
    void setDark(bool dark);
    void setAccent(const QString &accent);
    void applyStyleSheet();

    // The selection as plain text, paragraph separators turned into line feeds.
    QString selectedText() const;
    QString pageHtml() const { return html; }

public slots:
    void searchSelected();
    void saySelected();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QString html;
    bool dark = false;
    QString accent;
};
