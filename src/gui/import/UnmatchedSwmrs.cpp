#include "gui/import/UnmatchedSwmrs.h"

#include "gui/common/CoreErrors.h"
#include "gui/common/DateText.h"
#include "gui/common/MessageBox.h"
#include "gui/common/QtText.h"
#include "import/ImportInteraction.h"
#include "import/MatchingSession.h"
#include "printing/Printer.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace wavelog::gui {
namespace {

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

// A list or text box with the label above it, which names it for screen readers too.
template <typename Control> Control* labelled(QWidget* parent, const char* name, const QString& label) {
    auto* control = new Control(parent);
    control->setObjectName(QString::fromLatin1(name));
    control->setAccessibleName(QString(label).remove(QLatin1Char('&')));
    return control;
}

// The matching's questions break their lines with a lone carriage return.
QString shownText(const std::string& text) {
    return toQt(text).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

} // namespace

UnmatchedSwmrs::UnmatchedSwmrs(import::MatchingSession& session, printing::Printer& printer, std::string meetName,
                               db::Date meetDate, QWidget* parent)
    : QDialog(parent), m_session(session), m_printer(printer), m_meetName(std::move(meetName)), m_meetDate(meetDate) {
    setObjectName(QStringLiteral("UnmatchedSwmrs"));
    setWindowTitle(toQt(import::prompts::unmatchedTitle));

    const QString entriesLabel = QStringLiteral("&Unmatched swimmers");
    const QString candidatesLabel = QStringLiteral("S&wimmers in the database");
    const QString fuzzLabel = QStringLiteral("&Last name begins with");
    m_entries = labelled<QListWidget>(this, "unmatchedlist", entriesLabel);
    m_candidates = labelled<QListWidget>(this, "swmrlist", candidatesLabel);
    m_fuzzName = labelled<QLineEdit>(this, "fuzzName", fuzzLabel);
    auto* part = button(this, "part", QStringLiteral("Partial last name match"));
    auto* club = button(this, "showClub", QStringLiteral("Show entire club"));
    auto* assignButton = button(this, "Assign", QStringLiteral("Assign"));
    auto* printButton = button(this, "Printnames", QStringLiteral("Print"));
    auto* closeButton = button(this, "Closit", QStringLiteral("Close"));

    auto* grid = new QGridLayout(this);
    const std::pair<QString, QWidget*> columns[] = {{entriesLabel, m_entries}, {candidatesLabel, m_candidates}};
    for (int c = 0; c < 2; ++c) {
        auto* caption = new QLabel(columns[c].first, this);
        caption->setBuddy(columns[c].second);
        grid->addWidget(caption, 0, c);
        grid->addWidget(columns[c].second, 1, c);
    }
    auto* fuzzCaption = new QLabel(fuzzLabel, this);
    fuzzCaption->setBuddy(m_fuzzName);
    auto* search = new QHBoxLayout;
    search->addWidget(fuzzCaption);
    search->addWidget(m_fuzzName, 1);
    search->addWidget(part);
    grid->addLayout(search, 2, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {club, assignButton, printButton})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(closeButton);
    grid->addLayout(buttons, 3, 0, 1, 2);
    resize(640, 420);

    connect(m_entries, &QListWidget::itemClicked, this, &UnmatchedSwmrs::entryClicked);
    connect(part, &QPushButton::clicked, this, &UnmatchedSwmrs::partialMatch);
    connect(club, &QPushButton::clicked, this, &UnmatchedSwmrs::showClub);
    connect(assignButton, &QPushButton::clicked, this, &UnmatchedSwmrs::assign);
    connect(printButton, &QPushButton::clicked, this, &UnmatchedSwmrs::print);
    connect(closeButton, &QPushButton::clicked, this, &UnmatchedSwmrs::closeList);
    listEntries();
}

void UnmatchedSwmrs::listEntries() {
    m_entries->clear();
    for (const auto& entry : m_session.entries())
        m_entries->addItem(toQt(entry));
}

void UnmatchedSwmrs::listCandidates(int selectRow) {
    m_candidates->clear();
    for (const auto& candidate : m_session.candidates()) {
        auto* line = new QListWidgetItem(toQt(candidate.line), m_candidates);
        line->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(candidate.swimmerKey));
    }
    if (selectRow >= 0 && selectRow < m_candidates->count())
        m_candidates->setCurrentRow(selectRow);
}

void UnmatchedSwmrs::entryClicked() {
    const int row = m_entries->currentRow();
    if (row < 0)
        return;
    runGuarded(this, windowTitle(), [&] { m_session.click(static_cast<std::size_t>(row)); });
    listCandidates();
}

void UnmatchedSwmrs::partialMatch() {
    runGuarded(this, windowTitle(), [&] { m_session.partial(fromQt(m_fuzzName->text())); });
    listCandidates();
}

void UnmatchedSwmrs::showClub() {
    const int row = m_entries->currentRow();
    if (row < 0)
        return;
    std::optional<std::size_t> line;
    runGuarded(this, windowTitle(), [&] { line = m_session.showClub(static_cast<std::size_t>(row)); });
    listCandidates(line ? static_cast<int>(*line) : -1);
}

void UnmatchedSwmrs::assign() {
    const int row = m_entries->currentRow();
    const QListWidgetItem* candidate = m_candidates->currentItem();
    if (row < 0 || !candidate || !m_entries->item(row)->isSelected() || !candidate->isSelected())
        return;
    const auto entry = static_cast<std::size_t>(row);
    const auto key = static_cast<db::Key>(candidate->data(Qt::UserRole).toLongLong());
    try {
        const std::string question = m_session.assignQuestion(entry, key);
        if (!question.empty() && MessageBox::ask(this, QStringLiteral("Change Name"), shownText(question)) &&
            m_session.assign(entry, key)) {
            delete m_entries->takeItem(row);
            m_candidates->clear();
        }
    } catch (...) {
        // Half an assignment may be stored: the import ends and rolls back rather than go on.
        m_failure = std::current_exception();
        accept();
        return;
    }
    if (m_session.entries().empty())
        finish();
}

void UnmatchedSwmrs::closeList() {
    if (!m_session.entries().empty() && !MessageBox::ask(this, toQt(import::prompts::unmatchedTitle),
                                                         shownText(import::MatchingSession::closeQuestion())))
        return;
    finish();
}

void UnmatchedSwmrs::reject() {
    finish();
}

void UnmatchedSwmrs::finish() {
    // Adding the swimmers left is part of the import: a failure here must end the import, which
    // rolls everything back and says why, and must not cross the dialog's event loop.
    try {
        m_session.close();
    } catch (...) {
        m_failure = std::current_exception();
    }
    accept();
}

void UnmatchedSwmrs::rethrowFailure() const {
    if (m_failure)
        std::rethrow_exception(m_failure);
}

void UnmatchedSwmrs::print() {
    runGuarded(this, QStringLiteral("Print"), [&] {
        m_printer.printText("Unmatched Swimmers - " + m_meetName + " " + fromQt(dateText(m_meetDate)));
        m_printer.endLine();
        m_printer.endLine();
        for (const auto& entry : m_session.entries()) {
            m_printer.printText(entry);
            m_printer.endLine();
        }
        m_printer.newPage();
        m_printer.endDoc();
    });
}

} // namespace wavelog::gui
