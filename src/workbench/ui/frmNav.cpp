// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/ui/frmNav.h"

#include "workbench/Engine.h"
#include "workbench/FilePaths.h"
#include "workbench/NavigatorLayout.h"
#include "workbench/ui/Desktop.h"
#include "workbench/ui/MDIForm1.h"
#include "workbench/ui/ModMDI.h"
#include "workbench/ui/TextPane.h"
#include "workbench/ui/TranslationRun.h"
#include "workbench/ui/frmDoc.h"

#include <tembusa/KamusData.h>
#include <tembusa/TlrEngine.h>

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStorageInfo>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTreeWidget>

#include <algorithm>

namespace rumbela {

namespace {

const QString kTitle = QStringLiteral("Rumbela");

// Item data role that holds a path: the folder's path on Dir1 items and the file's full path on
// File1 items.
constexpr int kKeyRole = Qt::UserRole;

// Why folder cannot be listed; empty text when it can.
QString ListingProblem(const QString& folder)
{
    // Empty text means the folder can be listed. A folder also needs execute permission to be
    // entered, so read permission alone is not enough.
    const QFileInfo info(folder);
    if (!info.exists() || !info.isDir())
        return QStringLiteral("it does not exist");
    if (!info.isReadable() || !info.isExecutable())
        return QStringLiteral("access is denied");
    return QString();
}

// Stores one unknown word through the workbench's engine. The engine's
// InsertUnknown tells nothing of the outcome, so only a dictionary that is
// not open is known to store nothing.
bool StoreUnknownWord(const QString& word)
{
    return Engine().StoreUnknown(word);
}

// Draws an unknown word's count at the right of its line.
class CountDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The default item is drawn first and the count on top of it, right-aligned 4 pixels from the
    // edge. Items without a count, such as the words kept from an earlier list, show only their
    // text. A selected line uses the highlighted text colour so the count stays readable.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        const QVariant count = index.data(frmNav::kCountRole);
        if (!count.isValid())
            return;
        painter->save();
        const bool selected = option.state & QStyle::State_Selected;
        painter->setPen(
            option.palette.color(selected ? QPalette::HighlightedText : QPalette::PlaceholderText));
        painter->drawText(option.rect.adjusted(0, 0, -4, 0), Qt::AlignRight | Qt::AlignVCenter,
                          count.toString());
        painter->restore();
    }
};

// The sentence of text around position: from after the end of the sentence
// before to its own end, within its line, at most about 200 characters.
QString SentenceAt(const QString& text, qsizetype position)
{
    // A sentence ends at a newline, or at '.', '!' or '?' followed by white space or by the end of
    // the text, so the point in "3.5" ends nothing.
    const auto ends = [&text](qsizetype i) {
        const QChar c = text.at(i);
        return c == QLatin1Char('\n') ||
               ((c == QLatin1Char('.') || c == QLatin1Char('!') || c == QLatin1Char('?')) &&
                (i + 1 >= text.size() || text.at(i + 1).isSpace()));
    };
    // Clamping keeps every later text.at() inside the text, whatever position the caller passes.
    position = std::clamp<qsizetype>(position, 0, text.size());
    qsizetype start = position;
    // Example: in "Hi. Go now." with position 6, start walks back to 3, because ends(2) holds at
    // the point followed by a space. end walks forward to 10, the final point.
    while (start > 0 && !ends(start - 1) && position - start < 200)
        --start;
    qsizetype end = position;
    while (end < text.size() && !ends(end) && end - position < 200)
        ++end;
    // The closing mark belongs to the sentence and a newline does not. With the example, end
    // becomes 11, and simplified() turns " Go now." into "Go now.".
    if (end < text.size() && text.at(end) != QLatin1Char('\n'))
        ++end;
    return text.mid(start, end - start).simplified();
}

// The root of the drive that holds folder.
QString RootOf(const QString& folder)
{
    // An empty root path, which QStorageInfo gives when it cannot tell, falls back to "/".
    const QString root = QStorageInfo(folder).rootPath();
    return root.isEmpty() ? QStringLiteral("/") : root;
}

