/*
 * Backs the form that adds a fixed asset or edits one, over a store that gives the lists and
 * writes the result. onInit fills an edit form from the passed asset first, then loadForBranch
 * asks for accounts, cash holders and suppliers, whose answers arrive on their own and each emit
 * changed. A load generation ties every answer to the branch it was asked for, so a branch change
 * makes the older ones void. Saving goes from save through runSave to runAdd or runEdit, which
 * check the input, hand a draft to the store and end in saveAnswered.
 */
#include "controller/fixed_assets/fixed_asset_form_controller.h"
#include "core/functions/latin_digits.h"

#include "core/functions/app_clock.h"

#include "controller/fixed_assets/fixed_assets_view_controller.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/functions/console_print.h"
#include "core/services/features_helper.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "core/functions/json_read.h"
#include "core/services/sqlite/seed_code.h"

#include <QPointer>
#include <QScopeGuard>

namespace {

// The first account of the list whose code is one of codes, in the codes' order.
std::optional<qint64> firstWithCode(const QList<AccountModel>& list, const QStringList& codes) {
    // The codes drive the outer loop, so their order outranks the list's: with codes 1260, 1250
    // and a list holding 1250 before 1260, the account 1260 wins. An account without a code
    // matches nothing.
    for (const QString& code : codes)
        for (const AccountModel& a : list)
            if (a.code == code) return a.id;
    // Also the result for an empty code list, so a category that names no codes yields no account.
    return std::nullopt;
}

// One row of the category table. category is compared with the form's category value as it stands,
// and both code lists run from the preferred account to the fallback.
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
    // Built once, on the first call, and then shared; callers get a reference to it.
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

}  // namespace

// The branches are asked of m_store, not of the store parameter, which has been moved from by
// then; m_store therefore has to be initialised before m_branches. A store without branches leaves
// m_branches null, and that null is what the other methods test.
FixedAssetFormController::FixedAssetFormController(bool editing, std::unique_ptr<FixedAssetsStore> store, QObject* parent)
    : Controller(parent), m_editing(editing), m_store(std::move(store)),
      m_branches(m_store->branches() ? std::make_unique<BranchesMixin>(this) : nullptr) {
    // A new asset starts on today's date; in an edit form fillFrom replaces it with the asset's
    // own.
    acquisitionDate.setText(AppClock::today().toString(Qt::ISODate));
}

// The edit form is filled before any list is asked for, so the payer taken from the purchase is
// already in place when loadTreasuriesAndBanks looks for an empty choice to default.
void FixedAssetFormController::onInit() {
    if (m_editing) {
        if (Navigator* nav = Navigator::get()) {
            // The register passes the asset as its column map.
            const QVariant arg = nav->arguments().toMap().value(QStringLiteral("asset"));
            // If fromJson throws, asset stays unset: the form opens without the asset's values and
            // runEdit returns at its first line instead of saving.
            try {
                if (arg.isValid()) startWith(FixedAssetModel::fromJson(arg.toMap()));
            } catch (const std::exception& e) {
                Console::print(QStringLiteral("⚠️ أصل غير مقروء: ") + QString::fromUtf8(e.what()));
            }
        }
    } else {
        depreciationMethod = QStringLiteral("straight_line");
    }
    // Without branches there is nothing to wait for, so the lists are requested at once.
    if (!m_branches) return loadForBranch();
    // Waits for the branches, picks the first when none is chosen, then
    // loads for it.
    QPointer<FixedAssetFormController> guard(this);
    // The callback may run after the form has been closed; the guarded pointer turns null then,
    // and nothing of the form is touched.
    m_branches->ensureBranchesInitialized([guard] {
        if (!guard) return;
        BranchesMixin& b = *guard->m_branches;
        // An empty id counts as no choice, just like a missing one. With no branches at all the
        // selection stays empty and the loads go out with an empty branch text.
        if ((!b.selectedBranchId() || b.selectedBranchId()->isEmpty()) && !b.branches().isEmpty())
            b.setSelectedBranchId(b.branches().first().id);
        guard->loadForBranch();
    });
}

