// SPDX-License-Identifier: GPL-3.0-or-later
// The command-line contract, run through the real program.
#include "support/FixtureKamus.h"
#include "support/QtPrinters.h"
#include "support/TempFolder.h"

#include "ProcessRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace tembusa {
namespace {

// The outcome of one run of the built program. exitCode stays -1 unless the process exited
// normally. out holds standard output as raw bytes, so encodings and NUL bytes can be compared
// exactly. err holds standard error decoded from UTF-8.
struct CliRun
{
    int exitCode = -1;
    QByteArray out;
    QString err;
};

// Runs the program at TEMBUSA_CLI_PATH with args, feeds input to its standard input and collects
// the result. It uses EXPECT rather than ASSERT because gtest's fatal assertions only work in
// functions returning void. A failed start or a timeout is recorded, and the partial result is
// still returned.
CliRun Tembusa(const QStringList& args, const QByteArray& input = QByteArray())
{
    QProcess process;
    process.start(QStringLiteral(TEMBUSA_CLI_PATH), args);
    EXPECT_TRUE(process.waitForStarted());
    process.write(input);
    // Closing standard input marks its end. Without it, a command that reads standard input, such
    // as list or translate without a file, would wait until the 60-second limit below.
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(60000));
    // A crash or kill gives -1, which no case expects, so a program that dies never passes as exit
    // 0, 1 or 2.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), QString::fromUtf8(process.readAllStandardError())};
}

