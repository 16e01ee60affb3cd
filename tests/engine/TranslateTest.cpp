// SPDX-License-Identifier: GPL-3.0-or-later
// The document loop and sentence translation over a small fixture dictionary.
#include <tembusa/TlrEngine.h>

#include "platform/StopFlag.h"
#include "support/FakeHost.h"
#include "support/FixtureKamus.h"
#include "support/QtPrinters.h"
#include "support/TempFolder.h"
#include <tembusa/ScriptedUi.h>

#include <QFile>

#include <algorithm>

#include <gtest/gtest.h>

#include <sys/file.h>

namespace tembusa {
namespace {

// Every test starts with the stop flag cleared and a fresh fixture dictionary. Only "read" has a
// second meaning, Indo2 "baca". "this" and "good" get rule types, and "km" is listed in
// [indo-tolak]; the cases below show it passes through unlisted.
class TranslateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_StopFlag = false;
        db = test::CreateKamus(folder.path());
        test::ExecSql(
            db, QStringLiteral(
                    "INSERT INTO [indo-data](English, Indo1, Indo2) VALUES"
                    " ('hello','halo',NULL), ('world','dunia',NULL), ('book','buku',NULL),"
                    " ('read','membaca','baca'), ('good','bagus',NULL), ('this','ini',NULL),"
                    " ('run','lari',NULL), ('i','saya',NULL), ('house','rumah',NULL),"
                    " ('thank you','terima kasih',NULL), ('caf\u00e9','kafe',NULL),"
                    " ('one','satu',NULL), ('two','dua',NULL), ('three','tiga',NULL),"
                    " ('four','empat',NULL), ('five','lima',NULL);"
                    "INSERT INTO [Indo-Rule1](English, TypeBA) VALUES ('this','a'), ('good','A');"
                    "INSERT INTO [indo-tolak](kata) VALUES ('km');"));
    }

    // An engine with every host control set.
    std::unique_ptr<TlrEngine> Engine()
    {
        // Each call makes a new engine wired to the fake controls that the fixture owns, so the
        // fakes outlive any engine a test body keeps. Statistics are on, so no meaning question
        // goes to the scripted UI.
        auto engine = std::make_unique<TlrEngine>();
        engine->m_Control(&source);
        engine->m_ControlTarget(&target);
        engine->m_ProgressBar(&progress);
        engine->m_ControlLabel(&status);
        engine->m_UnknownList(&unknown);
        engine->m_UseStatistic(true);
        return engine;
    }

    test::TempFolder folder;
    QString db;
    ScriptedUi ui;
    ScriptedUi::Scope scope{ui};
    test::FakeSourcePane source;
    test::FakeTargetPane target;
    test::FakeProgressBar progress;
    test::FakeStatusText status;
    test::FakeUnknownList unknown;
};

// Every sentence is followed by one blank. "the" is dropped unless a comma follows it, which
// leaves two blanks between the words it separated and none at either end. A capital carries over
// to the meaning (World → Dunia). "running" becomes "melari" from an affix prefix and "lari". In
// "Good book." the rule word moves behind the next word and keeps its capital.
TEST_F(TranslateTest, TranslatesToTheCharacter)
{
    struct Case
    {
        const char* name;
        QString text;
        QString result;
    } const cases[] = {
        {"empty text", QString(), QString()},
        {"one word", QStringLiteral("hello"), QStringLiteral("halo ")},
        {"closing mark is put back", QStringLiteral("Hello world."),
         QStringLiteral("Halo dunia. ")},
        {"CR LF after the mark is kept", QStringLiteral("Hello world.\r\n"),
         QStringLiteral("Halo dunia. \r\n")},
        {"line feeds pass through; carriage returns before them do not",
         QStringLiteral("Hello\r\nWorld\r\n"), QStringLiteral("Halo \nDunia \n")},
        {"last sentence without a mark is translated", QStringLiteral("One. Two"),
         QStringLiteral("Satu. Dua ")},
        {"skipped word in the middle leaves two blanks", QStringLiteral("hello THE world"),
         QStringLiteral("halo  dunia ")},
        {"skipped words at the ends leave nothing", QStringLiteral("the book is"),
         QStringLiteral("buku ")},
        {"the followed by a comma is looked up", QStringLiteral("read the, book"),
         QStringLiteral("membaca the, buku ")},
        {"two-word phrase, then the next word", QStringLiteral("thank you world"),
         QStringLiteral("terima kasih dunia ")},
        {"rule word moves behind the next word", QStringLiteral("I read this book."),
         QStringLiteral("I membaca buku ini. ")},
        {"unknown word stays without its mark", QStringLiteral("hello xyzzy, world"),
         QStringLiteral("halo xyzzy, dunia ")},
        {"affix prefix text", QStringLiteral("running"), QStringLiteral("melari ")},
        {"number and rejected word pass through", QStringLiteral("5 km"), QStringLiteral("5 km ")},
        {"accented word", QStringLiteral("caf\u00e9"), QStringLiteral("kafe ")},
        {"only line breaks", QStringLiteral("\n\n"), QStringLiteral("\n\n")},
        {"a TAB before a sentence is kept and the sentence translated",
         QStringLiteral("\tHello world.\n"), QStringLiteral("\tHalo dunia. \n")},
        {"a TAB after a mark begins a translated sentence",
         QStringLiteral("Hello world.\tGood book. Read this."),
         QStringLiteral("Halo dunia. \tbuku Bagus. Membaca ini. ")},
    };
    // One engine runs every case in turn, so each result also shows that nothing carried over from
    // the case before.
    auto engine = Engine();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine->Translate(c.text), c.result);
        // The progress bar and status text must be hidden again after every run, the empty one
        // included.
        EXPECT_FALSE(progress.visible);
        EXPECT_FALSE(status.visible);
    }
    EXPECT_TRUE(ui.errorBoxes.isEmpty());
}

