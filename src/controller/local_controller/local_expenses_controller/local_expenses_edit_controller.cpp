/*
 * Loads an expense from the route into the form and writes the edited fields back to its row. An
 * untouched form leaves through ExpenseNavigation::unchanged without a write. Otherwise a newly
 * picked image is copied first, then the row is updated, and the number of changed rows decides
 * between navigation and an error dialog.
 */
#include "controller/local_controller/local_expenses_controller/local_expenses_edit_controller.h"

#include "controller/expenses/expense_navigation.h"
#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "core/services/image_service.h"
#include "data/data_source/local/local_expenses_data/local_expenses_data.h"

void LocalEditExpensesControllerImp::onInit() {
    // The fields are filled before focus is set up, so the cursor lands in a form that already
    // shows the record.
    loadFromRoute();
    initializeFocusNodes();
    requestInitialFocus(focus2());
}

void LocalEditExpensesControllerImp::editExpense() {
    if (m_status == StatusRequest::loading) return;
    if (unchangedFields()) {
        ExpenseNavigation::unchanged(QStringLiteral("/localExpensesView"));
        return;
    }
    setStatus(StatusRequest::loading);
    // Starts from the stored path, so an edit without a new pick keeps the old invoice; dropping
    // the pick doesn't clear it.
    QString invoice = storedInvoice();
    if (invoiceImage) {
        QString why;
        const QString copy = ImageService().saveImageToLocal(*invoiceImage, &why);
        if (copy.isEmpty()) {
            setStatus(StatusRequest::none);
            CustomDefaultDialogs::error(txt("105"), why);
            return;
        }
        invoice = copy;
    }
    // Net, tax and percent go back as loaded from the record; they aren't computed again from the
    // amount field.
    const int changedRows = LocalExpensesData().editData(
        {{QStringLiteral("id"), expenseModel.id},
         {QStringLiteral("expense_title"), titleController.text()},
         {QStringLiteral("expense_description"), descriptionController.text()},
         {QStringLiteral("expense_amount"), amountController.text()},
         {QStringLiteral("expense_category"), selectedCategory.value_or(QString())},
         {QStringLiteral("expense_date"), expenseDate ? expenseDate->toString(QStringLiteral("yyyy-MM-dd")) : QString()},
         {QStringLiteral("net_amount"), ExpensesModel::amountOf(expenseModel.netAmount)},
         {QStringLiteral("tax_amount"), ExpensesModel::amountOf(expenseModel.taxAmount)},
         {QStringLiteral("tax_percent"), ExpensesModel::amountOf(expenseModel.taxPercent)},
         {QStringLiteral("expense_invoice"), invoice}});
    // Zero changed rows is how a record that has disappeared since the form opened shows up here.
    if (changedRows < 1) {
        // The form stays usable with what was typed; the dialog says why.
        setStatus(StatusRequest::none);
        CustomDefaultDialogs::error(txt("105"), translateDatabase(QStringLiteral("تعذر حفظ التعديل: المصروف غير موجود"),
                                                                  QStringLiteral("The change was not saved: the expense no longer exists")));
        return;
    }
    ExpenseNavigation::afterEdit(QStringLiteral("/localExpensesView"));
    notify();
}
