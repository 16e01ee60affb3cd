// SPDX-License-Identifier: GPL-3.0-or-later
// Importing a dictd dictionary and building the default dictionary, run
// through the real program on a small dictionary written here.
#include "Dictzip.h"
#include "ProcessRun.h"
#include "support/FixtureKamus.h"
#include "support/QtPrinters.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QThread>

#include <gtest/gtest.h>

namespace tembusa {
namespace {

using test::DictdNumber;
using test::Dictzip;

// Runs the built command-line program as a child process against small dictd dictionaries
// assembled in memory, then checks its exit codes, its messages and the SQLite dictionaries it
// leaves. Tembusa starts the program with an argument list and returns its exit code and its UTF-8
// output, while MakeFixture turns kEntries into a dictd index and dictzip data. DictImport writes
// that pair as t.index and t.dict.dz into a fresh temporary folder before each test. DictBuild
// adds the path kamus.mdb in the same folder and a helper for the build subcommand. Results are
// read back with SQL queries on [indo-data], and files beside the database (.bak, .building,
// .importing, -wal) are checked for presence or bytes.
struct CliRun
{
    // Stays -1 when the program did not exit normally (crashed or killed), so such a run never
    // matches an expected 0 or 1.
    int exitCode = -1;
    QString out;
    QString err;
};

// Failures to start or finish are recorded as test failures, not aborts, so the function still
// returns whatever was read; the program gets 60 seconds to finish.
CliRun Tembusa(const QStringList& args)
{
    QProcess process;
    process.start(QStringLiteral(TEMBUSA_CLI_PATH), args);
    EXPECT_TRUE(process.waitForStarted());
    // With standard input closed, a program that reads it gets end of file at once instead of
    // waiting.
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(60000));
    // The exit code is only meaningful after a normal exit, hence the check of exitStatus first.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// One dictd entry: the key as the index lists it and the body stored in the data file.
struct Entry
{
    const char* key; // the index's folded headword
    // Raw UTF-8 bytes of the body; its offset and length are not stored here but computed by
    // MakeFixture from the order of kEntries.
    const char* text;
};

// Entries as dictfmt writes FreeDict's: a header line with pronunciation and
// part of speech, translation lines ("1. " for each of several senses, gloss
// numbers glued to their end) and English gloss lines.
const Entry kEntries[] = {
    {"00databaseshort", "00-database-short\n  Test English-Indonesian\n"},
    {"a little", "a little /\xc9\x99 \xcb\x88l\xc9\xaatl/ <adv>\nsedikit\nto a small extent\n"},
    {"adams apple", "Adam's apple /\xcb\x88\xc3\xa6"
                    "d\xc9\x99mz/ <n>\njakun\n"},
    {"book", "book //b\xca\x8ak// <n>\nbuku, kitab 2.\ncollection of sheets of paper\n 3.\n"
             "major division of a work\n"},
    {"book", "book //b\xca\x8ak// <v>\npesan, buku\nto reserve\n"},
    {"drive", "drive /dra\xc9\xaav/ <v>\n[[kemudi|mengemudikan]], menyetir\n"},
    {"go", "go /\xc9\xa1o\xca\x8a/ <n>\nigo, go\nboard game\n"},
    {"good", "good //\xc9\xa1\xca\x8a"
             "d// <adj>\n1. baik, bagus\nacting in the interest of "
             "good\n2. bagus, manis 2.\nbeneficial\n 3.\nfavourable\n3. elok\nuseful\n"},
    {"less", "less //l\xc9\x99s// <suffix>\nir-\nlacking\n"},
    {"run", "run //\xc9\xb9\xca\x8cn// <v>\n1. menjalankan 2.\nto be in charge of\n 3.\nto "
            "execute\n2. berlari\nto move quickly\n3. mengalir, berlari\nto flow\n4. lari, "
            "jalan\non two feet\n5. berpacu\nto race\n"},
    {"zebra", "zebra /\xcb\x88zi\xcb\x90"
              "br\xc9\x99/ <n>\n\n"},
};

// The contents of a dictd index file and its dictzip-compressed data file, ready to be written to
// disk.
struct Fixture
{
    QByteArray index;
    QByteArray data;
};

// Each index line is key, offset and length, separated by tabs, with the two numbers in dictd's
// encoding from DictdNumber. The offset is taken before the body is appended, so it is where that
// body starts in the uncompressed text: the first entry is at 0, and the second is at 44, the
// length of "00-database-short\n  Test English-Indonesian\n". Two entries may share a key, as
// "book" does.
Fixture MakeFixture()
{
    Fixture fixture;
    QByteArray text;
    for (const Entry& entry : kEntries) {
        const QByteArray body(entry.text);
        fixture.index += QByteArray(entry.key) + '\t' + DictdNumber(text.size()) + '\t' +
                         DictdNumber(body.size()) + '\n';
        text += body;
    }
    // Compressed only after every body is joined, because dictd offsets address the uncompressed
    // stream.
    fixture.data = Dictzip(text);
    return fixture;
}

// Returns column Indo1 to Indo5, chosen by n, of the row whose English matches exactly, case
// included; the tests expect an empty QVariant where there is no such value.
QVariant Meaning(const QString& db, const QString& english, int n)
{
    return test::QueryValue(
        db,
        QStringLiteral("SELECT Indo%1 FROM [indo-data] WHERE English = '%2'").arg(n).arg(english));
}

// Each test gets its own TempFolder holding t.index and t.dict.dz written from MakeFixture.
class DictImport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const Fixture fixture = MakeFixture();
        folder.Write(QStringLiteral("t.index"), fixture.index);
        folder.Write(QStringLiteral("t.dict.dz"), fixture.data);
    }

