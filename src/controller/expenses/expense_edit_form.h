#pragma once

#include "controller/expenses/expense_form_base.h"
#include "data/model/expenses_model.h"

// What the local and online edit forms share beyond every expense form's
// fields: the record and the test that anything changed. Their save
// (the form's button) is editExpense.
class ExpenseEditForm : public ExpenseFormBase {
    Q_OBJECT
public:
    explicit ExpenseEditForm(QObject* parent = nullptr) : ExpenseFormBase(parent) {}

    ExpensesModel expenseModel;

    QString storedInvoice() const { return expenseModel.expenseInvoice.value_or(QString()); }

protected:
    // Reads the route's "expenseModel" and fills the fields from it.
    void loadFromRoute();
    // True when no field differs from the record and no image is picked.
    bool unchangedFields() const;
};
