#include "pages/navigationhistory.h"

#include <QtTest>

// The history rules without a window: a reader's session, step by step. Each step acts on what
// the one before left, as a search box, the history and the pending flag do in the window.
class TestNavigationHistory : public QObject
{
    Q_OBJECT

private slots:
    void session()
    {
        const QString s = QStringLiteral("vellox://search?id=");
        struct Step
        {
            QString action; // search:<text as typed>, page:<link>, licence:<link> or back
            QString shown;  // what a back step asks to show; "home" for the home page
            QStringList history;
            bool pending;
        };
        const QList<Step> steps = {
            {"search:Cat", "", {}, true},
            {"page:W1", "", {"W1", s + "Cat"}, false},
            {"page:W2", "", {"W2", "W1", s + "Cat"}, false},
            {"search:dog", "", {"W2", "W1", s + "Cat"}, true},
            {"back", "W2", {"W2", "W1", s + "Cat"}, false},
            {"back", "W1", {"W1", s + "Cat"}, false},
            {"back", s + "Cat", {s + "Cat"}, false},
            {"back", "home", {}, false},
            {"back", "home", {}, false},
            // An empty box records no search entry; a licence page never records one.
            {"search:", "", {}, true},
            {"page:W3", "", {"W3"}, false},
            {"search:pole", "", {"W3"}, true},
            {"licence:vellox://wordnet_lic", "", {"vellox://wordnet_lic", "W3"}, false},
            {"page:W3", "", {"W3", "vellox://wordnet_lic", "W3"}, false},
            {"back", "vellox://wordnet_lic", {"vellox://wordnet_lic", "W3"}, false},
        };
        QStringList history;
        bool pending = false;
        QString searchText;
        for (const Step &step : steps) {
            QString shown;
            if (step.action.startsWith("search:")) {
                searchText = step.action.mid(7);
                pending = true;
            } else if (step.action.startsWith("page:")) {
                NavigationHistory::recordPage(history, pending, step.action.mid(5), searchText);
            } else if (step.action.startsWith("licence:")) {
                NavigationHistory::recordLicence(history, pending, step.action.mid(8));
            } else {
                shown = NavigationHistory::stepBack(history, pending);
                if (shown.isEmpty())
                    shown = "home";
            }
            const QByteArray where = step.action.toUtf8();
            QVERIFY2(shown == step.shown, where.constData());
            QVERIFY2(history == step.history, where.constData());
            QVERIFY2(pending == step.pending, where.constData());
        }
    }
};

QTEST_GUILESS_MAIN(TestNavigationHistory)
#include "tst_navigationhistory.moc"