    // index and data are names inside the folder, while db is passed as given, so a test can point
    // at any path.
    CliRun Import(const QString& index, const QString& data, const QString& db)
    {
        return Tembusa({QStringLiteral("dict"), QStringLiteral("import-freedict"),
                        folder.file(index), folder.file(data), QStringLiteral("--db"), db});
    }

    // Declared before DictBuild's db, which is initialized from it; base-class members are built
    // first, so that order holds.
    test::TempFolder folder;
};

TEST_F(DictImport, ExtractsTheTranslationsOfEachHeadword)
{
    // No file is there yet; the import must create it.
    const QString db = folder.file(QStringLiteral("new.mdb")); // created by the import
    const CliRun run = Import(QStringLiteral("t.index"), QStringLiteral("t.dict.dz"), db);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Worked from kEntries: 11 entries, less the database header and with the two "book" entries
    // counted once, give 9 headwords; "less" is a suffix and "zebra" has no translation line,
    // leaving 7 rows.
    EXPECT_EQ(run.out, QStringLiteral("9 headwords read, 7 rows written, 2 skipped (1 prefixes "
                                      "and suffixes, 1 without translation, 0 already in the "
                                      "dictionary)\n"));
    // Standard error is a pipe here, not a terminal, so any output on it would be an unexpected
    // message.
    EXPECT_TRUE(run.err.isEmpty()) << "no progress bar without a terminal";

    // meanings lists the expected Indo columns in order, and every column after the last must be
    // empty. For "book" the two entries give buku, kitab (with "2." cut) and pesan, buku, whose
    // second buku is dropped. For "run" the repeated berlari is dropped and the sixth meaning,
    // berpacu, falls beyond the five columns.
    struct Case
    {
        const char* name;
        QString english;
        QStringList meanings;
    } const cases[] = {
        {"one sense, gloss left out", QStringLiteral("a little"), {QStringLiteral("sedikit")}},
        {"headword as written, apostrophe stored as backtick",
         QStringLiteral("Adam`s apple"),
         {QStringLiteral("jakun")}},
        {"entries merged, gloss number removed, duplicate dropped",
         QStringLiteral("book"),
         {QStringLiteral("buku"), QStringLiteral("kitab"), QStringLiteral("pesan")}},
        {"wiki link reduced to its text",
         QStringLiteral("drive"),
         {QStringLiteral("mengemudikan"), QStringLiteral("menyetir")}},
        {"numbered senses in order",
         QStringLiteral("good"),
         {QStringLiteral("baik"), QStringLiteral("bagus"), QStringLiteral("manis"),
          QStringLiteral("elok")}},
        {"at most five",
         QStringLiteral("run"),
         {QStringLiteral("menjalankan"), QStringLiteral("berlari"), QStringLiteral("mengalir"),
          QStringLiteral("lari"), QStringLiteral("jalan")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All five columns are checked for each case, so an extra meaning in a column that should
        // stay empty also fails.
        for (int n = 1; n <= 5; ++n) {
            const QVariant expected =
                n <= c.meanings.size() ? QVariant(c.meanings.at(n - 1)) : QVariant();
            EXPECT_EQ(Meaning(db, c.english, n), expected) << "Indo" << n;
        }
    }
    // Only the "run" row is checked: its five Stat counts must start at zero.
    EXPECT_EQ(test::QueryValue(db, QStringLiteral("SELECT Stat1 + Stat2 + Stat3 + Stat4 + Stat5 "
                                                  "FROM [indo-data] WHERE English = 'run'")),
              QVariant(qint64(0)));
    // Both spellings of the header are checked: the text's "00-database-short" and the index key.
    EXPECT_EQ(test::QueryValue(db, QStringLiteral("SELECT count(*) FROM [indo-data] WHERE "
                                                  "English IN ('zebra', 'less', "
                                                  "'00-database-short', '00databaseshort')")),
              QVariant(qint64(0)))
        << "no translation, an affix, the dictionary's own header";
}

// The existing 'Book' differs in case from the import's 'book' and still counts as present: 6 rows
// are written instead of 7, one row remains under NOCASE, and that row keeps its own meaning.
TEST_F(DictImport, KeepsTheRowsTheDictionaryHolds)
{
    // Creates kamus.mdb in the folder, the file later lines read back by that name.
    const QString db = test::CreateKamus(folder.path());
    test::ExecSql(db, QStringLiteral("INSERT INTO [indo-data](English, Indo1, Stat1) "
                                     "VALUES('Book', 'kitab suci', 7)"));
    const CliRun run = Import(QStringLiteral("t.index"), QStringLiteral("t.dict.dz"), db);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("6 rows written")));
    EXPECT_TRUE(run.out.contains(QStringLiteral("1 already in the dictionary")));
    EXPECT_EQ(test::QueryValue(db, QStringLiteral("SELECT count(*) FROM [indo-data] WHERE "
                                                  "English = 'book' COLLATE NOCASE")),
              QVariant(qint64(1)));
    EXPECT_EQ(Meaning(db, QStringLiteral("Book"), 1), QVariant(QStringLiteral("kitab suci")));
}

