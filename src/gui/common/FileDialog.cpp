#include "gui/common/FileDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QStringList>

namespace wavelog::gui {

bool FileDialog::s_testMode = false;
std::deque<QString> FileDialog::s_names;
std::vector<FileDialog::Request> FileDialog::s_requests;

QString FileDialog::choose(QWidget* parent, const Request& request) {
    if (s_testMode) {
        s_requests.push_back(request);
        if (s_names.empty())
            return {};
        QString name = s_names.front();
        s_names.pop_front();
        return name;
    }
    QString start = request.folder;
    if (!request.fileName.isEmpty())
        start = start.isEmpty() ? request.fileName : QDir(start).filePath(request.fileName);
    const QString filter = qtFilter(request.filter);
    if (request.kind == Kind::Save)
        return QFileDialog::getSaveFileName(parent, request.title, start, filter);
    return QFileDialog::getOpenFileName(parent, request.title, start, filter);
}

QString FileDialog::qtFilter(const QString& filter) {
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
}

void FileDialog::setNextFileName(const QString& name) {
    s_names.push_back(name);
}

std::vector<FileDialog::Request> FileDialog::takeRequests() {
    std::vector<Request> requests;
    requests.swap(s_requests);
    return requests;
}

} // namespace wavelog::gui
