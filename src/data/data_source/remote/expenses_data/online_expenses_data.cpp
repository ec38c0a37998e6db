#include "data/data_source/remote/expenses_data/online_expenses_data.h"

#include "core/constant/app_link.h"

void OnlineExpensesData::send(const QString& address, const Crud::FormFields& fields, const std::optional<QString>& image,
                              QObject* receiver, Crud::Callback done, Crud::Sending sending) const {
    if (!m_crud) return done(CrudResult::fail(StatusRequest::serverException, QStringLiteral("no Crud")));
    m_crud->postOrUpload(address, fields, image, receiver, std::move(done), sending);
}

void OnlineExpensesData::getData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const {
    send(AppLink::expensesView(), fields, std::nullopt, receiver, std::move(done));
}

void OnlineExpensesData::addData(const Crud::FormFields& fields, const std::optional<QString>& image, QObject* receiver,
                                 Crud::Callback done) const {
    send(AppLink::expensesAdd(), fields, image, receiver, std::move(done), Crud::Sending::Once);
}

void OnlineExpensesData::editData(const Crud::FormFields& fields, const std::optional<QString>& image, QObject* receiver,
                                  Crud::Callback done) const {
    send(AppLink::expensesEdit(), fields, image, receiver, std::move(done));
}

void OnlineExpensesData::deleteData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const {
    send(AppLink::expensesDelete(), fields, std::nullopt, receiver, std::move(done));
}
