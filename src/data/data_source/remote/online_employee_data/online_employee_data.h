#pragma once

#include "core/class/crud.h"
#include "data/data_source/remote/crud_list_reader.h"
#include "data/model/employee_model.h"

#include <QList>
#include <functional>

#include <QString>

#include <optional>

// The company server's employee register: list, add, edit and delete. Each
// operation is one form POST, fields in the order given; an add or edit with
// a picked photo is one multipart POST whose file part is "files".
class OnlineEmployeeData {
public:
    explicit OnlineEmployeeData(Crud* crud) : m_crud(crud) {}

    // The employee list read straight from the reply's bytes: the failure
    // of the request (status), or the reply's "status" with its records
    // (only for "success"). A record of the wrong shape fails the whole
    // list as serverException.
    struct ListResult {
        StatusRequest status = StatusRequest::serverException;
        QString replyStatus;
        QList<EmployeeModel> employees;
        QString error;
    };
    // An empty form: the server decides which employees come back.
    void getData(QObject* receiver, std::function<void(const ListResult&)> done) const;
    // The reply's bytes into records (the list's reader; benchmarks too).
    static ListResult readList(QByteArrayView body);
    // One record of the list; throws JsonRead::RecordReadError like EmployeeModel::fromJson.
    static EmployeeModel employeeFromRow(const CrudListReader::Row& row);
    void addData(const Crud::FormFields& fields, const std::optional<QString>& image, QObject* receiver,
                 Crud::Callback done) const;
    void editData(const Crud::FormFields& fields, const std::optional<QString>& image, QObject* receiver,
                  Crud::Callback done) const;
    void deleteData(const QString& employeeId, QObject* receiver, Crud::Callback done) const;

private:
    void send(const QString& address, const Crud::FormFields& fields, const std::optional<QString>& image,
              QObject* receiver, Crud::Callback done) const;
    Crud* m_crud;
};
