/*
 * Moves each edit from the editor's own signal into the model, so the view's usual steps shrink to
 * one fill on opening and an empty commit on closing.
 */
#include "widget/general/write_through_delegate.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPersistentModelIndex>

namespace {
constexpr const char* kEditorFilled = "writeThroughEditorFilled";
}

void WriteThroughDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (editor->property(kEditorFilled).toBool()) return;
    editor->setProperty(kEditorFilled, true);
    fillEditor(editor, index);
}

void WriteThroughDelegate::setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const {
    // Every change reached the model as it was made.
}

QLineEdit* WriteThroughDelegate::writingLineEdit(QWidget* parent, const QModelIndex& index) {
    auto* model = const_cast<QAbstractItemModel*>(index.model());
    const QPersistentModelIndex cell(index);
    auto* edit = new QLineEdit(parent);
    // Listens to textEdited, which setText() does not emit, so filling the editor writes nothing
    // back. The persistent index follows its row and turns invalid once that row is removed.
    connect(edit, &QLineEdit::textEdited, model, [model, cell](const QString& text) {
        if (cell.isValid()) model->setData(cell, text);
    });
    return edit;
}

QComboBox* WriteThroughDelegate::writingComboBox(QWidget* parent, const QModelIndex& index) {
    auto* model = const_cast<QAbstractItemModel*>(index.model());
    const QPersistentModelIndex cell(index);
    auto* box = new QComboBox(parent);
    // activated() comes from the user's choice, not from an index set in code.
    connect(box, qOverload<int>(&QComboBox::activated), model, [model, cell, box](int i) {
        if (cell.isValid()) model->setData(cell, box->itemData(i));
    });
    return box;
}
