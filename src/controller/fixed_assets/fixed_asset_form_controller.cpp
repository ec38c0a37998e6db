#include "controller/fixed_assets/fixed_asset_form_controller.h"
#include "core/functions/latin_digits.h"

#include "core/functions/app_clock.h"

#include "core/class/custom_default_dialogs.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "core/functions/json_read.h"
#include "core/services/sqlite/seed_code.h"

#include <QScopeGuard>

namespace {

// The first account of the list whose code is one of codes, in the codes' order.
std::optional<qint64> firstWithCode(const QList<AccountModel>& list, const QStringList& codes) {
    for (const QString& code : codes)
        for (const AccountModel& a : list)
            if (a.code == code) return a.id;
    return std::nullopt;
}

struct AssetPreset {
    const char* category;
    QStringList assetCodes;
    QStringList accumulatedCodes;
};

// Each category's asset and accumulated-depreciation accounts, the shop's own
// account first and the chart's shared one after it: equipment and computers
// go to "Furniture and Equipment" (1240/1241) when the chart has no account
// of their own; land is not depreciated and names its asset account only.
const QList<AssetPreset>& assetPresets() {
    static const QList<AssetPreset> list = {
        {"land", {SeedCode::land()}, {}},
        {"building", {SeedCode::buildings()}, {SeedCode::buildingsDepreciation()}},
        {"vehicle", {SeedCode::vehicles()}, {SeedCode::vehiclesDepreciation()}},
        {"furniture", {SeedCode::furniture()}, {SeedCode::furnitureDepreciation()}},
        {"equipment", {QStringLiteral("1250"), SeedCode::furniture()}, {QStringLiteral("1251"), SeedCode::furnitureDepreciation()}},
        {"computer", {QStringLiteral("1260"), QStringLiteral("1250"), SeedCode::furniture()},
         {QStringLiteral("1261"), QStringLiteral("1251"), SeedCode::furnitureDepreciation()}}};
    return list;
}

// The plain number form with at least one decimal (1500 → "1500.0").

}  // namespace

FixedAssetFormController::FixedAssetFormController(bool editing, QObject* parent)
    : Controller(parent), m_editing(editing) {
    acquisitionDate.setText(AppClock::today().toString(Qt::ISODate));
}

QList<QVariantMap> FixedAssetFormController::categories() const {
    return FixedAssetVocab::options(FixedAssetVocab::categories());
}

QList<QVariantMap> FixedAssetFormController::depreciationMethods() const {
    return FixedAssetVocab::options(FixedAssetVocab::depreciationMethods());
}

void FixedAssetFormController::onCategoryChanged(const QString& value) {
    assetCategory = value;
    if (!m_editing) {
        for (const AssetPreset& p : assetPresets()) {
            if (value != QLatin1String(p.category)) continue;
            if (const auto asset = firstWithCode(assetAccounts, p.assetCodes)) assetAccountId = asset;
            if (const auto accumulated = firstWithCode(accumulatedAccounts, p.accumulatedCodes))
                accumulatedDepreciationAccountId = accumulated;
        }
        depreciationExpenseAccountId = firstWithCode(expenseAccounts, {SeedCode::depreciationExpense()});
    }
    emit changed();
}

bool FixedAssetFormController::hasCategoryAndAccounts(const QString& title) const {
    if (!assetCategory) {
        CustomDefaultDialogs::warning(title, translateDatabase("يرجى اختيار فئة الأصل", "Please select an asset category"));
        return false;
    }
    if (!assetAccountId || !depreciationExpenseAccountId || !accumulatedDepreciationAccountId) {
        CustomDefaultDialogs::warning(title,
                                      translateDatabase("يرجى اختيار جميع الحسابات المحاسبية", "Please select all accounting accounts"));
        return false;
    }
    return true;
}

void FixedAssetFormController::onDepreciationMethodChanged(const QString& value) {
    depreciationMethod = value;
    if (value == QLatin1String("declining_balance")) {
        const double years = typedNumber(usefulLifeYears.text()).value_or(5);
        if (years > 0) depreciationRate.setText(QString::number(100.0 / years, 'f', 2));
    } else {
        depreciationRate.setText(QStringLiteral("0"));
    }
    emit changed();
}

void FixedAssetFormController::onPaymentMethodChanged(const std::optional<QString>& value) {
    if (!value) return;
    paymentMethod = *value;
    emit changed();
}

void FixedAssetFormController::onTreasuryChanged(const std::optional<QString>& id) { choose(selectedTreasuryId, id); }

void FixedAssetFormController::onBankChanged(const std::optional<QString>& id) { choose(selectedBankId, id); }

void FixedAssetFormController::onSupplierChanged(const std::optional<QString>& id) { choose(selectedSupplierId, id); }

void FixedAssetFormController::setAssetAccountId(std::optional<qint64> id) { choose(assetAccountId, id); }

void FixedAssetFormController::setDepreciationExpenseAccountId(std::optional<qint64> id) { choose(depreciationExpenseAccountId, id); }

