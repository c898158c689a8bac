#include "pagenavigator.h"

#include "pages/wordlink.h"
#include "pages/wordpage.h"
#include "ui/definitionrows.h"
#include "ui/dictbrowser.h"
#include "ui/speechcontrol.h"
#include "ui/waitcursorguard.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

const char homePageUrl[] = "qrc:/assets/main.html";

} // namespace

PageNavigator::PageNavigator(DictBrowser *view, SpeechControl *speechControl, QObject *parent)
    : QObject(parent), browser(view), speech(speechControl)
{
    connect(browser, &DictBrowser::anchorClicked, this, &PageNavigator::anchorClicked);
}

PageNavigator::Kind PageNavigator::kindOf(const QString &link)
{
    if (link.startsWith(sayLinkPrefix))
        return Kind::Say;
    if (link == DefinitionRows::offerLink)
        return Kind::Definitions;
    if (link.startsWith(wordLinkPrefix))
        return Kind::Word;
    if (link.startsWith(searchAllLinkPrefix))
        return Kind::SearchAll;
    if (link.startsWith(searchLinkPrefix))
        return Kind::Search;
    if (!licencePageUrl(link).isEmpty())
        return Kind::Licence;
    return Kind::None;
}

bool PageNavigator::open(const QString &link)
{
    switch (kindOf(link)) {
    case Kind::None:
        return false;
    case Kind::Say:
        if (speech)
            speech->sayLink(link);
        return false;
    case Kind::Definitions:
        emit definitionsRequested();
        return false;
    case Kind::SearchAll: {
        const QString text = decodeSearchAllLink(link);
        if (!text.isEmpty())
            emit searchAllRequested(text);
        return false;
    }
    case Kind::Search: {
        const QString query = link.mid(searchLinkPrefix.size()).toLower();
        if (!query.isEmpty())
            emit searchRequested(query);
        return false;
    }
    case Kind::Word: {
        WaitCursorGuard busy;
        links.clear();
        const WordPage page = buildWordPage(link.mid(wordLinkPrefix.size()));
        if (page.html.isEmpty())
            return false;
        links = page.dictionaryLinks;
        pageSayLink = page.sayLink;
        browser->setPage(page.html);
        return true;
    }
    case Kind::Licence:
        leaveHeadword();
        browser->showResource(QUrl(licencePageUrl(link)));
        return true;
    }
    return false;
}

void PageNavigator::showHome()
{
    leaveHeadword();
    browser->showResource(QUrl(QLatin1String(homePageUrl)));
}

void PageNavigator::showPage(const QString &html)
{
    leaveHeadword();
    browser->setPage(html);
}

void PageNavigator::leaveHeadword()
{
    links.clear();
    pageSayLink.clear();
}

void PageNavigator::anchorClicked(const QUrl &url)
{
    const QString text = url.toString();
    if (text.startsWith(QLatin1String("http://")) || text.startsWith(QLatin1String("https://")) ||
        text.startsWith(QLatin1String("mailto:"))) {
        if (!QDesktopServices::openUrl(url))
            emit failed(tr("No web browser or mail program could open %1").arg(text));
        return;
    }
    emit linkClicked(text);
}
