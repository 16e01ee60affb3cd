// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliOptions.h"

#include <tembusa/TextTools.h>

#include <QFile>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace tembusa::cli {
namespace {

// Holds the errno of the most recent failed WriteStdout, for StdoutError to read; until a write
// fails it stays 0.
int g_StdoutErrno = 0; // of the last failed write

// The permissions of the file a save replaces, else those a new file gets.
mode_t NewFileMode(const QByteArray& target)
{
    struct stat info;
    // The mask 07777 keeps the permission bits plus the setuid, setgid and sticky bits, and drops
    // the file-type bits of st_mode.
    if (stat(target.constData(), &info) == 0)
        return info.st_mode & 07777;
    // The umask can only be read by setting it, so it is set to 0 and restored at once; a mask of
    // 022 gives 0666 & ~022 = 0644.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

void PrintHelp(const CommandSpec& syntax)
{
    const QString text = QStringLiteral("usage: ") + syntax.usage + QStringLiteral("\n\n") +
                         syntax.description + QLatin1Char('\n');
    std::fputs(text.toUtf8().constData(), stdout);
}

} // namespace

void PrintError(const QString& message)
{
    // Messages name files and words, which may hold anything.
    const QString text = IsTerminal(stderr) ? TerminalSafe(message) : message;
    std::fprintf(stderr, "tembusa: %s\n", text.toUtf8().constData());
}

// Returns kUsage so that a command can end with return UsageError(...).
int UsageError(const CommandSpec& syntax, const QString& message)
{
    PrintError(message);
    std::fprintf(stderr, "usage: %s\nTry '--help' for more.\n", syntax.usage.toUtf8().constData());
    return kUsage;
}

int ParseArgs(const QStringList& args, const CommandSpec& syntax, ParsedArgs& parsed)
{
    bool optionsEnded = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        // --help or -h anywhere before "--" prints the help and ends parsing with success, but
        // options before it are already checked, so an unknown option ahead of it is reported
        // instead. Other single-dash words, such as "-" for standard input, are positional.
        if (!optionsEnded && (arg == QLatin1String("--help") || arg == QLatin1String("-h"))) {
            PrintHelp(syntax);
            return kSuccess;
        }
        // Everything after "--" is positional, even "--help" or "--db".
        if (!optionsEnded && arg == QLatin1String("--")) {
            optionsEnded = true;
        } else if (!optionsEnded && arg.startsWith(QLatin1String("--"))) {
            const qsizetype eq = arg.indexOf(QLatin1Char('='));
            const QString name = eq < 0 ? arg : arg.left(eq);
            // A flag written as "--replace=x" is not taken as a flag; unless it is also a value
            // option, it falls through to "unknown option".
            if (syntax.flagOptions.contains(name) && eq < 0) {
                parsed.flags << name;
            } else if (syntax.valueOptions.contains(name)) {
                // "--db" as the last argument has no value; "--db x" takes the next argument
                // whatever it is, even one starting with "--".
                if (eq < 0 && i + 1 >= args.size())
                    return UsageError(syntax, QStringLiteral("option %1 needs a value").arg(name));
                const QString value = eq >= 0 ? arg.mid(eq + 1) : args.at(++i);
                // An empty value names no file; taken silently it would mean
                // the default one.
                if (value.isEmpty())
                    return UsageError(
                        syntax,
                        QStringLiteral("option %1 needs a value that is not empty").arg(name));
                // A repeated value option keeps its last value, because insert replaces the
                // earlier entry.
                parsed.values.insert(name, value);
            } else {
                return UsageError(syntax, QStringLiteral("unknown option %1").arg(arg));
            }
        } else {
            parsed.positional << arg;
        }
    }
    // The positional counts are checked only after every argument is read, so an unknown option is
    // reported before a missing argument.
    if (parsed.positional.size() < syntax.minPositional)
        return UsageError(syntax, QStringLiteral("missing argument"));
    if (syntax.maxPositional >= 0 && parsed.positional.size() > syntax.maxPositional)
        return UsageError(syntax, QStringLiteral("too many arguments"));
    // -1 signals "run the command", since 0 and 2 are exit codes the caller returns as they are.
    return -1;
}

bool WriteStdout(const QByteArray& bytes)
{
    // Empty bytes skip fwrite but still flush. The flush makes a failure such as a full disk show
    // up on this call rather than later.
    if ((bytes.isEmpty() ||
         std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size())) &&
        std::fflush(stdout) == 0)
        return true;
    g_StdoutErrno = errno;
    return false;
}

