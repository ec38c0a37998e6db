#pragma once

#include "data/data_source/remote/online_endpoints.h"

#include <QString>
#include <QVariantMap>

// The company server's category endpoints, one form POST each; the reply is
// handed back unjudged.
class OnlineCategoriesData : public OnlineEndpoints {
public:
    using OnlineEndpoints::OnlineEndpoints;

    // fields: "branch_id".
    void getData(const QVariantMap& fields, QObject* receiver, Done done) const;
    // fields: "namear", "nameen", "branch_id".
    void addData(const QVariantMap& fields, QObject* receiver, Done done) const;
    // fields: "namear", "nameen", "id".
    void editData(const QVariantMap& fields, QObject* receiver, Done done) const;
    // fields: "id".
    void deleteData(const QVariantMap& fields, QObject* receiver, Done done) const;
    // fields: "id", "printer_name", "printer_ip", "printer_mac_address",
    // "printer_type", "enable_printing", "branch_id".
    void updatePrinterSettings(const QVariantMap& fields, QObject* receiver, Done done) const;
};
