// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/ui/ToolIcons.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

// The icons live in a resource of a static library: nothing else would pull
// them into the program.
static void InitToolIconResource()
{
    // Q_INIT_RESOURCE cannot be used inside a namespace, hence this file-scope wrapper.
    Q_INIT_RESOURCE(ToolIcons);
}

namespace rumbela {

namespace {

// Theme names of the freedesktop icon naming scheme, for the keys that have one.
QString ThemeName(const QString& key)
{
    // Built once on first use. Keys without an entry get an empty string from value(), which
    // ToolIcon treats as no theme icon.
    static const QHash<QString, QString> names = {
        {QStringLiteral("start"), QStringLiteral("media-playback-start")},
        {QStringLiteral("stop"), QStringLiteral("media-playback-stop")},
        {QStringLiteral("view"), QStringLiteral("internet-web-browser")},
        {QStringLiteral("new"), QStringLiteral("document-new")},
        {QStringLiteral("open"), QStringLiteral("document-open")},
        {QStringLiteral("close"), QStringLiteral("window-close")},
        {QStringLiteral("save"), QStringLiteral("document-save")},
        {QStringLiteral("saveas"), QStringLiteral("document-save-as")},
        {QStringLiteral("reload"), QStringLiteral("view-refresh")},
        {QStringLiteral("print"), QStringLiteral("document-print")},
        {QStringLiteral("undo"), QStringLiteral("edit-undo")},
        {QStringLiteral("redo"), QStringLiteral("edit-redo")},
        {QStringLiteral("cut"), QStringLiteral("edit-cut")},
        {QStringLiteral("copy"), QStringLiteral("edit-copy")},
        {QStringLiteral("paste"), QStringLiteral("edit-paste")},
        {QStringLiteral("delete"), QStringLiteral("edit-delete")},
        {QStringLiteral("prop"), QStringLiteral("document-properties")},
        {QStringLiteral("find"), QStringLiteral("edit-find")},
        {QStringLiteral("tabl"), QStringLiteral("format-indent-more")},
        {QStringLiteral("tabr"), QStringLiteral("format-indent-less")},
        {QStringLiteral("tbmark"), QStringLiteral("bookmark-new")},
        {QStringLiteral("pline"), QStringLiteral("go-up")},
        {QStringLiteral("nline"), QStringLiteral("go-down")},
        {QStringLiteral("help"), QStringLiteral("help-contents")},
    };
    return names.value(key);
}

// The drawing named name from the resource, rendered at each toolbar size,
// so the icon needs no image plugin at run time.
QIcon Rendered(const QString& name)
{
    // The static initializer registers the resource once, on the first Rendered call, before any
    // lookup in it.
    static const bool loaded = [] {
        InitToolIconResource();
        return true;
    }();
    Q_UNUSED(loaded);
    // A missing resource file leaves the renderer invalid and yields a null icon, which callers
    // test with isNull().
    QSvgRenderer renderer(QStringLiteral(":/toolbar/%1.svg").arg(name));
    if (!renderer.isValid())
        return {};
    QIcon icon;
    // Each size is drawn from the vector image, so QIcon picks a sharp pixmap for 16, 24 or 32
    // pixel toolbars.
    for (const int size : {16, 24, 32}) {
        QPixmap pixmap(size, size);
        // A new QPixmap's contents are undefined, so it is cleared first; uncovered areas stay
        // transparent.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        // The painter ends before the pixmap is added, so the drawing is complete.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

QIcon DrawnToolIcon(const QString& key)
{
    const QIcon icon = Rendered(key);
    // If the "unknown" drawing is missing too, the icon is null.
    return icon.isNull() ? Rendered(QStringLiteral("unknown")) : icon;
}

QIcon ToolIcon(const QString& key)
{
    // The drawing is made even when the theme has the icon, because fromTheme takes it as its
    // fallback.
    const QIcon fallback = DrawnToolIcon(key);
    const QString themeName = ThemeName(key);
    if (themeName.isEmpty())
        return fallback;
    // fromTheme returns the fallback when the current theme lacks the name.
    return QIcon::fromTheme(themeName, fallback);
}

QIcon TabImage(int image)
{
    // Any value other than 2 (1, but also 0 or 3) gives the unchanged image.
    return Rendered(image == 2 ? QStringLiteral("tab-changed") : QStringLiteral("tab-unchanged"));
}

} // namespace rumbela