// The path goes both into kKeyRole, which FolderActivated reads, and into the tooltip.
QTreeWidgetItem* FolderItem(const QString& text, const QString& path, const QIcon& icon)
{
    auto* item = new QTreeWidgetItem(QStringList{text});
    item->setData(0, kKeyRole, path);
    item->setIcon(0, icon);
    item->setToolTip(0, path);
    return item;
}

} // namespace

// Picture4 and picunlst are made without a parent; addTab below gives them to the tab widget.
// Their controls are their children.
frmNav::frmNav(MDIForm1& frame, QWidget* parent)
    : QWidget(parent), m_Frame(frame), m_Tbs(new QTabWidget(this)), m_Picture4(new QWidget),
      m_Drive1(new QComboBox(m_Picture4)), m_Dir1(new QTreeWidget(m_Picture4)),
      m_imgSize(new QWidget(m_Picture4)), m_picSize(new QWidget(m_Picture4)),
      m_File1(new QTreeWidget(m_Picture4)), m_picunlst(new QWidget),
      m_unlst(new QListWidget(m_picunlst)), m_cmdSaveUnList(new QPushButton(m_picunlst)),
      m_cmdAddMeaning(new QPushButton(m_picunlst)), m_SplitterTop(kSplitterFirstTop)
{
    setObjectName(QStringLiteral("frmNav"));
    setWindowTitle(QStringLiteral("Quick Nav"));
    m_Tbs->setObjectName(QStringLiteral("Tbs"));
    m_Tbs->setDocumentMode(true);
    m_Tbs->addTab(m_Picture4, QStringLiteral("Files"));
    m_Tbs->addTab(m_picunlst, QStringLiteral("Unknown"));
    CreateFilesPage();
    CreateUnknownPage();

    // The window's load: the current folder listed.
    const QString folder = QDir::currentPath();
    // The drives must be listed before ShowFolder, which selects its drive in Drive1 through
    // findData(root).
    FillDrives(folder);
    ShowFolder(RootOf(folder), folder, QStringLiteral("folder"));
}

void frmNav::CreateFilesPage()
{
    m_Picture4->setObjectName(QStringLiteral("Picture4"));
    // Resizes of this page reach eventFilter, which lays the page out again.
    m_Picture4->installEventFilter(this);
    m_Drive1->setObjectName(QStringLiteral("Drive1"));
    // activated comes only from the user's choice, so the setCurrentIndex calls in ShowFolder and
    // ChangeDrive do not trigger ChangeDrive again.
    connect(m_Drive1, &QComboBox::activated, this, &frmNav::ChangeDrive);

    m_Dir1->setObjectName(QStringLiteral("Dir1"));
    m_Dir1->setHeaderHidden(true);
    m_Dir1->setIndentation(10);
    connect(m_Dir1, &QTreeWidget::itemActivated, this, &frmNav::FolderActivated);

    m_imgSize->setObjectName(QStringLiteral("imgSize"));
    m_imgSize->setCursor(Qt::SizeVerCursor);
    // The handle's mouse events go to SplitterMouse through eventFilter.
    m_imgSize->installEventFilter(this);
    m_picSize->setObjectName(QStringLiteral("picSize"));
    m_picSize->setAutoFillBackground(true);
    QPalette palette = m_picSize->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Dark));
    m_picSize->setPalette(palette);
    // picSize is the dark bar seen only while the handle is dragged.
    m_picSize->hide();

    m_File1->setObjectName(QStringLiteral("File1"));
    // Column 1 holds the folder with its separator, so text(1) + text(0) is the file's path in
    // LoadFileIcons.
    m_File1->setHeaderLabels({QStringLiteral("File"), QStringLiteral("Path")});
    m_File1->setRootIsDecorated(false);
    m_File1->setIconSize(QSize(16, 16));
    m_File1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_File1, &QTreeWidget::itemActivated, this, &frmNav::FileActivated);
    connect(m_File1, &QWidget::customContextMenuRequested, this, &frmNav::FileListMenu);
}

