#pragma once

#include "controller/branches/branches_mixin.h"
#include "controller/expenses/expenses_list_controller.h"
#include "data/model/company_info_model.h"
#include "data/store/expenses_store.h"

#include <functional>
#include <memory>
#include <optional>

// The expenses list of either system ("/localExpensesView",
// "/onlineExpensesView") over its store: a list read as it is shown (local
// SQL) or one load per opening searched and filtered in memory (a branch
// filter for administrators); deleting, the report and the way to the forms.
class ExpensesViewControllerImp : public ExpensesListController {
    Q_OBJECT
public:
    explicit ExpensesViewControllerImp(std::unique_ptr<ExpensesStore> store, QObject* parent = nullptr);

    ExpensesStore& store() const { return *m_store; }
    BranchesMixin& branches() { return m_branches; }
    const std::optional<CompanyInfoModel>& companyInfo() const { return m_company; }

    void onInit() override;
    void onRevisit() override { getData(); }

    // Reads the list again; a failed read of a list read as shown shows
    // "105" with why and the failure state.
    void getData();
    void loadCompanyInfo(std::function<void()> done = {});
    // The permission, the delete, then the list; done(deleted). True when
    // deleted before it returned (the local store).
    bool deleteExpense(const QString& id, const QString& invoice, std::function<void(bool)> done = {});
    void printExpensesReport();

    QList<ExpensesModel> filteredExpenses() const override;
    qsizetype shownCount() const override;
    ExpensesModel shownAt(qsizetype row) const override;
    double getTotalAmount() const override;
    QStringList getAvailableCategories() const override;

protected:
    void applyAll() override;

private:
    // Reads what a list read as shown shows again (its store answers before
    // it returns): the categories, then the rows and totals; the read's
    // error (null when read).
    QString readShown();
    QString m_shownError;

    std::unique_ptr<ExpensesStore> m_store;
    BranchesMixin m_branches{this};
    std::optional<CompanyInfoModel> m_company;
};