TEST(Cli, ListPrintsExactlyTheListing)
{
    test::TempFolder folder;
    folder.Write(QStringLiteral("in.txt"), QByteArray("Hi. Bye"));
    const QString file = folder.file(QStringLiteral("in.txt"));
    // Each listing entry is "\r\n" then start,end-text, with start 1-based and end one past the
    // last character. In "Hi. Bye" the sentence "Hi." covers characters 1 to 3, so 1,4, and "Bye"
    // covers 5 to 7, so 5,8. The word listing splits "." off "Hi" as 3,4.
    struct Case
    {
        const char* kind;
        QByteArray out;
    } const cases[] = {
        {"paragraphs", "\r\n1,8-Hi. Bye"},
        {"sentences", "\r\n1,4-Hi.\r\n5,8-Bye"},
        {"words", "\r\n1,3-Hi\r\n3,4-.\r\n5,8-Bye"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const CliRun run = Tembusa({QStringLiteral("list"), QString::fromLatin1(c.kind), file});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        // The whole output is compared, so nothing may follow the last entry, not even a newline.
        EXPECT_EQ(run.out, c.out);
        EXPECT_TRUE(run.err.isEmpty());
    }
}

// The input is given with its length, 8, because the literal holds a NUL that the pointer-only
// QByteArray constructor would stop at.
TEST(Cli, ListReadsStandardInputAndDecodesLegacyText)
{
    // Windows-1252 input comes out as UTF-8; a NUL byte is just a character.
    const CliRun run =
        Tembusa({QStringLiteral("list"), QStringLiteral("words")}, QByteArray("caf\xe9 a\0b", 8));
    EXPECT_EQ(run.exitCode, 0);
    // Positions count characters, not bytes. "café" is five bytes in UTF-8 but four characters, so
    // 1,5, and "a\0b" is three characters at 6,9. The expected 20 bytes are 11 for the first entry
    // and 9 for the second.
    EXPECT_EQ(run.out, QByteArray("\r\n1,5-caf\xc3\xa9\r\n6,9-a\0b", 20));

    // UTF-8 with a stray byte stays UTF-8, and the client says so.
    const CliRun stray =
        Tembusa({QStringLiteral("list"), QStringLiteral("words")}, QByteArray("caf\xc3\xa9 \xff"));
    // The lone 0xFF byte becomes one character, U+FFFD, written as the three bytes EF BF BD, so it
    // spans 6,7.
    EXPECT_EQ(stray.out, QByteArray("\r\n1,5-caf\xc3\xa9\r\n6,7-\xef\xbf\xbd"));
    EXPECT_EQ(stray.err, QStringLiteral("tembusa: standard input is UTF-8 apart from a few bytes "
                                        "that are not; they were read as U+FFFD\n"));

    // With no input at all the listing is empty, not even a leading "\r\n", and the exit code is
    // still 0.
    const CliRun empty = Tembusa({QStringLiteral("list"), QStringLiteral("sentences")});
    EXPECT_EQ(empty.exitCode, 0);
    EXPECT_TRUE(empty.out.isEmpty());
}

// Failures at run time end with 1: a missing file, a folder given as a file, or a folder that does
// not exist. Wrong usage ends with 2. In every case nothing goes to standard output.
TEST(Cli, FailuresAndWrongUsage)
{
    test::TempFolder folder;
    struct Case
    {
        const char* name;
        QStringList args;
        int exitCode;
        QString message;
    } const cases[] = {
        {"missing file",
         {QStringLiteral("list"), QStringLiteral("words"), folder.file(QStringLiteral("nope.txt"))},
         1,
         QStringLiteral("nope.txt\": the file does not exist")},
        {"folder as file",
         {QStringLiteral("list"), QStringLiteral("words"), folder.path()},
         1,
         QStringLiteral("is a folder")},
        {"unknown listing",
         {QStringLiteral("list"), QStringLiteral("lines")},
         2,
         QStringLiteral("unknown listing")},
        {"no command", {}, 2, QStringLiteral("missing command")},
        {"unknown command", {QStringLiteral("fly")}, 2, QStringLiteral("unknown command")},
        {"unknown option",
         {QStringLiteral("list"), QStringLiteral("--fast"), QStringLiteral("words")},
         2,
         QStringLiteral("unknown option --fast")},
        {"dict without command",
         {QStringLiteral("dict")},
         2,
         QStringLiteral("missing dictionary command")},
        {"empty dictionary name",
         {QStringLiteral("translate"), QStringLiteral("--db"), QString()},
         2,
         QStringLiteral("option --db needs a value that is not empty")},
        {"empty dictionary name after =",
         {QStringLiteral("lookup"), QStringLiteral("--db="), QStringLiteral("word")},
         2,
         QStringLiteral("option --db needs a value that is not empty")},
        {"empty file for unknown words",
         {QStringLiteral("translate"), QStringLiteral("--unknown"), QString()},
         2,
         QStringLiteral("option --unknown needs a value that is not empty")},
        {"create in a missing folder",
         {QStringLiteral("dict"), QStringLiteral("create"),
          folder.file(QStringLiteral("no/k.mdb"))},
         1,
         QStringLiteral("the folder does not exist")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run = Tembusa(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_TRUE(run.out.isEmpty());
        // contains() lets a message match whatever path or trailing newline the program prints
        // around it. The full standard error is shown on failure.
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
    }
}

TEST(Cli, EveryCommandAnswersHelp)
{
    // Help is accepted at the top level, after a command, and after a dictionary subcommand. Each
    // prints the usage on standard output and exits 0.
    for (const QStringList& args : {QStringList{QStringLiteral("--help")},
                                    QStringList{QStringLiteral("list"), QStringLiteral("--help")},
                                    QStringList{QStringLiteral("learn"), QStringLiteral("--help")},
                                    QStringList{QStringLiteral("choose"), QStringLiteral("--help")},
                                    QStringList{QStringLiteral("dict"), QStringLiteral("create"),
                                                QStringLiteral("--help")}}) {
        SCOPED_TRACE(args.join(QLatin1Char(' ')).toStdString());
        const CliRun run = Tembusa(args);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_TRUE(run.out.startsWith("usage: tembusa"));
    }
    const CliRun version = Tembusa({QStringLiteral("--version")});
    // The expected line joins the literal with TEMBUSA_VERSION_STRING at compile time, so it
    // follows whatever version the build defines.
    EXPECT_EQ(version.out, QByteArray("tembusa " TEMBUSA_VERSION_STRING "\n"));
}

TEST(Cli, TranslateAndLookupThroughAGivenDictionary)
{
    test::TempFolder folder;
    const QString db = folder.file(QStringLiteral("small.mdb"));
    // ASSERT stops the test here, because every later step needs the created file.
    ASSERT_EQ(Tembusa({QStringLiteral("dict"), QStringLiteral("create"), db}).exitCode, 0);
    // The rows give 'read' two meanings with counts 1 and 3. The [Indo-Rule1] row for 'this' is
    // what the expected output relies on to put "ini" after "buku".
    test::ExecSql(
        db, QStringLiteral("INSERT INTO [indo-data](English, Indo1, Indo2, Stat1, Stat2) VALUES"
                           " ('hello','halo',NULL,0,0), ('world','dunia',NULL,0,0),"
                           " ('read','membaca','baca',1,3), ('this','ini',NULL,0,0),"
                           " ('book','buku',NULL,0,0);"
                           "INSERT INTO [Indo-Rule1] VALUES ('this','A');"));
    folder.Write(QStringLiteral("in.txt"), "Hello world.\nI read this book, zork.\n");
    const QString unknown = folder.file(QStringLiteral("unknown.txt"));
    const CliRun run =
        Tembusa({QStringLiteral("translate"), QStringLiteral("--db"), db,
                 QStringLiteral("--unknown"), unknown, folder.file(QStringLiteral("in.txt"))});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Statistics choose "baca"; "this" moves behind "book"; "zork" stays.
    EXPECT_EQ(run.out, QByteArray("Halo dunia. \nI baca buku ini, zork. \n"));
    EXPECT_TRUE(run.err.isEmpty());
    // Only "zork" reaches the unknown-word file, once, ending with a newline.
    EXPECT_EQ(folder.Read(QStringLiteral("unknown.txt")), QByteArray("zork\n"));

    // --natural: the command form at the start, a single blank for "the".
    const CliRun natural = Tembusa(
        {QStringLiteral("translate"), QStringLiteral("--db"), db, QStringLiteral("--natural")},
        "Read the book.\n");
    ASSERT_EQ(natural.exitCode, 0) << natural.err.toStdString();
    EXPECT_EQ(natural.out, QByteArray("Baca buku. \n"));

    const CliRun lookup =
        Tembusa({QStringLiteral("lookup"), QStringLiteral("--db"), db, QStringLiteral("Hello"),
                 QStringLiteral("zork"), QStringLiteral("42")});
    EXPECT_EQ(lookup.exitCode, 0);
    // One line per looked-up word, in argument order: the meaning text (empty for "zork" and
    // "42"), then a tab and a number. The exact numbers pin down what the program reports for each
    // word.
    EXPECT_EQ(lookup.out, QByteArray("Halo \t4\n\t100\n\t3\n"));

    // A --db that names no file is an error with exit 1, not an empty dictionary, and nothing is
    // translated.
    const CliRun missing = Tembusa({QStringLiteral("translate"), QStringLiteral("--db"),
                                    folder.file(QStringLiteral("none.mdb"))},
                                   "Hello");
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.out.isEmpty());
    EXPECT_TRUE(missing.err.contains(QStringLiteral("none.mdb\" does not exist")));
}

TEST(Cli, ADamagedDictionaryEndsTheCommandWithOneLine)
{
    test::TempFolder folder;
    // The damaged file comes from the fixture helper. The expected line quotes SQLite's own text
    // for a malformed database.
    const QString db = test::CreateDamagedKamus(folder.path());
    const QString line =
        QStringLiteral("tembusa: the dictionary \"%1\" cannot be read: database disk image is "
                       "malformed\n")
            .arg(db);

    const CliRun translate = Tembusa({QStringLiteral("translate"), QStringLiteral("--db"), db},
                                     "The dog runs. The cat sleeps.\nThe man reads.\n");
    EXPECT_EQ(translate.exitCode, 1);
    EXPECT_TRUE(translate.out.isEmpty());
    // Standard error must equal the single line exactly. The failure ends the command before any
    // of the three sentences is written, and no further message follows.
    EXPECT_EQ(translate.err, line);

    // A failed query is never "found".
    const CliRun lookup =
        Tembusa({QStringLiteral("lookup"), QStringLiteral("--db"), db, QStringLiteral("word1")});
    EXPECT_EQ(lookup.exitCode, 1);
    EXPECT_TRUE(lookup.out.isEmpty());
    EXPECT_EQ(lookup.err, line);
}

TEST(Cli, DictCreateMakesAnEmptyDictionaryAndNeverReplacesOne)
{
    test::TempFolder folder;
    const QString db = folder.file(QStringLiteral("new.mdb"));
    CliRun run = Tembusa({QStringLiteral("dict"), QStringLiteral("create"), db});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    test::ExecSql(db,
                  QStringLiteral("INSERT INTO [indo-data](English, Indo1) VALUES('book','buku')"));
    // A row inserted without Stat3 reads back 0, so the created table gives Stat3 a default of
    // zero.
    EXPECT_EQ(test::QueryValue(db, QStringLiteral("SELECT Stat3 FROM [indo-data]")),
              QVariant(qint64(0)));
    // The file's bytes are kept to show below that a refused create leaves them untouched, not
    // merely that the file still exists.
    const QByteArray before = folder.Read(QStringLiteral("new.mdb"));

    run = Tembusa({QStringLiteral("dict"), QStringLiteral("create"), db});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("already exists")));
    EXPECT_EQ(folder.Read(QStringLiteral("new.mdb")), before);
}