// TranslateTo hands over, piece by piece, exactly what Translate returns,
// and leaves the same log and unknown words, also when stopped.
TEST_F(TranslateTest, TranslateToHandsOverWhatTranslateReturns)
{
    // Records what TranslateTo hands over: the joined text and the number of Append calls.
    class Pieces : public TargetStream
    {
    public:
        void Append(const QString& text) override
        {
            joined += text;
            ++count;
        }
        QString joined;
        int count = 0;
    };
    QString many;
    // One hundred lines, each with a comma, a full stop and an unknown word, give enough text for
    // several hand-overs.
    for (int i = 0; i < 100; ++i)
        many += QStringLiteral("Hello world %1, xyzzy%1 read this book.\r\n").arg(i);
    struct Case
    {
        const char* name;
        QString text;
        int stopAtEvent; // 0: not stopped
    } const cases[] = {
        {"empty text", QString(), 0},
        {"closing mark and CR LF", QStringLiteral("Hello world.\r\n"), 0},
        {"line breaks", QStringLiteral("Hello\r\nWorld\r\n\n"), 0},
        {"no mark at the end", QStringLiteral("One. Two"), 0},
        {"a mark inside a word", QStringLiteral("a,b 3.14"), 0},
        {"many sentences in several batches", many, 0},
        {"stopped in the middle", many, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int events = 0;
        // The hook counts ProcessEvents calls. The counter is reset before the second run, so both
        // runs stop at the same call and the stopped case compares like with like.
        ui.onProcessEvents = [&] {
            if (++events == c.stopAtEvent)
                g_StopFlag = true;
        };
        unknown.items.clear();
        // A fresh engine gives the reference values: its result, the log file, the unknown list
        // and the progress values.
        const QString whole = Engine()->Translate(c.text);
        const QByteArray log = folder.Read(QStringLiteral("$$0001.LOG"));
        const QStringList listed = unknown.items;
        const QList<qint32> progressed = progress.values;

        events = 0;
        unknown.items.clear();
        progress.values.clear();
        Pieces pieces;
        // A second fresh engine streams the same text, and all four values must match the
        // reference.
        Engine()->TranslateTo(c.text, pieces);
        EXPECT_EQ(pieces.joined, whole);
        EXPECT_EQ(folder.Read(QStringLiteral("$$0001.LOG")), log);
        EXPECT_EQ(unknown.items, listed);
        EXPECT_EQ(progress.values, progressed);
        progress.values.clear();
    }
    // With no hook, no run is stopped from here on.
    ui.onProcessEvents = nullptr;
    // Without host code at ProcessEvents, the pieces come every few sentences.
    Pieces pieces;
    Engine()->TranslateTo(many, pieces);
    EXPECT_GT(pieces.count, 2);

    // Translate with a preview hands over the same pieces and still returns
    // the whole text.
    auto engine = Engine();
    Pieces shown;
    // The preview stream receives the pieces while Translate still returns the whole text.
    engine->m_Preview(&shown);
    const QString result = engine->Translate(many);
    // shown is destroyed before engine at the end of the scope, so the engine's pointer to it is
    // cleared first.
    engine->m_Preview(nullptr);
    EXPECT_EQ(shown.joined, result);
    // Equal counts show that a preview does not change how the text is cut into pieces.
    EXPECT_EQ(shown.count, pieces.count);
}

// "One. Two." has two sentences, so the maximum is 2, and the values are the 0-based sentence
// indexes 0 and 1. The status shows "Processing : " for the first sentence and "Searching..." for
// the second.
TEST_F(TranslateTest, ReportsProgressAndStatusPerSentence)
{
    auto engine = Engine();
    engine->Translate(QStringLiteral("One. Two."));
    EXPECT_EQ(progress.max, 2);
    EXPECT_EQ(progress.values, (QList<qint32>{0, 1}));
    EXPECT_TRUE(status.texts.contains(QStringLiteral("Processing : One.")));
    EXPECT_TRUE(status.texts.contains(QStringLiteral("Searching...Two.")));
    // The last sentence selected in the source pane is "Two." at 0-based 5.
    EXPECT_EQ(source.selStart, 5);
    EXPECT_EQ(source.selLength, 4);
}

// None of these words is in the fixture dictionary except through rules, so "saw", "and" and
// "apples" are listed in the order they are met.
TEST_F(TranslateTest, UnknownWordsAreListedOnceAndOnlyRealWords)
{
    auto engine = Engine();
    engine->Translate(QStringLiteral("Zork saw zork and 42 apples, km."));
    // Zork (capital, not found) first, its second meeting in lower case not
    // again; "42" (a digit) and "km" (rejected) are never listed.
    EXPECT_EQ(unknown.items, (QStringList{QStringLiteral("Zork"), QStringLiteral("saw"),
                                          QStringLiteral("and"), QStringLiteral("apples")}));
}

// With no host controls set, only the display is lost; the translation comes out as it would with
// them.
TEST_F(TranslateTest, MissingHostControlsOnlyLoseTheirDisplay)
{
    TlrEngine engine;
    engine.m_UseStatistic(true);
    EXPECT_EQ(engine.Translate(QStringLiteral("Hello world. One xyzzy.")),
              QStringLiteral("Halo dunia. Satu xyzzy. "));
}

// With statistics off, the engine asks the scripted UI about "read", the only word with two
// meanings. The answer "baca\t1" makes "baca" its meaning, and no other word is asked about.
TEST_F(TranslateTest, MeaningChoiceAsksWithoutStatistics)
{
    auto engine = Engine();
    engine->m_UseStatistic(false);
    ui.meaningAnswers << QStringLiteral("baca\t1");
    EXPECT_EQ(engine->Translate(QStringLiteral("read")), QStringLiteral("baca "));
    EXPECT_EQ(ui.meaningWords, QStringList{QStringLiteral("read")});
}

TEST_F(TranslateTest, StopDuringTheThirdOfFiveSentences)
{
    auto engine = Engine();
    engine->m_UseStatistic(false);
    // kStop is the answer to the first question, so the run stops while sentence three is being
    // translated.
    ui.meaningAnswers << ScriptedUi::kStop;
    const QString text = QStringLiteral("One.\nTwo.\nThree read four.\nFour.\nFive.");
    const QString result = engine->Translate(text);
    // Sentence three keeps the words before the stop; the word being chosen
    // stays as written, is not offered as unknown, and nothing more is asked.
    EXPECT_EQ(result, QStringLiteral("Satu. \nDua. \nTiga read. "));
    EXPECT_EQ(ui.meaningWords, QStringList{QStringLiteral("read")});
    EXPECT_TRUE(unknown.items.isEmpty());
    // The target pane must load the log file once, after the stop.
    ASSERT_EQ(target.loaded, QStringList{folder.file(QStringLiteral("$$0001.LOG"))});
    // The log holds the result up to the latest line break.
    EXPECT_EQ(folder.Read(QStringLiteral("$$0001.LOG")), QByteArray("Satu. \nDua. \n"));
    EXPECT_FALSE(progress.visible);

    // The next run clears the stop request and empties the log.
    engine->m_UseStatistic(true);
    EXPECT_EQ(engine->Translate(QStringLiteral("One.\nTwo.")), QStringLiteral("Satu. \nDua. "));
    // The log ends at the latest line break, so "Dua. " is left out. The pane is not loaded again,
    // because this run was not stopped.
    EXPECT_EQ(folder.Read(QStringLiteral("$$0001.LOG")), QByteArray("Satu. \n"));
    EXPECT_EQ(target.loaded.size(), 1);
}

// The stop requested through the other engine at the third ProcessEvents call leaves only the
// first sentence in the result.
TEST_F(TranslateTest, StopOnAnotherEngineStopsThisRun)
{
    auto engine = Engine();
    TlrEngine other;
    int events = 0;
    ui.onProcessEvents = [&] {
        if (++events == 3)
            other.StopTranslate();
    };
    const QString result = engine->Translate(QStringLiteral("One. Two. Three. Four."));
    EXPECT_TRUE(g_StopFlag);
    EXPECT_EQ(result, QStringLiteral("Satu. "));
}

// Positions count UTF-16 units, so é is one. expected maps every caret to a sentence index. Caret
// 26, on the blank after "été.", still gives sentence 2. Caret 28, right after the LF, gives 3,
// the LF's own sentence.
TEST_F(TranslateTest, SelKalimatSelectsTheSourceOfEveryCaretPosition)
{
    auto engine = Engine();
    // Accented letters and a line break: positions count UTF-16 units.
    const QString text = QStringLiteral("Caf\u00e9 one. Two, xyzzy \u00e9t\u00e9.\nFive.");
    const QString result = engine->Translate(text);
    ASSERT_EQ(result, QStringLiteral("Kafe satu. Dua, xyzzy \u00e9t\u00e9. \nLima. "));
    struct Source
    {
        qint32 selStart;
        qint32 selLength;
    };
    // Source sentences: "Café one." "Two," "xyzzy été." LF "Five."
    const Source sources[] = {{0, 9}, {10, 4}, {15, 10}, {25, 1}, {26, 5}};
    // Result: "Kafe satu." 0-9, blank 10, "Dua," 11-14, blank 15,
    // "xyzzy été." 16-25, blank 26, LF 27, "Lima." 28-32, blank 33. A caret
    // stands before the character of its number: right after a sentence's
    // last character, it still belongs to that sentence.
    const int expected[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2,
                            2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 4, 4, 4, 4, 4};
    ASSERT_EQ(qsizetype(std::size(expected)), result.size());
    for (qint32 caret = 0; caret < qint32(result.size()); ++caret) {
        SCOPED_TRACE(caret);
        // The reset before each call makes every check see only this call's selection and a focus
        // count of 1.
        source = {};
        engine->SelKalimat(caret);
        const int sentence = expected[caret];
        EXPECT_EQ(engine->IdxCurKalimat(), sentence);
        EXPECT_EQ(source.selStart, sources[sentence].selStart);
        EXPECT_EQ(source.selLength, sources[sentence].selLength);
        EXPECT_EQ(source.focused, 1);
    }
    // Past the last translated sentence nothing is selected.
    source = {};
    // A caret at the result's length, 34, selects nothing, and selStart reads -1.
    engine->SelKalimat(qint32(result.size()));
    EXPECT_EQ(source.selStart, -1);
}

// TargetEdited takes the edit's position, the number of characters removed and the length
// inserted, and shifts the sentence spans after the edit. In "Satu. Dua. Tiga. ", replacing "Dua"
// (3 characters at 6) with "Duanya banyak" (13) moves "Tiga" from 11 to 21, and it is still
// sentence 2. Text typed at a sentence's start joins that sentence.
TEST_F(TranslateTest, SelKalimatFollowsTheEditsOfTheTranslation)
{
    const QString text = QStringLiteral("One. Two. Three.");
    // Source sentences "One." "Two." "Three." start at 0, 5 and 10.
    const qint32 sourceStarts[] = {0, 5, 10};
    const struct
    {
        const char* name;
        qint32 position;
        qint32 removed;
        const char* inserted;
        const char* caretAt; // the caret stands before this text
        qint32 sentence;
    } cases[] = {
        {"typed before the first sentence", 0, 0, "Wah! ", "Dua", 1},
        {"typed before the first sentence, later sentence", 0, 0, "Wah! ", "Tiga", 2},
        {"typed at the start of a sentence", 6, 0, "Nah, ", "Nah", 1},
        {"a word made longer", 6, 3, "Duanya banyak", "banyak", 1},
        {"a word made longer, next sentence", 6, 3, "Duanya banyak", "Tiga", 2},
        {"a word made shorter", 6, 3, "D", "Tiga", 2},
        {"a sentence deleted", 0, 6, "", "Dua", 1},
        {"a sentence deleted, later sentence", 0, 6, "", "Tiga", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto engine = Engine();
        QString result = engine->Translate(text);
        ASSERT_EQ(result, QStringLiteral("Satu. Dua. Tiga. "));
        const QString inserted = QString::fromUtf8(c.inserted);
        // The test edits its own copy of the result; the engine learns only the three numbers.
        result.replace(c.position, c.removed, inserted);
        engine->TargetEdited(c.position, c.removed, qint32(inserted.size()));
        // Each caretAt text occurs once in its edited result, so indexOf finds the intended caret.
        const qint32 caret = qint32(result.indexOf(QString::fromUtf8(c.caretAt)));
        ASSERT_GE(caret, 0);
        source = {};
        engine->SelKalimat(caret);
        EXPECT_EQ(engine->IdxCurKalimat(), c.sentence);
        EXPECT_EQ(source.selStart, sourceStarts[c.sentence]);
    }

    // A meaning put in by the word menu moves the sentences after it too:
    // "Dua" becomes "Duanya", and the caret on its full stop stays in it.
    auto engine = Engine();
    ASSERT_EQ(engine->Translate(text), QStringLiteral("Satu. Dua. Tiga. "));
    // WordOrigins holds each translated word with its offset in the result; the word at 6 is
    // "Dua".
    const auto& words = engine->WordOrigins().Entries();
    const auto dua = std::find_if(words.begin(), words.end(),
                                  [](const WordOrigin& word) { return word.TargetStart == 6; });
    ASSERT_NE(dua, words.end());
    engine->WordReplaced(qint32(dua - words.begin()), 6, 1);
    // The full stop of "Duanya" is now at 12, and "Tiga" starts at 14, three later than before.
    engine->SelKalimat(12);
    EXPECT_EQ(engine->IdxCurKalimat(), 1);
    engine->SelKalimat(14);
    EXPECT_EQ(engine->IdxCurKalimat(), 2);
}

// Each case runs its text twice on one fresh engine: first plain, then with m_Natural on. The
// plain output keeps the double blank where "the" was dropped and the order set by the rules ("tag
// Ini ada."). The natural output joins prefixes to roots, reorders possessives and modifiers,
// gives the capital back to the first word and leaves single blanks.
TEST_F(TranslateTest, NaturalModeIsOffByDefaultAndChangesOnlyItsOwnOutput)
{
    // "selected" gets a rule type, so the plain output moves it behind the next word ("berkas
    // dipilih"). Several entries are phrases ("could not", "you have", "that you", "is not", "wait
    // for"), and the natural cases depend on them.
    test::ExecSql(db, QStringLiteral(
                          "INSERT INTO [indo-data](English, Indo1) VALUES"
                          " ('update','pembaruan'), ('reject','menolak'), ('dog','anjing'),"
                          " ('ran','berlari'), ('water','air'), ('into','ke'), ('tag','tag'),"
                          " ('exists','ada'), ('save','menyimpan'), ('file','berkas'),"
                          " ('her','dia'), ('size','ukuran'), ('deprecated','usang'),"
                          " ('could not','tidak dapat'), ('open','buka'), ('to','untuk'),"
                          " ('move','memindahkan'), ('selected','dipilih'), ('remove','menghapus'),"
                          " ('it','itu'), ('river','sungai'), ('friend','teman'),"
                          " ('available','tersedia'), ('are','adalah'), ('you','Anda'),"
                          " ('have','memiliki'), ('you have','Anda punya'), ('just','hanya'),"
                          " ('inserted','dimasukkan'), ('associated','berhubungan'),"
                          " ('with','dengan'), ('do not','tidak'), ('by','oleh'),"
                          " ('that','yang'), ('that you','bahwa Anda'),"
                          " ('will','akan'), ('set','atur'), ('reset','atur ulang'), ('on','pada'),"
                          " ('not','tidak'), ('is not','tidak'),"
                          " ('only','hanya'),"
                          " ('wait for','menunggu');"
                          "INSERT INTO [Indo-Rule1](English, TypeBA) VALUES ('selected','A');"));
    const struct
    {
        const char* name;
        QString text;
        QString plain;
        QString natural;
    } cases[] = {
        {"prefix joined to the root", QStringLiteral("Updates were rejected."),
         QStringLiteral("Pembaruan  dimenolak. "), QStringLiteral("Pembaruan ditolak. ")},
        {"possessive and capital", QStringLiteral("Her dog ran into the water."),
         QStringLiteral("Dia anjing berlari ke  air. "),
         QStringLiteral("Anjingnya berlari ke air. ")},
        {"moved capital goes back", QStringLiteral("This tag exists."),
         QStringLiteral("tag Ini ada. "), QStringLiteral("Tag ini ada. ")},
        {"no prefix on an English word", QStringLiteral("unfoo xyzzied"),
         QStringLiteral("tidak unfoo dixyzzied "), QStringLiteral("unfoo xyzzied ")},
        {"command at the start", QStringLiteral("Save the file."),
         QStringLiteral("Menyimpan  berkas. "), QStringLiteral("Simpan berkas. ")},
        {"modifier after its noun", QStringLiteral("The file size."),
         QStringLiteral("berkas ukuran. "), QStringLiteral("Ukuran berkas. ")},
        {"an active verb after not", QStringLiteral("Could not open the file."),
         QStringLiteral("Tidak dapat buka  berkas. "),
         QStringLiteral("Tidak dapat membuka berkas. ")},
        {"to before its object leads there", QStringLiteral("Move the file to the water."),
         QStringLiteral("Memindahkan  berkas untuk  air. "),
         QStringLiteral("Pindahkan berkas ke air. ")},
        {"to before a verb stays", QStringLiteral("Could not open to save."),
         QStringLiteral("Tidak dapat buka untuk menyimpan. "),
         QStringLiteral("Tidak dapat membuka untuk menyimpan. ")},
        {"brackets kept round a meaning", QStringLiteral("xyzzy (deprecated)."),
         QStringLiteral("xyzzy (deprecated). "), QStringLiteral("xyzzy (usang). ")},
        {"a participle its rule moved behind a noun", QStringLiteral("Remove the selected file."),
         QStringLiteral("Menghapus  berkas dipilih. "),
         QStringLiteral("Hapus berkas yang dipilih. ")},
        {"it as the object joins its verb", QStringLiteral("Could not open it."),
         QStringLiteral("Tidak dapat buka itu. "), QStringLiteral("Tidak dapat membukanya. ")},
        {"but not as the subject", QStringLiteral("The river it ran."),
         QStringLiteral("sungai itu berlari. "), QStringLiteral("Sungai itu berlari. ")},
        {"a form of be links a noun", QStringLiteral("The river was a friend."),
         QStringLiteral("sungai   teman. "), QStringLiteral("Sungai adalah teman. ")},
        {"have before a participle is telah, the participle active",
         QStringLiteral("You have inserted the file."),
         QStringLiteral("Anda punya dimasukkan  berkas. "),
         QStringLiteral("Anda telah memasukkan berkas. ")},
        {"have just is baru saja", QStringLiteral("You have just inserted the file."),
         QStringLiteral("Anda punya hanya dimasukkan  berkas. "),
         QStringLiteral("Anda baru saja memasukkan berkas. ")},
        {"have before a noun stays", QStringLiteral("You have the file."),
         QStringLiteral("Anda punya  berkas. "), QStringLiteral("Anda punya berkas. ")},
        {"a participle opening its own phrase takes yang",
         QStringLiteral("Remove the file associated with the river."),
         QStringLiteral("Menghapus  berkas berhubungan dengan  sungai. "),
         QStringLiteral("Hapus berkas yang berhubungan dengan sungai. ")},
        {"do not at the start forbids, with a command", QStringLiteral("Do not open the file."),
         QStringLiteral("Tidak buka  berkas. "), QStringLiteral("Jangan buka berkas. ")},
        {"but only at the start", QStringLiteral("You do not open the file."),
         QStringLiteral("Anda tidak buka  berkas. "),
         QStringLiteral("Anda tidak membuka berkas. ")},
        {"to before a word that is only a noun leads there",
         QStringLiteral("Move the river to file."),
         QStringLiteral("Memindahkan  sungai untuk berkas. "),
         QStringLiteral("Pindahkan sungai ke berkas. ")},
        {"by at the start names an order", QStringLiteral("By file size."),
         QStringLiteral("Oleh berkas ukuran. "), QStringLiteral("Berdasarkan ukuran berkas. ")},
        {"that after a noun is yang, its verb bare", QStringLiteral("The file that you open."),
         QStringLiteral("berkas bahwa Anda buka. "), QStringLiteral("Berkas yang Anda buka. ")},
        {"that after a verb stays a phrase", QStringLiteral("Could not open that you ran."),
         QStringLiteral("Tidak dapat buka bahwa Anda berlari. "),
         QStringLiteral("Tidak dapat membuka bahwa Anda berlari. ")},
        {"a demonstrative before an auxiliary is its subject",
         QStringLiteral("This will reset the file."),
         QStringLiteral("akan Ini atur ulang  berkas. "),
         QStringLiteral("Ini akan mengatur ulang berkas. ")},
        {"a bare participle after be is passive", QStringLiteral("The file is set."),
         QStringLiteral("berkas  atur. "), QStringLiteral("Berkas diatur. ")},
        {"be before a place says where", QStringLiteral("The files are on the river."),
         QStringLiteral("berkas adalah pada  sungai. "),
         QStringLiteral("Berkas ada pada sungai. ")},
        {"is not before a thing is bukan", QStringLiteral("The river is not a file."),
         QStringLiteral("sungai tidak  berkas. "), QStringLiteral("Sungai bukan berkas. ")},
        {"so is not after are", QStringLiteral("You are not the file."),
         QStringLiteral("Anda adalah tidak  berkas. "), QStringLiteral("Anda bukan berkas. ")},
        {"but is not before anything else is tidak", QStringLiteral("The file is not available."),
         QStringLiteral("berkas tidak tersedia. "), QStringLiteral("Berkas tidak tersedia. ")},
        {"only at the end is saja", QStringLiteral("Remove the file only."),
         QStringLiteral("Menghapus  berkas hanya. "), QStringLiteral("Hapus berkas saja. ")},
        {"a phrase starting with a bare verb is a command", QStringLiteral("Wait for the file."),
         QStringLiteral("Menunggu  berkas. "), QStringLiteral("Tunggu berkas. ")},
        {"and is left out before anything else", QStringLiteral("The files are available."),
         QStringLiteral("berkas adalah tersedia. "), QStringLiteral("Berkas tersedia. ")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto engine = Engine();
        EXPECT_FALSE(engine->m_Natural()) << "off at creation";
        EXPECT_EQ(engine->Translate(c.text), c.plain);
        // Natural mode stays on only for the second run; the next case makes a new engine, which
        // is checked to start with it off.
        engine->m_Natural(true);
        EXPECT_EQ(engine->Translate(c.text), c.natural);
    }
}

// Natural mode tries "file size" as a pair. No pair is asked about or offered as unknown; only
// "read" gets a meaning question. "Read" at the start becomes the command "Baca", and the pair
// comes out as "ukuran berkas".
TEST_F(TranslateTest, NaturalModeAsksNothingAboutTheWordPairsItTries)
{
    test::ExecSql(db, QStringLiteral("INSERT INTO [indo-data](English, Indo1) VALUES"
                                     " ('file','berkas'), ('size','ukuran');"));
    auto engine = Engine();
    engine->m_UseStatistic(false);
    engine->m_Natural(true);
    ui.meaningAnswers << QStringLiteral("baca\t1");
    EXPECT_EQ(engine->Translate(QStringLiteral("Read the file size.")),
              QStringLiteral("Baca ukuran berkas. "));
    EXPECT_EQ(ui.unknownWords, QStringList());
    EXPECT_EQ(ui.meaningWords, QStringList{QStringLiteral("read")});
}

// Natural mode drops "the" and its extra blank, so result offsets differ from source offsets.
// Caret 10, the full stop of "Halo dunia.", maps to sentence 0. Carets 12 and 23, the "B" of
// "Buku" and the blank after "bagus.", map to sentence 1, whose source "Good book." starts at 17.
TEST_F(TranslateTest, NaturalModeSelectsTheSourceSentence)
{
    auto engine = Engine();
    engine->m_Natural(true);
    const QString result = engine->Translate(QStringLiteral("Hello the world. Good book."));
    ASSERT_EQ(result, QStringLiteral("Halo dunia. Buku bagus. "));
    const struct
    {
        qint32 caret;
        qint32 sentence;
        qint32 selStart;
    } cases[] = {{0, 0, 0}, {10, 0, 0}, {12, 1, 17}, {23, 1, 17}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caret);
        engine->SelKalimat(c.caret);
        EXPECT_EQ(engine->IdxCurKalimat(), c.sentence);
        EXPECT_EQ(source.selStart, c.selStart);
    }
}

// An exclusive lock holds $$0001.LOG, so this run writes $$0002.LOG instead. The hook stops the
// run once $$0002.LOG has content and nothing is loaded yet. The result is then only "Satu. \n",
// and the pane loads $$0002.LOG.
TEST_F(TranslateTest, AConcurrentRunWritesTheNextLogAndLeavesTheFirstWhole)
{
    folder.Write(QStringLiteral("$$0001.LOG"), QByteArray("another run's partial result\n"));
    QFile held(folder.file(QStringLiteral("$$0001.LOG")));
    ASSERT_TRUE(held.open(QIODevice::ReadOnly));
    // LOCK_NB makes flock fail at once instead of waiting, so a lock that cannot be taken ends the
    // test here.
    ASSERT_EQ(flock(held.handle(), LOCK_EX | LOCK_NB), 0);

    auto engine = Engine();
    ui.onProcessEvents = [&] {
        if (target.loaded.isEmpty() && folder.Read(QStringLiteral("$$0002.LOG")).size() > 0)
            engine->StopTranslate();
    };
    EXPECT_EQ(engine->Translate(QStringLiteral("One.\nTwo.\nThree.")), QStringLiteral("Satu. \n"));
    EXPECT_EQ(folder.Read(QStringLiteral("$$0001.LOG")),
              QByteArray("another run's partial result\n"));
    EXPECT_EQ(folder.Read(QStringLiteral("$$0002.LOG")), QByteArray("Satu. \n"));
    EXPECT_EQ(target.loaded, QStringList{folder.file(QStringLiteral("$$0002.LOG"))});

    // Once the other run is done, its log is the one written again.
    held.close();
    ui.onProcessEvents = nullptr;
    engine->Translate(QStringLiteral("One.\n"));
    EXPECT_EQ(folder.Read(QStringLiteral("$$0001.LOG")), QByteArray("Satu. \n"));
}

// A directory named $$0001.LOG cannot be opened as a log file, yet the run must still translate
// both sentences.
TEST_F(TranslateTest, NoLogFolderDoesNotStopTheRun)
{
    auto engine = Engine();
    folder.Write(QStringLiteral("placeholder"), QByteArray());
    // A folder where the log should be: it cannot be opened as a file.
    QDir(folder.path()).mkdir(QStringLiteral("$$0001.LOG"));
    EXPECT_EQ(engine->Translate(QStringLiteral("One.\nTwo.")), QStringLiteral("Satu. \nDua. "));
}

// One word of a translation and where it should say it came from.
struct ExpectedOrigin
{
    QString target;  // the word in the translation
    QString source;  // the English word or phrase
    QString english; // the [indo-data] row's word; empty for none
    // The meaning column of the word: 1 for Indo1, 2 for Indo2 (as "baca" shows) and 0 for an
    // unknown word.
    qint32 column;
};

// Checks the engine's word origins against the expected list, in order. The target offsets must
// cut the expected word out of result, and the source offsets must cut the English out of text.
// Row must equal the SQLite rowid of the expected [indo-data] row, or 0 when there is none.
void ExpectOrigins(const TlrEngine& engine, const QString& text, const QString& result,
                   const QString& db, const std::vector<ExpectedOrigin>& expected)
{
    const std::vector<WordOrigin>& origins = engine.WordOrigins().Entries();
    ASSERT_EQ(origins.size(), expected.size()) << result.toStdString();
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].target.toStdString());
        const WordOrigin& origin = origins[i];
        EXPECT_EQ(result.mid(origin.TargetStart, origin.TargetLength), expected[i].target);
        EXPECT_EQ(text.mid(origin.SourceStart, origin.SourceLength), expected[i].source);
        const QVariant row =
            expected[i].english.isEmpty()
                ? QVariant(qint64(0))
                : test::QueryValue(db, QStringLiteral("SELECT rowid FROM [indo-data] WHERE "
                                                      "English = '%1'")
                                           .arg(expected[i].english));
        EXPECT_EQ(QVariant(origin.Row), row);
        EXPECT_EQ(origin.Column, expected[i].column);
    }
}

