/*
 * Answers the fixed asset screens from the local file: lists for the forms, and the adding,
 * editing and disposal of assets. The form's texts become table columns in commonColumns, the
 * paying account is settled by payingAccount and purchaseAt, and LocalFixedAssetSaving then writes
 * the row and its entry together. Whether an entry is made depends on the automatic journal
 * setting and on the accounts being known; without them the asset is still saved. Exceptions from
 * the layers below are turned into answers here, and each reply is made before its method returns.
 */
#include "data/data_source/local/local_fixed_assets_data/local_fixed_assets_store.h"

#include "core/services/features_helper.h"
#include "core/services/my_services.h"
#include "core/services/sqlite/local_clock.h"
#include "core/services/sqlite/seed_code.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/accounts/local_accounts_data.h"
#include "data/data_source/local/local_fixed_assets_data/local_fixed_asset_saving.h"
#include "data/data_source/local/local_fixed_assets_data/local_fixed_assets_data.h"
#include "data/data_source/local/parties/local_supplier_data.h"
#include "data/data_source/local/treasury/local_cash_data.h"
#include "data/domain/cash/shop_cash_accounts.h"
#include "data/domain/posting/posting_error.h"
#include "core/functions/json_read.h"

#include <QDebug>

#include <functional>

namespace {

// Returns only the account linked to the chosen box or bank. There is no fallback here, unlike
// proceedsAccount, because payingAccount has its own order of fallbacks.
std::optional<qint64> formLinkedAccount(CashKind kind, const std::optional<QString>& id) {
    if (!id || id->isEmpty()) return std::nullopt;
    return LocalCashData(kind).linkedAccount(*id);
}

// Where a sale's proceeds go: the box's or bank's own account, else the
// chart's account of that kind.
std::optional<qint64> proceedsAccount(CashKind kind, const QString& id) {
    if (const std::optional<qint64> linked = LocalCashData(kind).linkedAccount(id)) return linked;
    return LocalAccountsData().getAccountIdByCode(ShopCashAccounts::chartCode(kind));
}

void warn(const QString& what, const std::exception& e) { qWarning().noquote() << what + QString::fromUtf8(e.what()); }

// Runs a save; what it throws (a field that is not a number, the saving's
// refusal, a refused entry, an SQL error) is the refusal's words.
StoreAnswer<QString> saved(const std::function<void()>& save) {
    // Each type is caught by itself because each has its own way to give its text. The messages go
    // to the form as the reason the save was refused.
    try {
        save();
        return StoreAnswer<QString>::done();
    } catch (const FieldNumberError& e) {
        return StoreAnswer<QString>::refused(e.message());
    } catch (const FixedAssetError& e) {
        return StoreAnswer<QString>::refused(e.displayText());
    } catch (const SqlRunner::Error& e) {
        return StoreAnswer<QString>::refused(e.message());
    } catch (const PostingError& e) {
        return StoreAnswer<QString>::refused(e.message());
    }
}

}  // namespace

void LocalFixedAssetsStore::assets(const FixedAssetsQuery&, StoreReply<QList<FixedAssetModel>> reply) {
    using A = StoreAnswer<QList<FixedAssetModel>>;
    try {
        QList<FixedAssetModel> list = LocalFixedAssetsData().getRecords();
        // An empty register gets its own answer, so it is not mistaken for a failed read, which is
        // refused without words and only logged.
        reply(list.isEmpty() ? A::empty() : A::done(std::move(list)));
    } catch (const std::exception& e) {
        warn(QStringLiteral("❌ خطأ في جلب الأصول: "), e);
        reply(A::refused({}));
    }
}

void LocalFixedAssetsStore::holders(const QString&, StoreReply<AssetCashHolders> reply) {
    try {
        // Both lists are filled before the reply, so a failure while reading the banks refuses the
        // whole answer instead of offering the treasuries alone.
        AssetCashHolders h{QList<TreasuryModel>(), QList<BankModel>()};
        for (const QVariant& r : LocalCashData(CashKind::Treasury).activeRows()) h.treasuries->append(TreasuryModel::fromJson(r.toMap()));
        for (const QVariant& r : LocalCashData(CashKind::Bank).activeRows()) h.banks->append(BankModel::fromJson(r.toMap()));
        reply(StoreAnswer<AssetCashHolders>::done(std::move(h)));
    } catch (const std::exception& e) {
        warn(QStringLiteral("⚠️ خطأ تحميل الخزائن/البنوك: "), e);
        reply(StoreAnswer<AssetCashHolders>::refused({}));
    }
}

