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
    if (link.startsWith(entryLinkPrefix))
        return Kind::Entry;
    if (link.startsWith(wordLinkPrefix))
        return Kind::Word;
    if (link.startsWith(searchAllLinkPrefix))
        return Kind::SearchAll;
    if (link.startsWith(searchDefinitionsLinkPrefix))
        return Kind::SearchDefinitions;
    if (link.startsWith(searchLinkPrefix))
        return Kind::Search;
    if (!licencePageUrl(link).isEmpty())
        return Kind::Licence;
    return Kind::None;
}

QString PageNavigator::open(const QString &link)
{
    switch (kindOf(link)) {
    case Kind::None:
        return QString();
    case Kind::Say:
        if (speech)
            speech->sayLink(link);
        return QString();
    case Kind::Definitions:
        emit definitionsRequested();
        return QString();
    case Kind::Entry: {
        // Its entry when the dictionary has it, else a search for the word.
        const QString target = entryLinkTarget(link);
        if (!target.isEmpty())
            return open(target);
        emit searchTextRequested(decodeEntryLink(link).text);
        return QString();
    }
    case Kind::SearchAll: {
        const QString text = decodeSearchAllLink(link);
        if (!text.isEmpty())
            emit searchAllRequested(text);
        return QString();
    }
    case Kind::SearchDefinitions: {
        const QString text = decodeSearchDefinitionsLink(link);
        if (!text.isEmpty())
            emit searchDefinitionsRequested(text);
        return QString();
    }
    case Kind::Search: {
        const QString query = link.mid(searchLinkPrefix.size()).toLower();
        if (!query.isEmpty())
            emit searchRequested(query);
        return QString();
    }
    case Kind::Word: {
        WaitCursorGuard busy;
        links.clear();
        const WordPage page = buildWordPage(link.mid(wordLinkPrefix.size()), pageLayout);
        if (page.html.isEmpty())
            return QString();
        links = page.dictionaryLinks;
        pageSayLink = page.sayLink;
        browser->setPage(page.html, page.shortened ? DictBrowser::PageText::Shortened
                                                   : DictBrowser::PageText::Whole);
        return link;
    }
    case Kind::Licence:
        leaveHeadword();
        browser->showResource(QUrl(licencePageUrl(link)));
        return link;
    }
    return QString();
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
