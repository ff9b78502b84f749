/*
 * A modal dialog that imports a meet file into the database. Choosing a file reads its heading
 * into the name, location, date and course fields, and the mode (meet file or SDIF) decides which
 * options apply and which pattern the chooser lists. Begin Import gathers the fields into an
 * ImportRequest and runs ImportRun with a DesktopImportInteraction on the stack, which the dialog
 * reaches through m_interaction only while m_running is true. Cancel and the window's close button
 * then ask that interaction to stop rather than closing. Once the run returns, refusals and
 * failures leave the dialog open for another try, and a completed run accepts it.
 */
#include "gui/import/ImportMeet.h"

#include "db/InputError.h"
#include "db/MeetList.h"
#include "db/dBase.h"
#include "gui/common/CoreErrors.h"
#include "gui/common/CourseChooser.h"
#include "gui/common/DateText.h"
#include "gui/common/MessageBox.h"
#include "gui/common/QtText.h"
#include "gui/common/SpokenText.h"
#include "gui/import/DesktopImportInteraction.h"
#include "gui/import/ImportFileChooser.h"
#include "import/ImportRun.h"
#include "settings/Setup.h"
#include "text/TextCase.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace wavelog::gui {
namespace {

QCheckBox* checkBox(QWidget* parent, const char* name, const QString& caption) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QLineEdit* textBox(QWidget* parent, const char* name) {
    // The box starts with a single blank rather than empty text.
    auto* box = new QLineEdit(QStringLiteral(" "), parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// A frame of option buttons, the first chosen; ids follow the captions' order.
QGroupBox* optionFrame(QWidget* parent, const QString& title,
                       const std::vector<std::pair<const char*, QString>>& options, QButtonGroup*& group) {
    auto* frame = new QGroupBox(title, parent);
    auto* row = new QHBoxLayout(frame);
    group = new QButtonGroup(frame);
    // Ids run 0, 1, 2… in caption order and the first button starts checked, so checkedId() is
    // never -1; request() uses it as an index into its ChoiceMode array.
    for (std::size_t i = 0; i < options.size(); ++i) {
        auto* option = new QRadioButton(options[i].second, frame);
        option->setObjectName(QString::fromLatin1(options[i].first));
        option->setChecked(i == 0);
        group->addButton(option, static_cast<int>(i));
        row->addWidget(option);
    }
    return frame;
}

// The busy pointer while the import reads; the interaction shows the normal one for its questions.
class BusyPointer {
public:
    // Nested with the interaction's pointer guard, which takes this override away for each
    // question and puts it back afterwards.
    BusyPointer() { QApplication::setOverrideCursor(QCursor(Qt::BusyCursor)); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

} // namespace

ImportMeet::ImportMeet(db::dBase& db, const settings::Setup& setup, printing::Printer& printer, QWidget* parent)
    : QDialog(parent), m_db(db), m_setup(setup), m_printer(printer) {
    setObjectName(QStringLiteral("ImportMeet"));
    setWindowTitle(QStringLiteral("Import Tarn Meet File"));
    // The controls must exist before setTarn, which sets their text and enablement.
    buildControls();
    setTarn();

    // The folder of the last import; without one (or when it has gone) the current folder.
    if (!m_chooser->setFolder(toQt(m_setup.getDataPath())))
        m_chooser->setFolder(QDir::currentPath());
    m_requireLsc->setText(QStringLiteral("Require LSC=") + toQt(m_setup.getLSC()));
    runGuarded(this, windowTitle(), [&] {
        for (const auto& [key, name] : db::MeetList::meetTypes(m_db))
            m_meetType->addItem(toQt(name), key);
    });
    // Index -1 leaves no type chosen when the database lists none; request() then sends key 0.
    m_meetType->setCurrentIndex(m_meetType->count() > 0 ? 0 : -1);
}

ImportMeet::~ImportMeet() = default;

void ImportMeet::buildControls() {
    m_instruction = new QLabel(this);
    m_instruction->setObjectName(QStringLiteral("Label1"));
    m_chooser = new ImportFileChooser(this);
    m_instruction->setBuddy(m_chooser);
    connect(m_chooser, &ImportFileChooser::fileChosen, this, &ImportMeet::fileChosen);
    auto* left = new QVBoxLayout;
    left->addWidget(m_instruction);
    left->addWidget(m_chooser, 1);

    m_options = new QWidget(this);
    m_name = textBox(m_options, "Meetname");
    m_location = textBox(m_options, "MeetLocation");
    m_date = textBox(m_options, "MeetDate");
    m_meetType = new QComboBox(m_options);
    m_meetType->setObjectName(QStringLiteral("cbMeetType"));
    auto* form = new QFormLayout;
    const std::pair<QString, QWidget*> rows[] = {{QStringLiteral("Meet name"), m_name},
                                                 {QStringLiteral("Meet location"), m_location},
                                                 {QStringLiteral("Meet date"), m_date},
                                                 {QStringLiteral("Meet Type"), m_meetType}};
    for (const auto& [label, field] : rows) {
        field->setAccessibleName(label);
        form->addRow(label, field);
    }

    m_requireLsc = checkBox(m_options, "requireLSC", QStringLiteral("Require LSC name"));
    m_ignoreClub = checkBox(m_options, "IgnoreClub", QStringLiteral("Ignore club initials"));
    m_ignoreClub->setToolTip(QStringLiteral("Ignore if regional or Zone team"));
    m_splits = checkBox(m_options, "Importsplits", QStringLiteral("Import splits"));
    m_addUnmatched = checkBox(m_options, "AddUnmatched", QStringLiteral("Add unmatched Swimmers"));
    m_onlyOneTeam = checkBox(m_options, "onlyOneteam", QStringLiteral("Add only one team"));
    m_teamName = textBox(m_options, "teamName");
    m_teamName->setAccessibleName(QStringLiteral("Team name"));
    // Hidden until "Add only one team" is checked; the toggled connection shows and hides it.
    m_teamName->setVisible(false);
    connect(m_onlyOneTeam, &QCheckBox::toggled, m_teamName, &QWidget::setVisible);
    auto* times = optionFrame(m_options, QStringLiteral("Select times to import"),
                              {{"Fastest", QStringLiteral("Fastest time")},
                               {"Prelim", QStringLiteral("Prelim time")},
                               {"Final", QStringLiteral("Final time")}},
                              m_times);
    auto* course = new QGroupBox(QStringLiteral("Select course"), m_options);
    CourseChooser::Look look;
    look.buttonName = QStringLiteral("%2");
    m_course = new CourseChooser(look, course);
    (new QHBoxLayout(course))->addWidget(m_course);

    auto* right = new QVBoxLayout(m_options);
    right->setContentsMargins(0, 0, 0, 0);
    right->addLayout(form);
    for (QWidget* w : std::initializer_list<QWidget*>{m_requireLsc, m_ignoreClub, m_splits, m_addUnmatched,
                                                      m_onlyOneTeam, m_teamName, times, course})
        right->addWidget(w);
    right->addStretch(1);

    m_status = new QLabel(QStringLiteral(" "), this);
    m_status->setObjectName(QStringLiteral("Status"));
    makeSpoken(m_status, QStringLiteral("Status"));
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("importProgress"));
    m_progress->setAccessibleName(QStringLiteral("Part of the file imported"));
    // The range matches the interaction's 1000 bar steps: a fraction of 0.5 shows as 500.
    m_progress->setRange(0, 1000);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    m_import = new QPushButton(QStringLiteral("Begin Import"), this);
    m_import->setObjectName(QStringLiteral("Import"));
    m_import->setDefault(true);
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("Cancel"));
    // Not auto-default, so Enter in the fields starts the import instead of cancelling.
    m_cancel->setAutoDefault(false);
    connect(m_import, &QPushButton::clicked, this, &ImportMeet::beginImport);
    // Through reject, so during a run the click asks for cancellation instead of closing the
    // dialog.
    connect(m_cancel, &QPushButton::clicked, this, &ImportMeet::reject);

    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addWidget(m_options, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_progress, 1);
    bottom->addWidget(m_import);
    bottom->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addWidget(m_status);
    layout->addLayout(bottom);
    resize(680, 520);
}

void ImportMeet::setsdi() {
    m_mode = Mode::Sdif;
    m_instruction->setText(QStringLiteral("Select SDI (cl2) file from desired directory"));
    m_chooser->setPattern(QString::fromLatin1(import::importFormat(import::FileKind::Sdif).pattern));
    // SDIF files date every swim themselves; splits always come with them.
    m_date->setEnabled(false);
    m_splits->setEnabled(false);
    // The LSC and club-initials options apply only to SDIF; request() reads them only in this
    // mode.
    m_requireLsc->setEnabled(true);
    m_ignoreClub->setEnabled(true);
}

void ImportMeet::setTarn() {
    m_mode = Mode::MeetFile;
    m_instruction->setText(QStringLiteral("Select Meet (MT4) file from desired directory"));
    m_chooser->setPattern(QString::fromLatin1(import::importFormat(import::FileKind::MeetFile).pattern));
    m_date->setEnabled(true);
    m_splits->setEnabled(true);
    m_requireLsc->setEnabled(false);
    m_ignoreClub->setEnabled(false);
}

import::FileKind ImportMeet::kind() const {return m_mode == Mode::Sdif ? import::FileKind::Sdif
                                                                       : import::FileKind::MeetFile;
} // namespace wavelog::gui

void ImportMeet::fileChosen(const QString& path) {
    // A file whose heading cannot be read is reported by runGuarded, and the fields keep their
    // previous text.
    runGuarded(this, windowTitle(), [&] {
        const import::ImportFileHeading heading = import::importFormat(kind()).heading(m_db, fromQt(path));
        showHeading(heading.name, heading.location, heading.course, heading.date);
    });
}

void ImportMeet::showHeading(const std::string& name, const std::string& location, const std::string& course,
                             const std::optional<db::Date>& date) {
    m_name->setText(toQt(name));
    m_location->setText(toQt(location));
    m_date->setText(dateText(date));
    m_course->chooseName(toQt(course));
}

wavelog::import::ImportRequest ImportMeet::request() const {
    import::ImportRequest r;
    r.meetName = fromQt(m_name->text());
    r.location = fromQt(m_location->text());
    r.course = fromQt(m_course->courseName());
    // The key comes from the position in the list: the third type (index 2) gives key 3, and no
    // type gives 0.
    r.meetTypeKey = m_meetType->currentIndex() < 0 ? 0 : m_meetType->currentIndex() + 1;
    const import::ChoiceMode choices[] = {import::ChoiceMode::Fastest, import::ChoiceMode::Prelim,
                                          import::ChoiceMode::Final};
    r.choice = choices[m_times->checkedId()];
    r.lsc = m_setup.getLSC();
    r.addUnmatched = m_addUnmatched->isChecked();
    // An emptied box is refused, not filled with the file's text.
    r.typedOnly = true;
    if (m_mode == Mode::Sdif) {
        r.requireLsc = m_requireLsc->isChecked();
        r.ignoreClubs = m_ignoreClub->isChecked();
    } else {
        // Only a meet file takes the typed date; an SDIF request leaves it unset.
        r.date = text::trimBlanks(fromQt(m_date->text()));
        r.importSplits = m_splits->isChecked();
    }
    return r;
}

void ImportMeet::showRefusal(const import::ImportRequest& typed, const std::exception& refusal) {
    const auto* input = dynamic_cast<const db::InputError*>(&refusal);
    if (input && (input->field() == "location" || input->field() == "name")) {
        // Both text checks are said, location first, as the dialog always has.
        const import::ImportFileHeading none{{}, {}, {}, std::nullopt, m_mode == Mode::MeetFile};
        for (const auto& problem : import::textProblems(typed, none))
            MessageBox::information(this, QString(), toQt(problem));
        return;
    }
    // A date that is missing falls through to the refusal's own text; only a typed date that
    // cannot be read gets the format message.
    if (input && input->field() == "date" && !input->missing()) {
        MessageBox::information(
            this, windowTitle(),
            QStringLiteral("The meet date \"%1\" is not a date: type it as mm-dd-yyyy.").arg(toQt(typed.date)));
        return;
    }
    MessageBox::information(this, windowTitle(), toQt(refusal.what()));
}

void ImportMeet::beginImport() {
    // processEvents during progress lets Enter reach Begin Import again while a run is going; this
    // keeps the run from nesting.
    if (m_running)
        return;
    // Stored before the check below, so the folder is remembered even when no file was chosen.
    m_setup.putDataPath(fromQt(QDir::toNativeSeparators(m_chooser->folder())));
    if (m_chooser->chosenPath().isEmpty()) {
        MessageBox::information(this, windowTitle(),
                                QStringLiteral("Choose the file to import in the list of files first."));
        return;
    }
    runImport(request());
}

void ImportMeet::runImport(const import::ImportRequest& typed) {
    const std::string path = fromQt(m_chooser->chosenPath());
    DesktopImportInteraction interaction(this, m_status, m_progress, m_printer);
    // Valid only until the run returns; reject and closeEvent use it only while m_running is true.
    m_interaction = &interaction;
    setRunning(true);
    import::ImportRun::Result result;
    bool cancelled = false;
    std::optional<db::InputError> refused;
    bool ran = false;
    {
        BusyPointer pointer;
        // Failures are said by the program's one failure path, which offers to try again when
        // another program held the database, in the import's own words: they name the file and
        // say that nothing was imported.
        ran = runGuarded(
            this, windowTitle(),
            [&] {
                // Cancellation and refused input are caught here so runGuarded does not report
                // them as failures; any other exception reaches failureText below.
                try {
                    result = import::ImportRun::run(m_db, typed, kind(), path, interaction);
                } catch (const DesktopImportInteraction::Cancelled&) {
                    cancelled = true;
                } catch (const db::InputError& e) {
                    refused = e;
                }
            },
            [this](const std::exception& e) { return import::ImportRun::failureText(e, m_db.getPath()); });
    }
    // Cleared before any message box, so no later cancel request reaches the destroyed
    // interaction.
    m_interaction = nullptr;
    setRunning(false);

    // The checks run in order: refused input, a file that holds no results, then failure or
    // cancellation; each ends the run with the dialog still open.
    if (refused) {
        showRefusal(typed, *refused);
        return;
    }
    if (!result.noResults.empty()) {
        // An entry file or a roster: said before anything was checked or asked.
        MessageBox::information(this, windowTitle(), toQt(result.noResults));
        return;
    }
    if (!ran || cancelled) {
        // The database is as it was; the dialog stays, so the user can choose again.
        setSpokenText(m_status, QStringLiteral("Nothing was imported"));
        m_progress->setValue(0);
        if (cancelled)
            MessageBox::information(this, windowTitle(), toQt(DesktopImportInteraction::Cancelled().what()));
        return;
    }
    // This message does not end the method: the outcome below still decides the status and the
    // dialog is accepted.
    if (result.nothingToStore)
        MessageBox::information(this, windowTitle(),
                                (result.summary.stoppedAtDuplicate
                                     ? QStringLiteral("The meet was not imported again: the database is as it was.")
                                     : QStringLiteral("The file gave nothing to store: the database is as it was.")) +
                                    QStringLiteral("\n\n") +
                                    DesktopImportInteraction::describe(result.summary, interaction.problems()));
    if (result.outcome == import::ImportRun::Outcome::Committed) {
        // For example, 120 individual and 30 relay swims in "Spring Open" give "Committed: 150
        // swims of Spring Open".
        const long swims = result.summary.individualSwims + result.summary.relaySwims;
        m_committed = QStringLiteral("Committed: %1 swims of %2").arg(swims).arg(m_name->text().trimmed());
    } else {
        // Rolled back: nothing of the import is left, and the dialog must not say it completed.
        setSpokenText(m_status, QStringLiteral("Nothing was imported"));
        m_progress->setValue(0);
    }
    // Accepted whether the import committed or rolled back.
    accept();
}

void ImportMeet::setRunning(bool running) {
    m_running = running;
    // Cancel stays enabled, so a run can still be stopped.
    m_chooser->setEnabled(!running);
    m_options->setEnabled(!running);
    m_import->setEnabled(!running);
    if (running) {
        m_progress->setValue(0);
        setSpokenText(m_status, QStringLiteral(" "));
    }
}

void ImportMeet::reject() {
    if (m_running) {
        // No close here: the next progress report throws Cancelled, and runImport then reports
        // that nothing was imported.
        m_interaction->requestCancel();
        setSpokenText(m_status, QStringLiteral("Cancelling..."));
        return;
    }
    QDialog::reject();
}

void ImportMeet::closeEvent(QCloseEvent* event) {
    if (m_running) {
        // The window's close button behaves like Cancel during a run, and the dialog stays open
        // until the import has stopped.
        m_interaction->requestCancel();
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

} // namespace wavelog::gui
