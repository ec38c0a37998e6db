#pragma once

#include "data/data_source/remote/online_endpoints.h"
#include "data/data_source/remote/sales_invoice_data/online_sale_input.h"
#include "data/data_source/remote/sales_invoice_data/online_sales_invoice_data.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// One line of a purchase as the company server takes it.
using OnlinePurchaseLine = OnlineInvoiceLine;

// A purchase to post to "/purchases_invoice/add_purchases_invoice.php",
// made of values only; the request's fields come from here alone.
struct OnlinePurchaseInput : OnlineInvoiceHead {
    QList<OnlinePurchaseLine> lines;
    std::optional<QString> supplierId;  // no field without a supplier
    QString supplierName;               // not sent; the retry guard compares it

    // The form fields in the order the server reads them.
    Crud::FormFields fields() const;
    // The "items" field: one object per line with its keys in order.
    QByteArray itemsJson() const;
};

// The company server's purchase-invoice requests: the entry page's three
// item and category lists, the invoice list and one invoice, the line
// changes of a saved invoice, and the one request that records a purchase.
// The lists go through Crud; the purchase goes straight to the transport (no
// connectivity check, any status code read), as the server answers it with
// a body whatever the code.
class OnlinePurchasesInvoiceData : public OnlineEndpoints {
public:
    explicit OnlinePurchasesInvoiceData(Crud* crud = nullptr);

    // "All": the reply kept as bytes (CrudResult::body) for OnlineItemsRows.
    void getAllItemsData(const Crud::FormFields& fields, QObject* receiver, Done done) const;
    void getItemsData(const Crud::FormFields& fields, QObject* receiver, Done done) const;
    void getCategoriesData(const Crud::FormFields& fields, QObject* receiver, Done done) const;
    void getAllInvoices(const Crud::FormFields& fields, QObject* receiver, Done done) const;
    // The same list for the register: the reply kept as bytes
    // (CrudResult::body), read once by registerRows.
    void getInvoiceList(const Crud::FormFields& fields, QObject* receiver, Done done) const;
    // The register's rows of a list reply, straight from its bytes (the
    // party is the supplier); unreadable counts the records the invoice
    // model would refuse.
    static QList<OnlineInvoiceRow> registerRows(QByteArrayView body, CrudListReader::Outcome* outcome = nullptr,
                                                qsizetype* unreadable = nullptr);
    void getInvoiceById(const QString& invoiceId, QObject* receiver, Done done) const;
    // One invoice's record (amounts, supplier) in "data", as a converted
    // purchase order's invoice is read.
    void getInvoiceRecord(const QString& invoiceId, QObject* receiver, Done done) const;
    void addInvoiceItem(const QString& branchId, const QString& invoiceId, const QString& productId,
                        const QString& productName, const QString& unit, double quantity, double totalPrice,
                        double unitPrice, const QString& userId, QObject* receiver, Done done) const;
    void updateInvoiceDetail(const QString& detailId, const QString& userId, double quantity, double unitPrice,
                             QObject* receiver, Done done) const;
    void deleteInvoiceDetail(const QString& detailId, const QString& userId, QObject* receiver, Done done) const;

    // The rows of a document-list reply ("data") as the retry guard compares
    // them; the party is the supplier (a quotation's list: partyKey
    // "customer_name").
    static QList<OnlineInvoiceRow> invoiceRows(const QJsonObject& reply,
                                               QLatin1StringView partyKey = QLatin1StringView("supplier_name"));

    // The purchase itself; the answer read as the sale's is (Saved with its
    // number, Refused, NoAnswer).
    void addPurchaseInvoice(const OnlinePurchaseInput& purchase, QObject* receiver,
                            OnlineSalesInvoiceData::SaleDone done) const;
    static QString addPurchaseInvoiceUrl();

    // "default_purchases_cost_center" when this source was made; "null" unset.
    QString costCenterText() const { return m_costCenter; }

private:
    void post(const QString& address, const Crud::FormFields& fields, QObject* receiver, Done done,
              Crud::Sending sending = Crud::Sending::MayRepeat) const;

    QString m_costCenter;
};