TEST_F(TranslateTest, EveryWordOfTheTranslationKnowsWhereItCameFrom)
{
    // Stat2 = 3 for "read" makes the statistics pick its second meaning "baca", column 2, where
    // the earlier cases got "membaca".
    test::ExecSql(db, QStringLiteral("UPDATE [indo-data] SET Stat2 = 3 WHERE English = 'read'"));
    auto engine = Engine();
    // A double blank, blanks and a TAB before a sentence, a word moved by a
    // rule, a phrase, a mark after a word, an unknown word twice.
    const QString text =
        QStringLiteral("Hello  world.\n\t i read this book, zork. Thank you, zork.");
    const QString result = engine->Translate(text);
    // The double blank shrinks to one, the blank after the TAB is dropped and "this" moves behind
    // "book". Commas and full stops stay outside the words' target spans.
    ASSERT_EQ(result, QStringLiteral("Halo dunia. \n\tsaya baca buku ini, zork. terima kasih, "
                                     "zork. "));
    ExpectOrigins(*engine, text, result, db,
                  {{QStringLiteral("Halo"), QStringLiteral("Hello"), QStringLiteral("hello"), 1},
                   {QStringLiteral("dunia"), QStringLiteral("world"), QStringLiteral("world"), 1},
                   {QStringLiteral("saya"), QStringLiteral("i"), QStringLiteral("i"), 1},
                   {QStringLiteral("baca"), QStringLiteral("read"), QStringLiteral("read"), 2},
                   {QStringLiteral("buku"), QStringLiteral("book"), QStringLiteral("book"), 1},
                   {QStringLiteral("ini"), QStringLiteral("this"), QStringLiteral("this"), 1},
                   {QStringLiteral("zork"), QStringLiteral("zork"), QString(), 0},
                   {QStringLiteral("terima kasih"), QStringLiteral("Thank you"),
                    QStringLiteral("thank you"), 1},
                   {QStringLiteral("zork"), QStringLiteral("zork"), QString(), 0}});

    // An edit of the translation drops the word it touches only.
    engine->TargetEdited(qint32(result.indexOf(QStringLiteral("buku"))) + 1, 1, 0);
    EXPECT_EQ(engine->WordOrigins().Entries().size(), 8u);
    EXPECT_EQ(engine->WordOrigins().Entries().back().TargetStart, result.size() - 7);

    // The natural mode changes words; they still point at their source.
    engine->m_Natural(true);
    // In natural mode "the" leaves no origin, and "Baca" still points at "Read" and at the row of
    // "read".
    const QString command = QStringLiteral("Read the book.");
    const QString natural = engine->Translate(command);
    ASSERT_EQ(natural, QStringLiteral("Baca buku. "));
    ExpectOrigins(*engine, command, natural, db,
                  {{QStringLiteral("Baca"), QStringLiteral("Read"), QStringLiteral("read"), 2},
                   {QStringLiteral("buku"), QStringLiteral("book"), QStringLiteral("book"), 1}});

    // A translation handed out piece by piece keeps none.
    test::NullStream out;
    // TranslateTo keeps no origins, even though the previous Translate left some.
    engine->TranslateTo(text, out);
    EXPECT_TRUE(engine->WordOrigins().IsEmpty());
}

