// Editing in the program's grids: a drop-down list for columns whose values come from a list (meet
// types, courses), and a refused change re-opened with the text the user typed, so it can be
// corrected rather than typed again.
#pragma once

#include <QMap>
#include <QPersistentModelIndex>
#include <QStringList>
#include <QStyledItemDelegate>

class QAbstractItemView;

namespace wavelog::gui {

class GridDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit GridDelegate(QAbstractItemView* view);

    // The column's cells are edited by choosing one of these texts.
    void setChoices(int column, const QStringList& choices);

    // Opens the cell's editor again, holding the typed text (after the change was refused).
    void editAgain(const QModelIndex& index, const QString& typed);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    QAbstractItemView* m_view;
    QMap<int, QStringList> m_choices;
    mutable QMap<QPersistentModelIndex, QString> m_pending;
};

} // namespace wavelog::gui
