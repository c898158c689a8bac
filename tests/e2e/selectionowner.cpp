// Holds a text as the X primary selection or the clipboard, as a program where the reader
// selected or copied it would, until standard input closes. Arguments: primary|clipboard TEXT,
// where a TEXT of @ and a path stands for the file's text (a selection too long for arguments).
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
    if (argc != 3) {
        std::fprintf(stderr, "usage: selectionowner primary|clipboard TEXT\n");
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
    QGuiApplication::clipboard()->setText(text, mode);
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
