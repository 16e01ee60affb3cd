// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <tembusa/Export.h>

#include <QString>

#include <functional>
#include <optional>
#include <vector>

// How the engine cuts a text into paragraphs, sentences and words.
namespace tembusa {

// One unit of text: a paragraph, sentence, word or translated sentence.
// StartPos counts UTF-16 units from 1; EndPos = StartPos + Length. A Length
// of 0 or less stands for no text.
struct UnitSpan
{
    qint32 StartPos = 0;
    qint32 EndPos = 0;
    qint32 Length = 0;

    friend bool operator==(const UnitSpan&, const UnitSpan&) = default;
};

using UnitTable = std::vector<UnitSpan>;

// The three tables of one parse. A table that was never filled is absent.
struct UnitTables
{
    std::optional<UnitTable> paragraphs;
    std::optional<UnitTable> sentences;
    std::optional<UnitTable> words;
};

// Cuts text into paragraphs, sentences and words in one pass, replacing the
// tables. A line break ends a paragraph, a sentence and a word; "." and ","
// end a sentence (the mark stays inside it) and a word (the mark becomes a
// word of its own); a blank ends a word. Text after the last separator is
// recorded as one more unit of each table.
TEMBUSA_EXPORT void ParseUnits(const QString& text, UnitTables& tables);

// CR LF, start, ",", end, "-" and the span's text, for every entry of
// positive length, in table order, handed to write in consecutive pieces of
// about a million characters, so a listing of a large text need not be held
// whole.
TEMBUSA_EXPORT void WriteUnits(const UnitTable& table, const QString& text,
                               const std::function<void(const QString&)>& write);

} // namespace tembusa
