#pragma once

#include "core/class/crud.h"

#include <QObject>
#include <QString>

// The company server's password check ("/auth/login.php"), used by the
// online lock dialog. The reply map comes back as is; a failed request comes
// back as its failure state.
class OnlineLoginData {
public:
    explicit OnlineLoginData(Crud* crud) : m_crud(crud) {}
    void postData(const QString& userName, const QString& password, QObject* receiver, Crud::Callback done) const;

private:
    Crud* m_crud;
};
