// Builds content-all.db from open data in Debian packages, or exports a built one as TSV.
#include "contentwriter.h"
#include "format/meaningscrambler.h"
#include "format/sqlitestatement.h"
#include "pipeline.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace {

// Puts a finished temporary file in place of output (replacing an old one); on failure says why
// and removes the temporary, so nothing half-made stands under either name.
bool moveIntoPlace(const QString &temporary, const QString &output)
{
    // std::rename replaces an existing target in one step, which QFile::rename refuses to do. It
    // works within one file system only; both callers keep their temporary beside the output or in
    // a folder beside it.
    if (std::rename(QFile::encodeName(temporary).constData(),
                    QFile::encodeName(output).constData()) == 0)
        return true;
    std::fprintf(stderr, "lumora-content: cannot rename %s to %s: %s\n", qPrintable(temporary),
                 qPrintable(output), std::strerror(errno));
    QFile::remove(temporary);
    return false;
}

// Why a command must not read the file at input, or null when it may: only a regular file (a
// pipe would block the open, a device never end), and never the file the output names, which
// the command replaces (then the refusal is same).
const char *inputRefusal(const QString &input, const QString &output, const char *same)
{
    // stat follows links, so a link to a regular file is accepted and is judged by the file it
    // leads to.
    struct stat source = {};
    if (::stat(QFile::encodeName(input).constData(), &source) != 0)
        return nullptr; // the reader says why it cannot open it
    if (!S_ISREG(source.st_mode))
        return "not a regular file";
    struct stat existing = {};
    // Device and inode are compared rather than the paths, so "a.db" and "./a.db", a link and its
    // target, or two hard links all count as the same file. An output that does not exist yet
    // fails the stat and cannot clash.
    if (::stat(QFile::encodeName(output).constData(), &existing) == 0 &&
        existing.st_dev == source.st_dev && existing.st_ino == source.st_ino)
        return same;
    return nullptr;
}

// Why the output cannot be put in place, or null: checked before the build rather than at the
// rename a minute later.
const char *outputRefusal(const QString &output)
{
    struct stat existing = {};
    if (::lstat(QFile::encodeName(output).constData(), &existing) == 0 && S_ISDIR(existing.st_mode))
        return "it is a folder";
    const QByteArray folder = QFile::encodeName(QFileInfo(output).absolutePath());
    struct stat place = {};
    if (::stat(folder.constData(), &place) != 0 || !S_ISDIR(place.st_mode))
        return "its folder does not exist";
    if (::access(folder.constData(), W_OK | X_OK) != 0)
        return "its folder cannot be written";
    return nullptr;
}

// The build's own folder beside its output, made new: nothing planted at its name (a link, a
// file or folder left by another run) is used or followed. The database and SQLite's own files
// are written inside, where no one else can put anything, and only the finished database leaves
// it, renamed into place. Removed with whatever is left in it. A mark inside names the process
// that made it, so that a later build takes away the folder of a build that was killed, and
// only that.
class BuildFolder
{
public:
    // For the output "words.db" the folder is "words.db.part". Being beside the output keeps the
    // final rename on the same file system.
    explicit BuildFolder(const QString &output) : path(output + QStringLiteral(".part")) {}
    ~BuildFolder()
    {
        // Only a folder made by this object is removed. If make() failed because something already
        // stood at the name, that thing is left as it was.
        if (made)
            QDir(path).removeRecursively();
    }
    // A copy's destructor would remove the folder while the first object still uses it.
    BuildFolder(const BuildFolder &) = delete;
    BuildFolder &operator=(const BuildFolder &) = delete;

