#pragma once

#include "data/domain/assets/local_asset_journal_helper.h"
#include "data/store/fixed_assets_store.h"

#include <QVariantMap>

#include <optional>

// The local file's fixed assets: every asset at once (the register filters
// in memory), the active boxes and banks, the chart and the suppliers; each
// save or disposal one commit with its entry and money (LocalFixedAssetSaving).
// Its refusals are answered with the words the forms show.
class LocalFixedAssetsStore : public FixedAssetsStore {
public:
    bool online() const override { return false; }
    bool branches() const override { return false; }
    bool filtersOnServer() const override { return false; }
    bool keepsDisposalChoice() const override { return false; }
    bool checksCostEditBalance() const override { return true; }
    QString noticeTitle() const override { return translateDatabase("تنبيه", "Notice"); }

    void assets(const FixedAssetsQuery& query, StoreReply<QList<FixedAssetModel>> reply) override;
    void holders(const QString& branch, StoreReply<AssetCashHolders> reply) override;
    void dispose(const FixedAssetModel& asset, const DisposalChoice& choice, const QString& branch,
                 StoreReply<> reply) override;

    void nextNumber(const QString& branch, StoreReply<QString> reply) override;
    void chart(const QString& branch, StoreReply<AssetChart> reply) override;
    void suppliers(const QString& branch, StoreReply<QList<SupplierModel>> reply) override;
    std::optional<AssetPaidWith> paidWith(const FixedAssetModel& asset) override;
    void add(const FixedAssetDraft& draft, StoreReply<QString> reply) override;
    void edit(const FixedAssetDraft& draft, const FixedAssetModel& stored, StoreReply<QString> reply) override;

    // The paying account by the payment method: the chosen box's or bank's
    // own, else the chart's account of its kind (ShopCashAccounts::chartCode);
    // on credit the current liabilities; else the main cash.
    static std::optional<qint64> payingAccount(const QString& method, const std::optional<QString>& treasuryId,
                                               const std::optional<QString>& bankId);

private:
    // The columns both saves write, read strictly (FieldNumberError).
    static QVariantMap commonColumns(const FixedAssetDraft& d);
    // The purchase the draft describes at amount (asset id filled by the
    // saving), or none when no paying account exists.
    static std::optional<AssetPurchase> purchaseAt(const FixedAssetDraft& d, double amount,
                                                   std::optional<qint64> assetAccount);
};
