#pragma once

#include "data/data_source/remote/online_endpoints.h"

#include <QVariantMap>

// The company server's users: list, add, edit, delete. None of these reads
// the answer's "status"; the callers do. The list's user objects lose their
// "password" on the way in: the server sends every user's hash, and nothing
// in this program may keep, show, log or send one back.
class OnlineManagersData : public OnlineEndpoints {
public:
    using OnlineEndpoints::OnlineEndpoints;

    void getData(QObject* receiver, Crud::Callback done) const;
    // Add and edit send their fields in the order given (the server reads them so).
    void addData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const;
    void editData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const;
    void deleteData(const QVariantMap& fields, QObject* receiver, Crud::Callback done) const;

    // The reply with "password" removed from every object of "data".
    static CrudResult withoutPasswords(CrudResult r);

private:
    void post(const QString& address, const Crud::FormFields& fields, QObject* receiver, Crud::Callback done,
              Crud::Sending sending = Crud::Sending::MayRepeat) const;
};
