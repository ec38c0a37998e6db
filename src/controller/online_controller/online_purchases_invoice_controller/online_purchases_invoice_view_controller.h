#pragma once

#include "controller/invoice_register/online_invoice_register.h"
#include "data/data_source/remote/purchases_invoice_data/online_purchases_invoice_data.h"
#include "data/model/purchase_invoice_model.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The register of the purchase invoices the company server keeps: the list
// in the server's order, a working list narrowed by number or by date,
// supplier, payment method and branch, the invoice shown with its lines,
// its 24-hour edit window, line changes through the server and the two
// printouts (one invoice, the working list).
//
// A line change is shown only as the server holds it: after a "success" the
// shown invoice is read again (its stored totals are the only right ones,
// and a reprint must print them); anything else leaves the line as it was
// and says why.
class OnlinePurchasesInvoiceViewControllerImp : public OnlineInvoiceRegister<PurchaseInvoiceModel, OnlinePurchasesInvoiceData> {
    Q_OBJECT
public:
    explicit OnlinePurchasesInvoiceViewControllerImp(QObject* parent = nullptr);
    ~OnlinePurchasesInvoiceViewControllerImp() override;

    // Opened again from the menu: the list is read again.
    void onRevisit() override { getData(); }

    // The shared state under the names the page and its callers know.
    std::optional<PurchaseInvoiceModel>& selectedInvoice = currentInvoice;
    std::optional<QString>& supplierFilter = partyFilter;
    bool& isPrintingInvoice = isPrinting;

    // "invoice_template_type" is "detailed".
    static bool _isDetailedTemplate();

    void checkBranchAvailability();
    void loadInvoiceDetails(qint64 invoiceId) override;
    void deleteInvoiceDetail(qint64 lineId) override;
    void updateInvoiceDetail(qint64 lineId, double quantity, double unitPrice) override;
    void addNewItemToInvoice(qint64 invoiceId, qint64 productId, const QString& productName, const QString& unit,
                             double quantity, double lineTotal, double unitPrice);
    // done runs once the print is over either way.
    void printInvoice(std::function<void()> done = {}) override;
    void printFilteredInvoices(std::function<void()> done = {}) override;

    // The filter pass itself, without its pause.
    void filterNowForTesting() { runFilterPass(); }

protected:
    // The installation's branch check, and an empty search box.
    void afterBranchesReady() override;
    // A user who sees every branch lists them all.
    bool listKeptToBranch() const override { return !branches().canViewAllBranches(); }
    QList<OnlineInvoiceRow> readRows(const QByteArray& body, CrudListReader::Outcome* outcome,
                                     qsizetype* unreadable) const override;
    void takeParty(OnlineInvoiceRow& row, const PurchaseInvoiceModel& invoice) const override;

private:
    void takeDetailReply(qint64 invoiceId, int index, const CrudResult& reply);
};

using OnlinePurchasesInvoiceViewController = OnlinePurchasesInvoiceViewControllerImp;
