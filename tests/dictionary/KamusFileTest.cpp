// SPDX-License-Identifier: GPL-3.0-or-later
#include <tembusa/KamusFile.h>

#include <tembusa/Collection.h>
#include <tembusa/Error.h>

#include "dictionary/FileKamus.h"
#include "support/QtPrinters.h"
#include "support/TempFolder.h"
#include <tembusa/ScriptedUi.h>

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace tembusa {
namespace {

// Tests KamusFile, which loads three tab-separated text files into the global collections
// KamusIndo, KamusTolak and KamusIdiom and writes them back. It also covers the TEN01 header block
// and the request for the dictionary window. Each test's files live in a temporary folder, and a
// ScriptedUi records error boxes, progress steps and busy state. The collections are global and
// outlive each fixture, so they are reset before and after every test. Pairs reads a collection
// into "key=item" strings, the form most expectations compare. SaveAll writes each text file
// through a ".$$$" file of the same base name, which stays beside it.
const QString kIndo = QStringLiteral("Kamus-indo.txt");
const QString kTolak = QStringLiteral("Kamus-indo-tolak.txt");
const QString kIdiom = QStringLiteral("Kamus-indo-idiom.txt");

QStringList Pairs(Collection& collection)
{
    QStringList pairs;
    // Collection indices start at 1 and run up to XCount inclusive.
    for (qint32 i = 1; i <= collection.XCount(); ++i)
        pairs.append(collection.XKey(i) + QLatin1Char('=') + collection.XItem(i));
    return pairs;
}

class KamusFileTest : public ::testing::Test
{
protected:
    test::TempFolder folder;
    ScriptedUi ui;
    ScriptedUi::Scope scope{ui};
    // Tests may also use temporary KamusFile objects, which act on the same global collections.
    KamusFile kamus;

    void SetUp() override { ResetKamusCollections(); }
    void TearDown() override { ResetKamusCollections(); }

    void WriteAll(const QByteArray& indo, const QByteArray& tolak, const QByteArray& idiom)
    {
        folder.Write(kIndo, indo);
        folder.Write(kTolak, tolak);
        folder.Write(kIdiom, idiom);
    }
};

TEST_F(KamusFileTest, MissingFilesAreCreatedEmptyAndLoadNothing)
{
    // XAdd takes the item first and the key second, so this adds key "old" with item "lama".
    // Loading must discard it: the count is 0 afterwards.
    KamusIndo().XAdd(QStringLiteral("lama"), QStringLiteral("old"));
    kamus.BukaFileKamus();
    // Each missing file is created empty rather than reported.
    for (const QString& name : {kIndo, kTolak, kIdiom}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(QFileInfo(folder.file(name)).isFile());
        EXPECT_EQ(folder.Read(name), QByteArray());
    }
    EXPECT_EQ(KamusIndo().XCount(), 0);
    EXPECT_TRUE(ui.errorBoxes.isEmpty());
    // The busy pointer is shown once for the whole load, not once per file.
    EXPECT_EQ(ui.busyShown, 1);
    EXPECT_FALSE(ui.busy);
}

TEST_F(KamusFileTest, LinesBecomePairsAndAreWrittenBackNormalised)
{
    // Keys are lower-cased, and a line without a tab takes its word upper-cased as the item
    // ("Smith" gives smith=SMITH). A third field is dropped and an empty line is skipped. The
    // idiom file uses bare line feeds and a Windows-1252 é, with no final break.
    WriteAll("Book\tbuku\r\nSmith\r\n\r\nHouse\trumah\textra\r\n", "word\tKATA\r\nsolo\r\n",
             // Line feeds alone, Windows-1252, no final line break.
             "kick the bucket\tmeninggal\ncaf\xe9\tkafe");
    kamus.BukaFileKamus();
    EXPECT_EQ(Pairs(KamusIndo()), QStringList({"book=buku", "smith=SMITH", "house=rumah"}));
    EXPECT_EQ(Pairs(KamusTolak()), QStringList({"word=KATA", "solo=SOLO"}));
    EXPECT_EQ(Pairs(KamusIdiom()), QStringList({QStringLiteral("kick the bucket=meninggal"),
                                                QStringLiteral(u"caf\u00e9=kafe")}));
    EXPECT_TRUE(ui.errorBoxes.isEmpty());

    // Text files are written as key, tab, item and CRLF. The tolak file holds only the items. The
    // é is now UTF-8 (c3 a9), and every line ends with a break.
    kamus.SaveAll();
    const QByteArray indo = "book\tbuku\r\nsmith\tSMITH\r\nhouse\trumah\r\n";
    const QByteArray tolak = "KATA\r\nSOLO\r\n";
    const QByteArray idiom = "kick the bucket\tmeninggal\r\ncaf\xc3\xa9\tkafe\r\n";
    EXPECT_EQ(folder.Read(kIndo), indo);
    EXPECT_EQ(folder.Read(kTolak), tolak);
    EXPECT_EQ(folder.Read(kIdiom), idiom);
    // The temporary files stay beside them with the same content.
    EXPECT_EQ(folder.Read(QStringLiteral("Kamus-indo.$$$")), indo);
    EXPECT_EQ(folder.Read(QStringLiteral("Kamus-indo-tolak.$$$")), tolak);
    EXPECT_EQ(folder.Read(QStringLiteral("Kamus-indo-idiom.$$$")), idiom);
}

TEST_F(KamusFileTest, SecondLoadReplacesInsteadOfDoubling)
{
    WriteAll("a\t1\r\nb\t2\r\n", "x\r\n", QByteArray());
    kamus.BukaFileKamus();
    // A second load by another KamusFile object replaces the collections' contents instead of
    // appending to them.
    KamusFile().BukaFileKamus();
    EXPECT_EQ(Pairs(KamusIndo()), QStringList({"a=1", "b=2"}));
    EXPECT_EQ(Pairs(KamusTolak()), QStringList({"x=X"}));
}

TEST_F(KamusFileTest, ReadingShowsProgressThatWrapsEveryThousandLines)
{
    QByteArray lines;
    for (int i = 1; i <= 2100; ++i)
        lines += "w" + QByteArray::number(i) + "\tm\r\n";
    WriteAll(lines, QByteArray(), QByteArray());
    kamus.BukaFileKamus();
    EXPECT_EQ(KamusIndo().XCount(), 2100);
    EXPECT_EQ(KamusIndo().XKey(2100), QStringLiteral("w2100"));

    // The first file's reading: show, max 1000, then one value per line.
    ASSERT_GE(ui.progressLog.size(), 2102);
    EXPECT_EQ(ui.progressLog.at(0), QStringLiteral("show"));
    EXPECT_EQ(ui.progressLog.at(1), QStringLiteral("max 1000"));
    EXPECT_EQ(ui.progressLog.at(1 + 999), QStringLiteral("value 999"));
    EXPECT_EQ(ui.progressLog.at(1 + 1000), QStringLiteral("value 0"));
    EXPECT_EQ(ui.progressLog.at(1 + 1001), QStringLiteral("value 1"));
    EXPECT_EQ(ui.progressLog.at(1 + 2000), QStringLiteral("value 0"));
    EXPECT_EQ(ui.progressLog.at(1 + 2100), QStringLiteral("value 100"));
    EXPECT_EQ(ui.progressLog.at(2 + 2100), QStringLiteral("close"));
    // One show and one close for each of the three files, the two empty ones included.
    EXPECT_EQ(ui.progressLog.count(QStringLiteral("show")), 3);
    EXPECT_EQ(ui.progressLog.count(QStringLiteral("close")), 3);
    // Events are processed once per line read, and only the first file has lines.
    EXPECT_EQ(ui.eventsProcessed, 2100);

    kamus.SaveAll();
    // The input was already in the written form, so saving reproduces it byte for byte.
    EXPECT_EQ(folder.Read(kIndo), lines);
}

TEST_F(KamusFileTest, LineThatCannotBeReadIsReportedAndEarlierPairsStay)
{
    const char indo[] = "a\t1\r\nb\t2\r\nbad\0line\t3\r\nc\t4\r\n";
    WriteAll(QByteArray(indo, sizeof(indo) - 1), "x\r\n", "i\tj\r\n");
    kamus.BukaFileKamus();
    ASSERT_EQ(ui.errorBoxes.size(), 1);
    const QString box = ui.errorBoxes.at(0);
    EXPECT_TRUE(box.contains(folder.file(kIndo))) << box.toStdString();
    EXPECT_TRUE(box.contains(QStringLiteral("line 3"))) << box.toStdString();
    // The box ends with the faulty line, its NUL shown as U+2400. Pairs read before it stay, and
    // the line after it ("c") is not loaded.
    EXPECT_TRUE(box.endsWith(QStringLiteral(u"\nbad\u2400line\t3"))) << box.toStdString();
    EXPECT_EQ(Pairs(KamusIndo()), QStringList({"a=1", "b=2"}));
    // The files after it are still read, and no progress window stays open.
    EXPECT_EQ(Pairs(KamusTolak()), QStringList({"x=X"}));
    EXPECT_EQ(Pairs(KamusIdiom()), QStringList({"i=j"}));
    // Each "show" has a matching "close" even though reading failed midway.
    EXPECT_EQ(ui.progressLog.count(QStringLiteral("show")),
              ui.progressLog.count(QStringLiteral("close")));
}

TEST_F(KamusFileTest, FileThatCannotBeOpenedStopsTheLoading)
{
    folder.Write(kIndo, "a\t1\r\n");
    folder.Write(kIdiom, "i\tj\r\n");
    // A folder stands where the tolak file should be, so it can be neither created nor opened.
    ASSERT_TRUE(QDir(folder.path()).mkdir(kTolak));
    KamusIdiom().XAdd(QStringLiteral("lama"), QStringLiteral("old"));
    kamus.BukaFileKamus();

    // One box for the file that could not be created, one for the reading.
    ASSERT_EQ(ui.errorBoxes.size(), 2);
    EXPECT_TRUE(ui.errorBoxes.at(0).contains(folder.file(kTolak)));
    EXPECT_TRUE(ui.errorBoxes.at(1).contains(folder.file(kTolak)));
    EXPECT_EQ(Pairs(KamusIndo()), QStringList({"a=1"}));
    // The idiom collection keeps its old pair, so loading stopped before the idiom file was read.
    EXPECT_EQ(Pairs(KamusIdiom()), QStringList({"old=lama"}));
    EXPECT_FALSE(ui.busy);
}

TEST_F(KamusFileTest, SavingEmptyCollectionsWritesEmptyFiles)
{
    WriteAll("a\t1\r\n", "x\r\n", "i\tj\r\n");
    // The collections are empty after SetUp's reset, so saving truncates the existing files to
    // nothing.
    kamus.SaveAll();
    for (const QString& name : {kIndo, kTolak, kIdiom}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(QFileInfo(folder.file(name)).isFile());
        EXPECT_EQ(folder.Read(name), QByteArray());
    }
}

TEST_F(KamusFileTest, SaveShowsEachFileInTheProgressWindow)
{
    KamusIndo().XAdd(QStringLiteral("buku"), QStringLiteral("book"));
    KamusIndo().XAdd(QStringLiteral("rumah"), QStringLiteral("house"));
    KamusIdiom().XAdd(QStringLiteral("j"), QStringLiteral("i"));
    kamus.SaveAll();
    // The progress window is shown once and closed once. For each file the log has a status line,
    // "value 0" and "max" of count+1, then values 1 to count. Two pairs give max 3 with values 1
    // and 2, and no pairs gives max 1 with no values.
    EXPECT_EQ(ui.progressLog,
              QStringList({"show", "status Simpan file kamus...Tunggu.", "value 0", "max 3",
                           "value 1", "value 2", "status Simpan file kamus tolak...Tunggu.",
                           "value 0", "max 1", "status Simpan file kamus idiom...Tunggu.",
                           "value 0", "max 2", "value 1", "close"}));
}

TEST_F(KamusFileTest, FieldsKeepTheLineFormatWhenWritten)
{
    KamusIndo().XAdd(QStringLiteral("two\tparts\nand a line"), QStringLiteral("odd\tkey"));
    kamus.SaveAll();
    // Tabs and line breaks inside key and item become spaces, so the pair stays one line of two
    // fields.
    EXPECT_EQ(folder.Read(kIndo), QByteArray("odd key\ttwo parts and a line\r\n"));
}

TEST_F(KamusFileTest, FailedSaveLeavesTheOldFileInPlace)
{
    const struct
    {
        const char* name;
        QString blocked; // made a folder, so it cannot be written
        QString intact;  // text file that must keep its old content
    } cases[] = {
        {"temporary file", QStringLiteral("Kamus-indo-tolak.$$$"), kTolak},
        {"text file's place", QStringLiteral("Kamus-indo-idiom.txt"), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own folder and UI, so boxes and progress logs do not carry over. The
        // scope ends with the iteration.
        test::TempFolder caseFolder;
        ScriptedUi caseUi;
        ScriptedUi::Scope caseScope(caseUi);
        caseFolder.Write(kIndo, "old\tlama\r\n");
        caseFolder.Write(kTolak, "OLD\r\n");
        // mkpath leaves a folder at the blocked name with a subfolder inside it.
        ASSERT_TRUE(QDir(caseFolder.path()).mkpath(c.blocked + QStringLiteral("/inside")));
        ResetKamusCollections();
        KamusIndo().XAdd(QStringLiteral("baru"), QStringLiteral("new"));
        KamusTolak().XAdd(QStringLiteral("NEW"), QStringLiteral("new"));
        KamusIdiom().XAdd(QStringLiteral("j"), QStringLiteral("i"));
        try {
            KamusFile().SaveAll();
            ADD_FAILURE() << "no error";
        } catch (const Error& error) {
            // SaveAll throws Error number 75, and its description names the blocked path.
            EXPECT_EQ(error.number(), 75);
            EXPECT_TRUE(error.description().contains(caseFolder.file(c.blocked)))
                << error.description().toStdString();
        }
        // Files before the failure are replaced, the failing one is not.
        EXPECT_EQ(caseFolder.Read(kIndo), QByteArray("new\tbaru\r\n"));
        if (!c.intact.isEmpty()) {
            EXPECT_EQ(caseFolder.Read(c.intact), QByteArray("OLD\r\n"));
        }
        EXPECT_TRUE(QFileInfo(caseFolder.file(c.blocked)).isDir());
        // The progress window is closed even though SaveAll threw.
        EXPECT_EQ(caseUi.progressLog.last(), QStringLiteral("close"));
        // Nothing half written is left beside the files.
        const QStringList left = QDir(caseFolder.path()).entryList(QDir::Files);
        for (const QString& name : left)
            EXPECT_TRUE(name.endsWith(QStringLiteral(".txt")) ||
                        name.endsWith(QStringLiteral(".$$$")))
                << name.toStdString();
    }
}

TEST_F(KamusFileTest, TampilKamusShowsTheWindowWithoutWaiting)
{
    kamus.TampilKamus();
    // kamusShown records false, meaning the window is requested non-modal.
    EXPECT_EQ(ui.kamusShown, QList<bool>({false}));
}

// The TEN01 block of the header line.
QByteArray ExpectedTenBlock(const QByteArray& header)
{
    // 200 zero bytes with 8 in byte 0, header length plus one in byte 2, the header length in byte
    // 4, and the header from byte 5. The lengths are single bytes and the header must fit, hence
    // the limit of 195 below.
    QByteArray block(200, '\0');
    block[0] = 8;
    block[2] = static_cast<char>(header.size() + 1);
    block[4] = static_cast<char>(header.size());
    block.replace(5, header.size(), header);
    return block;
}

TEST_F(KamusFileTest, TenBlockOnANewFileIsExactly200Bytes)
{
    QVariant name = QStringLiteral("export.ten");
    // The name is passed as a QVariant and must read the same afterwards.
    kamus.SaveAsTEN(name);
    const QByteArray bytes = folder.Read(QStringLiteral("export.ten"));
    ASSERT_EQ(bytes.size(), 200);
    const int n = static_cast<unsigned char>(bytes.at(4));
    ASSERT_LE(n, 195);
    const QByteArray header = bytes.mid(5, n);
    EXPECT_TRUE(header.startsWith("Tembusa " TEMBUSA_VERSION_STRING)) << header.toStdString();
    EXPECT_TRUE(header.contains("https://")) << header.toStdString();
    EXPECT_EQ(bytes, ExpectedTenBlock(header));
    EXPECT_EQ(name, QVariant(QStringLiteral("export.ten")));
}

TEST_F(KamusFileTest, TenBlockOnALongerFileChangesOnlyTheFirst200Bytes)
{
    // An existing 300-byte file keeps its length. Only its first 200 bytes are replaced.
    const QByteArray old(300, '\xAA');
    folder.Write(QStringLiteral("export.ten"), old);
    QVariant name = QStringLiteral("export.ten");
    kamus.SaveAsTEN(name);
    const QByteArray bytes = folder.Read(QStringLiteral("export.ten"));
    ASSERT_EQ(bytes.size(), 300);
    const QByteArray header = bytes.mid(5, static_cast<unsigned char>(bytes.at(4)));
    EXPECT_EQ(bytes.left(200), ExpectedTenBlock(header));
    EXPECT_EQ(bytes.mid(200), old.mid(200));
}

TEST_F(KamusFileTest, TenBlockThatCannotBeWrittenFails)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("taken")));
    // Both a folder's name and an empty name make SaveAsTEN throw Error number 75.
    for (const QString& file : {QStringLiteral("taken"), QString()}) {
        QVariant name = file;
        try {
            kamus.SaveAsTEN(name);
            ADD_FAILURE() << "no error for \"" << file.toStdString() << '"';
        } catch (const Error& error) {
            EXPECT_EQ(error.number(), 75);
        }
    }
}

} // namespace
} // namespace tembusa
