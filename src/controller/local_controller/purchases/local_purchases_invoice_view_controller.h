#pragma once

#include "controller/invoice_register/paged_invoice_register.h"
#include "data/data_source/local/purchases/local_purchases_invoice_data.h"
#include "data/data_source/local/purchases/purchases_register_rows.h"
#include "data/model/purchase_invoice_model.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The register of the local purchase invoices: every invoice newest first, a
// working list narrowed by number or by date, supplier and payment method
// (paged queries: years of purchases are read a screen at a time),
// the invoice shown with its lines, its 24-hour edit window, the line
// corrections through the store and the two printouts (one invoice, the
// working list).
//
// After a line change the shown invoice is read again from the store, and
// its row in both lists follows: the stored totals are the right ones, and a
// later search, filter pass or list printout must show them.
using LocalPurchasesRegister = PagedInvoiceRegister<PurchaseRegisterRow, PurchaseInvoiceModel, &PurchaseRegisterRow::id>;

class LocalPurchasesInvoiceViewControllerImp : public LocalPurchasesRegister {
    Q_OBJECT
public:
    explicit LocalPurchasesInvoiceViewControllerImp(QObject* parent = nullptr);
    ~LocalPurchasesInvoiceViewControllerImp() override;

    void onInit() override;

    LocalPurchasesInvoiceData invoiceData;
    // The shared state under the names the page and its callers know.
    SqlPagedRows<PurchaseRegisterRow>& allInvoices = invoices;
    bool& isExpired = isInvoiceLocked;
    std::optional<QString>& supplierFilter = partyFilter;
    bool& isFilterActive = hasActiveFilters;

    void getData() override;
    void loadInvoiceDetails(qint64 invoiceId) override;
    void runFilterPass() override;
    void deleteInvoiceDetail(qint64 lineId) override;
    void updateInvoiceDetail(qint64 lineId, double quantity, double unitPrice) override;
    void addNewItemToInvoice(qint64 invoiceId, qint64 itemId, const QString& itemName, const QString& unit,
                             double quantity, double lineTotal, double unitPrice);
    void printInvoice(std::function<void()> done = {}) override;
    void printFilteredInvoices(std::function<void()> done = {}) override;

    // created_at as a local wall-clock key (microseconds, comparable);
    // none when it is empty or unreadable.
    static std::optional<qint64> savedAtKey(const QString& createdAt);

protected:
    SqlRowsQuery numberQuery(const QString& text) const override;
    QSqlDatabase database() const override;
    PurchaseRegisterRow readRow(const QSqlQuery& q) const override;
};

using LocalPurchasesInvoiceViewController = LocalPurchasesInvoiceViewControllerImp;
