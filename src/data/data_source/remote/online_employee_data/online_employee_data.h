#pragma once

#include "core/class/crud.h"

#include <QString>

#include <optional>

// The company server's employee register: list, add, edit and delete. Each
// operation is one form POST, fields in the order given; an add or edit with
// a picked photo is one multipart POST whose file part is "files".
class OnlineEmployeeData {
public:
    explicit OnlineEmployeeData(Crud* crud) : m_crud(crud) {}

    // An empty form: the server decides which employees come back.
    void getData(QObject* receiver, Crud::Callback done) const;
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
