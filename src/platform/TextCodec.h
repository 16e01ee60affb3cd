// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <tembusa/TextTools.h>

#include <QByteArray>

namespace tembusa {

// Reading text files is public: tembusa/TextTools.h.

// Whether bytes are valid UTF-8 throughout.
bool IsValidUtf8(const QByteArray& bytes);

} // namespace tembusa
