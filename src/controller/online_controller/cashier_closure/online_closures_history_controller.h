#pragma once

#include "controller/cashier_closure/closures_history_controller_base.h"
#include "core/class/crud.h"
#include "controller/branches/branches_mixin.h"
#include "core/class/crud_outcome.h"
#include "data/data_source/remote/cashier_closure/online_cashier_closure_data.h"
#include "data/model/company_info_model.h"

#include <optional>

// The online closures history: as the local one, asked of the company
// server, with the branch filter for administrators and the company
// information fetched at start for the printed reports.
class OnlineClosuresHistoryControllerImp : public ClosuresHistoryControllerBase {
    Q_OBJECT
public:
    // Only "success" is a history read: any other answer, "empty" too, is a
    // failure whose reason the error dialog gives.
    static constexpr CrudOutcome::ListReading kReplyReading = CrudOutcome::ListReading::failureUnlessSuccess;

    explicit OnlineClosuresHistoryControllerImp(QObject* parent = nullptr);
    // "all" or a branch id.
    QString selectedBranchFilter = BranchesMixin::kAll;
    std::optional<CompanyInfoModel> companyInfo;

    BranchesMixin& branches() { return m_branches; }

    void onInit() override;
    void onClose() override;
    void loadCompanyInfo();
    bool isOnline() const override { return true; }

    void getData() override;
    void applyFilters() override;
    void clearFilters() override;
    void applyBranchFilter(const QString& value);
    bool showsSearchFields() const override { return m_branches.canViewAllBranches(); }
    void viewClosureDetails(qint64 closureId) override;

    // The history request's fields.
    QVariantMap requestFields() const;

protected:
    void printWithCompany(const QVariantMap& record, const QString& id, std::function<void()> done) override;
    void printHistory(std::function<void()> done) override;

private:
    bool isAdmin() const;
    bool m_loadStarted = false;  // the opening load or a filter's
    BranchesMixin m_branches{this};
    OnlineCashierClosureData m_data;
};

using OnlineClosuresHistoryController = OnlineClosuresHistoryControllerImp;
