#pragma once

#include "core/shared/invoice_register_rules.h"
#include "data/data_source/local/sales/sales_register_rows.h"
#include "data/data_source/remote/crud_list_reader.h"
#include "data/data_source/remote/online_endpoints.h"
#include "data/data_source/remote/sales_invoice_data/online_sale_input.h"
#include "data/model/sales_invoice_model.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>

// One invoice of the server's invoice list, as the retry guard compares it.
struct OnlineInvoiceRow {
    QString id;
    QString customerName;
    QString paymentMethod;
    // Invalid when the server sent none or no date; the list reader leaves it
    // invalid (it reads `stamp`): readCreatedAt(createdAtText) fills it.
    QDateTime createdAt;
    double totalAmount = 0;
    double taxAmount = 0;
    double finalAmount = 0;
    // What the register reads besides (all empty when the server sent none).
    qint64 number = 0;  // id as a number; 0 when it is none
    QString branchId{};
    QString deliveryNumber{};
    QString createdAtText{};  // as sent
    std::optional<qint64> stamp{};  // created_at as InvoiceRegisterRules::wallMs
    // Who made it, where the server's list says ("user_id", "device_id");
    // empty when it does not.
    QString userId{};
    QString deviceId{};

    // The row as the register's results table and list printout read it.
    SalesRegisterRow registerRow() const;
};

// The company server's sales-invoice requests: the point-of-sale browser's
// three item and category lists, the invoice list, and the one request that
// records a sale. The lists go through Crud; the sale goes straight to the
// transport (no connectivity check, any status code read), as the server
// answers it with a body whatever the code.
class OnlineSalesInvoiceData : public OnlineEndpoints {
public:
    explicit OnlineSalesInvoiceData(Crud* crud);

    // "All": the reply kept as bytes (CrudResult::body) for OnlineItemsRows.
    void getAllItemsData(const Crud::FormFields& fields, QObject* receiver, Done done) const;
    void getCategoriesData(const Crud::FormFields& fields, QObject* receiver, Done done) const;
    void getItemsData(const Crud::FormFields& fields, QObject* receiver, Done done) const;
    // The reply kept as bytes (CrudResult::body): invoiceRows reads it once.
    void getAllInvoices(const Crud::FormFields& fields, QObject* receiver, Done done) const;
    // The rows of an invoice-list reply ("data"), straight from its bytes or
    // from a decoded reply; entries that are no object are skipped. outcome:
    // whether the bytes were a reply, and its other members ("status").
    // partyKey: the party's name ("supplier_name" for purchases); unreadable:
    // counts the records the invoice models would refuse (an id that is no
    // whole number; a party, date or payment method that is no text).
    static QList<OnlineInvoiceRow> invoiceRows(QByteArrayView body, CrudListReader::Outcome* outcome = nullptr,
                                               QLatin1StringView partyKey = QLatin1StringView("customer_name"),
                                               qsizetype* unreadable = nullptr);
    static QList<OnlineInvoiceRow> invoiceRows(const QJsonObject& reply);
    // The rows of the server's list that pass the filters, highest number first.
    static QList<OnlineInvoiceRow> passing(const QList<OnlineInvoiceRow>& rows, const InvoiceRegisterRules::Filters& f);

    // --- a saved invoice's lines (form fields in the server's order) --------
    struct NewLine {
        qint64 invoiceId = 0;
        qint64 productId = 0;
        QString productName;
        double quantity = 0;
        double unitPrice = 0;
        double addonsPrice = 0;
        double totalPrice = 0;
        QString unit;
        QVariantList addons;  // maps: addons_name, addons_quantity, addons_price
    };
    void addInvoiceItem(const NewLine& line, QObject* receiver, Done done) const;
    void updateInvoiceDetail(qint64 detailId, double quantity, double unitPrice, QObject* receiver, Done done) const;
    void deleteInvoiceDetail(qint64 detailId, QObject* receiver, Done done) const;
    Crud::FormFields addInvoiceItemFields(const NewLine& line) const;
    Crud::FormFields updateInvoiceDetailFields(qint64 detailId, double quantity, double unitPrice) const;
    Crud::FormFields deleteInvoiceDetailFields(qint64 detailId) const;
    // "cost_center_id": default_sales_cost_center as read when this source was made.
    const std::optional<qint64>& defaultCostCenterId() const { return m_defaultCostCenterId; }

    // One invoice with its lines, add-ons and payments, posted straight to
    // the transport (no connectivity check): the HTTP status, the reply's
    // "status" and "message", and its "data" record read from the bytes
    // into the invoice (or why the invoice's rules refuse it).
    struct DetailReply {
        int httpStatus = 0;  // 0: no answer
        QString status;
        QString message;
        std::optional<SalesInvoiceModel> invoice;
        QString refusal;  // "data" held a record the invoice's rules refuse
        QString error;    // no answer, or bytes that are no reply
        bool hasData() const { return invoice || !refusal.isEmpty(); }
    };
    using DetailDone = std::function<void(const DetailReply&)>;
    void getInvoiceDetails(qint64 invoiceId, QObject* receiver, DetailDone done) const;
    // A detail reply's bytes (text before its JSON dropped).
    static DetailReply readDetailReply(QByteArrayView body, int httpStatus);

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
        bool notSent = false;  // NoAnswer: the request never reached the server (Crud::neverSent)
    };
    using SaleDone = std::function<void(const SaleReply&)>;
    void addSalesInvoice(const OnlineSaleInput& sale, QObject* receiver, SaleDone done) const;
    // idKey: the reply's key of the new document's number; empty: the reply
    // names none, and its "success" is the stored document.
    static SaleReply readSaleReply(const QByteArray& body, const QByteArray& contentType,
                                   QLatin1StringView idKey = QLatin1StringView("invoice_id"));
    // Sends a document's form once (Crud::sendFormOnce) within client's limits
    // and reads its reply as a sale's: the one road of every document that
    // OnlineSaleGuard keeps from being recorded twice.
    static void sendDocumentOnce(const QUrl& url, const Crud::FormFields& fields, const Crud* client, QObject* receiver,
                                 SaleDone done, QLatin1StringView idKey = QLatin1StringView("invoice_id"));
    static QString addSalesInvoiceUrl();

private:
    Crud::FormFields lineTail(bool withStock) const;

    std::optional<qint64> m_defaultCostCenterId;
};