void LocalFixedAssetsStore::dispose(const FixedAssetModel& asset, const DisposalChoice& choice, const QString&,
                                    StoreReply<> reply) {
    // A disposal the file did not take: the register shows the failure.
    const auto failed = [&reply](const QString& why) { reply(StoreAnswer<>::unreachable(StatusRequest::failure, why)); };
    const double amount = choice.amount();
    // Without an id there is no row to mark, so this returns before anything is prepared or
    // written.
    if (!asset.id)
        return failed(translateDatabase(QStringLiteral("الأصل غير محفوظ بعد"), QStringLiteral("The asset is not saved yet")));
    // Stays empty when automatic entries are off or the asset lacks one of the two accounts; the
    // disposal is then saved without an entry.
    std::optional<AssetDisposal> entry;
    try {
        if (FeaturesHelper::journalAutoAssets() && asset.assetAccountId && asset.accumulatedDepreciationAccountId) {
            AssetDisposal d;
            d.accumulatedAccountId = *asset.accumulatedDepreciationAccountId;
            d.assetAccountId = *asset.assetAccountId;
            d.assetName = asset.nameAr.value_or(QString());
            d.assetNumber = asset.assetNumber.value_or(QString());
            // The figures come from the asset as the caller holds it and are not read again from
            // the table, so the entry is only as current as that record.
            d.accumulated = asset.accumulatedDepreciation.value_or(0);
            d.proceeds = amount;
            d.cost = asset.purchaseCost.value_or(0);
            d.entryDate = choice.date;
            d.disposalType = choice.type;
            d.userId = prefs().getString(QStringLiteral("id"));
            // Only a sale with a positive amount gets a receiving account. For another disposal
            // type, or a sale at 0, the account, holder and method stay unset. A sale for 500 into
            // treasury "3" takes the account linked to that treasury, or the chart's treasury
            // account when none is linked.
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
            // This is a warning only: the asset is still disposed below, with no entry.
            qWarning().noquote() << QStringLiteral("⚠️ فشل قيد الاستبعاد: الأصل بلا حسابات");
        }
        // The row and the entry stand or fall together, so after any exception the asset keeps its
        // former status and the caller gets the reason.
        LocalFixedAssetSaving::dispose(*asset.id, choice.date, choice.type, amount, entry);
    } catch (const std::exception& e) {
        // An SQL error gives its text through message(); for the other types what() is used.
        const auto* sql = dynamic_cast<const SqlRunner::Error*>(&e);
        return failed(sql ? sql->message() : QString::fromUtf8(e.what()));
    }
    if (entry) qDebug().noquote() << QStringLiteral("✅ تم إنشاء قيد الاستبعاد");
    reply(StoreAnswer<>::done());
}

// Generating fails when the newest asset's number does not have the expected form. The refusal
// then carries no words, and the reason goes to the log.
void LocalFixedAssetsStore::nextNumber(const QString&, StoreReply<QString> reply) {
    try {
        reply(StoreAnswer<QString>::done(LocalFixedAssetsData().generateAssetNumber()));
    } catch (const std::exception& e) {
        warn(QStringLiteral("❌ خطأ في توليد رقم الأصل: "), e);
        reply(StoreAnswer<QString>::refused({}));
    }
}

void LocalFixedAssetsStore::chart(const QString&, StoreReply<AssetChart> reply) {
    try {
        AssetChart chart;
        for (const QVariant& row : LocalAccountsData().getData()) chart.accounts.append(AccountModel::fromJson(row.toMap()));
        reply(StoreAnswer<AssetChart>::done(std::move(chart)));
    } catch (const std::exception& e) {
        warn(QStringLiteral("❌ خطأ في جلب الحسابات: "), e);
        reply(StoreAnswer<AssetChart>::refused({}));
    }
}

