#pragma once

#include "controller/expenses/expense_edit_form.h"

// The local edit form "/localExpensesEdit": title, description, category and
// image of the row; never the voucher, balances or entry.
class LocalEditExpensesControllerImp : public ExpenseEditForm {
    Q_OBJECT
public:
    explicit LocalEditExpensesControllerImp(QObject* parent = nullptr) : ExpenseEditForm(parent) {}

    void onInit() override;
    void save() override { editExpense(); }
    void onClose() override { disposeFocusNodes(); }
    void editExpense();
};
using LocalEditExpensesController = LocalEditExpensesControllerImp;
