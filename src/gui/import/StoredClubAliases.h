// The club codes of result files answered in earlier imports ("Club codes of result files"),
// opened from Teams: each code with the stored club it is read as; Forget has the next import ask
// again.
#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

namespace wavelog::db {
class dBase;
}

namespace wavelog::gui {

class StoredClubAliases : public QDialog {
    Q_OBJECT

public:
    explicit StoredClubAliases(db::dBase& db, QWidget* parent = nullptr);

    // Forget: the current code is no longer remembered.
    void forget();

private:
    void listAliases();

    db::dBase& m_db;
    QListWidget* m_aliases = nullptr;
    QPushButton* m_forget = nullptr;
};

} // namespace wavelog::gui
