/*
 * Opens the form for a new asset with a generated number and filled pickers, then saves it as an
 * active asset without depreciation. The save passes two checks on the typed fields before trySave
 * builds the row. While the automatic journal is on, the purchase goes to the store in the same
 * call as the row.
 */
#include "controller/local_controller/local_fixed_assets_controller/local_fixed_assets_add_controller.h"
#include "core/functions/latin_digits.h"

#include "core/localization/my_translation.h"
#include "core/services/features_helper.h"
#include "core/services/sqlite/local_clock.h"
#include "data/data_source/local/local_fixed_assets_data/local_fixed_asset_saving.h"
#include "data/data_source/local/local_fixed_assets_data/local_fixed_assets_data.h"
#include "core/functions/json_read.h"

#include <QDebug>

void LocalFixedAssetsAddControllerImp::onInit() {
    generateAssetNumber();
    loadAccounts();
    _loadTreasuriesAndBanks();
    loadSuppliers();
}

void LocalFixedAssetsAddControllerImp::generateAssetNumber() {
    try {
        assetNumber.setText(LocalFixedAssetsData().generateAssetNumber());
    } catch (const std::exception& e) {
        // The number field keeps its content when no number could be generated, and the form still
        // opens.
        qWarning().noquote() << QStringLiteral("❌ خطأ في توليد رقم الأصل: ") + QString::fromUtf8(e.what());
    }
    emit changed();
}

void LocalFixedAssetsAddControllerImp::runSave() {
    // Must come first: the three account ids are dereferenced below without a further test.
    if (!hasCategoryAndAccounts(translateDatabase("تنبيه", "Notice"))) return;
    // This runs outside trySave, so it uses the reader that does not throw. Unreadable text counts
    // as 0 and passes here, then commonColumns refuses it with a message.
    if (!passesBalanceCheck(typedNumberOr0(purchaseCost.text()))) return;
    const std::optional<AssetSaveOutcome> outcome = trySave([this]() -> std::optional<AssetSaveOutcome> {
        QVariantMap row = commonColumns();
        const double cost = JsonRead::safeDouble(row.value(QStringLiteral("purchase_cost")));
        row.insert(QStringLiteral("accumulated_depreciation"), 0.0);
        // Nothing is depreciated yet, so the book value equals the cost: an asset bought for 1200
        // starts with 0 accumulated and 1200 net.
        row.insert(QStringLiteral("net_book_value"), cost);
        row.insert(QStringLiteral("asset_account_id"), *assetAccountId);
        row.insert(QStringLiteral("depreciation_expense_account_id"), *depreciationExpenseAccountId);
        row.insert(QStringLiteral("accumulated_depreciation_account_id"), *accumulatedDepreciationAccountId);
        row.insert(QStringLiteral("status"), QStringLiteral("active"));
        row.insert(QStringLiteral("created_at"), LocalClock::nowText());
        std::optional<AssetPurchase> purchase;
        if (FeaturesHelper::journalAutoAssets())
            purchase = purchaseAt(cost, nameAr.text(), assetNumber.text(), assetAccountId);
        return LocalFixedAssetSaving::add(row, purchase);
    });
    if (!outcome) return;
    finishSave("تم إضافة الأصل الثابت بنجاح", "Fixed asset added successfully");
}
