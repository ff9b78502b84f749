/*
 * Wraps a swimmer merge in a preview, a question and the merge itself. askAndMerge asks
 * SwimmerMerge for a preview, stops with a warning when the preview carries a refusal, and
 * otherwise shows a Yes/No question whose details come from whatMoves; only a Yes reaches the
 * merge. Each database step runs guarded, and false comes back for a failure, a refusal or a No.
 */
#include "gui/people/MergeQuestion.h"

#include "gui/common/CoreErrors.h"
#include "gui/common/MessageBox.h"
#include "gui/common/QtText.h"
#include "gui/people/DuplicatePairsModel.h"
#include "people/SwimmerMerge.h"

#include <QStringList>

namespace wavelog::gui {
namespace {

// What a Yes does, under the question.
QString whatMoves(const people::MergePreview& preview) {
    QString details = QStringLiteral("Moves to %1 (key %2): %3.")
                          .arg(toQt(preview.kept.name()))
                          .arg(preview.kept.key)
                          .arg(toQt(preview.movesText()));
    // The sentence about taken fields appears only when the preview lists some, joined with
    // commas.
    if (!preview.fieldsTaken.empty()) {
        QStringList fields;
        for (const auto& field : preview.fieldsTaken)
            fields << toQt(field);
        details += QStringLiteral("\nIt takes from the other row: %1.").arg(fields.join(QStringLiteral(", ")));
    }
    return details + QStringLiteral("\nThe row of %1 (key %2) is removed; its name stays as an alias that imports "
                                    "find. Undo merge in Possible duplicates takes it all back.")
                         .arg(toQt(preview.other.name()))
                         .arg(preview.other.key);
}

} // namespace

bool askAndMerge(QWidget* parent, db::dBase& db, const QString& command, db::Key kept, db::Key other) {
    people::MergePreview preview;
    if (!runGuarded(parent, command, [&] { preview = people::SwimmerMerge(db).preview(kept, other); }))
        return false;
    if (!preview.refusal.empty()) {
        MessageBox::warning(parent, command,
                            QStringLiteral("%1 and %2 cannot be merged: %3")
                                .arg(toQt(preview.kept.name()), toQt(preview.other.name()), toQt(preview.refusal)));
        return false;
    }
    // The question names the row that goes first and the row that stays second, each followed by
    // its details line.
    const QString question = QStringLiteral("Merge %1 (%2) into %3 (%4)?")
                                 .arg(toQt(preview.other.name()), DuplicatePairsModel::details(preview.other),
                                      toQt(preview.kept.name()), DuplicatePairsModel::details(preview.kept));
    if (!MessageBox::ask(parent, QStringLiteral("Merge swimmers?"), question, whatMoves(preview)))
        return false;
    // The merge runs apart from the preview, so the value returned is the merge's own success.
    return runGuarded(parent, command, [&] { people::SwimmerMerge(db).merge(kept, other); });
}

} // namespace wavelog::gui
