// The floor of a keystroke in Qt Widgets on this machine: a search box and a list in a main window
// of the program's size, with no database, search, icons or painted rows. Each key refills the
// list with 100 one-line rows as tall as the program's, as many as a search lists, and sets a
// status text; Ctrl+L selects the box's text, as in the program. bench/keystroketime.py times it
// as it times the program, and bench/startuptime.py its start-up (it draws text in its first
// frame, as the program does and the empty window does not).
#include "app/eventtrace.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QShortcut>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

// Lays its rows out when filled, as the program's list does, so that box and rows come in one
// frame; without it Qt lays them out on a timer, after the box's frame.
class FloorList : public QListWidget
{
public:
    using QListWidget::QListWidget;
    void layOutNow() { executeDelayedItemsLayout(); }
};

} // namespace

int main(int argc, char **argv)
{
    TracingApplication::step("main");
    TracingApplication app(argc, argv);
    TracingApplication::step("application");
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Lumora for PC floor"));
    auto *central = new QWidget(&window);
    auto *layout = new QVBoxLayout(central);
    auto *box = new QLineEdit(central);
    box->setObjectName(QStringLiteral("searchEdit"));
    auto *list = new FloorList(central);
    list->setUniformItemSizes(true);
    layout->addWidget(box);
    layout->addWidget(list);
    window.setCentralWidget(central);
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    QObject::connect(box, &QLineEdit::textChanged, list, [&window, list](const QString &text) {
        list->clear();
        for (int row = 0; row < 100; ++row) {
            auto *item =
                new QListWidgetItem(text + QStringLiteral(" row %1 of the floor's list").arg(row));
            // As tall as the program's rows, so that as many show.
            item->setSizeHint(QSize(0, 48));
            list->addItem(item);
        }
        list->layOutNow();
        window.statusBar()->showMessage(QStringLiteral("Found 100 words"));
    });
    auto *focusBox = new QShortcut(QKeySequence(QStringLiteral("Ctrl+L")), &window);
    QObject::connect(focusBox, &QShortcut::activated, box, [box] {
        box->setFocus(Qt::ShortcutFocusReason);
        box->selectAll();
    });
    window.resize(735, 526);
    TracingApplication::step("window built");
    window.show();
    TracingApplication::step("window shown");
    box->setFocus(Qt::OtherFocusReason);
    return app.exec();
}
