// The unmatched-swimmer dialog ("Unmatched Swimmers"): shown during an import for the swimmers no
// rule found. The entries are listed by last name, each with the file's own club where the import
// mapped it to another, under a count. The candidates follow the current entry (arrow keys as the
// mouse). The user looks up candidates (by the entry's last name, by the beginning of a last name,
// by the entry's club), assigns entries to stored swimmers, prints the list, and at Close (or
// Escape, with the same question) lets the rest be added with status Unmatched. The rules live in
// the matching session.
#pragma once

#include "db/Date.h"

#include <QDialog>
#include <exception>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;

namespace wavelog::import {
class MatchingSession;
}

namespace wavelog::printing {
class Printer;
}

namespace wavelog::gui {

class UnmatchedSwmrs : public QDialog {
    Q_OBJECT

public:
    // The session and the printer must outlive the dialog. meetName and meetDate head the printout.
    UnmatchedSwmrs(import::MatchingSession& session, printing::Printer& printer, std::string meetName,
                   db::Date meetDate, QWidget* parent = nullptr);

    // Assign: asks "Change Name" and, on Yes, stores the entry's results under the chosen swimmer.
    // Nothing without a chosen entry and candidate. Closes the dialog when no entry is left.
    void assign();
    // Close: with entries left, asks whether to skip them; on Yes they are added as Unmatched swimmers.
    void closeList();
    // Prints the heading and the entries still listed.
    void print();
    // The window's close box and Escape are Close: the same question first.
    void reject() override;
    // After the dialog ended: passes on a failure of Close (adding the swimmers left), so that the
    // import that showed the dialog ends and rolls back.
    void rethrowFailure() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The session's index of the entry on a row of the list; -1 for none.
    int entryIndex(int row) const;
    void entryClicked();
    void partialMatch();
    void showClub();
    // Lists the session's candidates, selecting the given line when there is one.
    void listCandidates(int selectRow = -1);
    void listEntries();
    void finish();

    import::MatchingSession& m_session;
    printing::Printer& m_printer;
    std::string m_meetName;
    db::Date m_meetDate;
    QLabel* m_count = nullptr;
    // The session's entry index of each row: the list is sorted, the session keeps its own order.
    std::vector<std::size_t> m_order;
    QListWidget* m_entries = nullptr;
    QListWidget* m_candidates = nullptr;
    QLineEdit* m_fuzzName = nullptr;
    std::exception_ptr m_failure;
};

} // namespace wavelog::gui
