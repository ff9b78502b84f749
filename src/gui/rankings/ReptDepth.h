// The "Select depth of report" dialog of the zone entry: how many swimmers per event, the zone
// entry file's name, and whether to print the report. It keeps what it last held (after OK or
// Cancel alike) for as long as the program runs, so it opens again with the values last used.
#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QLineEdit;

namespace wavelog::gui {

class ReptDepth : public QDialog {
    Q_OBJECT

public:
    explicit ReptDepth(QWidget* parent = nullptr);
    ~ReptDepth() override;

    // True when the dialog was closed with OK.
    bool OKed() const { return m_confirmed; }
    // The "Use top" text's leading number, rounded half to even and held within 16 bits; 0 when it
    // holds no number.
    int getTop() const;
    // The file name as typed.
    QString getFile() const;
    // True when "Print report" is checked.
    bool doPrint() const;

    // The leading-number reading of getTop, for any text.
    static int depthOf(const QString& text);

private:
    void keepValues() const;

    QLineEdit* m_top = nullptr;
    QLineEdit* m_file = nullptr;
    QCheckBox* m_print = nullptr;
    bool m_confirmed = false;
};

} // namespace wavelog::gui
