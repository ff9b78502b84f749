// The "Swimmer Data" window: the swimmers of one club, one at a time behind a record navigator,
// with text boxes that edit the swimmer shown, and the adding of a swimmer to any club. A changed
// swimmer is stored when the user moves to another one, saves or closes the window.
#pragma once

#include "db/Value.h"

#include <QDialog>
#include <QString>
#include <cstdint>

class QDataWidgetMapper;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace wavelog::db {
class dBase;
}
namespace wavelog::people {
class RefusedValue;
}

namespace wavelog::gui {

class SwimmerDetailsModel;

class SwimmerData : public QDialog {
    Q_OBJECT

public:
    // Shows the swimmers of the club whose code is given, starting at the swimmer of the main
    // window's line "LAST, FIRST" (the first swimmer when the line is empty or names nobody there).
    // A failure of the database is reported and the window stays empty.
    SwimmerData(db::dBase& db, const QString& clubCode, const QString& swimmerLine, QWidget* parent = nullptr);

    // The row the navigator stands on; -1 when the club has no swimmer.
    int currentRow() const;
    const SwimmerDetailsModel& model() const { return *m_model; }

signals:
    // A swimmer was stored: lists of swimmers shown elsewhere may be out of date.
    void swimmersStored();

public slots:
    void reject() override;

private:
    void buildForm();
    void buildButtons();
    void readRows(db::Key showKey);
    void fillClubs();
    // Moves the navigator, storing the swimmer shown first when it was changed.
    void moveTo(int row);
    // Stores the row shown when it was changed (a new row that holds any text is stored with the
    // club chosen in lsClubs). False, with the typed text kept, when it could not be stored.
    // When `asking` (the window is closing), a refusal asks whether to close without storing, and
    // true means the user said Yes.
    bool storeShown(bool asking);
    // Says that the swimmer shown was deleted by another program, with every text typed for it;
    // when asking (closing), asks whether to close anyway.
    bool tellGone(bool asking);
    // Says why a typed value was refused, naming the field by its label, and puts the cursor there.
    // When `asking`, asks instead whether to close without storing; true when the user says Yes.
    bool refuse(const people::RefusedValue& refused, bool asking);
    void addSwimmer();
    void saveSwimmer();
    // "Merge with...": another swimmer row, chosen by last name, merged into the one shown.
    void mergeAnother();
    void showPosition();
    // Says that a swimmer was stored, without reading the rows again for its own announcement.
    void announceStored();
    // Another command changed the database: the rows are read again unless the one shown holds
    // typed text not stored yet.
    void followDatabase();

    db::dBase& m_db;
    QString m_clubCode;
    SwimmerDetailsModel* m_model = nullptr;
    QDataWidgetMapper* m_mapper = nullptr;
    QListWidget* m_clubs = nullptr;
    QPushButton* m_save = nullptr;
    QLabel* m_position = nullptr;
    bool m_adding = false;
    bool m_storing = false;         // while announcing a store of its own
    std::uint64_t m_generation = 0; // of the session when the rows were read
};

} // namespace wavelog::gui