// Starts the loads for the selected branch without waiting for one another. The number is
// requested for a new asset only, because the answer would overwrite the number an edited asset
// already carries.
void FixedAssetFormController::loadForBranch() {
    if (!m_editing) generateAssetNumber();
    loadAccounts();
    loadTreasuriesAndBanks();
    loadSuppliers();
    emit changed();
}

void FixedAssetFormController::onBranchChanged(const std::optional<QString>& branchId) {
    if (!m_branches) return;
    // Compared before the mixin is told of the choice, while the earlier branch is still the
    // selected one. Picking the same branch again thus keeps the lists and choices.
    const bool moved = branchId != selectedBranchId();
    m_branches->onBranchChanged(branchId);
    if (!moved) return;
    // What was loaded belongs to the earlier branch: its cash box must not pay.
    ++m_loadGeneration;
    assetAccounts.clear();
    expenseAccounts.clear();
    accumulatedAccounts.clear();
    treasuries.clear();
    banks.clear();
    suppliers.clear();
    m_creditAccountId.reset();
    // For a new asset the chosen accounts came from the lists just emptied, so they go with them
    // and the user chooses again from the new branch's chart.
    if (!m_editing) {  // an edit form's accounts are the asset's own
        assetAccountId.reset();
        depreciationExpenseAccountId.reset();
        accumulatedDepreciationAccountId.reset();
    }
    // The payer is cleared in an edit form too. Once the new lists arrive, loadTreasuriesAndBanks
    // finds the choices empty and takes the first box and the first bank; the supplier stays open
    // until picked.
    selectedTreasuryId.reset();
    selectedBankId.reset();
    selectedSupplierId.reset();
    // The cost-center picker loads the new branch's centers and drops the
    // choice when that list no longer offers it.
    emit changed();
    loadForBranch();
}

// The generation is captured when the request goes out and tested when the answer comes. A failed
// answer leaves the number field as it is, so a number typed by hand survives it.
void FixedAssetFormController::generateAssetNumber() {
    const int generation = m_loadGeneration;
    m_store->nextNumber(selectedBranchId().value_or(QString()), {this, [this, generation](StoreAnswer<QString> a) {
                            if (!current(generation)) return;
                            if (a.ok()) assetNumber.setText(a.value);
                            emit changed();
                        }});
}

void FixedAssetFormController::loadAccounts() {
    emit changed();
    const int generation = m_loadGeneration;
    m_store->chart(selectedBranchId().value_or(QString()), {this, [this, generation](StoreAnswer<AssetChart> a) {
                       // A failed answer leaves the account lists and the credit account as they
                       // were.
                       if (!current(generation) || !a.ok()) return;
                       splitAccounts(a.value.accounts, a.value.accumulatedByName);
                       // The account draft() names as the paying one when the asset is bought on
                       // credit from a supplier.
                       m_creditAccountId = a.value.creditAccountId;
                       emit changed();
                   }});
}

// Treasuries and banks are separate optionals in one answer, so each is taken if present: a
// missing bank list does not keep the boxes from being shown.
void FixedAssetFormController::loadTreasuriesAndBanks() {
    const int generation = m_loadGeneration;
    m_store->holders(selectedBranchId().value_or(QString()), {this, [this, generation](StoreAnswer<AssetCashHolders> a) {
                         if (!current(generation)) return;
                         // A choice the edit form took from the purchase in force stays.
                         if (a.value.treasuries) {
                             treasuries = *a.value.treasuries;
                             // The first box is a default for an empty choice only. Without the
                             // test, a late answer would replace the box the user or startWith has
                             // already set.
                             if (!selectedTreasuryId && !treasuries.isEmpty()) selectedTreasuryId = treasuries.first().id;
                         }
                         if (a.value.banks) {
                             banks = *a.value.banks;
                             if (!selectedBankId && !banks.isEmpty()) selectedBankId = banks.first().id;
                         }
                         emit changed();
                     }});
}

