#include "data/data_source/remote/online_employee_data/online_employee_data.h"

#include "core/constant/app_link.h"

void OnlineEmployeeData::send(const QString& address, const Crud::FormFields& fields,
                              const std::optional<QString>& image, QObject* receiver, Crud::Callback done) const {
    if (!m_crud) return done(CrudResult::fail(StatusRequest::serverException, QStringLiteral("no Crud")));
    if (image) m_crud->addRequestWithImageOneInOrder(address, fields, *image, receiver, std::move(done));
    else m_crud->postDataInOrder(address, fields, receiver, std::move(done));
}

void OnlineEmployeeData::getData(QObject* receiver, Crud::Callback done) const {
    send(AppLink::employeeView(), {}, std::nullopt, receiver, std::move(done));
}

void OnlineEmployeeData::addData(const Crud::FormFields& fields, const std::optional<QString>& image,
                                 QObject* receiver, Crud::Callback done) const {
    send(AppLink::employeeAdd(), fields, image, receiver, std::move(done));
}

void OnlineEmployeeData::editData(const Crud::FormFields& fields, const std::optional<QString>& image,
                                  QObject* receiver, Crud::Callback done) const {
    send(AppLink::employeeEdit(), fields, image, receiver, std::move(done));
}

void OnlineEmployeeData::deleteData(const QString& employeeId, QObject* receiver, Crud::Callback done) const {
    send(AppLink::employeeDelete(), {{QStringLiteral("employee_id"), employeeId}}, std::nullopt, receiver,
         std::move(done));
}