void LocalFixedAssetsStore::suppliers(const QString&, StoreReply<QList<SupplierModel>> reply) {
    try {
        QList<SupplierModel> list;
        for (const QVariant& row : LocalSupplierData().getData()) list.append(SupplierModel::fromJson(row.toMap()));
        reply(StoreAnswer<QList<SupplierModel>>::done(std::move(list)));
    } catch (const std::exception& e) {
        warn(txt("263") + QStringLiteral(": "), e);
        reply(StoreAnswer<QList<SupplierModel>>::refused({}));
    }
}

// Empty in three cases: the asset is not saved, no purchase entry is in force, or reading it threw
// PostingError, which is logged. The caller can't tell them apart.
std::optional<AssetPaidWith> LocalFixedAssetsStore::paidWith(const FixedAssetModel& asset) {
    if (!asset.id) return std::nullopt;
    try {
        const std::optional<AssetPurchaseInForce> p = LocalAssetJournalHelper::purchaseInForce(*asset.id);
        if (!p) return std::nullopt;
        // The values are matched by position, so their order must follow the fields of
        // AssetPaidWith.
        return AssetPaidWith{p->total, p->paymentMethod, p->treasuryId, p->bankId, p->supplierId, p->costCenterId};
    } catch (const PostingError& e) {
        qWarning().noquote() << QStringLiteral("⚠️ ") + e.message();
    }
    return std::nullopt;
}

// Tries the account that fits the method, then the general one. Cash from a treasury with no
// linked account goes straight to the default payment account, while an unlinked bank tries the
// chart's bank account first. Credit looks up the current liabilities account by its code, and an
// unknown method ends at the default. The result can still be empty, which purchaseAt checks.
std::optional<qint64> LocalFixedAssetsStore::payingAccount(const QString& method, const std::optional<QString>& treasuryId,
                                                           const std::optional<QString>& bankId) {
    std::optional<qint64> account;
    if (method == QLatin1String("cash")) account = formLinkedAccount(CashKind::Treasury, treasuryId);
    else if (method == QLatin1String("bank")) account = formLinkedAccount(CashKind::Bank, bankId);
    else if (method == QLatin1String("credit")) account = LocalAccountsData().getAccountIdByCode(SeedCode::currentLiabilities());
    // A bank linked to no account pays from the chart's bank account, as
    // every posting through a bank does.
    if (!account && method == QLatin1String("bank"))
        account = LocalAccountsData().getAccountIdByCode(ShopCashAccounts::chartCode(CashKind::Bank));
    if (!account) account = LocalAssetJournalHelper::getDefaultPaymentAccount(SqliteService::db());
    return account;
}

// Describes the purchase for the journal, or returns nothing when either side of the entry has no
// account. Callers pass that on as no entry, so the asset is saved without one. The assetId is
// left for LocalFixedAssetSaving to fill in.
std::optional<AssetPurchase> LocalFixedAssetsStore::purchaseAt(const FixedAssetDraft& d, double amount,
                                                               std::optional<qint64> assetAccount) {
    const auto paying = payingAccount(d.paymentMethod, d.treasuryId, d.bankId);
    if (!paying || !assetAccount) return std::nullopt;
    AssetPurchase p;
    p.entryDate = d.acquisitionDate;
    p.assetAccountId = *assetAccount;
    p.assetName = d.nameAr;
    p.assetNumber = d.assetNumber;
    p.amount = amount;
    p.costCenterId = d.costCenterId;
    p.paymentAccountId = *paying;
    p.paymentMethod = d.paymentMethod;
    // Only the holder that belongs to the payment method is carried over. A bank chosen in the
    // form before switching to cash therefore does not end up in the entry.
    if (d.paymentMethod == QLatin1String("bank")) p.bankId = d.bankId.value_or(QString());
    if (d.paymentMethod == QLatin1String("credit")) p.supplierId = d.supplierId.value_or(QString());
    if (d.paymentMethod == QLatin1String("cash")) p.treasuryId = d.treasuryId.value_or(QString());
    p.userId = prefs().getString(QStringLiteral("id"));
    return p;
}

