#pragma once

#include "controller/invoice_register/store_invoice_register.h"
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
class PurchasesInvoiceViewControllerImp
    : public StoreInvoiceRegister<PurchaseRegisterRow, PurchaseInvoiceModel, PurchasesRegisterStore> {
    Q_OBJECT
public:
    explicit PurchasesInvoiceViewControllerImp(std::unique_ptr<PurchasesRegisterStore> store, QObject* parent = nullptr);
    ~PurchasesInvoiceViewControllerImp() override;

    // The shared state under the names the pages and their callers know.
    PurchasesRegisterList& allInvoices = invoices;
    std::optional<PurchaseInvoiceModel>& selectedInvoice = currentInvoice;
    bool& isExpired = isInvoiceLocked;
    std::optional<QString>& supplierFilter = partyFilter;
    bool& isFilterActive = hasActiveFilters;
    bool& isPrintingInvoice = isPrinting;

    // The user and branches where there are branches, then the list and what
    // the papers need (and, with branches, the installation's branch check
    // and an empty search box).
    void onInit() override;
    void getData() override;
    void loadInvoiceDetails(qint64 invoiceId) override;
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

private:
    void takeInvoice(qint64 invoiceId, int index, StoreAnswer<PurchaseInvoiceRead> answer);
    // A read invoice's row into the lists' kept rows.
    void writeBack(const PurchaseInvoiceModel& invoice, qint64 invoiceId, int index);
};

using PurchasesInvoiceViewController = PurchasesInvoiceViewControllerImp;
