// The club alias dialog ("Select correct initials for each club"): shown during an import when the
// file names clubs the Clubs table does not know. The user maps each unknown code to a known club,
// has its swimmers ignored, or has them treated as unattached; the rules live in the session.
#pragma once

#include <QDialog>

class QCheckBox;
class QListWidget;
class QPushButton;

namespace wavelog::import {
class ClubAliasSession;
}

namespace wavelog::gui {

class ClubAlias : public QDialog {
    Q_OBJECT

public:
    // The session must outlive the dialog; it holds the alias table when the dialog ends.
    explicit ClubAlias(import::ClubAliasSession& session, QWidget* parent = nullptr);

    // Begin: with the check box ticked the codes still listed become unattached; the dialog closes.
    void begin();
    // The window's close box and Escape mean Begin.
    void reject() override;

private:
    void select();
    void ignore();
    // Lists the codes still waiting; ends the dialog when the session has ended.
    void refresh();

    import::ClubAliasSession& m_session;
    QListWidget* m_bad = nullptr;
    QListWidget* m_clubs = nullptr;
    QPushButton* m_select = nullptr;
    QPushButton* m_ignore = nullptr;
    QCheckBox* m_unattached = nullptr;
};

} // namespace wavelog::gui
