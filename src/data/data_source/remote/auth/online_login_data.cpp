/*
 * Posts the user name and password to the login address as a form and leaves judging the result to
 * the callback.
 */
#include "data/data_source/remote/auth/online_login_data.h"

#include "core/constant/app_link.h"

void OnlineLoginData::postData(const QString& userName, const QString& password, QObject* receiver,
                               Crud::Callback done) const {
    m_crud->postData(AppLink::login(),
                     {{QStringLiteral("username"), userName}, {QStringLiteral("password"), password}}, receiver,
                     std::move(done));
}
