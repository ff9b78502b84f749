#include "gui/import/UnmatchedSwmrs.h"

#include "gui/common/CoreErrors.h"
#include "gui/common/DateText.h"
#include "gui/common/MessageBox.h"
#include "gui/common/QtText.h"
#include "gui/common/SpokenText.h"
#include "import/ImportInteraction.h"
#include "import/MatchingSession.h"
#include "printing/ColumnLayout.h"
#include "printing/Printer.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <numeric>
#include <tuple>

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

bool isEnter(QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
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
    // Close goes on with the import; Enter in a list or the name box does that control's job.
    closeButton->setDefault(true);
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("unmatchedCount"));
    makeSpoken(m_count, QStringLiteral("Unmatched swimmers left"));
    for (QWidget* w : std::initializer_list<QWidget*>{m_entries, m_candidates, m_fuzzName})
        w->installEventFilter(this);

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(m_count);
    auto* grid = new QGridLayout;
    outer->addLayout(grid, 1);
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
    setTabOrder(m_entries, m_candidates);
    setTabOrder(m_candidates, m_fuzzName);
    setTabOrder(m_fuzzName, part);
    setTabOrder(part, club);
    setTabOrder(club, assignButton);
    setTabOrder(assignButton, printButton);
    setTabOrder(printButton, closeButton);
    resize(720, 460);

    // The current entry counts as a click: the arrow keys list its candidates as the mouse does.
    connect(m_entries, &QListWidget::currentRowChanged, this, &UnmatchedSwmrs::entryClicked);
    connect(m_entries, &QListWidget::itemClicked, this, &UnmatchedSwmrs::entryClicked);
    connect(part, &QPushButton::clicked, this, &UnmatchedSwmrs::partialMatch);
    connect(club, &QPushButton::clicked, this, &UnmatchedSwmrs::showClub);
    connect(assignButton, &QPushButton::clicked, this, &UnmatchedSwmrs::assign);
    connect(printButton, &QPushButton::clicked, this, &UnmatchedSwmrs::print);
    connect(closeButton, &QPushButton::clicked, this, &UnmatchedSwmrs::closeList);
    listEntries();
}

bool UnmatchedSwmrs::eventFilter(QObject* watched, QEvent* event) {
    if (!isEnter(event))
        return QDialog::eventFilter(watched, event);
    if (watched == m_entries) {
        // On to the candidates, the first one chosen, so that a second Enter assigns it.
        m_candidates->setFocus(Qt::OtherFocusReason);
        if (m_candidates->currentRow() < 0 && m_candidates->count() > 0)
            m_candidates->setCurrentRow(0);
    } else if (watched == m_candidates)
        assign();
    else if (watched == m_fuzzName)
        partialMatch();
    else
        return QDialog::eventFilter(watched, event);
    return true;
}

void UnmatchedSwmrs::listEntries() {
    // Sorted by last name, then first name, as a results keeper looks a swimmer up.
    const auto& entries = m_session.entries();
    m_order.resize(entries.size());
    std::iota(m_order.begin(), m_order.end(), std::size_t{0});
    std::stable_sort(m_order.begin(), m_order.end(), [&](std::size_t a, std::size_t b) {
        return std::tie(entries[a].last, entries[a].first) < std::tie(entries[b].last, entries[b].first);
    });
    const int row = m_entries->currentRow();
    {
        const QSignalBlocker quiet(m_entries);
        m_entries->clear();
        for (const std::size_t index : m_order) {
            QString line = toQt(entries[index].text());
            const std::string fileClub = import::MatchingSession::fileClub(entries[index]);
            if (!fileClub.empty())
                line += QStringLiteral("   (club in the file: %1)").arg(toQt(fileClub));
            m_entries->addItem(line);
        }
    }
    setSpokenText(m_count, QStringLiteral("%1 unmatched").arg(entries.size()));
    if (m_entries->count() > 0)
        m_entries->setCurrentRow(std::clamp(row, 0, m_entries->count() - 1));
}

int UnmatchedSwmrs::entryIndex(int row) const {
    return row < 0 || static_cast<std::size_t>(row) >= m_order.size() ? -1 : static_cast<int>(m_order[row]);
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
    const int index = entryIndex(m_entries->currentRow());
    if (index < 0)
        return;
    runGuarded(this, windowTitle(), [&] { m_session.click(static_cast<std::size_t>(index)); });
    listCandidates();
}

void UnmatchedSwmrs::partialMatch() {
    runGuarded(this, windowTitle(), [&] { m_session.partial(fromQt(m_fuzzName->text())); });
    listCandidates();
}

void UnmatchedSwmrs::showClub() {
    const int index = entryIndex(m_entries->currentRow());
    if (index < 0)
        return;
    std::optional<std::size_t> line;
    runGuarded(this, windowTitle(), [&] { line = m_session.showClub(static_cast<std::size_t>(index)); });
    listCandidates(line ? static_cast<int>(*line) : -1);
}

void UnmatchedSwmrs::assign() {
    const int row = m_entries->currentRow();
    const int index = entryIndex(row);
    const QListWidgetItem* candidate = m_candidates->currentItem();
    // The current lines count, whether chosen by a click or by the arrow keys.
    if (index < 0 || !candidate)
        return;
    const auto entry = static_cast<std::size_t>(index);
    const auto key = static_cast<db::Key>(candidate->data(Qt::UserRole).toLongLong());
    try {
        const std::string question = m_session.assignQuestion(entry, key);
        if (!question.empty() && MessageBox::ask(this, QStringLiteral("Change Name"), shownText(question)) &&
            m_session.assign(entry, key)) {
            m_candidates->clear();
            // The next entry becomes current, its candidates listed, so that work goes on by keys.
            listEntries();
            m_entries->setFocus(Qt::OtherFocusReason);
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
    const std::size_t left = m_session.entries().size();
    // Yes adds them: the question says so, with how many.
    const QString question = left == 1 ? QStringLiteral("Add the remaining swimmer as a new swimmer?")
                                       : QStringLiteral("Add the remaining %1 as new swimmers?").arg(left);
    if (left > 0 && !MessageBox::ask(this, toQt(import::prompts::unmatchedTitle), question))
        return;
    finish();
}

void UnmatchedSwmrs::reject() {
    closeList();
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
        // A long meet name or entry is shortened with "..." inside the printable width, never cut by
        // the page edge.
        const auto printFitted = [this](const std::string& text) {
            m_printer.printText(printing::ColumnLayout::fitted(m_printer, text, m_printer.pageWidth()));
            m_printer.endLine();
        };
        printFitted("Unmatched Swimmers - " + m_meetName + " " + fromQt(dateText(m_meetDate)));
        m_printer.endLine();
        // In the order listed on the screen.
        for (const std::size_t index : m_order)
            printFitted(m_session.entries()[index].text());
        m_printer.newPage();
        m_printer.endDoc();
    });
}

} // namespace wavelog::gui