// The columns that add and edit have in common. The linked accounts, status and accumulated
// depreciation are left out: add sets them itself, and edit must not overwrite them. Both call
// this inside saved, before any write, so a field that is not a number refuses the save with
// nothing changed.
QVariantMap LocalFixedAssetsStore::commonColumns(const FixedAssetDraft& d) {
    using namespace AssetFieldText;
    // Empty texts, never null: the columns are plain texts.
    const auto plain = [](const QString& t) { return t.isNull() ? QString("") : t; };
    // An empty English name is stored as the Arabic one, so name_en is blank only if both are.
    return {{QStringLiteral("asset_number"), d.assetNumber},
            {QStringLiteral("name_ar"), d.nameAr},
            {QStringLiteral("name_en"), d.nameEn.isEmpty() ? d.nameAr : d.nameEn},
            {QStringLiteral("asset_category"), d.category},
            {QStringLiteral("acquisition_date"), d.acquisitionDate},
            {QStringLiteral("purchase_cost"), cost(d.purchaseCost)},
            {QStringLiteral("salvage_value"), amount(d.salvageValue, "القيمة الإنقاذية", "Salvage Value")},
            {QStringLiteral("depreciation_rate"), number(d.depreciationRate, "معدل الإهلاك %", "Depreciation Rate %")},
            {QStringLiteral("useful_life_years"), whole(d.usefulLifeYears, "العمر الإنتاجي (سنوات)", "Useful Life (Years)")},
            {QStringLiteral("useful_life_months"), whole(d.usefulLifeMonths, "أشهر إضافية", "Additional Months")},
            {QStringLiteral("depreciation_method"), d.depreciationMethod},
            {QStringLiteral("location"), plain(d.location)},
            {QStringLiteral("serial_number"), plain(d.serialNumber)},
            {QStringLiteral("notes"), plain(d.notes)}};
}

void LocalFixedAssetsStore::add(const FixedAssetDraft& draft, StoreReply<QString> reply) {
    reply(saved([&draft] {
        QVariantMap row = commonColumns(draft);
        // Taken from the converted column rather than from the draft's text, so the entry's amount
        // and the stored cost are the same number.
        const double cost = JsonRead::safeDouble(row.value(QStringLiteral("purchase_cost")));
        row.insert(QStringLiteral("accumulated_depreciation"), 0.0);
        row.insert(QStringLiteral("net_book_value"), cost);
        // An account not chosen is stored as 0, but purchaseAt below gets the optional itself, so
        // a missing asset account still means no entry.
        row.insert(QStringLiteral("asset_account_id"), draft.assetAccountId.value_or(0));
        row.insert(QStringLiteral("depreciation_expense_account_id"), draft.depreciationExpenseAccountId.value_or(0));
        row.insert(QStringLiteral("accumulated_depreciation_account_id"), draft.accumulatedDepreciationAccountId.value_or(0));
        row.insert(QStringLiteral("status"), QStringLiteral("active"));
        row.insert(QStringLiteral("created_at"), LocalClock::nowText());
        std::optional<AssetPurchase> purchase;
        if (FeaturesHelper::journalAutoAssets()) purchase = purchaseAt(draft, cost, draft.assetAccountId);
        LocalFixedAssetSaving::add(row, purchase);
    }));
}

void LocalFixedAssetsStore::edit(const FixedAssetDraft& draft, const FixedAssetModel& stored, StoreReply<QString> reply) {
    // An asset without an id can't be edited; the answer is empty rather than refused, and nothing
    // is written.
    if (!stored.id) return reply(StoreAnswer<QString>::empty());
    reply(saved([&draft, &stored] {
        const double oldCost = stored.purchaseCost.value_or(0);
        QVariantMap row = commonColumns(draft);
        row.insert(QStringLiteral("id"), *stored.id);
        const double newCost = JsonRead::safeDouble(row.value(QStringLiteral("purchase_cost")));
        std::optional<AssetPurchase> correction;
        // A correction is prepared only when the cost differs from the stored one, so changing a
        // name or a location leaves the journal alone. A stored asset with no cost counts as 0.
        // The account is the stored asset's, because an edit does not write the draft's accounts.
        if (newCost != oldCost && stored.assetAccountId) correction = purchaseAt(draft, newCost, stored.assetAccountId);
        // The journal setting does not hold back the correction itself; it is passed on as
        // postWhenNoneInForce, the flag for an asset with no purchase entry in force.
        LocalFixedAssetSaving::edit(row, oldCost, correction, FeaturesHelper::journalAutoAssets());
    }));
}
