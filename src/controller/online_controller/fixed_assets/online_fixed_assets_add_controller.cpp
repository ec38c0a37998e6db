#include "controller/online_controller/fixed_assets/online_fixed_assets_add_controller.h"

#include "core/class/custom_default_dialogs.h"
#include "core/functions/console_print.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "core/services/features_helper.h"
#include "core/services/my_services.h"

#include <QPointer>

namespace {

std::optional<qint64> firstWithCode(const QList<AccountModel>& list, const QString& code) {
    for (const AccountModel& a : list)
        if (a.code == code) return a.id;
    return std::nullopt;
}

QString idText(const std::optional<qint64>& id) { return id ? QString::number(*id) : QString(); }

}  // namespace

void OnlineFixedAssetsAddControllerImp::onInit() {
    depreciationMethod = QStringLiteral("straight_line");
    QPointer<OnlineFixedAssetsAddControllerImp> guard(this);
    m_branches.ensureBranchesInitialized([guard] {
        if (!guard) return;
        const auto& b = guard->m_branches;
        if ((!b.selectedBranchId() || b.selectedBranchId()->isEmpty()) && !b.branches().isEmpty())
            guard->m_branches.setSelectedBranchId(b.branches().first().id);
        guard->loadForBranch();
    });
}

void OnlineFixedAssetsAddControllerImp::loadForBranch() {
    generateAssetNumber();
    OnlineFixedAssetFormController::loadForBranch();
    emit changed();
}

void OnlineFixedAssetsAddControllerImp::generateAssetNumber() {
    const int generation = m_loadGeneration;
    m_assets.generateAssetNumber(selectedBranchId(), this, [this, generation](const QString& number) {
        if (generation != m_loadGeneration) return;
        assetNumber.setText(number);
        emit changed();
    });
}

void OnlineFixedAssetsAddControllerImp::onCategoryChanged(const QString& value) {
    assetCategory = value;
    if (const auto codes = presetCodes(value)) {
        assetAccountId = firstWithCode(assetAccounts, codes->first);
        accumulatedDepreciationAccountId = firstWithCode(accumulatedAccounts, codes->second);
    }
    depreciationExpenseAccountId = firstWithCode(expenseAccounts, QStringLiteral("5700"));
    emit changed();
}

Crud::FormFields OnlineFixedAssetsAddControllerImp::addFields() const {
    const QString english = nameEn.text().isEmpty() ? nameAr.text() : nameEn.text();
    return {{QStringLiteral("branch_id"), selectedBranchId().value_or(QString())},
            {QStringLiteral("asset_number"), assetNumber.text()},
            {QStringLiteral("name_ar"), nameAr.text()},
            {QStringLiteral("name_en"), english},
            {QStringLiteral("asset_category"), assetCategory.value_or(QString())},
            {QStringLiteral("acquisition_date"), acquisitionDate.text()},
            {QStringLiteral("purchase_cost"), Money::typed(purchaseCost.text())},
            {QStringLiteral("salvage_value"), Money::typed(salvageValue.text())},
            {QStringLiteral("useful_life_years"), usefulLifeYears.text()},
            {QStringLiteral("useful_life_months"), usefulLifeMonths.text()},
            {QStringLiteral("depreciation_method"), depreciationMethod},
            {QStringLiteral("depreciation_rate"), depreciationRate.text()},
            {QStringLiteral("accumulated_depreciation"), QStringLiteral("0")},
            {QStringLiteral("net_book_value"), Money::typed(purchaseCost.text())},
            {QStringLiteral("location"), location.text()},
            {QStringLiteral("serial_number"), serialNumber.text()},
            {QStringLiteral("asset_account_id"), idText(assetAccountId)},
            {QStringLiteral("depreciation_expense_account_id"), idText(depreciationExpenseAccountId)},
            {QStringLiteral("accumulated_depreciation_account_id"), idText(accumulatedDepreciationAccountId)},
            {QStringLiteral("status"), QStringLiteral("active")},
            {QStringLiteral("notes"), notes.text()}};
}

