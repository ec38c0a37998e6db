/*
 * Fills in and saves a new fixed asset, then books its purchase when that is due. Opening the form
 * presets the depreciation method and starts the branch set-up, and loading for a branch also asks
 * the server for an asset number. A save goes through runSave, which checks the accounts and the
 * balance and sends addFields(), and on to afterSaved, which posts the purchase summary or skips
 * it. m_busy is raised just before the send and lowered in the finish callback, so a second save
 * in between is turned away.
 */
#include "controller/online_controller/fixed_assets/online_fixed_assets_add_controller.h"
#include "core/functions/latin_digits.h"

#include "core/functions/money.h"

#include "data/data_source/remote/sent_once/sent_once_kind.h"

#include "core/class/custom_default_dialogs.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "core/services/features_helper.h"
#include "core/services/my_services.h"
#include "core/functions/json_read.h"

#include <QPointer>

namespace {

// An unset id becomes empty text, so its field is still present in the request; 12 becomes "12".
QString idText(const std::optional<qint64>& id) { return id ? QString::number(*id) : QString(); }

}  // namespace

void OnlineFixedAssetsAddControllerImp::onInit() {
    depreciationMethod = QStringLiteral("straight_line");
    startWithBranches();
}

void OnlineFixedAssetsAddControllerImp::loadForBranch() {
    generateAssetNumber();
    OnlineFixedAssetFormController::loadForBranch();
    emit changed();
}

void OnlineFixedAssetsAddControllerImp::generateAssetNumber() {
    // The generation is captured when the number is asked for. If m_loadGeneration has changed by
    // the time the reply arrives, the number belongs to an earlier load and must not overwrite the
    // field.
    const int generation = m_loadGeneration;
    m_assets.generateAssetNumber(selectedBranchId(), this, [this, generation](const QString& number) {
        if (generation != m_loadGeneration) return;
        assetNumber.setText(number);
        emit changed();
    });
}

Crud::FormFields OnlineFixedAssetsAddControllerImp::addFields() const {
    // A new asset has lost no value yet, so the net book value equals the cost: a cost of 1200
    // goes out with depreciation 0 and net book value 1200.
    return assetFields({{QStringLiteral("branch_id"), selectedBranchId().value_or(QString())}},
                       {{QStringLiteral("accumulated_depreciation"), QStringLiteral("0")},
                        {QStringLiteral("net_book_value"), Money::typed(purchaseCost.text())}},
                       {{QStringLiteral("asset_account_id"), idText(assetAccountId)},
                        {QStringLiteral("depreciation_expense_account_id"), idText(depreciationExpenseAccountId)},
                        {QStringLiteral("accumulated_depreciation_account_id"), idText(accumulatedDepreciationAccountId)},
                        {QStringLiteral("status"), QStringLiteral("active")}});
}

void OnlineFixedAssetsAddControllerImp::runSave() {
    if (m_busy) return;
    if (!hasCategoryAndAccounts(translateDatabase("تنبيه", "Warning"))) return;
    const double cost = typedNumberOr0(purchaseCost.text());
    const bool allowNegative = prefs().getBool(QStringLiteral("allow_negative_balance"), false);
    const bool cash = paymentMethod == QLatin1String("cash") && selectedTreasuryId;
    const bool bank = paymentMethod == QLatin1String("bank") && selectedBankId;
    // The balance matters only when money leaves a chosen treasury or bank, and the
    // allow_negative_balance preference lifts the check. The comparison is strict: with a balance
    // of 500 a cost of 500 passes and 501 stops here, before anything is sent.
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
    // Sent once: an asset whose reply was lost is looked for on the
    // server's list of assets before it is sent again.
    const SentOnceKind& kind = SentOnceKinds::fixedAssetAdd();
    QPointer<OnlineFixedAssetsAddControllerImp> guard(this);
    // The reply may come after the form is closed, hence the guard. kind is captured by reference,
    // so the object it refers to has to outlive the reply.
    kind.send(addFields(), this, [guard, &kind](const OnlineSaleGuard::Outcome& o) {
        if (!guard) return;
        if (!guard->acceptedSave(o, kind, "فشل إضافة الأصل", "Failed to add asset")) return;
        // One purchase summary per asset, whatever a retry found.
        guard->afterSaved(o.invoiceId, kind.guard().bookOnce(o.invoiceId));
    });
}

void OnlineFixedAssetsAddControllerImp::afterSaved(const QString& assetId, bool book) {
    QPointer<OnlineFixedAssetsAddControllerImp> guard(this);
    // Shared ending for the paths with and without a summary; m_busy has to be cleared on each of
    // them, or runSave would keep returning at its first line.
    const auto finish = [guard](const OnlineAssetJournalHelper::Outcome& summary) {
        if (!guard) return;
        guard->m_busy = false;
        guard->finishSave("تم إضافة الأصل الثابت بنجاح", "Fixed asset added successfully", summary);
    };
    if (!book || !FeaturesHelper::journalAutoAssets()) {
        finish({});
        return;
    }
    // The asset is already on the server here, so a cost that is no number skips the summary alone
    // and the save still ends as a success.
    const std::optional<double> amount = typedNumber(purchaseCost.text());
    if (!amount) {
        Console::print(QStringLiteral("⚠️ خطأ في قيد شراء الأصل: تكلفة غير رقمية"));
        finish({});
        return;
    }
    OnlineAssetJournalHelper::createPurchaseEntry(purchaseSummary(idText(assetAccountId), assetId, *amount), this, finish);
}
