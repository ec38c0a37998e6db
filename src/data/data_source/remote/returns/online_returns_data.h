#pragma once

#include "data/data_source/local/returns/return_side.h"
#include "data/data_source/remote/online_endpoints.h"

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>

// One return as the online entry hands it over: amounts as numbers, the
// refund method already as its stored Arabic word.
struct OnlineReturnSubmit {
    QString originalInvoiceId;
    QVariantList items;  // the lines' toJson maps, in picked order
    QString returnReason;
    QString notes;
    double total = 0;
    double taxPercent = 0;
    double finalAmount = 0;
    QString refundMethod;
    QString userId;  // sales: the controller's; purchases read it here
};

// The return requests of one side of the online system: one endpoint per
// side, the body naming the operation (invoice_barcode, return_items,
// get_returns, return_id). A result is the server's reply as a QVariantMap,
// or the failure's StatusRequest (an int in the QVariant) when no reply came;
// callers tell them apart with isReply().
class OnlineReturnsData : public OnlineEndpoints {
public:
    using Result = std::function<void(const QVariant& result)>;

    OnlineReturnsData(ReturnSide side, QObject* owner);
    virtual ~OnlineReturnsData() = default;

    ReturnSide side() const { return m_side; }
    QString endpoint() const;
    static bool isReply(const QVariant& result) { return result.typeId() == QMetaType::QVariantMap; }

    void searchInvoice(const QString& code, QObject* receiver, Result done) const;
    void getReturnDetails(const QString& returnId, QObject* receiver, Result done) const;
    // The list reply kept as bytes (CrudResult::body) for the row reader.
    void getReturnsList(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const;

    // The eleven submit fields in the order they go on the wire (a return is
    // sent once, by the controllers' send-once road).
    Crud::FormFields submitFields(const OnlineReturnSubmit& submit) const;
    std::optional<qint64> defaultCostCenter() const { return m_costCenter; }

private:
    void post(const Crud::FormFields& fields, QObject* receiver, Result done) const;

    ReturnSide m_side;
    std::optional<qint64> m_costCenter;  // read once, when the source is made
};

class OnlineReturnsSalesInvoiceData : public OnlineReturnsData {
public:
    explicit OnlineReturnsSalesInvoiceData(QObject* owner) : OnlineReturnsData(ReturnSide::Sales, owner) {}
};

class OnlineReturnsPurchasesInvoiceData : public OnlineReturnsData {
public:
    explicit OnlineReturnsPurchasesInvoiceData(QObject* owner) : OnlineReturnsData(ReturnSide::Purchases, owner) {}
};
