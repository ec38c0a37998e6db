#pragma once

#include "controller/branches/branches_mixin.h"
#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "data/domain/parties/party_balance.h"
#include "data/model/customers_model.h"
#include "data/model/party_model.h"
#include "data/model/supplier_model.h"
#include "data/store/parties_store.h"
#include "documents/print/party_list_print_data.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// A customer or supplier list of either system over its store: the shown
// rows, counted and read by position (the local store reads the rows on
// screen, the online one holds the server's rows and filters them), the
// three filters and the pickers' search, the branch state where parties are
// a branch's, the print and the way to the forms.
class PartyListController : public Controller {
    Q_OBJECT
public:
    PartyListController(std::unique_ptr<PartiesStore> store, QObject* parent = nullptr);

    PartyKind kind() const { return m_store->kind(); }
    bool isOnline() const { return m_store->online(); }
    StatusRequest statusRequest() const { return m_status; }

    void onInit() override;

    // The rows the page shows, in order.
    int shownCount() const { return m_store->count(); }
    const PartyModel& shownAt(int row) const { return m_store->at(row); }

    const QString& nameFilter() const { return m_filter.name; }
    const QString& balanceFilter() const { return m_filter.balance; }
    const QString& branchFilter() const { return m_filter.branch; }

    // Every row again; the filters' values stay as they were typed.
    void getData();
    void applyNameFilter(const QString& text);
    void applyBalanceFilter(const QString& value);
    void applyBranchFilter(const QString& value);
    void applyAllFilters();
    void clearFilters();
    // The pickers' search: name or number, ignoring the three filters.
    void search(const QString& text);

    // Behind "can_manage_customers" / "can_manage_suppliers".
    void goToAdd();
    // The shown row's edit page.
    void goToEdit(int row);

    bool canViewAllBranches() const { return m_branches && m_branches->canViewAllBranches(); }
    QString getBranchName(const std::optional<QString>& branchId) const;
    bool isPrinting() const { return m_printing; }
    // The shown rows, printed as the printing preferences say; behind
    // "can_export_data". The online list shows its progress and says when
    // the document was handed over; done(true) then.
    void print(std::function<void(bool)> done = {});
    // The shown rows as the printed list reads them.
    QList<PartyListPrintRow> printRows() const;
    // The branch state where parties are a branch's; nullptr otherwise.
    BranchesMixin* branchesMixin() { return m_branches.get(); }
    // The company the printed list names is known (the server's comes after the load).
    bool companyKept() const;

    QString addRoute() const;
    QString editRoute() const;
    QString editArgumentKey() const;
    QString listRoute() const;

private:
    void show(const PartyListFilter& filter);
    void takeAnswer(const StoreAnswer<>& a);
    // The branch label of a print.
    QString printBranchLabel() const;
    void printDocument(std::function<void(bool)> done);

    std::unique_ptr<PartiesStore> m_store;
    // Made only where parties are a branch's.
    std::unique_ptr<BranchesMixin> m_branches;
    StatusRequest m_status = StatusRequest::none;
    PartyListFilter m_filter;
    bool m_printing = false;
};

// The customers list, whose rows are customers.
class CustomersViewController : public PartyListController {
    Q_OBJECT
public:
    using PartyListController::PartyListController;
    CustomersModel shownRecord(int row) const { return static_cast<const CustomersModel&>(shownAt(row)); }
};

// The suppliers list, whose rows are suppliers.
class SupplierViewController : public PartyListController {
    Q_OBJECT
public:
    using PartyListController::PartyListController;
    SupplierModel shownRecord(int row) const { return static_cast<const SupplierModel&>(shownAt(row)); }
};
