#pragma once

#include <QStyledItemDelegate>

class QComboBox;
class QLineEdit;

// The base of a lines table's delegate whose editors write into the model at
// every keystroke or choice, so a form's totals follow the typing. An editor
// is filled from its cell once: the refreshes that each write causes leave
// what is being typed alone. There is nothing left to write when an editor
// closes.
class WriteThroughDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void setEditorData(QWidget* editor, const QModelIndex& index) const final;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const final;

protected:
    // Puts the cell's value into a new editor (once per editor).
    virtual void fillEditor(QWidget* editor, const QModelIndex& index) const = 0;

    // A line edit each of whose edits is set on index's cell, as text.
    static QLineEdit* writingLineEdit(QWidget* parent, const QModelIndex& index);
    // A drop-down whose chosen entry's data is set on index's cell.
    static QComboBox* writingComboBox(QWidget* parent, const QModelIndex& index);
};
