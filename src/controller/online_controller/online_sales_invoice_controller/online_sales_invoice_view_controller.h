#pragma once

#include "controller/invoice_register/online_invoice_register.h"
#include "controller/invoice_register/sales_register_of.h"
#include "data/data_source/remote/sales_invoice_data/online_sales_invoice_data.h"
#include "data/model/sales_invoice_model.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>

// The register of the sales invoices the company server keeps: the list in
// the server's order, a working list narrowed by number or by date,
// customer, payment method and branch, the invoice shown with its lines and
// payments, its 24-hour edit window, line changes through the server and
// the two printouts (one invoice, the working list).
//
// After a line change the server answered "success" for, the shown invoice
// is read again from the server: its stored totals are the only right ones
// (add-ons, a discount taken after tax), and a reprint must print them.
class OnlineSalesInvoiceViewControllerImp
    : public SalesRegisterOf<OnlineInvoiceRegister<SalesInvoiceModel, OnlineSalesInvoiceData>> {
    Q_OBJECT
public:
    explicit OnlineSalesInvoiceViewControllerImp(QObject* parent = nullptr);
    ~OnlineSalesInvoiceViewControllerImp() override;

    // Where the detail request goes (the data source in the program).
    using DetailLoader = std::function<void(qint64 invoiceId, QObject* receiver, OnlineSalesInvoiceData::DetailDone done)>;
    void setDetailLoaderForTesting(DetailLoader loader) { m_detailLoader = std::move(loader); }

    // The shared state under the name the page and its callers know.
    bool& isPastEditWindow = isInvoiceLocked;

    void loadInvoiceDetails(qint64 invoiceId) override;
    void deleteInvoiceDetail(qint64 lineId) override;
    void printInvoice(std::function<void()> done = {}) override;
    void printFilteredInvoices(std::function<void()> done = {}) override;

    // A detail reply for the invoice asked for.
    void takeDetailReply(qint64 invoiceId, const OnlineSalesInvoiceData::DetailReply& reply);

protected:
    bool linesLockedForEdit() const override { return currentLinesLocked(); }
    void sendLineUpdate(qint64 lineId, double quantity, double unitPrice) override;
    void sendNewLine(const QVariantList& addons, qint64 invoiceId, qint64 itemId, const QString& itemName,
                     const QString& unit, double addonsTotal, double quantity, double lineTotal,
                     double unitPrice) override;
    QList<OnlineInvoiceRow> readRows(const QByteArray& body, CrudListReader::Outcome* outcome,
                                     qsizetype* unreadable) const override;
    void takeParty(OnlineInvoiceRow& row, const SalesInvoiceModel& invoice) const override;

private:
    DetailLoader m_detailLoader;
};

using OnlineSalesInvoiceViewController = OnlineSalesInvoiceViewControllerImp;