void frmNav::CreateUnknownPage()
{
    m_picunlst->setObjectName(QStringLiteral("picunlst"));
    m_picunlst->installEventFilter(this);
    m_unlst->setObjectName(QStringLiteral("unlst"));
    m_cmdSaveUnList->setObjectName(QStringLiteral("cmdSaveUnList"));
    m_cmdSaveUnList->setText(QStringLiteral("Save"));
    connect(m_cmdSaveUnList, &QPushButton::clicked, this, &frmNav::SaveUnknownList);
    m_cmdAddMeaning->setObjectName(QStringLiteral("cmdAddMeaning"));
    m_cmdAddMeaning->setText(QStringLiteral("Add meaning..."));
    m_cmdAddMeaning->setToolTip(
        QStringLiteral("Give the selected word its meanings, so the next run translates it"));
    connect(m_cmdAddMeaning, &QPushButton::clicked, this, &frmNav::AddMeaningOfSelected);
    // The list owns the delegate.
    m_unlst->setItemDelegate(new CountDelegate(m_unlst));
    connect(m_unlst, &QListWidget::currentItemChanged, this, &frmNav::UnknownSelected);
}

// The new counts come first, in their given order, each with its count, source position and first
// sentence. After them come the words of the old list that are not among the new counts, compared
// without case. Those words carry no count or position.
void frmNav::ShowUnknownCounts(const std::vector<tembusa::UnknownWordCount>& counts, frmDoc* doc)
{
    m_CountsDoc = doc;
    const QString source = doc ? doc->Src()->Text() : QString();
    // Keyed in lower case only to test membership. Entries differing in case collapse into one
    // key.
    QHash<QString, const tembusa::UnknownWordCount*> byWord;
    for (const tembusa::UnknownWordCount& word : counts)
        byWord.insert(word.Word.toLower(), &word);
    QStringList earlier;
    for (int i = 0; i < m_unlst->count(); ++i) {
        if (!byWord.contains(m_unlst->item(i)->text().toLower()))
            earlier.append(m_unlst->item(i)->text());
    }
    m_unlst->clear();
    for (const tembusa::UnknownWordCount& word : counts) {
        auto* item = new QListWidgetItem(word.Word, m_unlst);
        item->setData(kCountRole, word.Count);
        item->setData(kSourceStartRole, word.SourceStart);
        item->setData(kSourceLengthRole, word.SourceLength);
        item->setToolTip(QStringLiteral("%1: %2 time(s); first in:\n%3")
                             .arg(word.Word)
                             .arg(word.Count)
                             .arg(SentenceAt(source, word.SourceStart)));
    }
    // Words added here carry no roles, so the delegate draws no count for them and UnknownSelected
    // ignores them.
    m_unlst->addItems(earlier);
}

void frmNav::UnknownSelected(QListWidgetItem* item)
{
    // Positions refer to the source pane of the document the counts came from, not to whichever
    // document is active now.
    if (!item || !m_CountsDoc || !item->data(kSourceStartRole).isValid())
        return;
    TextPane* source = m_CountsDoc->Src();
    source->SelStart(item->data(kSourceStartRole).toInt());
    source->SelLength(item->data(kSourceLengthRole).toInt());
    source->ensureCursorVisible();
}

// Nothing happens while a run is going. After a store that succeeds, the word leaves the list. A
// failed store keeps the word and shows the dictionary's error.
void frmNav::AddMeaningOfSelected()
{
    QListWidgetItem* item = m_unlst->currentItem();
    // The running engine holds the dictionary; the word waits for the run.
    if (!item || m_Frame.Run().Running())
        return;
    const QString word = item->text();
    QStringList meanings;
    if (!m_Frame.desktop().AskMeanings(this, QStringLiteral("Add Meaning"), word, 5, meanings))
        return;
    QString error;
    // StoreWord gives 0 when the word was not stored, with the reason in error.
    if (Engine().Dictionary().StoreWord(word, meanings, error) == 0) {
        m_Frame.desktop().ShowCritical(this, kTitle, error);
        return;
    }
    // The item may have gone while the dialog was open.
    const int row = m_unlst->row(item);
    if (row >= 0)
        delete m_unlst->takeItem(row);
}

