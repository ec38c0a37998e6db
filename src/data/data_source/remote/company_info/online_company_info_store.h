#pragma once

#include "core/class/crud.h"
#include "data/store/company_info_store.h"

// The company records on the company server. The server has no request that
// creates one: an add goes out as the edit request with an empty id and no
// old logo, and the answer's "status" decides.
class OnlineCompanyInfoStore : public CompanyInfoStore {
public:
    bool online() const override { return true; }
    bool logoRequired() const override { return false; }

    // A transport failure is unreachable (as it failed), "success" gives the
    // records, "empty" is empty, any other answer refused with no words.
    void records(StoreReply<QList<CompanyInfoModel>> reply) override;
    // A form post, or with a new logo one multipart post. A transport failure
    // is unreachable (a multipart post that got no answer included), an
    // answer other than "success" refused with no words.
    void save(const CompanyInfoSave& record, StoreReply<> reply) override;

    // The request fields of a save.
    static QVariantMap requestFields(const CompanyInfoSave& record);
    // What the view's answer gives.
    static StoreAnswer<QList<CompanyInfoModel>> recordsOf(const CrudResult& r);
};