// Each bad pair is tried twice: against an existing dictionary whose bytes must not change, and
// against a new path that must not be created.
TEST_F(DictImport, BadInputNamesTheFileAndLeavesTheDatabaseUnchanged)
{
    const QString db = test::CreateKamus(folder.path());
    test::ExecSql(db, QStringLiteral("INSERT INTO [indo-data](English, Indo1) VALUES('x', 'y')"));
    const QByteArray before = folder.Read(QStringLiteral("kamus.mdb"));
    const Fixture good = MakeFixture();
    // The length field B is reused; the case relies on this offset, fifty times the compressed
    // size, lying past the uncompressed text too.
    const QByteArray farOffset = "book\t" + DictdNumber(good.data.size() * 50) + "\tB\n";

    struct Case
    {
        const char* name;
        QByteArray index; // empty: no file
        QByteArray data;  // empty: no file
        QString message;
    } const cases[] = {
        {"missing index", {}, good.data, QStringLiteral("bad.index\": the file does not exist")},
        {"missing data", good.index, {}, QStringLiteral("bad.dict.dz\": the file does not exist")},
        {"empty index", QByteArray("\n"), good.data,
         QStringLiteral("bad.index:1: cannot read the line")},
        {"index cut inside a line", good.index.left(good.index.size() - 5), good.data,
         QStringLiteral("bad.index:11: cannot read the line")},
        {"line that does not parse", "a little\tA\tB\nbook\tC!\tD\n", good.data,
         QStringLiteral("bad.index:2: cannot read the line \"book\tC!\tD\"")},
        {"offset past the end of the data", "a little\tA\tB\n" + farOffset, good.data,
         QStringLiteral("bad.index:2: the entry \"book\"")},
        {"truncated data", good.index, good.data.left(good.data.size() / 2),
         QStringLiteral("bad.dict.dz: the compressed data ends early")},
        {"data that is not dictzip", good.index, QByteArray("book\nbuku\n"),
         QStringLiteral("bad.dict.dz: not a readable dictzip (gzip) file")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Files from the previous case are removed, so a case meant to lack a file really lacks
        // it.
        QFile::remove(folder.file(QStringLiteral("bad.index")));
        QFile::remove(folder.file(QStringLiteral("bad.dict.dz")));
        // An empty array means no file, so an empty index has to be written as a single newline.
        if (!c.index.isEmpty())
            folder.Write(QStringLiteral("bad.index"), c.index);
        if (!c.data.isEmpty())
            folder.Write(QStringLiteral("bad.dict.dz"), c.data);
        const CliRun run = Import(QStringLiteral("bad.index"), QStringLiteral("bad.dict.dz"), db);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
        // Compared byte for byte, so even a rewrite with the same rows would fail.
        EXPECT_EQ(folder.Read(QStringLiteral("kamus.mdb")), before);

        // fresh.mdb is never created while each case fails, so the same path serves every case.
        const QString fresh = folder.file(QStringLiteral("fresh.mdb"));
        EXPECT_EQ(
            Import(QStringLiteral("bad.index"), QStringLiteral("bad.dict.dz"), fresh).exitCode, 1);
        EXPECT_FALSE(QFile::exists(fresh)) << "a failed import leaves no new file";
    }
}

TEST_F(DictImport, AGzipBombIsRefusedAtTheCapWithoutTakingItsSize)
{
    // 2 MiB of file, 2 GiB of data.
    folder.Write(QStringLiteral("bomb.dict.dz"), test::GzipOfZeros(2048));
    // The one-line index serves both data files; the run under the cap reports its one headword.
    folder.Write(QStringLiteral("bomb.index"), "zero\tA\tB\n");
    // RunTembusa is used instead of Tembusa because this run needs the peak resident memory; its
    // output comes back as raw bytes.
    const test::RawRun bomb = test::RunTembusa(
        {"dict", "import-freedict", folder.file(QStringLiteral("bomb.index")).toUtf8(),
         folder.file(QStringLiteral("bomb.dict.dz")).toUtf8(), "--db",
         folder.file(QStringLiteral("k.mdb")).toUtf8()});
    EXPECT_EQ(bomb.exitCode, 1);
    // The whole message is compared, including the program's "tembusa: " prefix and the full path.
    EXPECT_EQ(bomb.err,
              "tembusa: " + folder.file(QStringLiteral("bomb.dict.dz")).toUtf8() +
                  ": the data inflates to more than 256 MiB, too large to be a dictionary\n");
    // The cap and what the program needs besides, even under the sanitizers.
    EXPECT_LT(bomb.maxRssKib, 600 * 1024);
    // Stored in gtest's XML report so the peak can be followed across runs.
    RecordProperty("peak_memory_kib", int(bomb.maxRssKib));
    // The refused import must not leave k.mdb, which the next run then creates.
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("k.mdb"))));

    // Just under the cap is read.
    folder.Write(QStringLiteral("big.dict.dz"), test::GzipOfZeros(200));
    const CliRun run = Import(QStringLiteral("bomb.index"), QStringLiteral("big.dict.dz"),
                              folder.file(QStringLiteral("k.mdb")));
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("1 headwords read"))) << run.out.toStdString();
}

