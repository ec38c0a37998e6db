#pragma once

#include "data/data_source/remote/online_endpoints.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>

// The administrators' device requests to the company server. Each answer is
// the server's reply map, or {"status": "error", "message": "StatusRequest.<failure>"}
// when the request itself failed.
class DevicesService : public OnlineEndpoints {
public:
    using Callback = std::function<void(const QVariantMap&)>;

    using OnlineEndpoints::OnlineEndpoints;

    void listDevices(int adminId, QObject* receiver, Callback done) const;
    // action: "approve", "reject" or "block".
    void deviceAction(const QString& action, int adminId, int deviceId, QObject* receiver, Callback done) const;

    static QVariantMap toReply(const CrudResult& r);
};
