/*
 * Keeps the register of assets: loads and filters it, opens the add, edit and depreciation pages,
 * prints what is shown and disposes of an asset. statusRequest and changed() tell the view where
 * each load or disposal stands. A disposal gathers its entry from the asset and the user's choice,
 * hands both to the store in one call, then reloads through getData.
 */
#include "controller/local_controller/local_fixed_assets_controller/local_fixed_assets_view_controller.h"

#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/services/features_helper.h"
#include "core/services/my_services.h"
#include "core/services/sqlite/sql_runner.h"
#include "data/data_source/local/accounts/local_accounts_data.h"
#include "data/data_source/local/local_fixed_assets_data/local_fixed_asset_saving.h"
#include "data/data_source/local/local_fixed_assets_data/local_fixed_assets_data.h"
#include "data/data_source/local/treasury/local_cash_data.h"
#include "documents/report_docs/local_advanced_print_helper.h"
#include "data/domain/cash/shop_cash_accounts.h"

#include <QDebug>
#include <QPointer>

namespace {

// Where a sale's proceeds go: the box's or bank's own account, else the
// chart's account of that kind.
std::optional<qint64> proceedsAccount(CashKind kind, const QString& id) {
    if (const std::optional<qint64> linked = LocalCashData(kind).linkedAccount(id)) return linked;
    // Can still be none when the chart lacks that account, so the result stays optional.
    return LocalAccountsData().getAccountIdByCode(ShopCashAccounts::chartCode(kind));
}

}  // namespace

void LocalFixedAssetsViewControllerImp::onInit() {
    getData();
    _loadTreasuriesAndBanks();
}

void LocalFixedAssetsViewControllerImp::getData() {
    // The old rows are dropped and loading is announced before the read, so a failed reload shows
    // a failure and not stale assets.
    setLoaded({});
    shownAssets.clear();
    statusRequest = StatusRequest::loading;
    emit changed();
    try {
        QList<FixedAssetModel> assets = LocalFixedAssetsData().getRecords();
        // Tested before the move below, after which the local list must not be read. An empty
        // register has its own status and needs no filtering.
        if (assets.isEmpty()) {
            statusRequest = StatusRequest::empty;
        } else {
            setLoaded(std::move(assets));
            // The filters stay chosen across a reload, so they are applied again to the new rows.
            applyFilters();
            statusRequest = StatusRequest::success;
        }
    } catch (const std::exception& e) {
        qWarning().noquote() << QStringLiteral("❌ خطأ في جلب الأصول: ") + QString::fromUtf8(e.what());
        statusRequest = StatusRequest::failure;
    }
    emit changed();
}

void LocalFixedAssetsViewControllerImp::_loadTreasuriesAndBanks() {
    try {
        QList<TreasuryModel> boxes;
        for (const QVariant& r : LocalCashData(CashKind::Treasury).activeRows())
            boxes.append(TreasuryModel::fromJson(r.toMap()));
        // Assigned before the banks are read: if that second read throws, the boxes are already
        // new while the banks stay as they were.
        treasuries = boxes;
        QList<BankModel> list;
        for (const QVariant& r : LocalCashData(CashKind::Bank).activeRows()) list.append(BankModel::fromJson(r.toMap()));
        banks = list;
    } catch (const std::exception& e) {
        qWarning().noquote() << QStringLiteral("⚠️ خطأ تحميل الخزائن/البنوك: ") + QString::fromUtf8(e.what());
    }
    emit changed();
}

void LocalFixedAssetsViewControllerImp::goToAddAsset() {
    if (Navigator* nav = Navigator::get()) nav->to(QStringLiteral("/local-fixed-assets-add"));
}

// The key "asset" and the column map form a contract with the edit form, which reads that key and
// rebuilds the model with fromJson.
void LocalFixedAssetsViewControllerImp::goToEditAsset(const FixedAssetModel& asset) {
    if (Navigator* nav = Navigator::get())
        nav->to(QStringLiteral("/local-fixed-assets-edit"), QVariantMap{{QStringLiteral("asset"), asset.toJson()}});
}

void LocalFixedAssetsViewControllerImp::calculateDepreciation() {
    if (Navigator* nav = Navigator::get()) nav->to(QStringLiteral("/local-depreciation-calculate"));
}