// Adds the dictionary path kamus.mdb in the folder, which starts absent, and a helper that runs
// "dict build".
class DictBuild : public DictImport
{
protected:
    // options is a copy, so prepending leaves the caller's list alone; the command line becomes
    // dict build, the options, then --db and db.
    CliRun Build(QStringList options)
    {
        options.prepend(QStringLiteral("build"));
        options.prepend(QStringLiteral("dict"));
        return Tembusa(options << QStringLiteral("--db") << db);
    }

    QString db = folder.file(QStringLiteral("kamus.mdb"));
};

TEST_F(DictBuild, CoreListsTakePrecedenceOverFreeDict)
{
    // --freedict takes the base name of the pair, here folder/t; the program adds .index and
    // .dict.dz, as the "none.index" message in RefusesMissingSourcesAndWrongUsage shows.
    const CliRun run = Build({QStringLiteral("--freedict"), folder.file(QStringLiteral("t"))});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("built \"%1\": ").arg(db)));
    EXPECT_TRUE(run.out.contains(QStringLiteral(" from FreeDict)")));

    // FreeDict's entry for "go" gives igo, so pergi shows that the core list won.
    EXPECT_EQ(Meaning(db, QStringLiteral("go"), 1), QVariant(QStringLiteral("pergi")))
        << "the core list's row, not FreeDict's igo";
    EXPECT_EQ(Meaning(db, QStringLiteral("Adam`s apple"), 1), QVariant(QStringLiteral("jakun")));
    EXPECT_EQ(Meaning(db, QStringLiteral("don`t"), 1), QVariant(QStringLiteral("tidak")));
    // One row from each of the other lists.
    EXPECT_EQ(Meaning(db, QStringLiteral("width"), 1), QVariant(QStringLiteral("lebar")));
    EXPECT_EQ(Meaning(db, QStringLiteral("failed"), 1), QVariant(QStringLiteral("gagal")))
        << "whole, not di + the meaning of fail";
    EXPECT_EQ(Meaning(db, QStringLiteral("file system"), 1),
              QVariant(QStringLiteral("sistem berkas")));
    // Both sources have "go", and exactly one row survives, matched without regard to case.
    EXPECT_EQ(test::QueryValue(db, QStringLiteral("SELECT count(*) FROM [indo-data] WHERE "
                                                  "English = 'go' COLLATE NOCASE")),
              QVariant(qint64(1)));
    EXPECT_EQ(test::QueryValue(db, QStringLiteral("SELECT TypeBA FROM [Indo-Rule1] WHERE "
                                                  "English = 'my'")),
              QVariant(QStringLiteral("A")));
    EXPECT_EQ(test::QueryValue(db, QStringLiteral("SELECT count(*) FROM [indo-tolak] WHERE "
                                                  "kata = 'km'")),
              QVariant(qint64(1)));
    // The build works in a side file named with .building, which must be gone after success.
    EXPECT_FALSE(QFile::exists(db + QStringLiteral(".building")));
}

