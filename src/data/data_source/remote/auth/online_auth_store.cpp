/*
 * Has the company server check a user name and password and turns the result into one answer:
 * unreachable when the request failed, refused when the reply does not report success, else done
 * with the "id" from its "data".
 */
#include "data/data_source/remote/auth/online_auth_store.h"

#include "core/class/crud.h"
#include "core/class/crud_outcome.h"
#include "core/localization/my_translation.h"
#include "data/data_source/remote/auth/online_login_data.h"

#include <QJsonObject>

void OnlineAuthStore::checkPassword(const QString& userName, const QString& password, StoreReply<QString> reply) {
    QObject* receiver = reply.receiver();
    Crud* crud = Crud::get();
    // With no shared client (a dialog built on its own) one lives as long as the asker.
    if (!crud && receiver) {
        // Finds the client an earlier call left under this receiver, so repeated attempts do not
        // pile up children.
        crud = receiver->findChild<Crud*>(QString(), Qt::FindDirectChildrenOnly);
        if (!crud) crud = new Crud(receiver);
    }
    OnlineLoginData(crud).postData(userName, password, receiver, [reply](const CrudResult& r) {
        if (!r.isSuccess()) return reply(StoreAnswer<QString>::unreachable(r.status, txt("479")));
        if (!CrudOutcome::succeeded(r.data)) return reply(StoreAnswer<QString>::refused(txt("1784")));
        const QJsonObject data = r.data.value(QStringLiteral("data")).toObject();
        // Going through QVariant gives the same text for an id sent as 7 or as "7".
        reply(StoreAnswer<QString>::done(data.value(QStringLiteral("id")).toVariant().toString()));
    });
}