// A dictionary with one meaning that holds control characters, as a file
// from anywhere may.
QString ControlKamus(const test::TempFolder& folder)
{
    // Starts from the fixture's dictionary and adds two words. 'world' gets a second meaning,
    // 'jagat', which the --ask cases choose.
    const QString db = test::CreateKamus(folder.path());
    // char(27) puts an escape byte into the meaning, followed by "[31m", so printing it raw would
    // send a control sequence to a terminal.
    test::ExecSql(db, QStringLiteral("INSERT INTO [indo-data](English, Indo1, Indo2) VALUES "
                                     "('hello', 'halo', NULL), ('world', 'dunia' || char(27) || "
                                     "'[31m', 'jagat');"));
    return db;
}

TEST(Cli, ControlCharactersAreShownEscapedOnATerminalOnly)
{
    test::TempFolder folder;
    const QByteArray db = ControlKamus(folder).toUtf8();
    // The source text also holds a control byte, 0x07. Escaping must therefore cover text passed
    // through from the input, not only dictionary meanings.
    folder.Write(QStringLiteral("in.txt"), "Hello world. \x07Hello.\n");
    const QByteArray in = folder.file(QStringLiteral("in.txt")).toUtf8();

    // Into a pipe or a file: the bytes exactly, as scripts expect.
    const test::RawRun piped = test::RunTembusa({"translate", "--db", db, in});
    EXPECT_EQ(piped.exitCode, 0) << piped.err.constData();
    EXPECT_EQ(piped.out, QByteArray("Halo dunia\x1b[31m. \x07Halo. \n"));

    test::RunOptions onTerminal;
    onTerminal.terminal = true;
    const test::RawRun shown = test::RunTembusa({"translate", "--db", db, in}, onTerminal);
    EXPECT_EQ(shown.exitCode, 0) << shown.err.constData();
    // On a terminal each control byte is written as a backslash, x and two hex digits, so ESC
    // becomes \x1b and 0x07 becomes \x07. Everything else matches the piped output.
    EXPECT_EQ(shown.out, QByteArray("Halo dunia\\x1b[31m. \\x07Halo. \n"));

    // The meaning choice shows the meanings on the terminal too.
    onTerminal.errApart = false;
    // The single answer 2 picks the second meaning, as "Halo jagat." below shows. Both Hellos come
    // out as Halo without an answer of their own.
    onTerminal.answers = "2\n";
    const test::RawRun asked = test::RunTembusa({"translate", "--ask", "--db", db, in}, onTerminal);
    EXPECT_EQ(asked.exitCode, 0) << asked.out.constData();
    EXPECT_TRUE(asked.out.contains("1) dunia\\x1b[31m")) << asked.out.constData();
    // No raw escape byte may reach the terminal, neither in the listed meanings nor in the
    // translation.
    EXPECT_FALSE(asked.out.contains("dunia\x1b")) << asked.out.constData();
    EXPECT_TRUE(asked.out.contains("Halo jagat. \\x07Halo. ")) << asked.out.constData();
}

