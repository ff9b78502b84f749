/*
 * A file chooser widget: the drive list and the folder tree both feed setFolder, which normalises
 * the path, opens the tree to it and lists the folder's files that match the ';'-separated
 * pattern. Choosing a file in that list records its full path and emits fileChosen. The tree's
 * model loads folders in the background, so revealFolder runs again on each directoryLoaded until
 * the listed folder can be shown.
 */
#include "gui/import/ImportFileChooser.h"

#include "gui/common/SpokenText.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QTreeView>
#include <QVBoxLayout>

namespace wavelog::gui {

ImportFileChooser::ImportFileChooser(QWidget* parent) : QWidget(parent) {
    m_drives = new QComboBox(this);
    m_drives->setObjectName(QStringLiteral("Drive1"));
    m_drives->setAccessibleName(QStringLiteral("Drive"));
    // Each item shows the drive in native separators and keeps its absolute path as item data,
    // which the activated handler passes to setFolder.
    for (const QFileInfo& drive : QDir::drives())
        m_drives->addItem(QDir::toNativeSeparators(drive.absolutePath()), drive.absolutePath());

    m_model = new QFileSystemModel(this);
    // Only folders and drives appear in the tree; the files are listed separately in m_files.
    m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_model->setRootPath(QString());
    m_folders = new QTreeView(this);
    m_folders->setObjectName(QStringLiteral("Dir1"));
    m_folders->setAccessibleName(QStringLiteral("Folder"));
    m_folders->setModel(m_model);
    // Only the name column stays; size, type and date columns are hidden.
    for (int column = 1; column < m_model->columnCount(); ++column)
        m_folders->hideColumn(column);
    m_folders->header()->hide();

    m_files = new QListWidget(this);
    m_files->setObjectName(QStringLiteral("File1"));
    m_files->setAccessibleName(QStringLiteral("Files"));

    m_path = new QLabel(this);
    m_path->setObjectName(QStringLiteral("folderPath"));
    makeSpoken(m_path, QStringLiteral("Folder listed"));
    m_path->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* filesLabel = new QLabel(QStringLiteral("&Files"), this);
    filesLabel->setBuddy(m_files);
    // A combo box is read by its current drive ("/"): the label says what it chooses, and its
    // mnemonic, like the folder tree's, reaches the control from anywhere in the dialog.
    auto* drivesLabel = new QLabel(QStringLiteral("&Drive"), this);
    drivesLabel->setBuddy(m_drives);
    auto* foldersLabel = new QLabel(QStringLiteral("F&older"), this);
    foldersLabel->setBuddy(m_folders);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(drivesLabel);
    layout->addWidget(m_drives);
    layout->addWidget(foldersLabel);
    layout->addWidget(m_folders, 2);
    layout->addWidget(m_path);
    layout->addWidget(filesLabel);
    layout->addWidget(m_files, 1);

    connect(m_drives, &QComboBox::activated, this,
            [this](int index) { setFolder(m_drives->itemData(index).toString()); });
    // Moving through the tree lists each folder as it becomes current, so the file list follows
    // the keyboard as well as clicks.
    connect(m_folders->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& index) { setFolder(m_model->filePath(index)); });
    // The model reads folders in the background: open the tree further as each one arrives.
    connect(m_model, &QFileSystemModel::directoryLoaded, this, [this] { revealFolder(); });
    connect(m_files, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        // Clearing the list in listFiles reports a null current item; m_chosen is already cleared
        // there, so nothing is emitted.
        if (!item)
            return;
        m_chosen = QDir(m_folder).filePath(item->text());
        emit fileChosen(m_chosen);
    });
}

void ImportFileChooser::setPattern(const QString& pattern) {
    m_pattern = pattern;
    listFiles();
}

bool ImportFileChooser::setFolder(const QString& folder) {
    const QFileInfo info(folder);
    if (folder.isEmpty() || !info.isDir())
        return false;
    // Normalising lets two spellings of one folder compare equal, so reselecting the listed folder
    // keeps the list and the chosen file.
    const QString absolute = QDir(info.absoluteFilePath()).absolutePath();
    if (absolute == m_folder)
        return true;
    m_folder = absolute;
    setSpokenText(m_path, QDir::toNativeSeparators(m_folder));
    revealFolder();
    listFiles();
    return true;
}

void ImportFileChooser::revealFolder() {
    const QModelIndex index = m_model->index(m_folder);
    // The model may not have read this far yet; a later directoryLoaded calls this again.
    if (!index.isValid())
        return;
    for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
        m_folders->expand(up);
    if (m_folders->currentIndex() != index) {
        // Blocked so that making the folder current does not send currentChanged back into
        // setFolder.
        const QSignalBlocker quiet(m_folders->selectionModel());
        m_folders->setCurrentIndex(index);
    }
    m_folders->scrollTo(index);
}

bool ImportFileChooser::chooseFile(const QString& name) {
    const auto found = m_files->findItems(name, Qt::MatchExactly);
    if (found.isEmpty())
        return false;
    // Setting the current item fires currentItemChanged, which sets m_chosen and emits fileChosen
    // as a click would.
    m_files->setCurrentItem(found.front());
    return true;
}

void ImportFileChooser::listFiles() {
    m_files->clear();
    // A new list starts with no file chosen, so chosenPath() is empty until the user picks again.
    m_chosen.clear();
    if (m_folder.isEmpty())
        return;
    // Name filters compare without regard to letter case: meet programs write ".MT4" as often as ".mt4".
    const QStringList names =
        QDir(m_folder).entryList(m_pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts), QDir::Files, QDir::Name);
    m_files->addItems(names);
}

} // namespace wavelog::gui
