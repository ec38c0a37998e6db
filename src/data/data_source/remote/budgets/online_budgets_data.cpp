/*
 * Posts the budget operations to the server, one form each, through ClientPost. The methods supply
 * the address, and the list its year, while the fields come from the caller and the result goes
 * back unread. The two additions are sent Once; the other requests keep the default sending of
 * ClientPost::post.
 */
#include "data/data_source/remote/budgets/online_budgets_data.h"

#include "core/constant/app_link.h"
#include "data/data_source/remote/client_post.h"

// Takes the fields by value, so the year is put into this method's own copy and the caller's list
// stays as it was.
void OnlineBudgetsData::getBudgetsByYear(qint64 year, Crud::FormFields fields, QObject* receiver, Crud::Callback done) const {
    ClientPost::post(client(), AppLink::budgetsView(),
                     ClientPost::withField(std::move(fields), QStringLiteral("budget_year"), QString::number(year)), receiver,
                     std::move(done));
}

// Repeating this after a lost reply could store the same budget twice.
void OnlineBudgetsData::addData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const {
    ClientPost::post(client(), AppLink::budgetsAdd(), fields, receiver, std::move(done), Crud::Sending::Once);
}
// The same holds for a line, whose amount would then stand in the budget twice.
void OnlineBudgetsData::addBudgetLine(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const {
    ClientPost::post(client(), AppLink::budgetLinesAdd(), fields, receiver, std::move(done), Crud::Sending::Once);
}
void OnlineBudgetsData::editData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const {
    ClientPost::post(client(), AppLink::budgetsEdit(), fields, receiver, std::move(done));
}
void OnlineBudgetsData::approveBudget(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const {
    ClientPost::post(client(), AppLink::budgetsApprove(), fields, receiver, std::move(done));
}
void OnlineBudgetsData::deleteData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const {
    ClientPost::post(client(), AppLink::budgetsDelete(), fields, receiver, std::move(done));
}
// OnlineBudgetsStore::analysis fills the fields with the budget and the period.
void OnlineBudgetsData::vsActual(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const {
    ClientPost::post(client(), AppLink::budgetVsActual(), fields, receiver, std::move(done));
}
void OnlineBudgetsData::updateActuals(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const {
    ClientPost::post(client(), AppLink::budgetUpdateActuals(), fields, receiver, std::move(done));
}
