#pragma once

#include "data/data_source/remote/online_endpoints.h"

// The company server's budgets: each operation is one form post through
// Crud, and the answer comes back unchanged (a failure status, or the reply
// with "status", "data" and "message") for the caller to read.
class OnlineBudgetsData : public OnlineEndpoints {
public:
    using OnlineEndpoints::OnlineEndpoints;

    // /budgets/view.php with budget_year set to the year.
    void getBudgetsByYear(qint64 year, Crud::FormFields fields, QObject* receiver, Crud::Callback done) const;
    void addData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const;        // /budgets/add.php
    void addBudgetLine(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const;  // /budgets/lines_add.php
    void editData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const;       // /budgets/edit.php
    void approveBudget(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const;  // /budgets/approve.php
    void deleteData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const;     // /budgets/delete.php
    void vsActual(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const;       // /budgets/vs_actual.php
    void updateActuals(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const;  // /budgets/update_actuals.php
};
