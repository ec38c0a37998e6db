/*
 * Fills the edit form from the record the route hands over and later tells whether the user
 * changed anything. loadFromRoute has to run first, because unchangedFields compares the inputs
 * with the expenseModel it left behind. Both read an absent title or description as empty text, so
 * leaving it empty counts as unchanged.
 */
#include "controller/expenses/expense_edit_form.h"

#include "core/class/navigator.h"

#include <QVariantMap>

void ExpenseEditForm::loadFromRoute() {
    if (Navigator* nav = Navigator::get()) {
        const QVariant arg = nav->arguments().toMap().value(QStringLiteral("expenseModel"));
        if (arg.canConvert<ExpensesModel>()) expenseModel = arg.value<ExpensesModel>();
        else if (arg.typeId() == QMetaType::QVariantMap) expenseModel = ExpensesModel::fromJson(arg.toMap());
    }
    titleController.setText(expenseModel.expenseTitle.value_or(QString()));
    descriptionController.setText(expenseModel.expenseDescription.value_or(QString()));
    amountController.setText(expenseModel.expenseAmount);
    selectedCategory = expenseModel.expenseCategory;
    if (expenseModel.expenseDate) {
        // Only the first ten characters are parsed, so a time after the day is ignored; a text
        // that is no valid day leaves expenseDate as it was.
        const QDate d = QDate::fromString(expenseModel.expenseDate->left(10), QStringLiteral("yyyy-MM-dd"));
        if (d.isValid()) expenseDate = d;
    }
}

bool ExpenseEditForm::unchangedFields() const {
    return titleController.text() == expenseModel.expenseTitle.value_or(QString()) &&
           descriptionController.text() == expenseModel.expenseDescription.value_or(QString()) &&
           amountController.text() == expenseModel.expenseAmount && selectedCategory == expenseModel.expenseCategory &&
           (expenseDate ? expenseDate->toString(QStringLiteral("yyyy-MM-dd")) : QString()) ==
               expenseModel.expenseDate.value_or(QString()) &&
           !invoiceImage;
}
