#pragma once

#include "core/class/crud.h"
#include "data/data_source/remote/sales_invoice_data/online_sale_input.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>

// One invoice of the server's invoice list, as the retry guard compares it.
struct OnlineInvoiceRow {
    QString id;
    QString customerName;
    QString paymentMethod;
    QDateTime createdAt;  // invalid when the server sent none or no date
    double totalAmount = 0;
    double taxAmount = 0;
    double finalAmount = 0;
};

// The company server's sales-invoice requests: the point-of-sale browser's
// three item and category lists, the invoice list, and the one request that
// records a sale. The lists go through Crud; the sale goes straight to the
// transport (no connectivity check, any status code read), as the server
// answers it with a body whatever the code.
class OnlineSalesInvoiceData {
public:
    explicit OnlineSalesInvoiceData(Crud* crud) : m_crud(crud) {}

    using Done = Crud::Callback;

    // "All": the reply kept as bytes (CrudResult::body) for OnlineItemsRows.
    void getAllItemsData(const Crud::FormFields& fields, QObject* receiver, Done done) const;
    void getCategoriesData(const Crud::FormFields& fields, QObject* receiver, Done done) const;
    void getItemsData(const Crud::FormFields& fields, QObject* receiver, Done done) const;
    void getAllInvoices(const Crud::FormFields& fields, QObject* receiver, Done done) const;
    // The rows of an invoice-list reply ("data"); entries that are no object
    // are skipped.
    static QList<OnlineInvoiceRow> invoiceRows(const QJsonObject& reply);

    // What the sale's request came to.
    struct SaleReply {
        enum class Kind {
            Saved,        // "success" with its invoice number
            CreditLimit,  // "error" with "error_type" "credit_limit"
            Refused,      // any other JSON object
            NoAnswer,     // no reply, the time limit, or a body that is no JSON object
        };
        Kind kind = Kind::NoAnswer;
        QString invoiceId;
        QString message;  // the server's "message"; for NoAnswer, why
        int httpStatus = 0;
        QByteArray body;
    };
    using SaleDone = std::function<void(const SaleReply&)>;
    void addSalesInvoice(const OnlineSaleInput& sale, QObject* receiver, SaleDone done) const;
    static SaleReply readSaleReply(const QByteArray& body, const QByteArray& contentType);
    static QString addSalesInvoiceUrl();

    // The Crud given, else the registered one (the request limits and the
    // lists need one).
    Crud* crud() const { return m_crud ? m_crud : Crud::get(); }

private:
    Crud* m_crud;
};
