/*
 * Turns the status word of the local login into one of three answers: the user's id, a refusal or
 * unreachable.
 */
#include "data/data_source/local/login/local_auth_store.h"

#include "core/class/crud_outcome.h"
#include "core/localization/my_translation.h"

void LocalAuthStore::checkPassword(const QString& userName, const QString& password, StoreReply<QString> reply) {
    const QVariantMap r = m_data.login(userName, password);
    const QString status = CrudOutcome::word(r);
    if (CrudOutcome::meansSuccess(status))
        return reply(StoreAnswer<QString>::done(r.value(QStringLiteral("data")).toMap().value(QStringLiteral("id")).toString()));
    // A wrong password, an unknown name and a locked name share one text, so the message does not
    // tell them apart.
    if (status == QLatin1String("failure") || status == QLatin1String("locked"))
        return reply(StoreAnswer<QString>::refused(txt("1784")));
    // Any other status, such as "error" from an unreadable database, says nothing about the
    // password.
    reply(StoreAnswer<QString>::unreachable(StatusRequest::failure, txt("479")));
}
