/*
 * Loads the pickers of the local asset forms from the database and turns the typed fields into
 * what a save needs: a column map, a purchase and a verdict on the balance. The three loads are
 * independent: each catches its own failure, logs it and still emits changed. A derived form runs
 * its save inside trySave, where commonColumns gives the row and purchaseAt, through
 * payingAccount, the purchase to post. finishSave comes last, once trySave has returned an
 * outcome.
 */
#include "controller/local_controller/local_fixed_assets_controller/local_fixed_asset_form_controller.h"

#include "controller/local_controller/local_fixed_assets_controller/local_fixed_assets_view_controller.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/accounts/local_accounts_data.h"
#include "data/data_source/local/local_fixed_assets_data/local_fixed_assets_data.h"
#include "data/data_source/local/parties/local_supplier_data.h"
#include "data/data_source/local/treasury/local_cash_data.h"
#include "data/domain/posting/posting_error.h"
#include "core/services/sqlite/seed_code.h"
#include "data/domain/cash/shop_cash_accounts.h"

#include <QDebug>

namespace {

// No choice and an empty id both mean no linked account, without a lookup; payingAccount then goes
// on to its next source.
std::optional<qint64> formLinkedAccount(CashKind kind, const std::optional<QString>& id) {
    if (!id || id->isEmpty()) return std::nullopt;
    return LocalCashData(kind).linkedAccount(*id);
}

}  // namespace

void LocalFixedAssetFormController::loadAccounts() {
    try {
        QList<AccountModel> chart;
        for (const QVariant& row : LocalAccountsData().getData()) chart.append(AccountModel::fromJson(row.toMap()));
        // Reached once every row has been read: a throw on any row skips the split, so the account
        // lists are never built from half a chart.
        splitAccounts(chart);
    } catch (const std::exception& e) {
        qWarning().noquote() << QStringLiteral("❌ خطأ في جلب الحسابات: ") + QString::fromUtf8(e.what());
    }
    emit changed();
}

void LocalFixedAssetFormController::_loadTreasuriesAndBanks() {
    try {
        QList<TreasuryModel> boxes;
        for (const QVariant& r : LocalCashData(CashKind::Treasury).activeRows())
            boxes.append(TreasuryModel::fromJson(r.toMap()));
        QList<BankModel> bankList;
        for (const QVariant& r : LocalCashData(CashKind::Bank).activeRows()) bankList.append(BankModel::fromJson(r.toMap()));
        // Both lists are complete before either is assigned. If reading the banks throws, the
        // boxes keep their former content too and no default is chosen.
        treasuries = boxes;
        banks = bankList;
        // A choice the edit form took from the purchase in force stays.
        if (!selectedTreasuryId && !treasuries.isEmpty()) selectedTreasuryId = treasuries.first().id;
        // A box and a bank are both preselected whatever the payment method is. That does no harm
        // to a purchase, because payingAccount and purchaseAt read just the one the method names.
        if (!selectedBankId && !banks.isEmpty()) selectedBankId = banks.first().id;
    } catch (const std::exception& e) {
        qWarning().noquote() << QStringLiteral("⚠️ خطأ تحميل الخزائن/البنوك: ") + QString::fromUtf8(e.what());
    }
    emit changed();
}

// Unlike boxes and banks, no supplier is preselected, so a purchase on credit can carry an empty
// supplierId.
void LocalFixedAssetFormController::loadSuppliers() {
    try {
        QList<SupplierModel> list;
        for (const QVariant& row : LocalSupplierData().getData()) list.append(SupplierModel::fromJson(row.toMap()));
        suppliers = list;
    } catch (const std::exception& e) {
        qWarning().noquote() << txt("263") + QStringLiteral(": ") + QString::fromUtf8(e.what());
    }
    emit changed();
}

// Tries the sources in order and stops at the first account found. For "bank" with an unlinked
// bank: the link gives none, then the chart's bank account is asked, then the default payment
// account. An unlinked cash box skips the chart step and goes straight to the default.
std::optional<qint64> LocalFixedAssetFormController::payingAccount() const {
    std::optional<qint64> account;
    if (paymentMethod == QLatin1String("cash")) account = formLinkedAccount(CashKind::Treasury, selectedTreasuryId);
    else if (paymentMethod == QLatin1String("bank")) account = formLinkedAccount(CashKind::Bank, selectedBankId);
    else if (paymentMethod == QLatin1String("credit")) account = LocalAccountsData().getAccountIdByCode(SeedCode::currentLiabilities());
    // A bank linked to no account pays from the chart's bank account, as
    // every posting through a bank does.
    if (!account && paymentMethod == QLatin1String("bank"))
        account = LocalAccountsData().getAccountIdByCode(ShopCashAccounts::chartCode(CashKind::Bank));
    // Last resort for an unlinked box, a chart without the current liabilities account, or a
    // method not named above. It may give none as well, so callers must test the result.
    if (!account) account = LocalAssetJournalHelper::getDefaultPaymentAccount(SqliteService::db());
    return account;
}