// The words of a translation that are an Indonesian prefix glued to an
// English word of the text ("dipermitted", "menghelped").
QStringList GluedWords(const QString& english, const QString& indonesian)
{
    // Matches ASCII letters only, so a word such as "don't" splits at the apostrophe into "don"
    // and "t".
    static const QRegularExpression kWord(QStringLiteral("[A-Za-z]+"));
    // Lowercase set of every English word of the text, for lookups that ignore case.
    QSet<QString> words;
    for (const QRegularExpressionMatch& m : kWord.globalMatch(english))
        words.insert(m.captured().toLower());
    static const QStringList kPrefixes = {
        QStringLiteral("di"),  QStringLiteral("me"),   QStringLiteral("mem"),
        QStringLiteral("men"), QStringLiteral("meng"), QStringLiteral("meny"),
        QStringLiteral("ber"), QStringLiteral("ter"),  QStringLiteral("se"),
        QStringLiteral("ke"),  QStringLiteral("pe")};
    QStringList glued;
    for (const QRegularExpressionMatch& m : kWord.globalMatch(indonesian)) {
        const QString word = m.captured().toLower();
        // A word that appears in the English as it stands was left untranslated, not glued, and is
        // skipped.
        if (words.contains(word))
            continue;
        for (const QString& prefix : kPrefixes) {
            const QString rest = word.mid(prefix.size());
            // The rest must be at least 3 letters long: "seat" is not flagged as "se" + "at",
            // while "dipermitted" is flagged as "di" + "permitted" when the English has
            // "permitted".
            if (word.startsWith(prefix) && rest.size() >= 3 && words.contains(rest))
                glued << m.captured();
        }
    }
    return glued;
}

