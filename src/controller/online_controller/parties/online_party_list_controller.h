#pragma once

#include "core/class/newest_load.h"
#include "controller/branches/branches_mixin.h"
#include "controller/parties/party_list_controller.h"
#include "data/data_source/remote/parties/online_party_data.h"
#include "data/model/company_info_model.h"

#include <functional>

// What the two online list controllers add to the list: the branch state, the
// server's rows, the company record for printing and the print's progress.
// Only the answer to the newest load is taken, so two overlapping loads leave
// the rows of one answer.
class OnlinePartyListBase {
public:
    explicit OnlinePartyListBase(PartyListController* host);

    BranchesMixin branches;
    std::optional<CompanyInfoModel> companyInfo;
    bool printing = false;

    // The fields of a load: the user's type and the selected branch.
    QVariantMap loadFields() const;
    // The branch label of a print.
    QString printBranchLabel() const;
    QString branchName(const std::optional<QString>& branchId) const;
    void loadCompanyInfo(QObject* receiver);
    // Starts a load; done gets the answer only while it is the newest one.
    void load(const OnlinePartyData& data, QObject* receiver, std::function<void(const CrudResult&)> done);

private:
    PartyListController* m_host;
    NewestLoad m_loads;
};
