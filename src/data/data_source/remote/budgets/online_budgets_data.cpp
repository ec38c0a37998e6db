#include "data/data_source/remote/budgets/online_budgets_data.h"

#include "core/constant/app_link.h"

namespace {

void postBudgets(Crud* crud, const QString& address, const Crud::FormFields& fields, QObject* receiver, Crud::Callback done,
                 Crud::Sending sending = Crud::Sending::MayRepeat) {
    if (!crud) {
        if (done) done(CrudResult::fail(StatusRequest::serverException, QStringLiteral("no client")));
        return;
    }
    crud->postDataAs(address, fields, receiver, std::move(done), sending);
}

}  // namespace

void OnlineBudgetsData::getBudgetsByYear(qint64 year, Crud::FormFields fields, QObject* receiver, Crud::Callback done) const {
    bool set = false;
    for (auto& f : fields)
        if (f.first == QLatin1String("budget_year")) {
            f.second = QString::number(year);
            set = true;
        }
    if (!set) fields.append({QStringLiteral("budget_year"), QString::number(year)});
    postBudgets(client(), AppLink::budgetsView(), fields, receiver, std::move(done));
}

void OnlineBudgetsData::addData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const {
    postBudgets(client(), AppLink::budgetsAdd(), fields, receiver, std::move(done), Crud::Sending::Once);
}
void OnlineBudgetsData::addBudgetLine(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const {
    postBudgets(client(), AppLink::budgetLinesAdd(), fields, receiver, std::move(done), Crud::Sending::Once);
}
void OnlineBudgetsData::editData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const {
    postBudgets(client(), AppLink::budgetsEdit(), fields, receiver, std::move(done));
}
void OnlineBudgetsData::approveBudget(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const {
    postBudgets(client(), AppLink::budgetsApprove(), fields, receiver, std::move(done));
}
void OnlineBudgetsData::deleteData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const {
    postBudgets(client(), AppLink::budgetsDelete(), fields, receiver, std::move(done));
}
void OnlineBudgetsData::vsActual(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const {
    postBudgets(client(), AppLink::budgetVsActual(), fields, receiver, std::move(done));
}
void OnlineBudgetsData::updateActuals(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const {
    postBudgets(client(), AppLink::budgetUpdateActuals(), fields, receiver, std::move(done));
}