void LocalFixedAssetsViewControllerImp::printReport() {
    // One print at a time: further calls are ignored until the callback below clears the flag.
    if (isPrinting) return;
    isPrinting = true;
    emit changed();
    // The callback may run after this controller is gone; the QPointer is then null and the
    // callback does nothing.
    QPointer<LocalFixedAssetsViewControllerImp> guard(this);
    // Prints the rows the filters leave, and passes both filters along with them.
    LocalAdvancedPrintHelper::printFixedAssets(shownAssets.toList(), std::nullopt, categoryFilter, statusFilter, [guard] {
        if (!guard) return;
        guard->isPrinting = false;
        emit guard->changed();
    });
}

// Each way out sets a final status and emits changed, so the loading state set here does not stay
// on. Both failure exits show an error and return before the reload.
void LocalFixedAssetsViewControllerImp::confirmDisposal(const FixedAssetModel& asset, const DisposalChoice& choice) {
    statusRequest = StatusRequest::loading;
    emit changed();
    const double amount = choice.amount();
    if (!asset.id) {
        statusRequest = StatusRequest::failure;
        CustomDefaultDialogs::error(translateDatabase("خطأ", "Error"), translateDatabase(QStringLiteral("الأصل غير محفوظ بعد"), QStringLiteral("The asset is not saved yet")));
        emit changed();
        return;
    }
    std::optional<AssetDisposal> entry;
    try {
        // An entry needs the automatic journal and both accounts of the asset. Otherwise entry
        // stays empty and the asset is disposed of without one.
        if (FeaturesHelper::journalAutoAssets() && asset.assetAccountId && asset.accumulatedDepreciationAccountId) {
            AssetDisposal d;
            d.accumulatedAccountId = *asset.accumulatedDepreciationAccountId;
            d.assetAccountId = *asset.assetAccountId;
            d.assetName = asset.nameAr.value_or(QString());
            d.assetNumber = asset.assetNumber.value_or(QString());
            // The entry carries the raw figures, and no gain or loss is worked out here. With cost
            // 1000, accumulated 800 and proceeds 300, the book value is 200 and the gain 100.
            d.accumulated = asset.accumulatedDepreciation.value_or(0);
            d.proceeds = amount;
            d.cost = asset.purchaseCost.value_or(0);
            d.entryDate = choice.date;
            d.disposalType = choice.type;
            d.userId = prefs().getString(QStringLiteral("id"));
            // Money comes in just for a sale above zero. In other cases the receiving account,
            // box, bank and method stay unset.
            if (choice.type == QLatin1String("sold") && amount > 0) {
                if (choice.method == QLatin1String("cash") && choice.treasuryId) {
                    d.proceedsAccountId = proceedsAccount(CashKind::Treasury, *choice.treasuryId);
                    d.treasuryId = *choice.treasuryId;
                    d.receivingMethod = choice.method;
                } else if (choice.method == QLatin1String("bank") && choice.bankId) {
                    d.proceedsAccountId = proceedsAccount(CashKind::Bank, *choice.bankId);
                    d.bankId = *choice.bankId;
                    d.receivingMethod = choice.method;
                }
            }
            entry = d;
        } else if (FeaturesHelper::journalAutoAssets()) {
            qWarning().noquote() << QStringLiteral("⚠️ فشل قيد الاستبعاد: الأصل بلا حسابات");
        }
        // Inside the same try as the account lookups: if one of them throws, the asset is not
        // disposed of either.
        LocalFixedAssetSaving::dispose(*asset.id, choice.date, choice.type, amount, entry);
    } catch (const std::exception& e) {
        statusRequest = StatusRequest::failure;
        // An SQL error has its own message() for the user; other exceptions give their what()
        // text.
        const auto* sql = dynamic_cast<const SqlRunner::Error*>(&e);
        CustomDefaultDialogs::error(translateDatabase("خطأ", "Error"),
                                    (sql ? sql->message() : QString::fromUtf8(e.what())));
        emit changed();
        return;
    }
    if (entry) qDebug().noquote() << QStringLiteral("✅ تم إنشاء قيد الاستبعاد");
    // The asset came by reference and the loaded list is replaced here, so nothing below reads it.
    getData();
    CustomDefaultDialogs::success(translateDatabase("نجاح", "Success"),
                                  translateDatabase("تم استبعاد الأصل بنجاح", "Asset disposed successfully"));
    statusRequest = StatusRequest::success;
    emit changed();
}
