// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QString>

namespace rumbela {

// The icon of a toolbar button, by its key ("open", "mac3"): the desktop
// theme's icon where the theme has one, else our own drawing (DrawnToolIcon),
// so no button is blank on a desktop without an icon theme.
QIcon ToolIcon(const QString& key);

// Our own drawing of a key, from the program's SVG resource; unknown keys
// get a plain square.
QIcon DrawnToolIcon(const QString& key);

// The tab image of a document: 1 unchanged, 2 changed.
QIcon TabImage(int image);

} // namespace rumbela
