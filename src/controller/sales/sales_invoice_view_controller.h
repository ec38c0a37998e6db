#pragma once

#include "controller/invoice_register/sales_register_of.h"
#include "controller/invoice_register/store_invoice_register.h"
#include "data/store/sales_register_store.h"

#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>

// What the sales register holds: every invoice newest first, the working
// list and the shown invoice. The lists are read a page at a time from the
// SQLite file, or held as the company server sent them.
using SalesRegisterLists = StoreInvoiceRegister<SalesRegisterRow, SalesInvoiceModel, SalesRegisterStore>;

// The sales invoice register of either system, over its store: every
// invoice newest first, a working list narrowed by number or by date,
// customer, payment method and (where invoices belong to branches) branch,
// the invoice shown with its lines, add-ons and payments, its 24-hour edit
// window, the line changes through the store and the two printouts (one
// invoice, the working list).
//
// After a line change the store took, the shown invoice is read again: its
// stored totals are the only right ones (tax-inclusive prices, add-ons, a
// discount taken after tax), and a reprint must print them. Only the last
// invoice asked for is shown, so that a search typed digit by digit never
// ends on the answer for its first digit.
class SalesInvoiceViewControllerImp : public SalesRegisterOf<SalesRegisterLists> {
    Q_OBJECT
public:
    explicit SalesInvoiceViewControllerImp(std::unique_ptr<SalesRegisterStore> store, QObject* parent = nullptr);
    ~SalesInvoiceViewControllerImp() override;

    // The shared state under the name the online page and its callers know.
    bool& isPastEditWindow = isInvoiceLocked;

    // The user and branches where there are branches, then the list and what the papers need.
    void onInit() override;
    void getData() override;
    void loadInvoiceDetails(qint64 invoiceId) override;
    void deleteInvoiceDetail(qint64 lineId) override;
    void printInvoice(std::function<void()> done = {}) override;
    void printFilteredInvoices(std::function<void()> done = {}) override;

protected:
    bool linesLockedForEdit() const override;
    void sendLineUpdate(qint64 lineId, double quantity, double unitPrice) override;
    void sendNewLine(const QVariantList& addons, qint64 invoiceId, qint64 itemId, const QString& itemName,
                     const QString& unit, double addonsTotal, double quantity, double lineTotal,
                     double unitPrice) override;

private:
    void takeInvoice(qint64 invoiceId, StoreAnswer<SalesInvoiceRead> answer);
    // A read invoice's row into the lists' kept rows: a later search,
    // filter pass or printout must show its stored totals.
    void writeBack(const SalesInvoiceModel& invoice, qint64 invoiceId);
};

using SalesInvoiceViewController = SalesInvoiceViewControllerImp;
