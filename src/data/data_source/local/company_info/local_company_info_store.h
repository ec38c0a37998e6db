#pragma once

#include "data/store/company_info_store.h"

// The company records in the local table company_info. The logo picked on a
// form is copied into the images folder; the row's mail sender is "gmail".
class LocalCompanyInfoStore : public CompanyInfoStore {
public:
    bool online() const override { return false; }
    bool logoRequired() const override { return true; }
    CompanyInfoModel opened(CompanyInfoModel record) const override;

    // A read that fails is refused with the database's words.
    void records(StoreReply<QList<CompanyInfoModel>> reply) override;
    // A logo that cannot be copied or a row the database refuses is refused
    // with why; a row not written, with no words.
    void save(const CompanyInfoSave& record, StoreReply<> reply) override;
};