void frmNav::FillDrives(const QString& folder)
{
    // The folder's own root goes first, so it is listed even when no mounted volume reports it.
    QStringList roots{RootOf(folder)};
    QHash<QString, QString> names;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // Single files mounted into the tree are no drives.
        if (!volume.isValid() || !volume.isReady() || !QFileInfo(volume.rootPath()).isDir())
            continue;
        roots.append(volume.rootPath());
        names.insert(volume.rootPath(), volume.name());
    }
    roots.removeDuplicates();
    std::sort(roots.begin(), roots.end());
    // Each entry's data is the bare root, which ChangeDrive reads and ShowFolder finds. The text
    // adds the volume name in brackets when there is one, e.g. "/media/usb  [STICK]".
    for (const QString& root : std::as_const(roots)) {
        const QString name = names.value(root);
        m_Drive1->addItem(
            name.isEmpty() ? root : root + QStringLiteral("  [") + name + QLatin1Char(']'), root);
    }
}

bool frmNav::ChangeFolder(const QString& folder)
{
    // The drive stays as it is. Only the folder changes.
    return ShowFolder(m_Root, folder, QStringLiteral("folder"));
}

bool frmNav::ChangeDrive(int index)
{
    const QString root = m_Drive1->itemData(index).toString();
    // Each drive returns to the last folder shown on it. A drive never shown before opens at its
    // root.
    QString folder = m_DriveFolders.value(root, root);
    // A folder gone since leaves the drive at its root.
    if (!ListingProblem(folder).isEmpty())
        folder = root;
    if (ShowFolder(root, folder, QStringLiteral("drive")))
        return true;
    // After a failure the combo box shows the drive that is still listed again.
    m_Drive1->setCurrentIndex(m_Drive1->findData(m_Root));
    return false;
}

// what names the thing in the error message ("folder" or "drive"). On a problem nothing shown
// changes and false is returned.
bool frmNav::ShowFolder(const QString& root, const QString& folder, const QString& what)
{
    QString path = QDir::cleanPath(QDir(folder).absolutePath());
    const QString problem = ListingProblem(path);
    if (!problem.isEmpty()) {
        m_Frame.desktop().ShowCritical(
            this, kTitle, QStringLiteral("The %1 %2 cannot be read: %3.").arg(what, path, problem));
        return false;
    }
    // The folder list walks down from the drive's root by real names.
    path = QFileInfo(path).canonicalFilePath();
    m_Root = root;
    m_Path = path;
    // The order below matters. FillDir1 reads m_Root and m_Path, and the icons are loaded only
    // after the files are listed.
    m_DriveFolders.insert(root, path);
    m_Drive1->setCurrentIndex(m_Drive1->findData(root));
    FillDir1();
    ClearFileList();
    FillFile1WithFiles(path);
    LoadFileIcons();
    ShowFileIcons();
    return true;
}

// The tree is a chain of open folders from the root down to m_Path, with the subfolders of m_Path
// under it as closed folders. Example: root "/" and path "/home/docs" give "/" > "home" > "docs",
// with the subfolders of docs below.
void frmNav::FillDir1()
{
    m_Dir1->clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    QTreeWidgetItem* current = FolderItem(m_Root, m_Root, open);
    m_Dir1->addTopLevelItem(current);
    const QString relative = QDir(m_Root).relativeFilePath(m_Path);
    QString path = m_Root;
    for (const QString& name : relative.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        // relativeFilePath gives "." when the folder is the root itself. The root item then stays
        // current.
        if (name == QStringLiteral("."))
            continue;
        path = AddBackslash(path) + name;
        auto* item = FolderItem(name, path, open);
        current->addChild(item);
        current = item;
    }
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    const QFileInfoList subfolders = QDir(m_Path).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot,
                                                                QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& subfolder : subfolders)
        current->addChild(FolderItem(subfolder.fileName(), subfolder.absoluteFilePath(), closed));
    // Expanding shows the whole chain down to the current folder.
    m_Dir1->expandAll();
    m_Dir1->setCurrentItem(current);
    m_Dir1->scrollToItem(current);
}

