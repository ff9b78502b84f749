// "Merge with...": chooses the swimmer row to merge into the one shown in the swimmer dialog, among
// the swimmers whose last name begins with a typed text (the shown swimmer's last name at first).
#pragma once

#include "db/Value.h"

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace wavelog::db {
class dBase;
}

namespace wavelog::gui {

class MergeWith : public QDialog {
    Q_OBJECT

public:
    // The session must outlive the dialog. `kept` is the swimmer shown, never offered itself.
    MergeWith(db::dBase& db, db::Key kept, const QString& keptName, const QString& lastName, QWidget* parent = nullptr);

    // The chosen swimmer's key; 0 when none is chosen.
    db::Key chosen() const;

private:
    void listCandidates();

    db::dBase& m_db;
    db::Key m_kept;
    QLineEdit* m_lastName = nullptr;
    QListWidget* m_candidates = nullptr;
    QPushButton* m_ok = nullptr;
};

} // namespace wavelog::gui
