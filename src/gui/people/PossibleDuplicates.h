// The "Possible duplicates" window: the swimmer rows that likely stand for one child, with the reason
// and both swimmers side by side with their swims; Merge (after a question that says what moves),
// Not a duplicate (remembered), and the merges done with Undo. Read again whenever the database changes.
#pragma once

#include "db/Value.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableView;

namespace wavelog::db {
class dBase;
}

namespace wavelog::gui {

class DuplicatePairsModel;
class MergesModel;
class SwimListModel;

class PossibleDuplicates : public QDialog {
    Q_OBJECT

public:
    // The session must outlive the window. Finds the pairs and reads the merges at once; a failure
    // is reported and the lists stay empty.
    explicit PossibleDuplicates(db::dBase& db, QWidget* parent = nullptr);

    // Asks, then merges `other` into `kept`; refusals and failures are reported. True when merged.
    // The swimmer dialog's "Merge with..." comes here too.
    bool mergeSwimmers(db::Key kept, db::Key other);

signals:
    // Swimmer rows went or came back: lists of swimmers elsewhere must be read again.
    void swimmersChanged();

private:
    QTableView* makeGrid(const char* name, const QString& accessibleName);
    // Finds the pairs and reads the merges again, keeping the pair and merge chosen where they are
    // still listed.
    void reload();
    // A merge or its undo done here: the lists elsewhere follow, this one reads again.
    void tellChanged();
    void showPair();
    void mergeCurrent();
    void notDuplicate();
    void swapCurrent();
    void undoMerge();

    db::dBase& m_db;
    DuplicatePairsModel* m_pairs = nullptr;
    MergesModel* m_merges = nullptr;
    SwimListModel* m_keepSwims = nullptr;
    SwimListModel* m_otherSwims = nullptr;
    QTableView* m_pairGrid = nullptr;
    QTableView* m_mergeGrid = nullptr;
    QTableView* m_keepGrid = nullptr;
    QTableView* m_otherGrid = nullptr;
    QLabel* m_keepLabel = nullptr;
    QLabel* m_otherLabel = nullptr;
    QLabel* m_count = nullptr;
    QPushButton* m_merge = nullptr;
    QPushButton* m_notDuplicate = nullptr;
    QPushButton* m_swap = nullptr;
    QPushButton* m_undo = nullptr;
    bool m_telling = false; // the window's own change is being announced: it reads again by itself
};

} // namespace wavelog::gui