void frmNav::FillFile1WithFiles(const QString& path)
{
    const QString folder = AddBackslash(path);
    // Without QDir::Hidden and QDir::System only ordinary files are listed.
    const QFileInfoList files =
        QDir(folder).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    QList<QTreeWidgetItem*> items;
    items.reserve(files.size());
    for (const QFileInfo& file : files) {
        auto* item = new QTreeWidgetItem(QStringList{file.fileName(), folder});
        item->setData(0, kKeyRole, folder + file.fileName());
        items.append(item);
    }
    m_File1->addTopLevelItems(items);
}

void frmNav::ClearFileList()
{
    m_File1->clear();
    // The pixmap lists go with the items, so they are emptied together with them.
    m_iml16.clear();
    m_iml32.clear();
}

void frmNav::LoadFileIcons()
{
    // Example: with three files where the second has no icon, the lists become [pixmap, null,
    // pixmap], and ShowFileIcons gives item 1 an empty icon.
    const int count = m_File1->topLevelItemCount();
    // One entry per item, so that a file without icon shifts no other's.
    m_iml16 = QList<QPixmap>(count);
    m_iml32 = QList<QPixmap>(count);
    for (int i = 0; i < count; ++i) {
        const QTreeWidgetItem* item = m_File1->topLevelItem(i);
        AddFileIcon(item->text(1) + item->text(0), i);
    }
}

void frmNav::AddFileIcon(const QString& path, int index)
{
    const QIcon icon = m_IconProvider.icon(QFileInfo(path));
    // A null icon leaves that file's entries null.
    if (icon.isNull())
        return;
    m_iml16[index] = icon.pixmap(QSize(16, 16));
    m_iml32[index] = icon.pixmap(QSize(32, 32));
}

void frmNav::ShowFileIcons()
{
    // Both sizes go into one QIcon, and the view picks the one that fits its icon size.
    // FileListMenu can therefore switch sizes without loading the icons again.
    for (int i = 0; i < m_File1->topLevelItemCount() && i < m_iml16.size(); ++i) {
        QIcon icon;
        if (!m_iml16[i].isNull())
            icon.addPixmap(m_iml16[i]);
        if (!m_iml32[i].isNull())
            icon.addPixmap(m_iml32[i]);
        m_File1->topLevelItem(i)->setIcon(0, icon);
    }
    m_File1->resizeColumnToContents(0);
}

void frmNav::SaveUnknownList()
{
    // The words go in one go, with no event handled meanwhile. A run in
    // progress keeps the progress bar, and the words go through the
    // workbench's engine, never the running one.
    QStringList words;
    for (int i = 0; i < m_unlst->count(); ++i)
        words.append(m_unlst->item(i)->text());
    const bool running = m_Frame.Run().Running();
    QProgressBar* bar = m_Frame.ProgressBar1();
    // The bar's range is the number of words, and each word sets it to its own index.
    if (!running) {
        bar->show();
        bar->setValue(0);
        bar->setRange(0, int(words.size()));
    }
    QStringList failed;
    for (int i = 0; i < words.size(); ++i) {
        if (!StoreUnknownWord(words[i]))
            failed.append(words[i]);
        if (!running)
            bar->setValue(i);
    }
    if (!running)
        bar->hide();
    // A stored word takes out one item of its text, and a failed one keeps one. Example: list "a",
    // "b", "a" with "b" failing leaves stored as "a", "a", and only "b" stays.
    QStringList stored = words;
    for (const QString& word : std::as_const(failed))
        stored.removeOne(word);
    // The walk goes backwards, so taking an item shifts none that are still to be visited.
    for (int i = m_unlst->count() - 1; i >= 0; --i) {
        if (stored.removeOne(m_unlst->item(i)->text()))
            delete m_unlst->takeItem(i);
    }
    if (!failed.isEmpty())
        m_Frame.desktop().ShowCritical(
            this, kTitle,
            QStringLiteral("These words could not be stored in the dictionary and stay in the "
                           "list:\n") +
                failed.join(QStringLiteral(", ")));
}

void frmNav::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The tab widget fills the window with a margin of kNavGap on each side.
    m_Tbs->setGeometry(rect().adjusted(kNavGap, kNavGap, -kNavGap, -kNavGap));
}