TEST(Cli, AStopInTheMeaningChoiceIsReported)
{
    test::TempFolder folder;
    const QByteArray db = ControlKamus(folder).toUtf8();
    folder.Write(QStringLiteral("in.txt"), "Hello. Hello world. Hello.\n");
    test::RunOptions onTerminal;
    onTerminal.terminal = true;
    onTerminal.answers = "s\n";
    const test::RawRun run = test::RunTembusa(
        {"translate", "--ask", "--db", db, folder.file(QStringLiteral("in.txt")).toUtf8()},
        onTerminal);
    // Stopping is not a failure: the exit code is 0 and the note goes to standard error.
    EXPECT_EQ(run.exitCode, 0);
    // The word asked about stays English; nothing after its sentence is made.
    EXPECT_EQ(run.out, QByteArray("Halo. Halo world. "));
    // endsWith is used because standard error can hold other text before the note.
    EXPECT_TRUE(run.err.endsWith("tembusa: the translation was stopped (s); the output ends "
                                 "with the sentence where it stopped\n"))
        << run.err.constData();
}

TEST(Cli, PastTheFileSizeLimitAWriteFailsWithAMessage)
{
    test::TempFolder folder;
    const QByteArray db = ControlKamus(folder).toUtf8();
    // 13 bytes repeated 10000 times make 130000 bytes of input. Either command writes more than it
    // reads, well past the 65536-byte limit.
    folder.Write(QStringLiteral("in.txt"), QByteArray("Hello world. ").repeated(10000));
    const QByteArray in = folder.file(QStringLiteral("in.txt")).toUtf8();
    test::RunOptions limited;
    limited.fileSizeLimit = 64 * 1024; // room for the dictionary's shared memory, not the output
    for (const QList<QByteArray>& args :
         {QList<QByteArray>{"translate", "--db", db, in}, QList<QByteArray>{"list", "words", in}}) {
        SCOPED_TRACE(args.first().constData());
        const test::RawRun run = test::RunTembusa(args, limited);
        // A process that writes past its file size limit gets SIGXFSZ, whose default action ends
        // it. Exit 1 with this message shows the program keeps running and reports the failed
        // write with EFBIG's text.
        EXPECT_EQ(run.exitCode, 1) << "not killed by SIGXFSZ";
        EXPECT_EQ(run.err,
                  QByteArray("tembusa: cannot write to standard output: File too large\n"));
    }
}