void OnlineFixedAssetsAddControllerImp::runSave() {
    if (m_busy) return;
    const QString warning = translateDatabase("تنبيه", "Warning");
    if (!assetCategory) {
        CustomDefaultDialogs::warning(warning, translateDatabase("يرجى اختيار فئة الأصل", "Please select an asset category"));
        return;
    }
    if (!assetAccountId || !depreciationExpenseAccountId || !accumulatedDepreciationAccountId) {
        CustomDefaultDialogs::warning(warning,
                                      translateDatabase("يرجى اختيار جميع الحسابات المحاسبية", "Please select all accounting accounts"));
        return;
    }
    const double cost = lenientNumber(purchaseCost.text());
    const bool allowNegative = prefs().getBool(QStringLiteral("allow_negative_balance"), false);
    const bool cash = paymentMethod == QLatin1String("cash") && selectedTreasuryId;
    const bool bank = paymentMethod == QLatin1String("bank") && selectedBankId;
    if ((cash || bank) && !allowNegative) {
        const double balance = selectedBalance();
        if (cost > balance) {
            const QString head = cash ? translateDatabase("رصيد الخزنة الحالي: ", "Current treasury balance: ")
                                      : translateDatabase("رصيد البنك الحالي: ", "Current bank balance: ");
            CustomDefaultDialogs::warning(translateDatabase("رصيد غير كافٍ", "Insufficient Balance"),
                                          head + Money::text(balance) + QStringLiteral("\n") +
                                              translateDatabase("المبلغ المطلوب: ", "Required amount: ") +
                                              Money::text(cost));
            return;
        }
    }
    emit changed();
    m_busy = true;
    m_assets.addData(addFields(), this, [this](const CrudResult& r) {
        if (!r.isSuccess()) {
            m_busy = false;
            showSaveError(r.error.isEmpty() ? statusRequestText(r.status) : r.error);
            emit changed();
            return;
        }
        if (r.data.value(QStringLiteral("status")).toString() != QLatin1String("success")) {
            m_busy = false;
            showSaveError(refusalText(r.data, "فشل إضافة الأصل", "Failed to add asset"));
            emit changed();
            return;
        }
        const QJsonValue id = r.data.value(QStringLiteral("asset_id"));
        afterSaved(id.isUndefined() || id.isNull() ? QString() : BranchesMixin::idText(id));
    });
}

void OnlineFixedAssetsAddControllerImp::afterSaved(const QString& assetId) {
    QPointer<OnlineFixedAssetsAddControllerImp> guard(this);
    const auto finish = [guard](const OnlineAssetJournalHelper::Outcome& summary) {
        if (!guard) return;
        guard->m_busy = false;
        guard->finishSave("تم إضافة الأصل الثابت بنجاح", "Fixed asset added successfully", summary);
    };
    if (!FeaturesHelper::journalAutoAssets()) {
        finish({});
        return;
    }
    bool ok = false;
    const double amount = purchaseCost.text().trimmed().toDouble(&ok);
    if (!ok) {
        Console::print(QStringLiteral("⚠️ خطأ في قيد شراء الأصل: تكلفة غير رقمية"));
        finish({});
        return;
    }
    OnlineAssetJournalHelper::Purchase p;
    p.entryDate = acquisitionDate.text();
    p.assetAccountId = idText(assetAccountId);
    p.assetId = assetId;
    p.assetName = nameAr.text();
    p.assetNumber = assetNumber.text();
    // The cost as the asset is stored, in halalas.
    p.amount = Money::round(amount);
    p.branchId = selectedBranchId().value_or(QString());
    p.costCenterId = costCenterId;
    p.userId = userIdText();
    fillPayment(p);
    OnlineAssetJournalHelper::createPurchaseEntry(p, this, finish);
}
