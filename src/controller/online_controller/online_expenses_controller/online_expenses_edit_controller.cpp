/*
 * Edits one stored online expense: the record comes in with the route, its fields are sent to the
 * server in a single request, and the page is left once the server accepts them. An edit that
 * changes neither the fields nor the branch leaves without a request. On failure the form stays
 * open with its contents and a dialog gives the reason.
 */
#include "controller/online_controller/online_expenses_controller/online_expenses_edit_controller.h"

#include "controller/expenses/expense_navigation.h"
#include "core/class/crud_outcome.h"
#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"

#include <QPointer>

OnlineExpensesEditControllerImp::OnlineExpensesEditControllerImp(QObject* parent)
    : ExpenseEditForm(parent), m_data(Crud::get()) {}

void OnlineExpensesEditControllerImp::onInit() {
    // Fills expenseModel, which the next line reads, so it has to come first. The record's branch
    // is then set before the branches are initialised, so the form starts from the expense's own
    // branch.
    loadFromRoute();
    m_branches.setSelectedBranchId(expenseModel.branchId);
    m_branches.ensureBranchesInitialized();
    initializeFocusNodes();
    requestInitialFocus(focus1());
}

Crud::FormFields OnlineExpensesEditControllerImp::editFields() const {
    // A figure the record does not have goes out as "0" rather than as an empty text.
    const auto stored = [](const std::optional<QString>& v) { return v ? *v : QStringLiteral("0"); };
    return {{QStringLiteral("branch_id"), selectedBranchId().value_or(QString())},
            {QStringLiteral("title"), titleController.text()},
            {QStringLiteral("description"), descriptionController.text()},
            {QStringLiteral("amount"), amountController.text()},
            {QStringLiteral("category"), selectedCategory.value_or(QString())},
            {QStringLiteral("expense_date"), expenseDate ? expenseDate->toString(QStringLiteral("yyyy-MM-dd")) : QString()},
            {QStringLiteral("id"), expenseModel.id},
            {QStringLiteral("invoiceold"), storedInvoice()},
            {QStringLiteral("net_amount"), stored(expenseModel.netAmount)},
            {QStringLiteral("tax_amount"), stored(expenseModel.taxAmount)},
            {QStringLiteral("tax_percent"), stored(expenseModel.taxPercent)}};
}

void OnlineExpensesEditControllerImp::editExpense() {
    if (m_status == StatusRequest::loading) return;
    // The branch is held by the mixin and therefore compared separately. No branch and an empty
    // one count as equal, so a record without a branch does not look changed.
    if (unchangedFields() && selectedBranchId().value_or(QString()) == expenseModel.branchId.value_or(QString())) {
        ExpenseNavigation::unchanged(QStringLiteral("/onlineExpensesView"));
        return;
    }
    setStatus(StatusRequest::loading);
    QPointer<OnlineExpensesEditControllerImp> guard(this);
    m_data.editData(editFields(), invoiceImage, this, [guard](const CrudResult& r) {
        if (!guard) return;
        // Accepted asks more than isSuccess(): a reply can arrive properly and still carry the
        // server's refusal, which is why the failure part below tells the two apart.
        if (CrudOutcome::accepted(r)) {
            guard->m_status = StatusRequest::success;
            ExpenseNavigation::afterEdit(QStringLiteral("/onlineExpensesView"));
            guard->notify();
            return;
        }
        // The form keeps what was typed and stays usable; the dialog says why.
        guard->setStatus(StatusRequest::none);
        // A reply that arrived gives the server's own message. A failed request gives the status
        // text, with the error behind it if there is one: an error "timeout" ends the text with ":
        // timeout". If both ways leave it empty, the general sentence below is used.
        QString why = r.isSuccess() ? r.data.value(QStringLiteral("message")).toString()
                                    : statusRequestText(r.status) + (r.error.isEmpty() ? QString() : QStringLiteral(": ") + r.error);
        if (why.isEmpty()) why = translateDatabase(QStringLiteral("فشل تعديل المصروف"), QStringLiteral("Failed to edit expense"));
        CustomDefaultDialogs::error(txt("105"), why);
    });
}