// UnknownCounts merges spellings that differ only in case under the first one met: "Zork" 3 times,
// "blah" and "Qux" twice each. Larger counts come first. A comma ends a sentence too, so "Zork
// blah.", "zork,", "Blah zork hello." and "Qux qux." are sentences 0 to 3. That puts Qux's first
// occurrence in sentence 3.
TEST_F(TranslateTest, UnknownWordsAreCountedMostFrequentFirst)
{
    auto engine = Engine();
    const QString text = QStringLiteral("Zork blah. zork, Blah zork hello. Qux qux.");
    engine->Translate(text);
    const auto expect = [&](const std::vector<UnknownWordCount>& counts) {
        struct Expected
        {
            QString word;
            qint32 count;
            qint32 sentence;
            QString first; // the text from the first occurrence on
        } const expected[] = {
            {QStringLiteral("Zork"), 3, 0, text},
            // Equal counts: the word met first comes first.
            {QStringLiteral("blah"), 2, 0, text.mid(5)},
            {QStringLiteral("Qux"), 2, 3, QStringLiteral("Qux qux.")},
        };
        ASSERT_EQ(counts.size(), std::size(expected));
        for (size_t i = 0; i < counts.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(counts[i].Word, expected[i].word);
            EXPECT_EQ(counts[i].Count, expected[i].count);
            EXPECT_EQ(counts[i].FirstSentence, expected[i].sentence);
            EXPECT_EQ(text.mid(counts[i].SourceStart), expected[i].first);
            // SourceLength is the length of the listed spelling, which here equals each
            // occurrence's length.
            EXPECT_EQ(counts[i].SourceLength, counts[i].Word.size());
        }
        // Eight words were looked up, one of them known.
        EXPECT_EQ(engine->WordsLookedUp(), 8);
    };
    expect(engine->UnknownCounts());
    // The list keeps each word once, as before.
    EXPECT_EQ(unknown.items,
              (QStringList{QStringLiteral("Zork"), QStringLiteral("blah"), QStringLiteral("Qux")}));

    // A streamed run counts alike, and a new run starts from nothing.
    test::NullStream out;
    // A TranslateTo run over the same text must give the same counts.
    engine->TranslateTo(text, out);
    expect(engine->UnknownCounts());
    // A new run starts from nothing: one word looked up, and that word is known.
    engine->Translate(QStringLiteral("hello"));
    EXPECT_TRUE(engine->UnknownCounts().empty());
    EXPECT_EQ(engine->WordsLookedUp(), 1);
}

} // namespace
} // namespace tembusa
