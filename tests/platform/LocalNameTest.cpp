// SPDX-License-Identifier: GPL-3.0-or-later
// File names as bytes, and text shown on a terminal.
#include "platform/LocalName.h"
#include "platform/ConsoleUi.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace tembusa {
namespace {

// Each row is checked both ways, so decoding must lose nothing. Bytes that are not valid UTF-8
// each become one code unit, U+DC00 plus the byte value: 0xE9 becomes U+DCE9. Encoding turns such
// a unit back into that same byte.
TEST(LocalName, EveryNameComesBackAsTheSameBytes)
{
    struct Case
    {
        const char* name;
        QByteArray bytes;
        QString text;
    } const cases[] = {
        {"ASCII", "kamus.mdb", QStringLiteral("kamus.mdb")},
        {"UTF-8", "caf\xc3\xa9/\xf0\x9f\x93\x96.txt", QStringLiteral(u"café/📖.txt")},
        {"Latin-1 byte", "caf\xe9.txt", QStringLiteral(u"caf\xdce9.txt")},
        {"sequence cut short", "a\xc3", QStringLiteral(u"a\xdcc3")},
        {"overlong slash", "\xc0\xaf", QStringLiteral(u"\xdcc0\xdcaf")},
        {"encoded surrogate", "\xed\xa0\x80", QStringLiteral(u"\xdced\xdca0\xdc80")},
        {"past U+10FFFF", "\xf4\x90\x80\x80", QStringLiteral(u"\xdcf4\xdc90\xdc80\xdc80")},
    };
    // SCOPED_TRACE adds the row's name to any failure in the loop, because every row runs the same
    // two checks.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DecodeLocalName(c.bytes), c.text);
        EXPECT_EQ(EncodeLocalName(c.text), c.bytes);
    }
    // A real pair of surrogates is a character, never an escaped byte.
    EXPECT_EQ(EncodeLocalName(QStringLiteral(u"\xd83d\xdcd6")), QByteArray("\xf0\x9f\x93\x96"));
}

TEST(LocalName, TerminalSafeShowsHiddenControlsAndKeepsLineEnds)
{
    // The C1 row splits its literal after \x9b because a hex escape would otherwise also take the
    // digits 3 and 1. The NUL row uses fromUtf16 with an explicit length of 5 so the embedded NUL
    // stays in the string.
    struct Case
    {
        const char* name;
        QString text;
        QString shown;
    } const cases[] = {
        {"plain text", QStringLiteral(u"Halo dunia. \t\r\n"),
         QStringLiteral(u"Halo dunia. \t\r\n")},
        {"colour escape", QStringLiteral(u"dunia\x1b[31m"), QStringLiteral(u"dunia\\x1b[31m")},
        {"title and bell", QStringLiteral(u"\x1b]0;x\x07"), QStringLiteral(u"\\x1b]0;x\\x07")},
        {"NUL, backspace, DEL", QString::fromUtf16(u"a\0b\x08\x7f", 5),
         QStringLiteral(u"a\\x00b\\x08\\x7f")},
        {"C1 control sequence introducer",
         QStringLiteral(u"\x9b"
                        "31m"),
         QStringLiteral(u"\\u009b31m")},
        {"letters beyond ASCII", QStringLiteral(u"café ü"), QStringLiteral(u"café ü")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TerminalSafe(c.text), c.shown);
    }
}

} // namespace
} // namespace tembusa
