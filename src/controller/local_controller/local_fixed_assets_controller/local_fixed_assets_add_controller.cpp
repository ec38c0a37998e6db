#include "controller/local_controller/local_fixed_assets_controller/local_fixed_assets_add_controller.h"

#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "core/services/features_helper.h"
#include "core/services/sqlite/local_clock.h"
#include "core/services/sqlite/sql_runner.h"
#include "data/data_source/local/local_fixed_assets_data/local_fixed_asset_saving.h"
#include "data/data_source/local/local_fixed_assets_data/local_fixed_assets_data.h"

#include <QDebug>

namespace {

std::optional<qint64> firstWithCode(const QList<AccountModel>& list, const QString& code) {
    for (const AccountModel& a : list)
        if (a.code == code) return a.id;
    return std::nullopt;
}

}  // namespace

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
        qWarning().noquote() << QStringLiteral("❌ خطأ في توليد رقم الأصل: ") + QString::fromUtf8(e.what());
    }
    emit changed();
}

void LocalFixedAssetsAddControllerImp::onCategoryChanged(const QString& value) {
    assetCategory = value;
    if (const auto codes = presetCodes(value)) {
        assetAccountId = firstWithCode(assetAccounts, codes->first);
        accumulatedDepreciationAccountId = firstWithCode(accumulatedAccounts, codes->second);
    }
    depreciationExpenseAccountId = firstWithCode(expenseAccounts, QStringLiteral("5700"));
    emit changed();
}

void LocalFixedAssetsAddControllerImp::runSave() {
    const QString notice = translateDatabase("تنبيه", "Notice");
    if (!assetCategory) {
        CustomDefaultDialogs::warning(notice, translateDatabase("يرجى اختيار فئة الأصل", "Please select an asset category"));
        return;
    }
    if (!assetAccountId || !depreciationExpenseAccountId || !accumulatedDepreciationAccountId) {
        CustomDefaultDialogs::warning(notice,
                                      translateDatabase("يرجى اختيار جميع الحسابات المحاسبية", "Please select all accounting accounts"));
        return;
    }
    if (!passesBalanceCheck(lenientNumber(purchaseCost.text()))) return;
    AssetSaveOutcome outcome;
    try {
        QVariantMap row = commonColumns();
        const double cost = row.value(QStringLiteral("purchase_cost")).toDouble();
        row.insert(QStringLiteral("accumulated_depreciation"), 0.0);
        row.insert(QStringLiteral("net_book_value"), cost);
        row.insert(QStringLiteral("asset_account_id"), *assetAccountId);
        row.insert(QStringLiteral("depreciation_expense_account_id"), *depreciationExpenseAccountId);
        row.insert(QStringLiteral("accumulated_depreciation_account_id"), *accumulatedDepreciationAccountId);
        row.insert(QStringLiteral("status"), QStringLiteral("active"));
        row.insert(QStringLiteral("created_at"), LocalClock::nowText());
        std::optional<AssetPurchase> purchase;
        if (FeaturesHelper::journalAutoAssets())
            purchase = purchaseAt(cost, nameAr.text(), assetNumber.text(), assetAccountId);
        outcome = LocalFixedAssetSaving::add(row, purchase);
    } catch (const FieldNumberError& e) {
        showSaveError(e.message());
        return;
    } catch (const FixedAssetError& e) {
        showSaveError(e.displayText());
        return;
    } catch (const SqlRunner::Error& e) {
        showSaveError(QStringLiteral("Exception: ") + e.message());
        return;
    }
    finishSave("تم إضافة الأصل الثابت بنجاح", "Fixed asset added successfully", outcome.entryError,
               "لم يُسجَّل قيد شراء الأصل", "The asset's purchase entry was not posted");
}
