#pragma once

#include "data/data_source/remote/online_endpoints.h"

#include <QJsonObject>

#include <functional>

// The company server's purchase orders: list, edit, delete and status, each one form POST through Crud with the fields in the order
// given. The answer is the server's JSON object as it came; a request that
// failed on its way (offline, an HTTP status other than 200/201, an
// unreadable reply) answers {"status": "error"}, so callers only read
// "status" (and "message").
class OnlinePurchaseOrdersData : public OnlineEndpoints {
public:
    using Done = std::function<void(const QJsonObject& reply)>;

    explicit OnlinePurchaseOrdersData(Crud* crud = nullptr);

    void getData(const Crud::FormFields& fields, QObject* receiver, Done done) const;
    // An order is added, and converted into its invoice, through its
    // SentOnceKind (purchaseOrder, purchaseOrderInvoice).
    void editData(const Crud::FormFields& fields, QObject* receiver, Done done) const;
    void deleteData(const Crud::FormFields& fields, QObject* receiver, Done done) const;
    void updateStatus(const Crud::FormFields& fields, QObject* receiver, Done done) const;

    // A percentage as the server reads it: at least one decimal (15 as "15.0").
    static QString percentText(double value);

private:
    void send(const QString& address, const Crud::FormFields& fields, QObject* receiver, Done done,
              Crud::Sending sending = Crud::Sending::MayRepeat) const;
};
