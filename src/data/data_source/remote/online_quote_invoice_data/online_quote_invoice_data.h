#pragma once

#include "core/class/crud.h"
#include "data/data_source/remote/sales_invoice_data/online_sales_invoice_data.h"
#include "data/model/document_amounts.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>

// The company server's quotation requests, under "/quote_invoice": the
// list, one quotation with its lines, the mark after a conversion, saving
// and deleting. Each is a form POST straight to the transport (no
// connectivity check), within the registered Crud's limits; the reply is
// cleaned of whatever the script printed before its JSON and decoded. Every
// failure (no answer, a time limit, a body that is no JSON object) comes
// back as {"status": "error", "message": why}, so callers test "status" alone.
class OnlineQuoteInvoiceData {
public:
    using Done = std::function<void(const QVariantMap& reply)>;

    // branchId: left out when absent.
    void getAllQuotes(const std::optional<QString>& branchId, const QString& userType, QObject* receiver,
                      Done done) const;
    void getQuoteDetails(qint64 id, QObject* receiver, Done done) const;
    void convertQuoteToInvoice(const QString& quoteId, const QString& salesInvoiceId, QObject* receiver,
                               Done done) const;

    struct NewQuote : DocumentAmounts {
        QString branchId;
        std::optional<QString> customerId;
        QString customerName;
        std::optional<QString> deliveryNumber;
        QVariantList items;  // the item maps of the local store
        QString userId;
    };
    // "/add_quote_invoice.php", sent once; its reply read as a sale's, the
    // new quotation's number under "quote_id".
    void addQuote(const NewQuote& quote, QObject* receiver, OnlineSalesInvoiceData::SaleDone done) const;
    // The fields of that request, in the order the server reads them.
    static Crud::FormFields createFields(const NewQuote& quote);
    // "/delete_quote_invoice.php": true when the reply's "status" is "success".
    void deleteQuote(qint64 id, QObject* receiver, std::function<void(bool)> done) const;

    // A reply body as the requests read it: cleaned, decoded, an object.
    static QVariantMap decode(const QByteArray& body, const QByteArray& contentType);
    static QVariantMap errorMap(const QString& message);

    // The road of every request above but the save.
    static void post(const QString& url, const Crud::FormFields& fields, QObject* receiver, Done done);
};
