#pragma once

#include "core/class/crud.h"
#include "core/class/crud_outcome.h"
#include "core/class/newest_load.h"
#include "data/data_source/remote/accounts/online_accounts_data.h"
#include "data/data_source/remote/fixed_assets/online_fixed_assets_data.h"
#include "data/data_source/remote/journal_summary/online_asset_journal_helper.h"
#include "data/data_source/remote/parties/online_party_data.h"
#include "data/data_source/remote/treasury/online_treasury_data.h"
#include "data/store/fixed_assets_store.h"

// The company server's fixed assets: the list of one category and status
// (the register narrows it by branch in memory), the branch's boxes, banks,
// chart and suppliers; an add and a disposal go the send-once road; once an
// asset is saved, and while the automatic journal for assets is on, its
// purchase summary follows (a cost edit sends the reversal and the purchase
// at the new cost, whatever the switch says), and the save's answer waits
// for it.
class OnlineFixedAssetsStore : public FixedAssetsStore {
public:
    // A refusal is no failure here: anything but "success" shows the empty state.
    static constexpr CrudOutcome::ListReading kReplyReading = CrudOutcome::ListReading::emptyUnlessSuccess;

    OnlineFixedAssetsStore();

    bool online() const override { return true; }
    bool branches() const override { return true; }
    bool filtersOnServer() const override { return true; }
    bool keepsDisposalChoice() const override { return true; }
    bool checksCostEditBalance() const override { return false; }
    QString noticeTitle() const override { return translateDatabase("تنبيه", "Warning"); }

    void assets(const FixedAssetsQuery& query, StoreReply<QList<FixedAssetModel>> reply) override;
    void holders(const QString& branch, StoreReply<AssetCashHolders> reply) override;
    void dispose(const FixedAssetModel& asset, const DisposalChoice& choice, const QString& branch,
                 StoreReply<> reply) override;

    void nextNumber(const QString& branch, StoreReply<QString> reply) override;
    void chart(const QString& branch, StoreReply<AssetChart> reply) override;
    void suppliers(const QString& branch, StoreReply<QList<SupplierModel>> reply) override;
    std::optional<AssetPaidWith> paidWith(const FixedAssetModel&) override { return std::nullopt; }
    void add(const FixedAssetDraft& draft, StoreReply<QString> reply) override;
    void edit(const FixedAssetDraft& draft, const FixedAssetModel& stored, StoreReply<QString> reply) override;

    // The requests, in the order the server reads them.
    static Crud::FormFields addFields(const FixedAssetDraft& d);
    static Crud::FormFields editFields(const FixedAssetDraft& d, const FixedAssetModel& stored);
    static Crud::FormFields disposalFields(const FixedAssetModel& asset, const DisposalChoice& choice, const QString& branch);
    // The summary of the draft's purchase with that account, asset and amount.
    static OnlineAssetJournalHelper::Purchase purchaseSummary(const FixedAssetDraft& d, const QString& assetAccountId,
                                                              const QString& assetId, double amount);
    // The preference "id"; "1" when unset.
    static QString userIdText();

private:
    OnlineFixedAssetsData m_assets;
    OnlineAccountsData m_accounts;
    OnlineTreasuryData m_treasuries;
    OnlineBankData m_banks;
    OnlineSupplierData m_suppliers;
    NewestLoad m_loads;
};
