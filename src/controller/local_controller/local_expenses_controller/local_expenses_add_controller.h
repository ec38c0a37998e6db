#pragma once

#include "controller/expenses/expense_entry_form.h"

// The local entry form "/localExpensesAdd": the choices from the local
// database, and the save of the expense with its voucher and entry.
class LocalAddExpensesControllerImp : public ExpenseEntryForm {
    Q_OBJECT
public:
    explicit LocalAddExpensesControllerImp(QObject* parent = nullptr) : ExpenseEntryForm(parent) {}

    void onInit() override;
    void save() override { addExpense(); }
    void onClose() override { disposeFocusNodes(); }

    void _loadExpenseAccounts();
    void _loadTreasuries();
    void _loadBanks();

    // The checks, then the one-commit save; after it the list replaces every page.
    void addExpense(bool shouldNavigate = true);

    // The id of the last saved expense (0 before any).
    qint64 lastSavedId() const { return m_lastSavedId; }

private:
    qint64 m_lastSavedId = 0;
};
using LocalAddExpensesController = LocalAddExpensesControllerImp;