// Builds from the project's lists and the small FreeDict, then translates every .txt sample in the
// examples folder in natural mode.
TEST_F(DictBuild, TheNaturalModeGluesNoPrefixToAnEnglishWordOfTheSamples)
{
    // The project's lists with a small FreeDict: many words of the samples
    // stay English, which is where a prefix could be glued on.
    const CliRun build = Build({QStringLiteral("--freedict"), folder.file(QStringLiteral("t"))});
    ASSERT_EQ(build.exitCode, 0) << build.err.toStdString();
    const QDir samples(QStringLiteral(TEMBUSA_SOURCE_DIR "/examples"));
    const QStringList names = samples.entryList({QStringLiteral("*.txt")}, QDir::Files);
    // Without at least one sample the loop would pass with nothing checked.
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        QFile file(samples.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString english = QString::fromUtf8(file.readAll());
        const CliRun run = Tembusa({QStringLiteral("translate"), QStringLiteral("--db"), db,
                                    QStringLiteral("--natural"), samples.filePath(name)});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_FALSE(run.out.trimmed().isEmpty());
        // Compared with an empty list, so a failure prints the glued words found.
        EXPECT_EQ(GluedWords(english, run.out), QStringList());
    }
}

// The first build without --replace must fail and leave the file as it was; each later --replace
// moves the old file to a backup name not yet taken.
TEST_F(DictBuild, NeverOverwritesADictionaryUnlessAskedAndKeepsABackup)
{
    test::CreateKamus(folder.path());
    test::ExecSql(db, QStringLiteral("INSERT INTO [indo-data](English, Indo1, Stat1) "
                                     "VALUES('kata saya', 'learned', 3)"));
    // Bytes of the dictionary holding a learned row, compared after the refused build.
    const QByteArray learned = folder.Read(QStringLiteral("kamus.mdb"));

    CliRun run = Build({QStringLiteral("--no-freedict")});
    // Exit code 1 here, unlike 2 for the wrong usage in RefusesMissingSourcesAndWrongUsage.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("exists already"))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("--replace")));
    EXPECT_EQ(folder.Read(QStringLiteral("kamus.mdb")), learned);

    run = Build({QStringLiteral("--no-freedict"), QStringLiteral("--replace")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("0 from FreeDict")));
    EXPECT_TRUE(run.out.contains(QStringLiteral("kept as \"%1.bak\"").arg(db)));
    const QString backup = db + QStringLiteral(".bak");
    EXPECT_EQ(Meaning(backup, QStringLiteral("kata saya"), 1), QVariant(QStringLiteral("learned")));
    // With --no-freedict, "book" still gets buku, from the project's own lists.
    EXPECT_EQ(Meaning(db, QStringLiteral("book"), 1), QVariant(QStringLiteral("buku")));
    EXPECT_EQ(Meaning(db, QStringLiteral("kata saya"), 1), QVariant());
    const QByteArray firstBackup = folder.Read(QStringLiteral("kamus.mdb.bak"));

    // kamus.mdb.bak exists now, so this backup goes to .bak.1 and the first one stays as it was.
    run = Build({QStringLiteral("--no-freedict"), QStringLiteral("--replace")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("kept as \"%1.bak.1\"").arg(db)));
    EXPECT_EQ(folder.Read(QStringLiteral("kamus.mdb.bak")), firstBackup) << "an older backup stays";
}

