/*
 * Opens and saves files through QFileDialog, with a test mode kept in static state. While test
 * mode is on, choose and chooseWithOption record each request and hand back a queued name instead
 * of showing anything. Outside tests, both build the dialog from a Request: startName joins folder
 * and file name, qtFilter rewrites the filter, and nameBoxes ties labels to their boxes.
 * setTestMode clears every queue and record, so a test turns it on before queuing names.
 */
#include "gui/common/FileDialog.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QStringList>
#include <utility>

namespace wavelog::gui {

bool FileDialog::s_testMode = false;
std::deque<QString> FileDialog::s_names;
std::vector<FileDialog::Request> FileDialog::s_requests;
bool FileDialog::s_nextOption = false;

namespace {

QString startName(const FileDialog::Request& request) {
    QString start = request.folder;
    if (!request.fileName.isEmpty())
        start = start.isEmpty() ? request.fileName : QDir(start).filePath(request.fileName);
    return start;
}

// Qt's own dialog (the one used where the desktop offers none) leaves its folder and file-type
// boxes without the labels that name them: a screen reader would say only "/home/ann" or
// "Database files (*.mdb)".
void nameBoxes(QFileDialog& dialog) {
    const std::pair<const char*, const char*> labelled[] = {{"lookInLabel", "lookInCombo"},
                                                            {"fileTypeLabel", "fileTypeCombo"}};
    // The children are looked up by object name; if either is missing, or the label already has a
    // buddy, the pair is left alone.
    for (const auto& [labelName, boxName] : labelled) {
        auto* label = dialog.findChild<QLabel*>(QString::fromLatin1(labelName));
        auto* box = dialog.findChild<QWidget*>(QString::fromLatin1(boxName));
        if (label && box && !label->buddy())
            label->setBuddy(box);
    }
}

} // namespace

QString FileDialog::choose(QWidget* parent, const Request& request) {
    if (s_testMode) {
        s_requests.push_back(request);
        // The request is recorded even when no name is queued; the empty answer reads as a cancel.
        if (s_names.empty())
            return {};
        QString name = s_names.front();
        s_names.pop_front();
        return name;
    }
    QFileDialog dialog(parent, request.title, startName(request), qtFilter(request.filter));
    dialog.setAcceptMode(request.kind == Kind::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Opening accepts only a file that exists, while saving may name a new one.
    dialog.setFileMode(request.kind == Kind::Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    nameBoxes(dialog);
    // Checking for an empty selection keeps front() off an empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front();
}

FileDialog::Choice FileDialog::chooseWithOption(QWidget* parent, const Request& request, const QString& option) {
    if (s_testMode) {
        // choose does the recording and queue popping; the option flag is used once and reset even
        // when the answer is a cancel.
        Choice choice{choose(parent, request), s_nextOption};
        s_nextOption = false;
        return choice;
    }
    // The platform's own dialogs take no extra controls, so this one is Qt's.
    QFileDialog dialog(parent, request.title, startName(request), qtFilter(request.filter));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(request.kind == Kind::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.kind == Kind::Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    nameBoxes(dialog);
    auto* box = new QCheckBox(option, &dialog);
    box->setObjectName(QStringLiteral("fileDialogOption"));
    // In Qt's grid layout the box takes a new last row spanning every column; any other layout
    // just gets it appended.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(box, grid->rowCount(), 0, 1, grid->columnCount());
    else
        dialog.layout()->addWidget(box);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return {dialog.selectedFiles().front(), box->isChecked()};
}

QString FileDialog::qtFilter(const QString& filter) {
    // "Database files|*.mdb|Text files|*.txt;*.csv" splits into four parts and gives "Database
    // files (*.mdb);;Text files (*.txt *.csv)". A trailing odd part is dropped by the loop bound,
    // and text with no '|' is returned unchanged.
    const QStringList parts = filter.split(QLatin1Char('|'));
    if (parts.size() < 2)
        return filter;
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return filters.join(QStringLiteral(";;"));
}

void FileDialog::setTestMode(bool on) {
    s_testMode = on;
    s_names.clear();
    s_requests.clear();
    s_nextOption = false;
}

void FileDialog::setNextOptionChecked(bool checked) {
    s_nextOption = checked;
}

void FileDialog::setNextFileName(const QString& name) {
    s_names.push_back(name);
}

std::vector<FileDialog::Request> FileDialog::takeRequests() {
    std::vector<Request> requests;
    // Swapping hands the record over and leaves it empty in one step.
    requests.swap(s_requests);
    return requests;
}

} // namespace wavelog::gui
