#pragma once

#include "controller/branches/branches_mixin.h"
#include "controller/invoice_register/invoice_register_controller.h"
#include "data/store/purchases_register_store.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The purchase invoice register of either system, over its store: every
// invoice newest first, a working list narrowed by number or by date,
// supplier, payment method and (where invoices belong to branches) branch,
// the invoice shown with its lines, its 24-hour edit window, the line
// changes through the store and the two printouts (one invoice, the working
// list).
//
// After a line change the store took, the shown invoice is read again: its
// stored totals are the only right ones, and its row in the lists, a later
// search, filter pass or printout must show them. Only the last invoice
// asked for is shown, so that a search typed digit by digit never ends on
// the answer for its first digit.
class PurchasesInvoiceViewControllerImp : public InvoiceRegisterController {
    Q_OBJECT
public:
    explicit PurchasesInvoiceViewControllerImp(std::unique_ptr<PurchasesRegisterStore> store, QObject* parent = nullptr);
    ~PurchasesInvoiceViewControllerImp() override;

    PurchasesRegisterStore& store() { return *m_store; }
    bool online() const { return m_store->online(); }

    PurchasesRegisterList invoices;
    PurchasesRegisterList filteredInvoices;
    std::optional<PurchaseInvoiceModel> currentInvoice;

    // The shared state under the names the pages and their callers know.
    PurchasesRegisterList& allInvoices = invoices;
    std::optional<PurchaseInvoiceModel>& selectedInvoice = currentInvoice;
    bool& isExpired = isInvoiceLocked;
    std::optional<QString>& supplierFilter = partyFilter;
    bool& isFilterActive = hasActiveFilters;
    bool& isPrintingInvoice = isPrinting;
    // The branch filter ("all": every branch) and the branches it offers,
    // where invoices belong to branches.
    QString branchFilter = QStringLiteral("all");
    BranchesMixin& branches() { return *m_branches; }
    void applyBranchFilter(const QString& branch);
    // Whether the papers' company record is known.
    bool companyKnown() const { return m_store->companyKnown(); }

    qsizetype workingCount() const override { return filteredInvoices.size(); }

    // The user and branches where there are branches, then the list and what
    // the papers need (and, with branches, the installation's branch check
    // and an empty search box).
    void onInit() override;
    void getData() override;
    void loadInvoiceDetails(qint64 invoiceId) override;
    void filterByInvoiceNumber(const QString& text) override;
    void runFilterPass() override;
    // The branch is emptied with the other filters.
    void clearAllFilters() override;
    void deleteInvoiceDetail(qint64 lineId) override;
    void updateInvoiceDetail(qint64 lineId, double quantity, double unitPrice) override;
    void addNewItemToInvoice(qint64 invoiceId, qint64 itemId, const QString& itemName, const QString& unit,
                             double quantity, double lineTotal, double unitPrice);
    // done runs once the print is over either way.
    void printInvoice(std::function<void()> done = {}) override;
    void printFilteredInvoices(std::function<void()> done = {}) override;

    // created_at as a local wall-clock key (microseconds, comparable);
    // none when it is empty or unreadable.
    static std::optional<qint64> savedAtKey(const QString& createdAt);

protected:
    qint64 workingNumber(int index) const override { return filteredInvoices.at(index).id; }

private:
    void takeList(StoreAnswer<PurchasesRegisterList> answer);
    void takeInvoice(qint64 invoiceId, int index, StoreAnswer<PurchaseInvoiceRead> answer);
    // A read invoice's row into the lists' kept rows.
    void writeBack(const PurchaseInvoiceModel& invoice, qint64 invoiceId, int index);
    // The first of the working list shown; nothing without one.
    void showFirstOf();
    void reloadCurrent();

    std::unique_ptr<PurchasesRegisterStore> m_store;
    std::unique_ptr<BranchesMixin> m_branches;
    quint64 m_detailLoad = 0;
};

using PurchasesInvoiceViewController = PurchasesInvoiceViewControllerImp;
