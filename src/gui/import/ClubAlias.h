// The club alias dialog ("Select correct initials for each club"): shown during an import when the
// file names clubs the Clubs table does not know. Each unknown code is shown with the file's club
// name. The user maps a code to a known club, adds the file's club as a new one, has its swimmers
// ignored, or has them treated as unattached; the rules live in the session. Everything works from
// the keyboard: the current line of a list counts as a click, Enter on a known club selects it,
// Enter elsewhere is Begin.
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void select();
    void ignore();
    void addAsNew();
    // The codes marked in the list of unknown codes (the current one when none is marked).
    std::vector<std::string> markedCodes() const;
    // Lists the codes still waiting; ends the dialog when the session has ended.
    void refresh();
    // Enables what the current lines allow and says how many codes wait.
    void updateControls();

    import::ClubAliasSession& m_session;
    QLabel* m_waiting = nullptr;
    QListWidget* m_bad = nullptr;
    QListWidget* m_clubs = nullptr;
    QPushButton* m_select = nullptr;
    QPushButton* m_ignore = nullptr;
    QPushButton* m_addNew = nullptr;
    QCheckBox* m_unattached = nullptr;
    QPushButton* m_begin = nullptr;
};

} // namespace wavelog::gui