bool frmNav::eventFilter(QObject* watched, QEvent* event)
{
    // Events that SplitterMouse handles are consumed. The rest take their normal course.
    if (watched == m_imgSize)
        return SplitterMouse(event) || QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::Resize) {
        if (watched == m_Picture4)
            ArrangeFilesPage();
        else if (watched == m_picunlst)
            ArrangeUnknownPage();
    }
    // Resize events are not consumed, so the pages still resize.
    return QWidget::eventFilter(watched, event);
}

void frmNav::ArrangeFilesPage()
{
    const FilesPageGeometry page = rumbela::ArrangeFilesPage(
        m_Picture4->width(), m_Picture4->height(), m_SplitterTop, m_Drive1->sizeHint().height());
    m_Drive1->setGeometry(page.Drive1);
    m_Dir1->setGeometry(page.Dir1);
    m_imgSize->setGeometry(page.imgSize);
    // The drag bar starts where the handle is.
    m_picSize->setGeometry(page.imgSize);
    m_File1->setGeometry(page.File1);
}

void frmNav::ArrangeUnknownPage()
{
    const QSize page = m_picunlst->size();
    // The Save button is at least 35 by 17 pixels. Both buttons sit 1 pixel above the page's
    // bottom, and the list fills the space from kNavGap down to just above them, never negative.
    const QSize button = m_cmdSaveUnList->sizeHint().expandedTo(QSize(35, 17)); // 525 x 255
    const int buttonTop = page.height() - button.height() - 1;
    m_unlst->setGeometry(0, kNavGap, page.width(), std::max(buttonTop - kNavGap - 1, 0));
    m_cmdSaveUnList->setGeometry(QRect(QPoint(1, buttonTop), button));
    // Add meaning follows Save after a gap of kNavGap and is at least as large as Save.
    m_cmdAddMeaning->setGeometry(QRect(QPoint(1 + button.width() + kNavGap, buttonTop),
                                       m_cmdAddMeaning->sizeHint().expandedTo(button)));
}

bool frmNav::SplitterMouse(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_picSize->setGeometry(m_imgSize->geometry());
        m_picSize->show();
        m_picSize->raise();
        return true;
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Moves with no left button, or with other buttons held too, are swallowed without moving
        // anything.
        if (mouse->buttons() != Qt::LeftButton)
            return true;
        // The mouse position is relative to the handle, so DragSplitterTop also takes the handle's
        // own top.
        const int top =
            DragSplitterTop(m_imgSize->y(), qRound(mouse->position().y()), m_Picture4->height());
        m_picSize->move(m_picSize->x(), top);
        m_imgSize->setGeometry(m_picSize->geometry());
        // Storing the new top in m_SplitterTop lets the release's ArrangeFilesPage and later
        // resizes keep the handle where it was dropped.
        m_SplitterTop = top;
        return true;
    }
    case QEvent::MouseButtonRelease:
        m_picSize->hide();
        ArrangeFilesPage();
        return true;
    default:
        // Other events, such as hover, keep their normal handling.
        return false;
    }
}

void frmNav::FolderActivated(QTreeWidgetItem* item)
{
    if (item)
        ChangeFolder(item->data(0, kKeyRole).toString());
}

void frmNav::FileActivated(QTreeWidgetItem* item)
{
    // The path is built from the shown folder and the item's name. A closed menu opens nothing.
    if (item)
        m_Frame.Docs().OpenFile(AddBackslash(m_Path) + item->text(0));
}

void frmNav::FileListMenu(const QPoint& position)
{
    QMenu menu(this);
    QAction* small = menu.addAction(QStringLiteral("Small Icons"));
    QAction* large = menu.addAction(QStringLiteral("Large Icons"));
    small->setCheckable(true);
    large->setCheckable(true);
    // The checks follow the current icon size. Closing the menu without a choice leaves the size
    // as it is.
    small->setChecked(m_File1->iconSize().height() == 16);
    large->setChecked(!small->isChecked());
    QAction* chosen = menu.exec(m_File1->viewport()->mapToGlobal(position));
    if (chosen)
        m_File1->setIconSize(chosen == large ? QSize(32, 32) : QSize(16, 16));
}

} // namespace rumbela
