#pragma once

#include "controller/fixed_assets/fixed_assets_view_controller.h"
#include "core/class/newest_load.h"
#include "controller/branches/branches_mixin.h"
#include "core/class/crud_outcome.h"
#include "data/data_source/remote/fixed_assets/online_fixed_assets_data.h"
#include "data/data_source/remote/treasury/online_treasury_data.h"

// "/online-fixed-assets-view": the server's assets of one category and
// status, narrowed by branch in memory; disposal is one request that tells
// the server whether to post its entry. The disposal's method, cash box and
// bank stay chosen for the register's life.
class OnlineFixedAssetsViewControllerImp : public FixedAssetsViewController {
    Q_OBJECT
public:
    // A refusal is no failure here: anything but "success" shows the empty state.
    static constexpr CrudOutcome::ListReading kReplyReading = CrudOutcome::ListReading::emptyUnlessSuccess;

    explicit OnlineFixedAssetsViewControllerImp(QObject* parent = nullptr);

    BranchesMixin& branches() { return m_branches; }
    QString branchFilter = BranchesMixin::kAll;
    // The disposal's money destination.
    QString disposalMethod = QStringLiteral("cash");
    std::optional<QString> disposalTreasuryId;
    std::optional<QString> disposalBankId;

    void onInit() override;
    void onRevisit() override { getData(); }
    void getData() override;
    void loadTreasuriesAndBanks();
    void filterByCategory(const QString& key) override;
    void filterByStatus(const QString& key) override;
    void filterByBranch(const QString& id);
    void goToAddAsset() override;
    void goToEditAsset(const FixedAssetModel& asset) override;
    void calculateDepreciation() override;
    void printReport() override;
    void confirmDisposal(const FixedAssetModel& asset, const DisposalChoice& choice) override;
    // Where the next dialog starts: today, the kept method, cash box and bank.
    DisposalChoice disposalStart() const override;

    // The disposal request, in the order the server reads it.
    Crud::FormFields disposalFields(const FixedAssetModel& asset, const DisposalChoice& choice) const;

protected:
    std::optional<QString> branchShown() const override;

private:
    BranchesMixin m_branches{this};
    OnlineFixedAssetsData m_assets;
    OnlineTreasuryData m_treasuries;
    OnlineBankData m_banks;
    NewestLoad m_loads;
};

using OnlineFixedAssetsViewController = OnlineFixedAssetsViewControllerImp;
