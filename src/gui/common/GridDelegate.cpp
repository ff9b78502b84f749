/*
 * Edits the cells of one view. Columns registered with setChoices get a combo box, and the rest
 * get the default editor. editAgain stores the typed text under a persistent index and reopens the
 * editor on a later event-loop pass. setEditorData then uses that text once in place of the
 * model's value.
 */
#include "gui/common/GridDelegate.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

namespace wavelog::gui {

GridDelegate::GridDelegate(QAbstractItemView* view) : QStyledItemDelegate(view), m_view(view) {}

void GridDelegate::setChoices(int column, const QStringList& choices) {
    m_choices.insert(column, choices);
}

void GridDelegate::editAgain(const QModelIndex& index, const QString& typed) {
    m_pending.insert(QPersistentModelIndex(index), typed);
    // After the current editor has closed: a view opens one editor at a time.
    QTimer::singleShot(0, m_view, [view = m_view, index = QPersistentModelIndex(index)] {
        if (index.isValid())
            view->edit(index);
    });
}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    if (!m_choices.contains(index.column()))
        return QStyledItemDelegate::createEditor(parent, option, index);
    auto* box = new QComboBox(parent);
    box->addItems(m_choices.value(index.column()));
    return box;
}

void GridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    const auto pending = m_pending.find(QPersistentModelIndex(index));
    const QString text = pending != m_pending.end() ? pending.value() : index.data(Qt::EditRole).toString();
    // Erased so the typed text is shown only once; the next edit reads the model again. m_pending
    // is mutable for this const override.
    if (pending != m_pending.end())
        m_pending.erase(pending);
    if (auto* box = qobject_cast<QComboBox*>(editor))
        box->setCurrentIndex(box->findText(text));
    else if (auto* line = qobject_cast<QLineEdit*>(editor))
        line->setText(text);
    else
        QStyledItemDelegate::setEditorData(editor, index);
}

void GridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        // The chosen text goes to the model as edit data, like a typed value.
        model->setData(index, box->currentText(), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

} // namespace wavelog::gui