void FixedAssetFormController::loadSuppliers() {
    const int generation = m_loadGeneration;
    m_store->suppliers(selectedBranchId().value_or(QString()), {this, [this, generation](StoreAnswer<QList<SupplierModel>> a) {
                           if (!current(generation) || !a.ok()) return;
                           suppliers = a.value;
                           emit changed();
                       }});
}

// The asset's fields come first, then the payer, which is not among the fields fillFrom copies but
// is asked of the store. m_paidWith is kept because runEdit needs its total and payer for the
// refund.
void FixedAssetFormController::startWith(const FixedAssetModel& a) {
    asset = a;
    fillFrom(a);
    m_paidWith = m_store->paidWith(a);
    // The purchase in force tells how the asset was paid; a correction
    // refunds that payer and, unless changed here, pays from it again.
    // Without one the form starts on cash, the first box and bank.
    if (m_paidWith) {
        // An empty text in the purchase leaves the form's present value alone. The cost center
        // below is copied as it is, so a purchase without one clears it.
        if (!m_paidWith->paymentMethod.isEmpty()) paymentMethod = m_paidWith->paymentMethod;
        if (!m_paidWith->treasuryId.isEmpty()) selectedTreasuryId = m_paidWith->treasuryId;
        if (!m_paidWith->bankId.isEmpty()) selectedBankId = m_paidWith->bankId;
        if (!m_paidWith->supplierId.isEmpty()) selectedSupplierId = m_paidWith->supplierId;
        costCenterId = m_paidWith->costCenterId;
    } else {
        paymentMethod = QStringLiteral("cash");
        selectedTreasuryId.reset();
        selectedBankId.reset();
        selectedSupplierId.reset();
        costCenterId.reset();
    }
    emit changed();
}

QList<QVariantMap> FixedAssetFormController::categories() const {
    return FixedAssetVocab::options(FixedAssetVocab::categories());
}

QList<QVariantMap> FixedAssetFormController::depreciationMethods() const {
    return FixedAssetVocab::options(FixedAssetVocab::depreciationMethods());
}

// For a new asset the category also proposes accounts. In an edit form only the category changes,
// since the accounts there belong to the saved asset.
void FixedAssetFormController::onCategoryChanged(const QString& value) {
    assetCategory = value;
    if (!m_editing) {
        for (const AssetPreset& p : assetPresets()) {
            if (value != QLatin1String(p.category)) continue;
            // Replaced only when the chart offers a match. For a computer in a chart with 1250 but
            // no 1260, the asset account becomes 1250; when none of the codes is there, the
            // earlier choice stays.
            if (const auto asset = firstWithCode(assetAccounts, p.assetCodes)) assetAccountId = asset;
            if (const auto accumulated = firstWithCode(accumulatedAccounts, p.accumulatedCodes))
                accumulatedDepreciationAccountId = accumulated;
        }
        // The same expense account serves every category, so it is set outside the loop. It is
        // assigned without a test: a chart lacking that code leaves the choice empty, and
        // hasCategoryAndAccounts then asks for it.
        depreciationExpenseAccountId = firstWithCode(expenseAccounts, {SeedCode::depreciationExpense()});
    }
    emit changed();
}

