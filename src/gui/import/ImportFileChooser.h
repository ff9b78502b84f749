// The import dialog's file chooser: a drive list, a folder tree and the list of the folder's files
// that match a pattern ("*.cl2;*.sdi"). Choosing a file names it by its full path.
#pragma once

#include <QString>
#include <QWidget>

class QComboBox;
class QFileSystemModel;
class QLabel;
class QListWidget;
class QTreeView;

namespace wavelog::gui {

class ImportFileChooser : public QWidget {
    Q_OBJECT

public:
    explicit ImportFileChooser(QWidget* parent = nullptr);

    // The file patterns, separated by ';'; the file list is filled again.
    void setPattern(const QString& pattern);
    // Shows the folder in the tree and lists its files; a folder that does not exist changes nothing
    // and returns false.
    bool setFolder(const QString& folder);
    // The folder whose files are listed (absolute, without a trailing separator).
    QString folder() const { return m_folder; }
    // The full path of the file chosen in the list; empty when none is chosen.
    QString chosenPath() const { return m_chosen; }
    // Chooses the listed file of that name, as a click on it does; false when it is not listed.
    bool chooseFile(const QString& name);

signals:
    // A file of the list was chosen (clicked or reached with the keys).
    void fileChosen(const QString& path);

private:
    void listFiles();
    // Opens the tree down to the folder listed, as far as the model has read it.
    void revealFolder();

    QComboBox* m_drives = nullptr;
    QTreeView* m_folders = nullptr;
    QFileSystemModel* m_model = nullptr;
    QListWidget* m_files = nullptr;
    QLabel* m_path = nullptr;
    QString m_pattern;
    QString m_folder;
    QString m_chosen;
};

} // namespace wavelog::gui
