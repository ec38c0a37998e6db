#pragma once

#include "data/data_source/remote/online_endpoints.h"

#include <QString>

// The company server's item stock: the list and the two histories read from
// one endpoint, the quantity update and the transfer written to another,
// each chosen by the form field "action". Every field is always sent, empty
// or not; the answers go back unread.
class OnlineStockData : public OnlineEndpoints {
public:
    using OnlineEndpoints::OnlineEndpoints;

    // The list ("action" "list") comes back as bytes (CrudResult::body) for
    // the row reader; the other answers come back parsed.
    void getData(QObject* receiver, Crud::Callback done) const;
    void getAdjustmentsHistory(const QString& stockId, QObject* receiver, Crud::Callback done) const;
    void getTransfersHistory(const QString& itemId, QObject* receiver, Crud::Callback done) const;
    void updateStockQuantity(const QString& stockId, const QString& newQuantity, const QString& reason,
                             const QString& notes, QObject* receiver, Crud::Callback done) const;
    // A transfer's form; it is sent through its SentOnceKind (stockTransfer).
    static Crud::FormFields transferFields(const QString& fromBranchId, const QString& toBranchId,
                                           const QString& itemId, const QString& unitName, const QString& quantity,
                                           const QString& notes);

    // The signed-in user's id, "" when nobody is signed in.
    static QString currentUserId();

private:
    void post(const QString& address, const QVariantMap& fields, QObject* receiver, Crud::Callback done,
              Crud::Sending sending = Crud::Sending::MayRepeat) const;
};