void FixedAssetFormController::setAccumulatedDepreciationAccountId(std::optional<qint64> id) { choose(accumulatedDepreciationAccountId, id); }

void FixedAssetFormController::setCostCenterId(std::optional<qint64> id) { choose(costCenterId, id); }

void FixedAssetFormController::setAcquisitionDate(const QDate& date) {
    acquisitionDate.setText(date.toString(Qt::ISODate));
    emit changed();
}

void FixedAssetFormController::save() {
    if (m_saving) return;
    m_saving = true;
    const auto done = qScopeGuard([this] { m_saving = false; });
    runSave();
}

double FixedAssetFormController::selectedBalance() const {
    std::optional<QString> balance;
    if (paymentMethod == QLatin1String("cash")) {
        for (const TreasuryModel& t : treasuries)
            if (selectedTreasuryId && t.id == selectedTreasuryId) balance = t.currentBalance;
    } else if (paymentMethod == QLatin1String("bank")) {
        for (const BankModel& b : banks)
            if (selectedBankId && b.id == selectedBankId) balance = b.currentBalance;
    }
    return JsonRead::safeDouble(balance.value_or(QString()));
}

Money::BalanceHint FixedAssetFormController::balanceHint() const {
    const bool paid = paymentMethod == QLatin1String("cash") || paymentMethod == QLatin1String("bank");
    return Money::balanceHint(paymentMethod == QLatin1String("bank") ? Money::Source::Bank : Money::Source::CashBox,
                              selectedBalance(), paid ? typedNumberOr0(purchaseCost.text()) : 0);
}

void FixedAssetFormController::fillFrom(const FixedAssetModel& a) {
    const auto numberText = [](const std::optional<double>& v) { return v ? JsonRead::realText(*v) : QStringLiteral("0"); };
    assetNumber.setText(a.assetNumber.value_or(QString()));
    nameAr.setText(a.nameAr.value_or(QString()));
    nameEn.setText(a.nameEn.value_or(QString()));
    acquisitionDate.setText(a.acquisitionDate.value_or(QString()));
    purchaseCost.setText(numberText(a.purchaseCost));
    salvageValue.setText(numberText(a.salvageValue));
    usefulLifeYears.setText(a.usefulLifeYears ? QString::number(*a.usefulLifeYears) : QStringLiteral("5"));
    usefulLifeMonths.setText(a.usefulLifeMonths ? QString::number(*a.usefulLifeMonths) : QStringLiteral("0"));
    depreciationRate.setText(numberText(a.depreciationRate));
    location.setText(a.location.value_or(QString()));
    serialNumber.setText(a.serialNumber.value_or(QString()));
    notes.setText(a.notes.value_or(QString()));
    assetCategory = a.assetCategory;
    depreciationMethod = a.depreciationMethod.value_or(QStringLiteral("straight_line"));
    assetAccountId = a.assetAccountId;
    depreciationExpenseAccountId = a.depreciationExpenseAccountId;
    accumulatedDepreciationAccountId = a.accumulatedDepreciationAccountId;
}

void FixedAssetFormController::splitAccounts(const QList<AccountModel>& chart, bool accumulatedNeedsCode) {
    assetAccounts.clear();
    expenseAccounts.clear();
    accumulatedAccounts.clear();
    for (const AccountModel& a : chart) {
        if (a.isParent.value_or(1) != 0) continue;
        const QString type = a.accountType.value_or(QString());
        const QString code = a.code.value_or(QString());
        if (type == QLatin1String("asset") && code.startsWith(QLatin1String("12"))) assetAccounts.append(a);
        if (type == QLatin1String("expense") && code.startsWith(QLatin1String("57"))) expenseAccounts.append(a);
        if (type == QLatin1String("asset") && (!accumulatedNeedsCode || code.contains(u'1')) && a.nameAr.value_or(QString()).contains(QStringLiteral("مجمع")))
            accumulatedAccounts.append(a);
    }
}

double FixedAssetFormController::strictNumber(const TextEditingController& field, const QString& ar,
                                              const QString& en) const {
    const std::optional<double> v = typedNumber(field.text());
    if (!v) throw FieldNumberError(translateDatabase(QStringLiteral("قيمة غير رقمية في الحقل: ") + ar,
                                                     QStringLiteral("Not a number in the field: ") + en));
    return *v;
}

double FixedAssetFormController::strictAmount(const TextEditingController& field, const QString& ar,
                                              const QString& en) const {
    return Money::round(strictNumber(field, ar, en));
}

qint64 FixedAssetFormController::strictWhole(const TextEditingController& field, const QString& ar,
                                             const QString& en) const {
    const std::optional<qint64> v = typedWholeNumber(field.text());
    if (!v) throw FieldNumberError(translateDatabase(QStringLiteral("قيمة غير صحيحة في الحقل: ") + ar,
                                                      QStringLiteral("Not a whole number in the field: ") + en));
    return *v;
}