    bool make()
    {
        made = ::mkdir(QFile::encodeName(path).constData(), 0700) == 0;
        if (!made && errno == EEXIST) {
            if (removeLeftover())
                made = ::mkdir(QFile::encodeName(path).constData(), 0700) == 0;
            else
                errno = EEXIST; // what stands there is not ours to take
        }
        if (!made) {
            std::fprintf(stderr, "lumora-content: cannot write %s: %s\n", qPrintable(path),
                         std::strerror(errno));
            return false;
        }
        const int descriptor = ::open(QFile::encodeName(mark()).constData(),
                                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        const QByteArray owner = QByteArray::number(qint64(::getpid())) + '\n';
        const bool marked = descriptor >= 0 && ::write(descriptor, owner.constData(),
                                                       size_t(owner.size())) == owner.size();
        if (descriptor >= 0)
            ::close(descriptor);
        if (!marked)
            std::fprintf(stderr, "lumora-content: cannot write %s: %s\n", qPrintable(mark()),
                         std::strerror(errno));
        return marked;
    }
    QString database() const { return path + QStringLiteral("/content-all.db"); }

private:
    QString mark() const { return path + QStringLiteral("/.lumora-content-build"); }

    // Removes the folder at the name when it is one this tool made in a run that no longer
    // lives: a real folder of this user, holding the mark of a process that is gone. Anything
    // else there stays, and the build is refused.
    bool removeLeftover()
    {
        struct stat folder = {};
        if (::lstat(QFile::encodeName(path).constData(), &folder) != 0 ||
            !S_ISDIR(folder.st_mode) || folder.st_uid != ::getuid())
            return false;
        QFile owner(mark());
        struct stat marked = {};
        if (::lstat(QFile::encodeName(mark()).constData(), &marked) != 0 ||
            !S_ISREG(marked.st_mode) || !owner.open(QIODevice::ReadOnly))
            return false;
        bool number = false;
        const qint64 pid = owner.readLine(32).trimmed().toLongLong(&number);
        // A build that still runs keeps its folder.
        if (!number || pid <= 0 || pid == ::getpid() || buildRuns(pid))
            return false;
        std::fprintf(stderr, "lumora-content: removing %s, left by a build that was stopped\n",
                     qPrintable(path));
        return QDir(path).removeRecursively();
    }

    // Whether the process is a build of this tool that has not ended: one that is gone, ended
    // and not yet reaped, or a number now used by another program is none.
    static bool buildRuns(qint64 pid)
    {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return ::kill(pid_t(pid), 0) == 0 || errno != ESRCH;
        // "pid (name) state ...": the name may hold spaces and brackets, the state follows the
        // last bracket.
        const QByteArray line = stat.readAll();
        const qsizetype open = line.indexOf('(');
        const qsizetype close = line.lastIndexOf(')');
        if (open < 0 || close < open || close + 2 >= line.size())
            return true;
        const QByteArray name = line.mid(open + 1, close - open - 1);
        return line.at(close + 2) != 'Z' && name == QByteArrayLiteral("lumora-content");
    }

    QString path;
    bool made = false;
};

// Builds the database at output: the pipeline's steps (pipeline.cpp), then the writing, in a
// folder of its own that only the finished file leaves. sourceRoot: see SourceFiles.
int build(const QString &output, const QString &cmudictPath, const QString &subtlexPath,
          const QString &bulgarianWordsPath, const QString &sourceRoot)
{
    for (const QString &source : {cmudictPath, subtlexPath, bulgarianWordsPath}) {
        if (const char *refusal =
                inputRefusal(source, output, "the output is this source itself")) {
            std::fprintf(stderr, "lumora-content: cannot build from %s: %s\n", qPrintable(source),
                         refusal);
            return 1;
        }
    }
    if (const char *refusal = outputRefusal(output)) {
        std::fprintf(stderr, "lumora-content: cannot write %s: %s\n", qPrintable(output), refusal);
        return 1;
    }
    BuildFolder folder(output);
    if (!folder.make())
        return 1;
    BuildContext context;
    context.files = SourceFiles(
        {sourceRoot, cmudictPath, subtlexPath, bulgarianWordsPath,
         QStringLiteral(LUMORA_OWN_ENTRIES), QStringLiteral(LUMORA_OWN_BULGARIAN_ENTRIES),
         QStringLiteral(LUMORA_ENGLISH_CORE), QStringLiteral(LUMORA_BULGARIAN_CORE)});
    if (!runBuildSteps(context))
        return 1;

    QElapsedTimer writing;
    writing.start();
    ContentWriter writer;
    if (!writer.create(folder.database())) {
        std::fprintf(stderr, "lumora-content: %s\n", qPrintable(writer.errorMessage()));
        return 1;
    }
    const ContentModel::Counts counts = context.model.write(writer);
    if (!writer.finish()) {
        std::fprintf(stderr, "lumora-content: %s\n", qPrintable(writer.errorMessage()));
        return 1;
    }
    if (!moveIntoPlace(folder.database(), output))
        return 1;
    progress(QStringLiteral("Wrote %1: %2 words rows, %3 links, %4 MB; step \"database\" "
                            "(the model, the indexes): %5 s")
                 .arg(output)
                 .arg(counts.words)
                 .arg(counts.links)
                 .arg(QFile(output).size() / 1e6, 0, 'f', 1)
                 .arg(writing.elapsed() / 1000.0, 0, 'f', 1));
    return 0;
}

// Backslash, tab, line breaks and zero bytes escaped alike in every column, so that each row is
// one line of three fields and no field is cut at a zero.
QString tsvField(QString text)
{
    // The backslash must be doubled first. Done later, it would also double the backslashes that
    // the other escapes bring in, and a tab could no longer be told from a backslash followed by
    // t.
    return text.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('\t'), QLatin1String("\\t"))
        .replace(QLatin1Char('\n'), QLatin1String("\\n"))
        .replace(QLatin1Char('\r'), QLatin1String("\\r"))
        .replace(QChar(u'\0'), QLatin1String("\\0"));
}