QString StdoutError()
{
    return QString::fromLocal8Bit(std::strerror(g_StdoutErrno));
}

QByteArray StdoutBytes(const QString& text)
{
    // Computed once per process, on the first call.
    static const bool terminal = IsTerminal(stdout);
    return (terminal ? TerminalSafe(text) : text).toUtf8();
}

namespace {

// The file a name ends at: a symbolic link is followed (also to a file it
// names that does not exist yet), so a save replaces the linked file and
// keeps the link. Empty for a loop of links (or a chain too long to follow).
QByteArray FollowLinks(QByteArray name)
{
    // Gives up after 40 links and returns the empty name, which SaveFile reports as ELOOP.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info;
        if (lstat(name.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
            return name;
        // st_size of a link is its target's length; when it is 0, PATH_MAX is used instead. The
        // extra byte lets a target that fills the buffer be told apart from one that fits.
        QByteArray link(qsizetype(info.st_size > 0 ? info.st_size : PATH_MAX) + 1, '\0');
        const ssize_t length = readlink(name.constData(), link.data(), size_t(link.size()));
        // When readlink fails or the target did not fit, the name reached so far is returned as it
        // is.
        if (length < 0 || length >= link.size())
            return name;
        link.truncate(length);
        // A relative target is taken from the link's folder: "dir/a" pointing to "b" becomes
        // "dir/b".
        if (!link.startsWith('/')) {
            const qsizetype slash = name.lastIndexOf('/');
            link.prepend(slash < 0 ? QByteArray() : name.left(slash + 1));
        }
        name = link;
    }
    return QByteArray();
}

} // namespace

bool SaveFile(const QString& path, const QByteArray& bytes, QString& error)
{
    const QByteArray target = FollowLinks(EncodeLocalName(path));
    // mkstemp replaces the XXXXXX with a unique suffix and creates the file beside the target, so
    // the rename below stays within one folder.
    QByteArray temporary = target + ".XXXXXX";
    const int fd = target.isEmpty() ? -1 : mkstemp(temporary.data());
    // why holds the first error met; ELOOP stands for a name whose links could not be followed.
    int why = target.isEmpty() ? ELOOP : fd < 0 ? errno : 0;
    if (fd >= 0) {
        // mkstemp creates the file with mode 0600, so fchmod gives it the replaced file's mode.
        // fsync puts the bytes on disk before the rename makes them visible under the name.
        if (!WriteAll(fd, bytes.constData(), bytes.size()) ||
            fchmod(fd, NewFileMode(target)) != 0 || fsync(fd) != 0)
            why = errno;
        // A close failure is recorded only when nothing failed before, so the message shows the
        // first cause.
        if (close(fd) != 0 && why == 0)
            why = errno;
        if (why == 0 && std::rename(temporary.constData(), target.constData()) != 0)
            why = errno;
        // After any failure the temporary file is removed and the target is left untouched.
        if (why != 0)
            unlink(temporary.constData());
    }
    if (why == 0)
        return true;
    error = QStringLiteral("cannot write \"%1\": %2")
                .arg(path, QString::fromLocal8Bit(std::strerror(why)));
    return false;
}

bool ReadInputText(const QString& fileName, QString& text, QString& error)
{
    TextDecoding how = TextDecoding::Utf8;
    // An empty name or "-" means standard input; its messages say "standard input", while a file's
    // messages show its name in quotes.
    const bool standardInput = fileName.isEmpty() || fileName == QLatin1String("-");
    const QString name = standardInput ? QStringLiteral("standard input")
                                       : QLatin1Char('"') + fileName + QLatin1Char('"');
    if (!standardInput) {
        if (!ReadTextFile(fileName, text, error, &how))
            return false;
    } else {
        QFile in;
        QByteArray bytes;
        if (!in.open(stdin, QIODevice::ReadOnly)) {
            error = QStringLiteral("cannot read standard input: %1").arg(in.errorString());
            return false;
        }
        if (!ReadAllBytes(in, name, bytes, error))
            return false;
        text = DecodeText(bytes, &how);
    }
    // Repaired input is a warning only: the text is still returned and the call succeeds.
    if (how == TextDecoding::Utf8Repaired)
        PrintError(QStringLiteral("%1 is UTF-8 apart from a few bytes that are not; they were "
                                  "read as U+FFFD")
                       .arg(name));
    return true;
}

} // namespace tembusa::cli
