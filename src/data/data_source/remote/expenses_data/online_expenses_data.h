#pragma once

#include "data/data_source/remote/online_endpoints.h"

#include <QString>

#include <optional>

// The company server's expenses: list, add, edit and delete. Fields go in
// the order given; an add or edit with a picked file is one multipart POST
// whose file part is "files".
class OnlineExpensesData : public OnlineEndpoints {
public:
    using OnlineEndpoints::OnlineEndpoints;

    void getData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const;
    void addData(const Crud::FormFields& fields, const std::optional<QString>& image, QObject* receiver,
                 Crud::Callback done) const;
    void editData(const Crud::FormFields& fields, const std::optional<QString>& image, QObject* receiver,
                  Crud::Callback done) const;
    void deleteData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const;

private:
    void send(const QString& address, const Crud::FormFields& fields, const std::optional<QString>& image,
              QObject* receiver, Crud::Callback done, Crud::Sending sending = Crud::Sending::MayRepeat) const;
};
