/*
 * Builds the in-cell editors of the journal lines table and passes what they produce to the model.
 * Account and cost-center cells get a picker that reads its records from the form on demand and
 * writes the chosen id through setData; amount and note cells get a line edit from
 * writingLineEdit. Key presses go through eventFilter, where an open picker list is served before
 * the delegate's own handling.
 */
#include "widget/journal_entries/journal_lines_delegate.h"

#include "controller/journal/journal_entry_form.h"
#include "core/localization/my_translation.h"
#include "widget/journal_entries/journal_lines_model.h"
#include "widget/journal_entries/journal_picker_edit.h"
#include "widget/general/number_field.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QPointer>

namespace {

// Gives null for an index of another model type, a proxy's included, so callers check the result.
JournalEntryForm* formOf(const QModelIndex& index) {
    auto* model = qobject_cast<const JournalLinesModel*>(index.model());
    return model ? model->form() : nullptr;
}

}  // namespace

QWidget* JournalLinesDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
    const int column = index.column();
    // The picker asks for its records each time it offers options, so the form is held weakly:
    // once it is gone the list is empty.
    QPointer<JournalEntryForm> form = formOf(index);
    auto* model = const_cast<QAbstractItemModel*>(index.model());
    // A persistent index follows its line when rows are inserted or removed while the editor is
    // open; a plain one could then write to another line.
    const QPersistentModelIndex cell(index);
    if (column == JournalLinesModel::Account || column == JournalLinesModel::CostCenter) {
        const bool accounts = column == JournalLinesModel::Account;
        auto* edit = new JournalPickerEdit(
            [form, accounts] {
                QList<PickerRecord> out;
                if (!form) return out;
                if (accounts)
                    for (const AccountModel& a : form->accounts) out.append(PickerRecord::of(a));
                else
                    for (const CostCenterModel& c : form->costCenters) out.append(PickerRecord::of(c));
                return out;
            },
            parent);
        edit->setObjectName(accounts ? QStringLiteral("journalAccountPicker") : QStringLiteral("journalCostCenterPicker"));
        edit->setPlaceholderText(accounts ? translateDatabase("اختر حساب", "Account")
                                          : translateDatabase("مركز التكلفة", "Cost Center"));
        // With the model as context the connection ends when the model does, so the raw pointer in
        // the lambda is not used after that.
        connect(edit, &JournalPickerEdit::chosen, model, [model, cell](qint64 id) {
            if (cell.isValid()) model->setData(cell, id);
        });
        return edit;
    }
    if (column == JournalLinesModel::Debit || column == JournalLinesModel::Credit ||
        column == JournalLinesModel::Description) {
        QLineEdit* edit = writingLineEdit(parent, index);
        const bool amount = column != JournalLinesModel::Description;
        edit->setObjectName(amount ? QStringLiteral("journalAmountEdit") : QStringLiteral("journalNoteEdit"));
        edit->setPlaceholderText(amount ? QStringLiteral("0.00") : translateDatabase("بيان", "Note"));
        edit->setAlignment(amount ? Qt::AlignCenter : (Qt::AlignLeading | Qt::AlignVCenter));
        if (amount) NumberField::mark(edit);
        return edit;
    }
    return nullptr;
}

bool JournalLinesDelegate::eventFilter(QObject* object, QEvent* event) {
    // The picker's list keys (Enter, Escape, Up, Down) are the list's while
    // it is open, not the table's "commit" and "close".
    if (event->type() == QEvent::KeyPress)
        if (auto* picker = qobject_cast<JournalPickerEdit*>(object); picker && picker->steer(static_cast<QKeyEvent*>(event)))
            return true;
    // With the list closed steer takes only Down, so Enter and Escape still commit or close the
    // editor here.
    return QStyledItemDelegate::eventFilter(object, event);
}

void JournalLinesDelegate::fillEditor(QWidget* editor, const QModelIndex& index) const {
    // setText raises textChanged but not textEdited, so filling a picker does not open its list.
    if (auto* edit = qobject_cast<QLineEdit*>(editor)) edit->setText(index.data(Qt::EditRole).toString());
}

void JournalLinesDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                const QModelIndex&) const {
    editor->setGeometry(option.rect);
}
