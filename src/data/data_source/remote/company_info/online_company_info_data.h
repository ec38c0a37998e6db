#pragma once

#include "data/data_source/remote/online_endpoints.h"

#include <QVariantMap>

#include <optional>

// The company record on the company server. Neither operation reads the
// answer's "status"; the controllers do.
class OnlineCompanyInfoData : public OnlineEndpoints {
public:
    using OnlineEndpoints::OnlineEndpoints;

    // The view: after the connectivity check (offlineFailure, nothing asked)
    // it is read through CompanyInfoRemote's GET, the one road every reader of
    // the record takes. No answer or a body that is not a JSON object gives
    // serverException, an HTTP status other than 200 or 201 serverFailure.
    void getData(QObject* receiver, Crud::Callback done) const;
    // The edit request: a form post, or with file a multipart post whose
    // part "files" carries it.
    void editData(const QVariantMap& fields, const std::optional<QString>& file, QObject* receiver,
                  Crud::Callback done) const;

    // The GET's outcome as a Crud result (see getData).
    static CrudResult viewResult(int httpStatus, const QByteArray& body, const QString& transportError);
};
