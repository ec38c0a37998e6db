/*
 * Sends the administrators' device requests as form posts and hands every caller one QVariantMap,
 * whatever came of the request. Both requests let toReply turn the CrudResult into that map, so a
 * caller reads "status" and "message" in one place and needs no separate path for a failed
 * request.
 */
#include "data/data_source/remote/auth/devices_service.h"

#include "core/constant/app_link.h"

#include <QJsonObject>

// A request that went through passes the server's own map on, even when its "status" tells of a
// refusal; the map built here stands in for a reply that did not come.
QVariantMap DevicesService::toReply(const CrudResult& r) {
    if (r.isSuccess()) return r.data.toVariantMap();
    return {{QStringLiteral("status"), QStringLiteral("error")}, {QStringLiteral("message"), statusRequestText(r.status)}};
}

void DevicesService::listDevices(int adminId, QObject* receiver, Callback done) const {
    m_crud->postData(AppLink::devicesList(),
                     {{QStringLiteral("admin_user_id"), QString::number(adminId)}, {QStringLiteral("status"), QStringLiteral("all")}},
                     receiver, [done](const CrudResult& r) {
                         if (done) done(toReply(r));
                     });
}

void DevicesService::deviceAction(const QString& action, int adminId, int deviceId, QObject* receiver,
                                  Callback done) const {
    m_crud->postData(AppLink::devicesAction(),
                     {{QStringLiteral("device_id"), QString::number(deviceId)},
                      {QStringLiteral("admin_user_id"), QString::number(adminId)},
                      {QStringLiteral("action"), action},
                      {QStringLiteral("note"), QString()}},
                     receiver, [done](const CrudResult& r) {
                         if (done) done(toReply(r));
                     });
}
