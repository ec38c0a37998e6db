#pragma once

#include "data/data_source/remote/online_endpoints.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariantMap>

// The company server's customers or suppliers: list, add, edit and a party's
// unpaid invoices, each one form post through Crud, the answer handed back
// unchanged (the callers read its "status").
class OnlinePartyData : public OnlineEndpoints {
public:
    enum class Kind { Customers, Suppliers };
    using Fields = QList<QPair<QString, QString>>;

    OnlinePartyData(Kind kind, Crud* crud) : OnlineEndpoints(crud), m_kind(kind) {}

    void getData(const QVariantMap& fields, QObject* receiver, Crud::Callback done) const;
    void addData(const Fields& fields, QObject* receiver, Crud::Callback done) const;
    void editData(const Fields& fields, QObject* receiver, Crud::Callback done) const;
    void getUnpaidInvoices(const QString& partyId, QObject* receiver, Crud::Callback done) const;

    static QVariantMap toMap(const Fields& fields);

private:
    Kind m_kind;
};

class OnlineCustomersData : public OnlinePartyData {
public:
    explicit OnlineCustomersData(Crud* crud) : OnlinePartyData(Kind::Customers, crud) {}
};

class OnlineSupplierData : public OnlinePartyData {
public:
    explicit OnlineSupplierData(Crud* crud) : OnlinePartyData(Kind::Suppliers, crud) {}
};
