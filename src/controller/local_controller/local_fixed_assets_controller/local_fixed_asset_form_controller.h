#pragma once

#include "controller/fixed_assets/fixed_asset_form_controller.h"
#include "data/data_source/local/local_fixed_assets_data/local_fixed_asset_saving.h"
#include "data/domain/assets/local_asset_journal_helper.h"

#include <functional>

// The local forms' loads and money rules: the chart, the active cash boxes
// and banks and the suppliers from the database; the paying account of a
// purchase; the balance check; the ending of a save.
class LocalFixedAssetFormController : public FixedAssetFormController {
    Q_OBJECT
public:
    using FixedAssetFormController::FixedAssetFormController;

    void loadAccounts();
    void _loadTreasuriesAndBanks();
    void loadSuppliers();

    // The purchase the form describes at amount (asset id filled by the
    // store), or none when no paying account exists.
    std::optional<AssetPurchase> purchaseAt(double amount, const QString& assetName, const QString& assetNumber,
                                            std::optional<qint64> assetAccount) const;
    // The paying account by the payment method: the chosen box's or bank's
    // own, else the chart's account of its kind (ShopCashAccounts::chartCode);
    // on credit the current liabilities; else the main cash.
    std::optional<qint64> payingAccount() const;
    // While negative balances are off: the insufficient-balance warning when
    // amount is more than the chosen box or bank holds plus refund. True when
    // the save may go on.
    bool passesBalanceCheck(double amount, double refund = 0) const;

protected:
    // The common end of a save: the register alone, reloaded; the success
    // message.
    void finishSave(const QString& successAr, const QString& successEn);
    // Runs a save; what it throws (a field that is not a number, the store's
    // refusal, a refused entry, an SQL error) goes to the error dialog ("خطأ" / "Error").
    // None when it failed or stopped itself (a refused balance).
    static std::optional<AssetSaveOutcome> trySave(const std::function<std::optional<AssetSaveOutcome>()>& save);
    QVariantMap commonColumns() const;
};
