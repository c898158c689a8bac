#include "pages/navigationhistory.h"

#include <QtTest>

// The history rules without a window: a reader's session, step by step. Each step acts on what
// the one before left, as a search box, the history, the way forward and the pending flag do in
// the window.
class TestNavigationHistory : public QObject
{
    Q_OBJECT

private slots:
    void session()
    {
        const QString s = QStringLiteral("vellox://search?id=");
        struct Step
        {
            QString action; // search:<text as typed>, page:<link>, licence:<link>, back, forward
            QString shown;  // what a back or forward step asks to show; "home" for the home page
            QStringList history;
            QStringList forward;
            bool pending;
        };
        const QList<Step> steps = {
            {"search:Cat", "", {}, {}, true},
            {"page:W1", "", {"W1", s + "Cat"}, {}, false},
            {"page:W2", "", {"W2", "W1", s + "Cat"}, {}, false},
            {"search:dog", "", {"W2", "W1", s + "Cat"}, {}, true},
            // Back from a search not yet recorded: the page before it, and the search ahead.
            {"back", "W2", {"W2", "W1", s + "Cat"}, {s + "dog"}, false},
            {"back", "W1", {"W1", s + "Cat"}, {"W2", s + "dog"}, false},
            {"back", s + "Cat", {s + "Cat"}, {"W1", "W2", s + "dog"}, false},
            {"back", "home", {}, {s + "Cat", "W1", "W2", s + "dog"}, false},
            {"back", "home", {}, {s + "Cat", "W1", "W2", s + "dog"}, false},
            // Forward walks the same way back again.
            {"forward", s + "Cat", {s + "Cat"}, {"W1", "W2", s + "dog"}, false},
            {"forward", "W1", {"W1", s + "Cat"}, {"W2", s + "dog"}, false},
            // A page opened anew ends the way forward, as in a browser.
            {"page:W5", "", {"W5", "W1", s + "Cat"}, {}, false},
            {"forward", "", {"W5", "W1", s + "Cat"}, {}, false},
            // A search typed after going back goes into the history before the page forward.
            {"back", "W1", {"W1", s + "Cat"}, {"W5"}, false},
            {"search:eel", "", {"W1", s + "Cat"}, {"W5"}, true},
            {"forward", "W5", {"W5", s + "eel", "W1", s + "Cat"}, {}, false},
            // An empty box records no search entry; a licence page never records one.
            {"search:", "", {"W5", s + "eel", "W1", s + "Cat"}, {}, true},
            {"page:W3", "", {"W3", "W5", s + "eel", "W1", s + "Cat"}, {}, false},
            {"search:pole", "", {"W3", "W5", s + "eel", "W1", s + "Cat"}, {}, true},
            {"licence:vellox://wordnet_lic",
             "",
             {"vellox://wordnet_lic", "W3", "W5", s + "eel", "W1", s + "Cat"},
             {},
             false},
            {"back",
             "W3",
             {"W3", "W5", s + "eel", "W1", s + "Cat"},
             {"vellox://wordnet_lic"},
             false},
            {"page:W3", "", {"W3", "W3", "W5", s + "eel", "W1", s + "Cat"}, {}, false},
        };
        QStringList history;
        QStringList forward;
        bool pending = false;
        QString searchLink;
        for (const Step &step : steps) {
            QString shown;
            if (step.action.startsWith("search:")) {
                const QString text = step.action.mid(7);
                searchLink = text.isEmpty() ? QString() : s + text;
                pending = true;
            } else if (step.action.startsWith("page:")) {
                NavigationHistory::recordPage(history, forward, pending, step.action.mid(5),
                                              searchLink);
            } else if (step.action.startsWith("licence:")) {
                NavigationHistory::recordLicence(history, forward, pending, step.action.mid(8));
            } else if (step.action == "forward") {
                shown = NavigationHistory::stepForward(history, forward, pending, searchLink);
            } else {
                shown = NavigationHistory::stepBack(history, forward, pending, searchLink);
                if (shown.isEmpty())
                    shown = "home";
            }
            const QByteArray where = step.action.toUtf8();
            QVERIFY2(shown == step.shown, where.constData());
            QVERIFY2(history == step.history, where.constData());
            QVERIFY2(forward == step.forward, where.constData());
            QVERIFY2(pending == step.pending, where.constData());
        }
    }
};

QTEST_GUILESS_MAIN(TestNavigationHistory)
#include "tst_navigationhistory.moc"