TEST_F(DictBuild, ReplacingADictionaryThatIsNotThereBuildsIt)
{
    const CliRun run = Build({QStringLiteral("--no-freedict"), QStringLiteral("--replace")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Nothing was there to back up, so there is no "kept as" message and no .bak.
    EXPECT_FALSE(run.out.contains(QStringLiteral("kept as")));
    EXPECT_EQ(Meaning(db, QStringLiteral("book"), 1), QVariant(QStringLiteral("buku")));
    EXPECT_FALSE(QFile::exists(db + QStringLiteral(".bak")));
}

TEST_F(DictBuild, ReplacesAFileThatIsNoDatabaseAndKeepsItsBytes)
{
    // 300 copies of a 17-byte line: 5100 bytes that are no database.
    const QByteArray garbage = QByteArray("not a dictionary\n").repeated(300);
    folder.Write(QStringLiteral("kamus.mdb"), garbage);
    const CliRun run = Build({QStringLiteral("--no-freedict"), QStringLiteral("--replace")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The old bytes are moved to the backup unread and unchanged.
    EXPECT_EQ(folder.Read(QStringLiteral("kamus.mdb.bak")), garbage);
    EXPECT_EQ(Meaning(db, QStringLiteral("book"), 1), QVariant(QStringLiteral("buku")));
}

TEST_F(DictBuild, AFailedReplaceSaysWhyAndKeepsNoBackup)
{
    test::CreateKamus(folder.path());
    test::ExecSql(db, QStringLiteral("INSERT INTO [indo-data](English, Indo1) "
                                     "VALUES('kata saya', 'learned')"));
    {
        // Holds a write lock on the dictionary until the end of this block; the retry after the
        // block needs the lock released.
        const test::WriteLock otherProgram(db);
        const CliRun run = Build({QStringLiteral("--no-freedict"), QStringLiteral("--replace")});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, QStringLiteral("tembusa: cannot replace \"%1\": it is locked by "
                                          "another program; the old dictionary is unchanged\n")
                               .arg(db));
        EXPECT_TRUE(run.out.isEmpty());
    }
    // The learned row shows that the old dictionary is untouched.
    EXPECT_EQ(Meaning(db, QStringLiteral("kata saya"), 1), QVariant(QStringLiteral("learned")));
    EXPECT_FALSE(QFile::exists(db + QStringLiteral(".bak"))) << "no backup for a failure";
    EXPECT_FALSE(QFile::exists(db + QStringLiteral(".building")));

    const CliRun run = Build({QStringLiteral("--no-freedict"), QStringLiteral("--replace")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The failed run made no backup, so this one takes the first name, .bak.
    EXPECT_TRUE(run.out.contains(QStringLiteral("kept as \"%1.bak\"").arg(db)));
}

// A program killed while it had the dictionary open leaves its committed
// changes in "kamus.mdb-wal". They belong to that file: a backup keeps them,
// and they never reach a new file put under the name.
TEST_F(DictBuild, ALogLeftBesideTheNameNeverReachesTheNewDictionary)
{
    const QString learned = QStringLiteral("INSERT INTO [indo-data](English, Indo1) "
                                           "VALUES('kata saya', 'learned')");
    // command is the full argument list; the deleted cases remove the main file first, leaving
    // only its log.
    struct Case
    {
        const char* name;
        bool deleted; // the dictionary is gone, its log left
        QStringList command;
    } const cases[] = {
        {"build --replace",
         false,
         {QStringLiteral("dict"), QStringLiteral("build"), QStringLiteral("--no-freedict"),
          QStringLiteral("--replace"), QStringLiteral("--db"), db}},
        {"build",
         true,
         {QStringLiteral("dict"), QStringLiteral("build"), QStringLiteral("--no-freedict"),
          QStringLiteral("--db"), db}},
        {"import-freedict",
         true,
         {QStringLiteral("dict"), QStringLiteral("import-freedict"),
          folder.file(QStringLiteral("t.index")), folder.file(QStringLiteral("t.dict.dz")),
          QStringLiteral("--db"), db}},
        {"create", true, {QStringLiteral("dict"), QStringLiteral("create"), db}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes kamus.mdb and every file whose name starts with it: the log, backups and
        // anything else the previous case left.
        for (const QString& name : QDir(folder.path()).entryList(QDir::Files))
            if (name.startsWith(QLatin1String("kamus.mdb")))
                QFile::remove(folder.file(name));
        test::CreateKamus(folder.path());
        // Enough rows that the log holds the pages a new file has too.
        test::ExecSql(db, QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                                         "FROM n WHERE i < 300) INSERT INTO [indo-data](English, "
                                         "Indo1) SELECT 'old' || i, 'lama' FROM n"));
        // Leaves the learned row in kamus.mdb-wal, the state described above the test.
        test::ExecSqlLeavingWal(db, learned);
        if (c.deleted)
            QFile::remove(db);

        const CliRun run = Tembusa(c.command);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        // The new file must be a sound database, not one patched with pages from the old log.
        EXPECT_EQ(test::QueryValue(db, QStringLiteral("PRAGMA integrity_check")),
                  QVariant(QStringLiteral("ok")));
        // Neither the learned row nor old1 may appear, since both could only come from the old
        // file or its log.
        EXPECT_EQ(test::QueryValue(db, QStringLiteral("SELECT count(*) FROM [indo-data] WHERE "
                                                      "English = 'kata saya' OR English = 'old1'")),
                  QVariant(qint64(0)));
        // Only the replace case has a backup; in the others the old file was deleted.
        if (!c.deleted) {
            EXPECT_EQ(Meaning(db + QStringLiteral(".bak"), QStringLiteral("kata saya"), 1),
                      QVariant(QStringLiteral("learned")))
                << "the backup holds what the log held";
        }
    }
}

// Kills an import once a file appears, checks that only a complete dictionary ever carries the
// name, and checks that a rerun succeeds.
TEST_F(DictImport, AKilledImportNeverLeavesAnEmptyNewDictionary)
{
    QByteArray index;
    QByteArray text;
    // Each entry wN has the single translation kN, so a whole import writes exactly 2500 rows.
    constexpr int kHeadwords = 2500;
    for (int i = 0; i < kHeadwords; ++i) {
        const QByteArray body = "w" + QByteArray::number(i) + "\nk" + QByteArray::number(i) + "\n";
        index += "w" + QByteArray::number(i) + '\t' + DictdNumber(text.size()) + '\t' +
                 DictdNumber(body.size()) + '\n';
        text += body;
    }
    folder.Write(QStringLiteral("big.index"), index);
    folder.Write(QStringLiteral("big.dict.dz"), Dictzip(text));
    const QString db = folder.file(QStringLiteral("new.mdb"));
    const QStringList args{QStringLiteral("dict"),
                           QStringLiteral("import-freedict"),
                           folder.file(QStringLiteral("big.index")),
                           folder.file(QStringLiteral("big.dict.dz")),
                           QStringLiteral("--db"),
                           db};

    // Killed as soon as it has made a file.
    QProcess import;
    import.start(QStringLiteral(TEMBUSA_CLI_PATH), args);
    ASSERT_TRUE(import.waitForStarted());
    QElapsedTimer clock;
    clock.start();
    // Polls every 200 microseconds for the final name or the .importing side file, giving up after
    // 30 seconds.
    while (!QFile::exists(db) && !QFile::exists(db + QStringLiteral(".importing")) &&
           clock.elapsed() < 30000)
        QThread::usleep(200);
    import.kill();
    import.waitForFinished();
    // If the import finished before the kill, the file under the name must be complete.
    if (QFile::exists(db)) {
        EXPECT_EQ(test::QueryValue(db, QStringLiteral("SELECT count(*) FROM [indo-data]")),
                  QVariant(qint64(kHeadwords)))
            << "a dictionary under the name is whole";
    }

    // The rerun must succeed despite anything the killed run left, and must remove the .importing
    // file.
    const CliRun again = Tembusa(args);
    EXPECT_EQ(again.exitCode, 0) << again.err.toStdString();
    EXPECT_EQ(test::QueryValue(db, QStringLiteral("SELECT count(*) FROM [indo-data]")),
              QVariant(qint64(kHeadwords)));
    EXPECT_FALSE(QFile::exists(db + QStringLiteral(".importing")));
}

// Exit code 1 for a missing source and 2 for contradictory options; neither may leave the
// dictionary or its .building file.
TEST_F(DictBuild, RefusesMissingSourcesAndWrongUsage)
{
    struct Case
    {
        const char* name;
        QStringList options;
        int exitCode;
        QString message;
    } const cases[] = {
        {"FreeDict named but missing",
         {QStringLiteral("--freedict"), folder.file(QStringLiteral("none"))},
         1,
         QStringLiteral("none.index\": the file does not exist")},
        {"both FreeDict options",
         {QStringLiteral("--freedict"), folder.file(QStringLiteral("t")),
          QStringLiteral("--no-freedict")},
         2,
         QStringLiteral("exclude each other")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run = Build(c.options);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(db));
        EXPECT_FALSE(QFile::exists(db + QStringLiteral(".building")));
    }
    // --help for both subcommands exits 0 and prints the usage on standard output.
    for (const char* command : {"import-freedict", "build"}) {
        const CliRun help = Tembusa(
            {QStringLiteral("dict"), QString::fromLatin1(command), QStringLiteral("--help")});
        EXPECT_EQ(help.exitCode, 0);
        EXPECT_TRUE(help.out.startsWith(QStringLiteral("usage: tembusa dict ") +
                                        QString::fromLatin1(command)));
    }
}

} // namespace
} // namespace tembusa
