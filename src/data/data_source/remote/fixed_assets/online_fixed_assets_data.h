#pragma once

#include "data/data_source/remote/online_endpoints.h"

#include <QString>

#include <functional>
#include <optional>

// The company server's fixed assets: the list, the next number, add, edit
// and disposal, each one form post through Crud in the order the server
// reads its fields. The callers build the bodies; the replies come back
// unchanged (a transport failure as the failed CrudResult).
class OnlineFixedAssetsData : public OnlineEndpoints {
public:
    // The number shown whenever the server gives none.
    static inline const QString kFallbackNumber = QStringLiteral("FA-2026-001");

    using OnlineEndpoints::OnlineEndpoints;

    void getData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const;
    // The same list request with the reply left as bytes (CrudResult::body)
    // for OnlineFixedAssetRows, which reads it in one pass.
    void getListData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const;
    // The server's number for the branch (none sends it empty); the fallback
    // number on any failure. Never fails.
    void generateAssetNumber(const std::optional<QString>& branchId, QObject* receiver,
                             std::function<void(const QString&)> done) const;
    // An asset is added through its SentOnceKind (fixedAssetAdd).
    void editData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const;
    // A disposal is sent through its SentOnceKind (fixedAssetDispose).

    // The list request: "all" filters go empty.
    static Crud::FormFields listFields(const QString& userType, const QString& branchId, const QString& category,
                                       const QString& status);

private:
    void post(const QString& address, const Crud::FormFields& fields, QObject* receiver, Crud::Callback done,
              Crud::Sending sending = Crud::Sending::MayRepeat) const;
};
