#pragma once

#include "data/data_source/remote/online_endpoints.h"

#include <QObject>
#include <QString>

// The company server's password check ("/auth/login.php"), used by the
// online lock dialog. The reply map comes back as is; a failed request comes
// back as its failure state.
class OnlineLoginData : public OnlineEndpoints {
public:
    using OnlineEndpoints::OnlineEndpoints;
    void postData(const QString& userName, const QString& password, QObject* receiver, Crud::Callback done) const;
};
