/*
 * Fills the expense edit form from its route, places the cursor, and sends the form's values to
 * the store. onInit has to run first, because editExpense later compares against expenseModel and
 * passes it along as the stored record. An unchanged form leaves the page without a store call,
 * and a changed one sets the loading status that blocks a second save.
 */
#include "controller/expenses/expenses_edit_controller.h"

#include "controller/expenses/expense_navigation.h"
#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"

ExpensesEditControllerImp::ExpensesEditControllerImp(std::unique_ptr<ExpensesStore> store, QObject* parent)
    : ExpenseEditForm(parent), m_store(std::move(store)) {}

void ExpensesEditControllerImp::onInit() {
    loadFromRoute();
    if (m_store->branches()) {
        // Runs after loadFromRoute because it reads expenseModel, and before the branch list is
        // initialized so that the record's own branch is the one selected.
        m_branches.setSelectedBranchId(expenseModel.branchId);
        m_branches.ensureBranchesInitialized();
    }
    initializeFocusNodes();
    // With a branch picker first the title is the first field; else the
    // description has the cursor.
    requestInitialFocus(m_store->branches() ? focus1() : focus2());
}

void ExpensesEditControllerImp::editExpense() {
    // A second save during loading is ignored. A failed answer sets none, which opens this gate
    // again.
    if (m_status == StatusRequest::loading) return;
    // A missing branch counts as an empty text on both sides, so no selection equals a record
    // without a branch. A store without branches skips the comparison.
    const bool sameBranch =
        !m_store->branches() || selectedBranchId().value_or(QString()) == expenseModel.branchId.value_or(QString());
    if (unchangedFields() && sameBranch) {
        ExpenseNavigation::unchanged(ExpenseNavigation::listRoute(m_store->online()));
        return;
    }
    setStatus(StatusRequest::loading);
    const ExpenseChange change{.stored = expenseModel,
                               .title = titleController.text(),
                               .description = descriptionController.text(),
                               .category = selectedCategory.value_or(QString()),
                               .amountText = amountController.text(),
                               .date = expenseDate,
                               .branch = selectedBranchId(),
                               .invoiceImage = invoiceImage};
    m_store->edit(change, {this, [this](const StoreAnswer<>& a) {
                               if (a.ok()) {
                                   // A saved local form stays busy: its page is replaced.
                                   if (m_store->online()) m_status = StatusRequest::success;
                                   ExpenseNavigation::afterEdit(ExpenseNavigation::listRoute(m_store->online()));
                                   notify();
                                   return;
                               }
                               // The form keeps what was typed and stays usable; the dialog says why.
                               setStatus(StatusRequest::none);
                               CustomDefaultDialogs::error(txt("105"), a.message);
                           }});
}