TEST(Cli, FileNamesThatAreNotUtf8AreOpened)
{
    test::TempFolder folder;
    // The names are built as bytes, since 0xE9 and 0xFC alone are not valid UTF-8 and a QString
    // would not carry them back unchanged.
    const QByteArray base = folder.path().toUtf8() + '/';
    const QByteArray db = base + "k\xe9.mdb"; // Latin-1 names
    const QByteArray in = base + "caf\xe9.txt";
    const QByteArray unknown = base + "unbekannt\xfc.txt";
    ASSERT_EQ(test::RunTembusa({"dict", "create", db}).exitCode, 0);
    QFile text;
    // The input file is made with POSIX open on the raw name and handed to QFile as a descriptor,
    // so Qt's own name conversion plays no part.
    const int fd = open(in.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_TRUE(fd >= 0 && text.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
    text.write("Hello zork.\n");
    text.close();

    const test::RawRun run = test::RunTembusa({"translate", "--db", db, "--unknown", unknown, in});
    EXPECT_EQ(run.exitCode, 0) << run.err.constData();
    // The new dictionary is empty, so both words stay as they are and both land in the unknown
    // list.
    EXPECT_EQ(run.out, QByteArray("Hello zork. \n"));
    QFile written;
    // Opening the list through the exact bytes shows it was not written under a re-encoded name.
    const int back = open(unknown.constData(), O_RDONLY);
    ASSERT_TRUE(back >= 0 && written.open(back, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        << "the list is written under the very name given";
    EXPECT_EQ(written.readAll(), QByteArray("Hello\nzork\n"));
    // list reads the same file by its non-UTF-8 name. Hello spans 1 to 5, giving 1,6, and zork
    // spans 7 to 10, giving 7,11.
    EXPECT_TRUE(
        test::RunTembusa({"list", "words", in}).out.startsWith("\r\n1,6-Hello\r\n7,11-zork"));
}

TEST(Cli, AListWrittenThroughASymbolicLinkKeepsTheLink)
{
    test::TempFolder folder;
    const QString db = folder.file(QStringLiteral("k.mdb"));
    ASSERT_EQ(test::RunTembusa({"dict", "create", db.toUtf8()}).exitCode, 0);
    folder.Write(QStringLiteral("in.txt"), QByteArray("Hello zork.\n"));
    QDir(folder.path()).mkdir(QStringLiteral("lists"));
    folder.Write(QStringLiteral("lists/words.txt"), QByteArray("old\n"));
    // The cases run in order and depend on it. The second writes through a link whose target does
    // not exist yet. The "words.txt" link made by the first case is the target of "again.txt" in
    // the third, which must resolve through both links to lists/words.txt.
    const struct
    {
        const char* name;
        const char* link;   // made in the folder, pointing to target
        const char* target; // relative to the link's folder
        const char* written;
    } cases[] = {
        {"to an existing file", "words.txt", "lists/words.txt", "lists/words.txt"},
        {"to a file not there yet", "new.txt", "lists/new.txt", "lists/new.txt"},
        {"through two links", "again.txt", "words.txt", "lists/words.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray link = folder.file(QString::fromUtf8(c.link)).toUtf8();
        // symlink stores the target text as given, so each target is resolved from the folder that
        // holds the link.
        ASSERT_EQ(symlink(c.target, link.constData()), 0);
        const test::RawRun run =
            test::RunTembusa({"translate", "--db", db.toUtf8(), "--unknown", link,
                              folder.file(QStringLiteral("in.txt")).toUtf8()});
        EXPECT_EQ(run.exitCode, 0) << run.err.constData();
        // The link must still be a link after the write: the list went to the file it points to
        // instead of replacing the link with a plain file.
        EXPECT_TRUE(QFileInfo(QString::fromUtf8(link)).isSymLink());
        // The earlier "old" line is gone, so the target is rewritten, not appended to.
        EXPECT_EQ(folder.Read(QString::fromUtf8(c.written)), QByteArray("Hello\nzork\n"));
    }

    // A loop of links leads to no file: the list is not written and the
    // links stay as they were.
    const QByteArray loop = folder.file(QStringLiteral("loop.txt")).toUtf8();
    // loop.txt points at itself, so opening it fails with ELOOP, whose message on Linux is the one
    // checked. The command ends with 1 and the link is left in place.
    ASSERT_EQ(symlink("loop.txt", loop.constData()), 0);
    const test::RawRun run = test::RunTembusa({"translate", "--db", db.toUtf8(), "--unknown", loop,
                                               folder.file(QStringLiteral("in.txt")).toUtf8()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("Too many levels of symbolic links")) << run.err.constData();
    EXPECT_TRUE(QFileInfo(QString::fromUtf8(loop)).isSymLink());
}

TEST(Cli, UnknownWordsWithTheirCounts)
{
    test::TempFolder folder;
    const QString db = test::CreateKamus(folder.path());
    test::ExecSql(db, QStringLiteral("INSERT INTO [indo-data](English, Indo1) VALUES ('hello', "
                                     "'halo')"));
    const QString words = folder.file(QStringLiteral("words.txt"));
    const QString counts = folder.file(QStringLiteral("counts.txt"));
    // Words are counted regardless of case. Zork, zork and zork make 3, blah and Blah make 2, Qux
    // and qux make 2, and hello is known. Each word is listed under the spelling first met.
    const CliRun run =
        Tembusa({QStringLiteral("translate"), QStringLiteral("--db"), db,
                 QStringLiteral("--unknown"), words, QStringLiteral("--unknown-counts"), counts},
                "Zork blah. zork, Blah zork hello. Qux qux.\n");
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The plain list stays one word per line in the order met.
    EXPECT_EQ(folder.Read(QStringLiteral("words.txt")), QByteArray("Zork\nblah\nQux\n"));
    // Most frequent first; "blah" and "Qux" tie and keep the order met.
    EXPECT_EQ(folder.Read(QStringLiteral("counts.txt")), QByteArray("Zork\t3\nblah\t2\nQux\t2\n"));

    // No unknown word: an empty file.
    ASSERT_EQ(Tembusa({QStringLiteral("translate"), QStringLiteral("--db"), db,
                       QStringLiteral("--unknown-counts"), counts},
                      "Hello.")
                  .exitCode,
              0);
    // The second run writes to the same counts file and leaves it empty, so the earlier list does
    // not survive a run without unknown words.
    EXPECT_TRUE(folder.Read(QStringLiteral("counts.txt")).isEmpty());
}

TEST(Cli, LearnAndChooseTeachTheDictionary)
{
    test::TempFolder folder;
    const QString db = test::CreateKamus(folder.path());
    test::ExecSql(db, QStringLiteral("INSERT INTO [indo-data](English, Indo1, Indo2, Stat1, Stat2) "
                                     "VALUES ('read', 'membaca', 'baca', 1, 0);"
                                     "INSERT INTO [indo-tolak](kata) VALUES ('km');"));
    // Each call translates the same sentence afresh against db and returns standard output, so the
    // result shows the dictionary's state at that moment.
    const auto translate = [&] {
        const CliRun run =
            Tembusa({QStringLiteral("translate"), QStringLiteral("--db"), db}, "We read zork's.");
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        return run.out;
    };
    // Before any teaching, "read" takes membaca, counted 1 against 0, while "We" and "zork's" pass
    // through unchanged.
    EXPECT_EQ(translate(), QByteArray("We membaca zork's. "));

    // learn gives a word its meanings, and choose records one choice of an existing meaning. The
    // READ and Baca form is accepted as well. Each success prints nothing at all.
    for (const QStringList& args :
         {QStringList{QStringLiteral("learn"), QStringLiteral("--db"), db, QStringLiteral("zork's"),
                      QStringLiteral("milik zork")},
          QStringList{QStringLiteral("learn"), QStringLiteral("--db"), db, QStringLiteral("we"),
                      QStringLiteral("kami"), QStringLiteral("kita")},
          QStringList{QStringLiteral("choose"), QStringLiteral("--db"), db, QStringLiteral("read"),
                      QStringLiteral("baca")},
          QStringList{QStringLiteral("choose"), QStringLiteral("--db"), db, QStringLiteral("READ"),
                      QStringLiteral("Baca")}}) {
        SCOPED_TRACE(args.join(QLatin1Char(' ')).toStdString());
        const CliRun run = Tembusa(args);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.isEmpty());
    }
    // Learned words translate; two choices of "baca" outweigh one of "membaca".
    EXPECT_EQ(translate(), QByteArray("Kami baca milik zork. "));
    // "zork's" is stored with its apostrophe turned into a backquote, as "zork`s".
    EXPECT_EQ(test::QueryValue(db, QStringLiteral("SELECT English FROM [indo-data] WHERE Indo1 = "
                                                  "'milik zork'")),
              QVariant(QStringLiteral("zork`s")));

    struct Case
    {
        const char* name;
        QStringList args;
        int exitCode;
        QString message;
    } const cases[] = {
        {"learn without a meaning",
         {QStringLiteral("learn"), QStringLiteral("word")},
         2,
         QStringLiteral("missing argument")},
        {"learn with six meanings",
         {QStringLiteral("learn"), QStringLiteral("--db"), db, QStringLiteral("w"),
          QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
          QStringLiteral("5"), QStringLiteral("6")},
         2,
         QStringLiteral("a word takes at most five meanings")},
        {"learn a word not to translate",
         {QStringLiteral("learn"), QStringLiteral("--db"), db, QStringLiteral("KM"),
          QStringLiteral("kilometer")},
         1,
         QStringLiteral("tembusa: the word \"KM\" is on the list of words not to translate; it "
                        "is not learned\n")},
        {"learn into a missing dictionary",
         {QStringLiteral("learn"), QStringLiteral("--db"), folder.file(QStringLiteral("no.mdb")),
          QStringLiteral("w"), QStringLiteral("m")},
         1,
         QStringLiteral("no.mdb\" does not exist")},
        {"choose without a meaning",
         {QStringLiteral("choose"), QStringLiteral("read")},
         2,
         QStringLiteral("missing argument")},
        {"choose for a word not in the dictionary",
         {QStringLiteral("choose"), QStringLiteral("--db"), db, QStringLiteral("glorp"),
          QStringLiteral("x")},
         1,
         QStringLiteral("tembusa: the word \"glorp\" is not in the dictionary\n")},
        {"choose a meaning the word lacks",
         {QStringLiteral("choose"), QStringLiteral("--db"), db, QStringLiteral("read"),
          QStringLiteral("eja")},
         1,
         QStringLiteral("tembusa: the word \"read\" has no meaning \"eja\"; its meanings are "
                        "\"membaca\", \"baca\"\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run = Tembusa(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
    }
    // Three rows remain: read plus the learned zork`s and we. No refused command added a row.
    EXPECT_EQ(test::QueryValue(db, QStringLiteral("SELECT COUNT(*) FROM [indo-data]")),
              QVariant(qint64(3)));
    // The refused commands also leave the translation exactly as it was before them.
    EXPECT_EQ(translate(), QByteArray("Kami baca milik zork. "));
}

} // namespace
} // namespace tembusa
