/*
 * Sends the user list, add, edit and delete requests as form posts through one private helper,
 * which hands them to the Crud object or fails the callback at once when there is none. The list
 * reply alone passes through a filter that takes the password out of each user before the caller
 * sees it. Only the add is marked to be sent once; the others keep the default that allows a
 * repeat.
 */
#include "data/data_source/remote/managers_data/online_managers_data.h"

#include "core/constant/app_link.h"

#include <QJsonArray>

void OnlineManagersData::post(const QString& address, const Crud::FormFields& fields, QObject* receiver,
                              Crud::Callback done, Crud::Sending sending) const {
    if (!m_crud) {
        // done runs before post returns here, so a caller must be ready for an answer inside its
        // own call.
        if (done) done(CrudResult::fail(StatusRequest::serverException, QStringLiteral("no server access")));
        return;
    }
    m_crud->postDataAs(address, fields, receiver, std::move(done), sending);
}

CrudResult OnlineManagersData::withoutPasswords(CrudResult r) {
    const QJsonValue data = r.data.value(QStringLiteral("data"));
    // A reply whose data is missing or no array goes back unchanged; inside an array, entries that
    // are not objects keep their place.
    if (!data.isArray()) return r;
    QJsonArray users = data.toArray();
    for (qsizetype i = 0; i < users.size(); ++i) {
        if (!users.at(i).isObject()) continue;
        QJsonObject user = users.at(i).toObject();
        user.remove(QStringLiteral("password"));
        // toObject() gave a copy, so the changed user has to be written back, and the array
        // likewise goes back into the reply below.
        users.replace(i, user);
    }
    r.data.insert(QStringLiteral("data"), users);
    return r;
}

void OnlineManagersData::getData(QObject* receiver, Crud::Callback done) const {
    post(AppLink::viewManagers(), Crud::FormFields{}, receiver, [done](const CrudResult& r) {
        if (done) done(withoutPasswords(r));
    });
}

void OnlineManagersData::addData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const {
    post(AppLink::addManagers(), fields, receiver, std::move(done), Crud::Sending::Once);
}

void OnlineManagersData::editData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const {
    post(AppLink::editManagers(), fields, receiver, std::move(done));
}

void OnlineManagersData::deleteData(const QVariantMap& fields, QObject* receiver, Crud::Callback done) const {
    post(AppLink::deleteManagers(), Crud::fieldsOf(fields), receiver, std::move(done));
}
