// Holds a text as the X primary selection or the clipboard, as a program where the reader
// selected or copied it would, until standard input closes. Arguments: primary|clipboard TEXT
// [silent]; silent owns the selection and then never answers a request for it, as a hung program
// would. A TEXT of @FILE is that file's text, for selections longer than an argument may be.
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QSocketNotifier>

#include <cstdio>
#include <cstring>
#include <unistd.h>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3 && !(argc == 4 && std::strcmp(argv[3], "silent") == 0)) {
        std::fprintf(stderr, "usage: selectionowner primary|clipboard TEXT [silent]\n");
        return 2;
    }
    const QClipboard::Mode mode =
        std::strcmp(argv[1], "primary") == 0 ? QClipboard::Selection : QClipboard::Clipboard;
    QString text = QString::fromUtf8(argv[2]);
    if (text.startsWith(QLatin1Char('@'))) {
        QFile file(text.mid(1));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "selectionowner: cannot read %s\n", argv[2] + 1);
            return 2;
        }
        text = QString::fromUtf8(file.readAll());
    }
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(text, mode);
    if (argc == 4) {
        // Owned once the server says so; from then on no event of this process is handled.
        while (!(mode == QClipboard::Selection ? clipboard->ownsSelection()
                                               : clipboard->ownsClipboard()))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        std::printf("ready\n");
        std::fflush(stdout);
        char buffer[64];
        while (read(STDIN_FILENO, buffer, sizeof buffer) > 0) {
        }
        return 0;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[64];
        if (read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
            app.quit();
    });
    return app.exec();
}