// Stops at the first thing missing, so the user sees one warning at a time. The dialog is shown
// here, and the caller just returns on false.
bool FixedAssetFormController::hasCategoryAndAccounts() const {
    const QString title = m_store->noticeTitle();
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

// The rate is derived for declining balance: 5 years give 100 / 5 = 20.00, and 3 years give 33.33.
// Text that yields no number counts as 5 years. Any other method sets the rate to 0.
void FixedAssetFormController::onDepreciationMethodChanged(const QString& value) {
    depreciationMethod = value;
    if (value == QLatin1String("declining_balance")) {
        const double years = typedNumber(usefulLifeYears.text()).value_or(5);
        // The test keeps the division away from zero; with 0 or negative years the rate field
        // stays unchanged.
        if (years > 0) depreciationRate.setText(QString::number(100.0 / years, 'f', 2));
    } else {
        depreciationRate.setText(QStringLiteral("0"));
    }
    emit changed();
}

void FixedAssetFormController::onPaymentMethodChanged(const std::optional<QString>& value) {
    // The form must have a payment method, so an empty choice from the picker is ignored and the
    // earlier one kept.
    if (!value) return;
    paymentMethod = *value;
    emit changed();
}

// The chosen box is more than a label: selectedBalance, the draft's paying account and the refund
// test in runEdit all read it. The bank choice below works the same way.
void FixedAssetFormController::onTreasuryChanged(const std::optional<QString>& id) { choose(selectedTreasuryId, id); }

void FixedAssetFormController::onBankChanged(const std::optional<QString>& id) { choose(selectedBankId, id); }

void FixedAssetFormController::onSupplierChanged(const std::optional<QString>& id) { choose(selectedSupplierId, id); }

void FixedAssetFormController::setAssetAccountId(std::optional<qint64> id) { choose(assetAccountId, id); }

void FixedAssetFormController::setDepreciationExpenseAccountId(std::optional<qint64> id) { choose(depreciationExpenseAccountId, id); }

void FixedAssetFormController::setAccumulatedDepreciationAccountId(std::optional<qint64> id) { choose(accumulatedDepreciationAccountId, id); }

void FixedAssetFormController::setCostCenterId(std::optional<qint64> id) { choose(costCenterId, id); }

void FixedAssetFormController::setAcquisitionDate(const QDate& date) {
    // Kept as ISO text, the same form the constructor writes; draft() passes the text on as it
    // stands. An invalid date gives an empty text.
    acquisitionDate.setText(date.toString(Qt::ISODate));
    emit changed();
}

// m_saving covers the time this call is on the stack, such as a second press while a check's
// dialog is open. The scope guard clears it on every way out, early returns and exceptions
// included.
void FixedAssetFormController::save() {
    if (m_saving) return;
    m_saving = true;
    const auto done = qScopeGuard([this] { m_saving = false; });
    runSave();
}

void FixedAssetFormController::runSave() {
    // m_busy covers the wait for the store's answer, which can outlast save(); saveAnswered clears
    // it.
    if (m_busy) return;
    m_editing ? runEdit() : runAdd();
}

// True lets the save go on; false means the warning has been shown. refund is money the same box
// or bank gets back in this save: with a balance of 800 and a refund of 300, an amount of 1000
// passes because 1100 is available.
bool FixedAssetFormController::passesBalanceCheck(double amount, double refund) const {
    if (prefs().getBool(QStringLiteral("allow_negative_balance"), false)) return true;
    const bool cash = paymentMethod == QLatin1String("cash") && selectedTreasuryId;
    const bool bank = paymentMethod == QLatin1String("bank") && selectedBankId;
    // Buying on credit, or with no box or bank chosen, has no balance to compare, so it passes.
    if (!cash && !bank) return true;
    const double available = selectedBalance() + refund;
    // An amount equal to what is available passes, so a purchase may empty the box to exactly
    // zero.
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

// Copies the form into one value for the store. Number fields travel as typed text, so reading
// them is left to the receiver, and an unset category or branch becomes an empty text.
FixedAssetDraft FixedAssetFormController::draft() const {
    FixedAssetDraft d;
    d.assetNumber = assetNumber.text();
    d.nameAr = nameAr.text();
    d.nameEn = nameEn.text();
    d.category = assetCategory.value_or(QString());
    d.acquisitionDate = acquisitionDate.text();
    d.purchaseCost = purchaseCost.text();
    d.salvageValue = salvageValue.text();
    d.usefulLifeYears = usefulLifeYears.text();
    d.usefulLifeMonths = usefulLifeMonths.text();
    d.depreciationRate = depreciationRate.text();
    d.depreciationMethod = depreciationMethod;
    d.location = location.text();
    d.serialNumber = serialNumber.text();
    d.notes = notes.text();
    d.assetAccountId = assetAccountId;
    d.depreciationExpenseAccountId = depreciationExpenseAccountId;
    d.accumulatedDepreciationAccountId = accumulatedDepreciationAccountId;
    d.costCenterId = costCenterId;
    d.branch = selectedBranchId().value_or(QString());
    d.paymentMethod = paymentMethod;
    d.treasuryId = selectedTreasuryId;
    d.bankId = selectedBankId;
    d.supplierId = selectedSupplierId;
    // The paying account is looked up in the lists loaded for the branch. It follows the payment
    // method: a bank still selected while the method is cash has no part in it. If the chosen id
    // is not in the list, listedPayingAccount keeps its initial value.
    if (paymentMethod == QLatin1String("cash") && selectedTreasuryId) {
        for (const TreasuryModel& t : treasuries)
            if (t.id == selectedTreasuryId) d.listedPayingAccount = t.accountId;
    } else if (paymentMethod == QLatin1String("bank") && selectedBankId) {
        for (const BankModel& b : banks)
            if (b.id == selectedBankId) d.listedPayingAccount = b.accountId;
    } else if (paymentMethod == QLatin1String("credit") && selectedSupplierId && m_creditAccountId) {
        d.listedPayingAccount = QString::number(*m_creditAccountId);
    }
    return d;
}

void FixedAssetFormController::runAdd() {
    if (!hasCategoryAndAccounts()) return;
    if (!passesBalanceCheck(typedNumberOr0(purchaseCost.text()))) return;
    emit changed();
    // Set before the store is called: an answer that comes at once clears it in saveAnswered, and
    // setting it afterwards would leave the form busy for good. The same order holds in runEdit.
    m_busy = true;
    m_store->add(draft(), {this, [this](StoreAnswer<QString> a) {
                     saveAnswered(a, "تم إضافة الأصل الثابت بنجاح", "Fixed asset added successfully");
                 }});
}

void FixedAssetFormController::runEdit() {
    if (!asset) return;
    emit changed();
    const double oldCost = asset->purchaseCost.value_or(0);
    double newCost = 0;
    // A cost that cannot be read ends the save here, before m_busy is set, so the user can correct
    // the field and save again.
    try {
        newCost = AssetFieldText::cost(purchaseCost.text());
    } catch (const FieldNumberError& e) {
        CustomDefaultDialogs::error(translateDatabase("خطأ", "Error"), e.message());
        return;
    }
    // A cost edit that re-pays the purchase in the same save: the box or
    // bank must hold the new cost, after the refund of the purchase in force
    // when that paid from the same box or bank.
    if (m_store->checksCostEditBalance() && newCost != oldCost && asset->assetAccountId &&
        (m_paidWith || FeaturesHelper::journalAutoAssets())) {
        double refund = 0;
        // The refund counts only if the payer is unchanged. With 200 in the box and an old
        // purchase of 1000 from it, a new cost of 1100 passes, as 1200 is available; moved to
        // another box, the refund is 0 and that box must hold the full 1100.
        if (m_paidWith && ((paymentMethod == QLatin1String("cash") && selectedTreasuryId &&
                            m_paidWith->treasuryId == *selectedTreasuryId) ||
                           (paymentMethod == QLatin1String("bank") && selectedBankId && m_paidWith->bankId == *selectedBankId)))
            refund = m_paidWith->total;
        if (!passesBalanceCheck(newCost, refund)) return;
    }
    m_busy = true;
    m_store->edit(draft(), *asset, {this, [this](StoreAnswer<QString> a) {
                      saveAnswered(a, "تم تعديل الأصل الثابت بنجاح", "Fixed asset updated successfully");
                  }});
}

void FixedAssetFormController::saveAnswered(const StoreAnswer<QString>& a, const char* successAr, const char* successEn) {
    // Cleared before anything else, so that a failed save leaves the form open and ready for
    // another try.
    m_busy = false;
    if (!a.ok()) {
        // A question let go (empty) says nothing.
        if (a.outcome != StoreOutcome::empty) CustomDefaultDialogs::error(translateDatabase("خطأ", "Error"), a.message);
        emit changed();
        return;
    }
    // m_store is read before the route changes, and the lines after this use the answer and shared
    // services but no member of the form. Keep it so, because leaving the route can end the form.
    // The dialogs come last and so appear over the register.
    if (Navigator* nav = Navigator::get())
        nav->offAllNamed(m_store->online() ? QStringLiteral("/online-fixed-assets-view") : QStringLiteral("/local-fixed-assets-view"));
    if (auto* list = Services::find<FixedAssetsViewControllerImp>()) list->getData();
    CustomDefaultDialogs::success(translateDatabase("نجاح", "Success"), translateDatabase(successAr, successEn));
    // On success the value carries an optional remark from the store, shown as a second message;
    // an empty one means there is nothing to add.
    if (!a.value.isEmpty()) CustomDefaultDialogs::warning(translateDatabase("تنبيه", "Warning"), a.value);
}

// Reads the balance from the loaded lists, so it is as recent as the last load. With credit, or a
// choice not in the list, no balance is found and an empty text goes to safeDouble.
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
    // The purchase cost counts against the balance for cash and bank only. With credit the cost
    // passed is 0, since no box or bank pays.
    return Money::balanceHint(paymentMethod == QLatin1String("bank") ? Money::Source::Bank : Money::Source::CashBox,
                              selectedBalance(), paid ? typedNumberOr0(purchaseCost.text()) : 0);
}

void FixedAssetFormController::fillFrom(const FixedAssetModel& a) {
    // A missing number shows as 0, so the field always holds text that reads as a number.
    const auto numberText = [](const std::optional<double>& v) { return v ? JsonRead::realText(*v) : QStringLiteral("0"); };
    assetNumber.setText(a.assetNumber.value_or(QString()));
    nameAr.setText(a.nameAr.value_or(QString()));
    nameEn.setText(a.nameEn.value_or(QString()));
    acquisitionDate.setText(a.acquisitionDate.value_or(QString()));
    purchaseCost.setText(numberText(a.purchaseCost));
    salvageValue.setText(numberText(a.salvageValue));
    // A missing useful life becomes 5 years, the same fallback onDepreciationMethodChanged uses
    // when it derives a rate.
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

// Sorts one chart into the three pickers' lists. The tests are independent, so an asset account
// such as 1241 whose Arabic name holds the searched word lands in both the asset and the
// accumulated list.
void FixedAssetFormController::splitAccounts(const QList<AccountModel>& chart, bool byNameOnly) {
    assetAccounts.clear();
    expenseAccounts.clear();
    accumulatedAccounts.clear();
    for (const AccountModel& a : chart) {
        // Accounts that group others are left out. One that doesn't say whether it is a parent
        // counts as a parent and is skipped too.
        if (a.isParent.value_or(1) != 0) continue;
        const QString type = a.accountType.value_or(QString());
        const QString code = a.code.value_or(QString());
        if (type == QLatin1String("asset") && code.startsWith(QLatin1String("12"))) assetAccounts.append(a);
        if (type == QLatin1String("expense") && code.startsWith(QLatin1String("57"))) expenseAccounts.append(a);
        // byNameOnly drops the test on the code: an asset account whose code has no digit 1 is
        // then accepted by its name alone. An account without an Arabic name doesn't qualify
        // either way.
        if (type == QLatin1String("asset") && (byNameOnly || code.contains(u'1')) && a.nameAr.value_or(QString()).contains(QStringLiteral("مجمع")))
            accumulatedAccounts.append(a);
    }
}
