#pragma once

#include "data/data_source/remote/online_endpoints.h"

#include <QString>
#include <QVariantMap>

// The company server's item endpoints. Each call posts the fields its caller
// built and hands back the transport failure or the server's reply as it
// came: judging "status" and scoping by branch are the callers' rules.
class OnlineItemsData : public OnlineEndpoints {
public:
    using OnlineEndpoints::OnlineEndpoints;

    // fields: "user_type" and, for a list limited to one branch, "branch_id".
    void getData(const QVariantMap& fields, QObject* receiver, Done done) const;
    // The same list with its reply kept as bytes (CrudResult::body) for a
    // row reader: what the items list reads, 100,000 items at a time.
    void getDataList(const QVariantMap& fields, QObject* receiver, Done done) const;
    // With an image file the fields and the file (part "files") go as one
    // multipart request; without one, as a form POST.
    void addData(const QVariantMap& fields, const QString& imageFile, QObject* receiver, Done done) const;
    // As addData, with "id" and "imageold" besides.
    void editData(const QVariantMap& fields, const QString& imageFile, QObject* receiver, Done done) const;
    // fields: "id", "image".
    void deleteData(const QVariantMap& fields, QObject* receiver, Done done) const;
    // fields: "items_id".
    void getUnitsForItem(const QVariantMap& fields, QObject* receiver, Done done) const;
    void getAddonsForItem(const QVariantMap& fields, QObject* receiver, Done done) const;

private:
    void sendWithOptionalImage(const QString& address, const QVariantMap& fields, const QString& imageFile,
                               QObject* receiver, Done done, bool once = false) const;
};