std::optional<AssetPurchase> LocalFixedAssetFormController::purchaseAt(double amount, const QString& assetName,
                                                                       const QString& assetNumber,
                                                                       std::optional<qint64> assetAccount) const {
    const auto paying = payingAccount();
    // An entry needs both sides. With either account missing there is no purchase at all, rather
    // than one with a zero account id.
    if (!paying || !assetAccount) return std::nullopt;
    AssetPurchase p;
    p.entryDate = acquisitionDate.text();
    p.assetAccountId = *assetAccount;
    p.assetName = assetName;
    p.assetNumber = assetNumber;
    p.amount = amount;
    p.costCenterId = costCenterId;
    p.paymentAccountId = *paying;
    p.paymentMethod = paymentMethod;
    // Just the payer that belongs to the method is copied. As a box and a bank are usually both
    // selected, copying them all would tie a bank purchase to a cash box as well.
    if (paymentMethod == QLatin1String("bank")) p.bankId = selectedBankId.value_or(QString());
    if (paymentMethod == QLatin1String("credit")) p.supplierId = selectedSupplierId.value_or(QString());
    if (paymentMethod == QLatin1String("cash")) p.treasuryId = selectedTreasuryId.value_or(QString());
    p.userId = prefs().getString(QStringLiteral("id"));
    return p;
}

// Shows the warning itself, so a caller that gets false has just to stop. It reads the payment
// choices and changes nothing.
bool LocalFixedAssetFormController::passesBalanceCheck(double amount, double refund) const {
    if (prefs().getBool(QStringLiteral("allow_negative_balance"), false)) return true;
    const bool cash = paymentMethod == QLatin1String("cash") && selectedTreasuryId;
    const bool bank = paymentMethod == QLatin1String("bank") && selectedBankId;
    // Credit, or a method whose box or bank is not chosen, has no balance to test and passes.
    if (!cash && !bank) return true;
    // The refund is the money that a replaced purchase gives back to the same payer. With 300 in
    // the box and 500 refunded, 800 is available: a new cost of 700 passes, 900 is refused.
    const double available = selectedBalance() + refund;
    // An amount equal to the available balance passes and leaves exactly zero.
    if (!(amount > available)) return true;
    const QString balance = Money::text(available);
    const QString required = Money::text(amount);
    CustomDefaultDialogs::warning(
        translateDatabase("رصيد غير كافٍ", "Insufficient Balance"),
        cash ? translateDatabase(QStringLiteral("رصيد الخزنة الحالي: ") + balance + QStringLiteral("\nالمبلغ المطلوب: ") + required,
                                 QStringLiteral("Current treasury balance: ") + balance + QStringLiteral("\nRequired amount: ") +
                                     required)
             : translateDatabase(QStringLiteral("رصيد البنك الحالي: ") + balance + QStringLiteral("\nالمبلغ المطلوب: ") + required,
                                 QStringLiteral("Current bank balance: ") + balance + QStringLiteral("\nRequired amount: ") +
                                     required));
    return false;
}

// The strict readers throw on a field that is not a number, so call this inside trySave, which
// shows the message. Accounts, status and depreciation totals are not in the map; the add form
// inserts them itself.
QVariantMap LocalFixedAssetFormController::commonColumns() const {
    const QString arabic = nameAr.text();
    return {{QStringLiteral("asset_number"), assetNumber.text()},
            {QStringLiteral("name_ar"), arabic},
            {QStringLiteral("name_en"), nameEn.text().isEmpty() ? arabic : nameEn.text()},
            {QStringLiteral("asset_category"), assetCategory.value_or(QString())},
            {QStringLiteral("acquisition_date"), acquisitionDate.text()},
            {QStringLiteral("purchase_cost"), strictAmount(purchaseCost, "تكلفة الشراء", "Purchase Cost")},
            {QStringLiteral("salvage_value"), strictAmount(salvageValue, "القيمة الإنقاذية", "Salvage Value")},
            {QStringLiteral("depreciation_rate"), strictNumber(depreciationRate, "معدل الإهلاك %", "Depreciation Rate %")},
            {QStringLiteral("useful_life_years"), strictWhole(usefulLifeYears, "العمر الإنتاجي (سنوات)", "Useful Life (Years)")},
            {QStringLiteral("useful_life_months"), strictWhole(usefulLifeMonths, "أشهر إضافية", "Additional Months")},
            {QStringLiteral("depreciation_method"), depreciationMethod},
            // Empty texts, never null: the columns are plain texts.
            {QStringLiteral("location"), location.text().isNull() ? QString("") : location.text()},
            {QStringLiteral("serial_number"), serialNumber.text().isNull() ? QString("") : serialNumber.text()},
            {QStringLiteral("notes"), notes.text().isNull() ? QString("") : notes.text()}};
}

void LocalFixedAssetFormController::finishSave(const QString& successAr, const QString& successEn) {
    if (Navigator* nav = Navigator::get()) nav->offAllNamed(QStringLiteral("/local-fixed-assets-view"));
    // A register controller that is already alive gets the new data here; when none is found there
    // is nothing to reload.
    if (auto* list = Services::find<LocalFixedAssetsViewControllerImp>()) list->getData();
    CustomDefaultDialogs::success(translateDatabase("نجاح", "Success"), translateDatabase(successAr, successEn));
}

// Turns these four exception types into a dialog and an empty result; an exception of another type
// passes on to the caller. An empty result thus means the user has already been told, and the
// caller returns without a further message.
std::optional<AssetSaveOutcome> LocalFixedAssetFormController::trySave(
    const std::function<std::optional<AssetSaveOutcome>()>& save) {
    const auto showError = [](const QString& text) { CustomDefaultDialogs::error(translateDatabase("خطأ", "Error"), text); };
    try {
        return save();
    } catch (const FieldNumberError& e) {
        showError(e.message());
    } catch (const FixedAssetError& e) {
        showError(e.displayText());
    } catch (const SqlRunner::Error& e) {
        showError(e.message());
    } catch (const PostingError& e) {
        showError(e.message());
    }
    // Reached after one of the dialogs above. A refused balance comes back through save() instead,
    // with the warning that passesBalanceCheck has shown.
    return std::nullopt;
}
