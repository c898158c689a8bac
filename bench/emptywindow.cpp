// An empty Qt main window of the program's size: the start-up baseline of this machine.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Lumora for PC baseline"));
    window.resize(735, 526);
    window.show();
    return app.exec();
}