// Reads all rows through one read-only statement into a temporary file and renames that at the
// end, so a failed export leaves an earlier one untouched. Returns 0 or 1, as build() does.
int exportTsv(const QString &database, const QString &output)
{
    if (const char *refusal = inputRefusal(database, output, "the output is the database itself")) {
        std::fprintf(stderr, "lumora-content: cannot export %s: %s\n", qPrintable(database),
                     refusal);
        return 1;
    }
    sqlite3 *db = nullptr;
    Statement statement;
    // A file that is no database, or one without the tables, fails here, before any output.
    if (sqlite3_open_v2(QFile::encodeName(database).constData(), &db, SQLITE_OPEN_READONLY,
                        nullptr) != SQLITE_OK ||
        !(statement = prepareStatement(
              db, "SELECT words.word, links.dictionary_id, meanings._id, meanings.meaning_blob "
                  "FROM links JOIN words ON words._id = links.word_id JOIN meanings ON "
                  "meanings._id = links.meaning_id ORDER BY links.dictionary_id, words._id"))) {
        // The message belongs to the connection, so it is read before the close. A failed open can
        // still leave a handle that has to be closed, and closing a null one does nothing.
        std::fprintf(stderr, "lumora-content: cannot export %s: %s\n", qPrintable(database),
                     sqlite3_errmsg(db));
        sqlite3_close(db);
        return 1;
    }
    // A new file of our own: whatever stands at the name (a link planted there, a file left by
    // another run) is neither followed nor overwritten.
    const QString temporary = output + QStringLiteral(".part");
    // O_CREAT with O_EXCL fails when the name is taken. One file is enough here, without a folder
    // as in build(), because the database is only read and its own files do not stand beside this
    // one.
    const int descriptor = ::open(QFile::encodeName(temporary).constData(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    QFile file;
    if (descriptor < 0 ||
        !file.open(descriptor, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        std::fprintf(stderr, "lumora-content: cannot write %s: %s\n", qPrintable(temporary),
                     std::strerror(errno));
        // AutoCloseHandle passes the descriptor to the QFile only when the open succeeds;
        // otherwise it is still ours to close.
        if (descriptor >= 0)
            ::close(descriptor);
        statement.reset();
        sqlite3_close(db);
        return 1;
    }
    file.write("word\tdictionary\tmeaning\n");
    int rows = 0;
    int result = SQLITE_ROW;
    sqlite3_stmt *row = statement.get();
    // One row per link, so a meaning shared by three words is written three times. The joins leave
    // out a link whose word or meaning is absent.
    while ((result = sqlite3_step(row)) == SQLITE_ROW) {
        const QString word = columnText(row, 0);
        // SQLite keeps the blob's memory only until the next step, so the row is decoded and
        // written within this pass.
        const QByteArray meaning = decodeMeaningBlob(
            sqlite3_column_blob(row, 3), sqlite3_column_bytes(row, 3), sqlite3_column_int(row, 2));
        file.write((tsvField(word) + QLatin1Char('\t') +
                    QString::number(sqlite3_column_int(row, 1)) + QLatin1Char('\t') +
                    tsvField(QString::fromUtf8(meaning)) + QLatin1Char('\n'))
                       .toUtf8());
        ++rows;
    }
    // Taken before the closes below, while the connection and the file still hold their errors. A
    // failed read counts first and skips the flush; otherwise the flush pushes out buffered bytes
    // so that a full disk shows here and not after the rename.
    const QByteArray error = result != SQLITE_DONE ? QByteArray(sqlite3_errmsg(db))
                             : !file.flush() || file.error() != QFileDevice::NoError
                                 ? file.errorString().toUtf8()
                                 : QByteArray();
    // The statement must be finalized before the connection closes, since sqlite3_close refuses
    // while one is open.
    statement.reset();
    sqlite3_close(db);
    file.close();
    if (!error.isEmpty()) {
        std::fprintf(stderr, "lumora-content: cannot export %s: %s\n", qPrintable(database),
                     error.constData());
        // Removed by name, because a QFile opened from a descriptor does not know its path.
        QFile::remove(temporary);
        return 1;
    }
    if (!moveIntoPlace(temporary, output))
        return 1;
    std::printf("Exported %d entries to %s\n", rows, qPrintable(output));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 8 && args.at(1) == QLatin1String("build") &&
        args.at(6) == QLatin1String("--sources")) {
        return build(args.at(2), args.at(3), args.at(4), args.at(5),
                     QDir(args.at(7)).absolutePath());
    }
    if (args.size() == 6 && args.at(1) == QLatin1String("build"))
        return build(args.at(2), args.at(3), args.at(4), args.at(5), QString());
    if (args.size() == 4 && args.at(1) == QLatin1String("export"))
        return exportTsv(args.at(2), args.at(3));
    std::fprintf(stderr, "usage: lumora-content build OUTPUT.db CMUDICT_INDEX_JS "
                         "SUBTLEX_INDEX_JSON BULGARIAN_WORDS_TXT [--sources ROOT]\n"
                         "       lumora-content export DATABASE.db OUTPUT.tsv\n");
    return 2;
}
