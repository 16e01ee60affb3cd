// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <tembusa/KamusWriter.h>

namespace tembusa::cli {

// A row of the dictionary holds at most this many meanings (Indo1 ... Indo5).
constexpr int kMaxMeanings = kMaxKamusMeanings;

// One English word or phrase with its Indonesian meanings, the main one first.
using KamusRow = tembusa::KamusRow;

} // namespace tembusa::cli
