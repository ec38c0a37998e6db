/*
 * Loads the chart, cash boxes, banks and suppliers of the selected branch, builds the fields of an
 * asset's save and the journal summary of its purchase, and ends the save with its messages. Both
 * startWithBranches and a change of branch lead to loadForBranch. Each load notes m_loadGeneration
 * when it sends and drops a reply that finds the number changed. The lists and selected ids then
 * decide, in fillPayment, which account pays.
 */
#include "controller/online_controller/fixed_assets/online_fixed_asset_form_controller.h"

#include "core/class/crud_outcome.h"
#include "core/functions/json_read.h"
#include "core/functions/money.h"

#include "controller/online_controller/fixed_assets/online_fixed_assets_view_controller.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite/seed_code.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

namespace {

// Nullopt means the reply was not accepted. An accepted reply whose "data" is missing or no array
// gives an empty list, so callers that replace their list end up with none.
std::optional<QJsonArray> successRows(const CrudResult& r) {
    if (!CrudOutcome::accepted(r))
        return std::nullopt;
    return r.data.value(QStringLiteral("data")).toArray();
}

// A chart row's code or id as the server sent it, text or number.
QString chartRowText(const QJsonValue& v) {
    if (v.isString()) return v.toString().trimmed();
    // Fixed notation without decimals keeps large ids whole: 1200000 becomes "1200000", where the
    // default format would give "1.2e+06". Null, booleans and other kinds end as an empty text.
    if (v.isDouble()) return QString::number(JsonRead::safeDouble(v.toVariant()), 'f', 0);
    return {};
}

// An empty or non-numeric text gives nullopt rather than 0, so a missing id cannot be taken for an
// account.
std::optional<qint64> chartRowId(const QJsonValue& v) {
    bool ok = false;
    const qint64 id = chartRowText(v).toLongLong(&ok);
    return ok ? std::optional<qint64>(id) : std::nullopt;
}

}  // namespace

OnlineFixedAssetFormController::OnlineFixedAssetFormController(bool editing, QObject* parent)
    : FixedAssetFormController(editing, parent), m_assets(Crud::get()), m_accounts(Crud::get()),
      m_treasuries(Crud::get()), m_banks(Crud::get()), m_suppliers(Crud::get()) {}

QString OnlineFixedAssetFormController::userIdText() {
    const QString id = prefs().getString(QStringLiteral("id"));
    return id.isEmpty() ? QStringLiteral("1") : id;
}

// The three loads do not wait for one another, so their replies may arrive in any order; none of
// them may rely on another's list. Only the banks wait, for the cash boxes.
void OnlineFixedAssetFormController::loadForBranch() {
    loadAccounts();
    loadTreasuriesAndBanks();
    loadSuppliers();
}

void OnlineFixedAssetFormController::onBranchChanged(const std::optional<QString>& branchId) {
    // Compared before the mixin is told of the pick, because afterwards selectedBranchId() could
    // already hold the new id and the change would go unnoticed.
    const bool moved = branchId != selectedBranchId();
    m_branches.onBranchChanged(branchId);
    if (!moved) return;
    // What was loaded belongs to the earlier branch: its cash box must not pay.
    ++m_loadGeneration;
    assetAccounts.clear();
    expenseAccounts.clear();
    accumulatedAccounts.clear();
    treasuries.clear();
    banks.clear();
    suppliers.clear();
    // This id comes from the chart reply, so it goes with the lists; until the new chart arrives a
    // credit purchase gets the fallback account of fillPayment.
    m_creditAccountId.reset();
    if (!isEditing()) {  // an edit form's accounts are the asset's own
        assetAccountId.reset();
        depreciationExpenseAccountId.reset();
        accumulatedDepreciationAccountId.reset();
    }
    selectedTreasuryId.reset();
    selectedBankId.reset();
    selectedSupplierId.reset();
    // The cost-center picker loads the new branch's centers and drops the
    // choice when that list no longer offers it.
    emit changed();
    // Must follow the increment of m_loadGeneration above, so that these requests carry the new
    // number and their replies are kept.
    loadForBranch();
}

void OnlineFixedAssetFormController::loadAccounts() {
    emit changed();
    const QString userType = prefs().getString(QStringLiteral("userType"));
    // An unset user type is sent as "admin" here, while the other loads send it as it stands.
    // Likewise an empty branch is left out of these fields, where the others send an empty text.
    QVariantMap fields{{QStringLiteral("user_type"), userType.isEmpty() ? QStringLiteral("admin") : userType}};
    if (const auto b = selectedBranchId(); b && !b->isEmpty()) fields.insert(QStringLiteral("branch_id"), *b);
    const int generation = m_loadGeneration;
    m_accounts.getFinalAccounts(fields, this, [this, generation](const CrudResult& r) {
        if (generation != m_loadGeneration) return;
        const auto rows = successRows(r);
        // A refused chart leaves the earlier accounts and credit account in place.
        if (!rows) return;
        // The rows are chosen on what the server sent before any is read
        // as an account: a row that cannot be read (a parent flag sent as
        // text, a missing name) is left out alone, never the whole chart.
        QList<AccountModel> chart;
        // Stays empty when no row carries the code, and is stored that way below, so an id from an
        // earlier chart does not linger.
        std::optional<qint64> credit;
        for (const QJsonValue& v : *rows) {
            const QJsonObject row = v.toObject();
            const QString code = chartRowText(row.value(QStringLiteral("code")));
            // Looked for before the parent and type filters, so the account is found even when it
            // is a parent or would not be offered in any of the form's lists.
            if (code == SeedCode::currentLiabilities()) credit = chartRowId(row.value(QStringLiteral("id")));
            const QJsonValue parent = row.value(QStringLiteral("is_parent"));
            // Only a numeric 0 marks an account that can be chosen. A missing flag, a boolean or
            // the text "0" drops the row.
            if (!parent.isDouble() || JsonRead::safeDouble(parent.toVariant()) != 0) continue;
            const QString type = row.value(QStringLiteral("account_type")).toString();
            const bool asset = type == QLatin1String("asset");
            // An asset coded "1205" and an expense coded "5701" are kept by their prefix. An asset
            // coded "1101" is kept only if its Arabic name contains the word for accumulated; an
            // expense "5101" is dropped.
            const bool wanted = (asset && code.startsWith(QLatin1String("12"))) ||
                                (type == QLatin1String("expense") && code.startsWith(QLatin1String("57"))) ||
                                (asset && row.value(QStringLiteral("name_ar")).toString().contains(QStringLiteral("مجمع")));
            if (!wanted) continue;
            try {
                chart.append(AccountModel::fromJson(row.toVariantMap()));
            } catch (const std::exception& e) {
                Console::print(QStringLiteral("❌ خطأ في تحميل الحسابات: ") + QString::fromUtf8(e.what()));
            }
        }
        splitAccounts(chart, false);
        m_creditAccountId = credit;
        emit changed();
    });
}

// Two requests in a row: the banks are asked for inside the reply to the cash boxes. A failed
// request for the cash boxes ends the chain, but one the server merely refused does not, and the
// banks are still loaded. changed() is emitted once, after the bank reply.
void OnlineFixedAssetFormController::loadTreasuriesAndBanks() {
    const Crud::FormFields fields{{QStringLiteral("user_type"), prefs().getString(QStringLiteral("userType"))},
                                  {QStringLiteral("branch_id"), selectedBranchId().value_or(QString())}};
    const int generation = m_loadGeneration;
    m_treasuries.getData(fields, this, [this, fields, generation](const CrudResult& r) {
        if (generation != m_loadGeneration) return;
        if (!r.isSuccess()) {
            Console::print(QStringLiteral("❌ خطأ في تحميل الخزائن والبنوك: ") + r.error);
            return;
        }
        if (const auto rows = successRows(r)) {
            treasuries.clear();
            for (const QJsonValue& v : *rows) treasuries.append(TreasuryModel::fromJson(v.toObject().toVariantMap()));
            // The first cash box becomes the choice after each load that brings any, replacing an
            // earlier pick, so a cash purchase has a source without the user choosing one.
            if (!treasuries.isEmpty()) selectedTreasuryId = treasuries.first().id;
        }
        m_banks.getData(fields, this, [this, generation](const CrudResult& b) {
            // Checked a second time because the branch can change between the two replies.
            if (generation != m_loadGeneration) return;
            // A refused bank reply falls through both branches: the earlier banks stay and nothing
            // is logged.
            if (const auto rows = successRows(b)) {
                banks.clear();
                for (const QJsonValue& v : *rows) banks.append(BankModel::fromJson(v.toObject().toVariantMap()));
                if (!banks.isEmpty()) selectedBankId = banks.first().id;
            } else if (!b.isSuccess()) {
                Console::print(QStringLiteral("❌ خطأ في تحميل البنوك: ") + b.error);
            }
            emit changed();
        });
    });
}

void OnlineFixedAssetFormController::loadSuppliers() {
    const QVariantMap fields{{QStringLiteral("user_type"), prefs().getString(QStringLiteral("userType"))},
                             {QStringLiteral("branch_id"), selectedBranchId().value_or(QString())}};
    const int generation = m_loadGeneration;
    m_suppliers.getData(fields, this, [this, generation](const CrudResult& r) {
        if (generation != m_loadGeneration) return;
        const auto rows = successRows(r);
        if (!rows) {
            Console::print(QStringLiteral("❌ خطأ في تحميل الموردين: ") + r.error);
            return;
        }
        // Filled apart and assigned at the end, so the form's suppliers change only once all rows
        // are read. Unlike cash boxes and banks, no supplier is preselected.
        QList<SupplierModel> list;
        for (const QJsonValue& v : *rows) list.append(SupplierModel::fromJson(v.toObject().toVariantMap()));
        suppliers = list;
        emit changed();
    });
}

void OnlineFixedAssetFormController::startWithBranches() {
    QPointer<OnlineFixedAssetFormController> guard(this);
    m_branches.ensureBranchesInitialized([guard] {
        if (!guard) return;
        const auto& b = guard->m_branches;
        // The first branch is set on the mixin directly, not through onBranchChanged of this
        // class, so the lists are loaded once, by the call below. With no branches at all the
        // loads still run, without a branch id.
        if ((!b.selectedBranchId() || b.selectedBranchId()->isEmpty()) && !b.branches().isEmpty())
            guard->m_branches.setSelectedBranchId(b.branches().first().id);
        guard->loadForBranch();
        emit guard->changed();
    });
}

Crud::FormFields OnlineFixedAssetFormController::assetFields(const Crud::FormFields& first,
                                                             const Crud::FormFields& afterRate,
                                                             const Crud::FormFields& beforeNotes) const {
    // An asset named only in Arabic is sent with that same text as its English name.
    const QString english = nameEn.text().isEmpty() ? nameAr.text() : nameEn.text();
    Crud::FormFields f = first;
    f += Crud::FormFields{{QStringLiteral("asset_number"), assetNumber.text()},
                          {QStringLiteral("name_ar"), nameAr.text()},
                          {QStringLiteral("name_en"), english},
                          {QStringLiteral("asset_category"), assetCategory.value_or(QString())},
                          {QStringLiteral("acquisition_date"), acquisitionDate.text()},
                          {QStringLiteral("purchase_cost"), Money::typed(purchaseCost.text())},
                          {QStringLiteral("salvage_value"), Money::typed(salvageValue.text())},
                          {QStringLiteral("useful_life_years"), usefulLifeYears.text()},
                          {QStringLiteral("useful_life_months"), usefulLifeMonths.text()},
                          {QStringLiteral("depreciation_method"), depreciationMethod},
                          {QStringLiteral("depreciation_rate"), depreciationRate.text()}};
    f += afterRate;
    f += Crud::FormFields{{QStringLiteral("location"), location.text()},
                          {QStringLiteral("serial_number"), serialNumber.text()}};
    f += beforeNotes;
    f.append({QStringLiteral("notes"), notes.text()});
    return f;
}

// On false the user has already been told, so the caller only has to stop. On true m_busy is left
// set, and ending the save is up to the caller.
bool OnlineFixedAssetFormController::acceptedSave(const CrudResult& r, const char* failedAr, const char* failedEn) {
    if (CrudOutcome::accepted(r)) return true;
    m_busy = false;
    // Two kinds of failure: a request that did not succeed shows its own error, or the text of its
    // status when there is none; an answered but refused save shows the server's message.
    showSaveError(!r.isSuccess() ? (r.error.isEmpty() ? statusRequestText(r.status) : r.error)
                                 : refusalText(r.data, failedAr, failedEn));
    emit changed();
    return false;
}

bool OnlineFixedAssetFormController::acceptedSave(const OnlineSaleGuard::Outcome& o, const SentOnceKind& kind,
                                                  const char* failedAr, const char* failedEn) {
    using K = OnlineSaleGuard::Outcome::Kind;
    if (o.kind == K::Saved) return true;
    m_busy = false;
    // Kept apart from the other failures because the fallback would claim that the save failed,
    // which is not known when no answer was read.
    if (o.kind == K::NoAnswer) showSaveError(kind.unreadText(o));
    else if (o.kind != K::Cancelled)
        showSaveError(o.message.isEmpty() ? translateDatabase(failedAr, failedEn) : o.message);
    emit changed();
    return false;
}

// The form is read at the time of the call, while the account, asset id and amount come from the
// caller. The lists of the branch should be loaded by then, as fillPayment looks the paying
// account up in them.
OnlineAssetJournalHelper::Purchase OnlineFixedAssetFormController::purchaseSummary(const QString& assetAccountId,
                                                                                   const QString& assetId,
                                                                                   double amount) const {
    OnlineAssetJournalHelper::Purchase p;
    p.entryDate = acquisitionDate.text();
    p.assetAccountId = assetAccountId;
    p.assetId = assetId;
    p.assetName = nameAr.text();
    p.assetNumber = assetNumber.text();
    // The cost as the asset is stored, in halalas.
    p.amount = Money::round(amount);
    p.branchId = selectedBranchId().value_or(QString());
    p.costCenterId = costCenterId;
    p.userId = userIdText();
    fillPayment(p);
    return p;
}

// The account is looked up by the chosen id in the loaded list: cash from a box whose account is
// "118" gives paymentAccountId "118" and that box as treasuryId. An id not found in the list still
// goes out as the source, but with the fallback account. A method without its matching choice sets
// no source at all.
void OnlineFixedAssetFormController::fillPayment(OnlineAssetJournalHelper::Purchase& p) const {
    std::optional<QString> account;
    p.paymentMethod = paymentMethod;
    if (paymentMethod == QLatin1String("cash") && selectedTreasuryId) {
        for (const TreasuryModel& t : treasuries)
            if (t.id == selectedTreasuryId) account = t.accountId;
        p.treasuryId = selectedTreasuryId;
    } else if (paymentMethod == QLatin1String("bank") && selectedBankId) {
        for (const BankModel& b : banks)
            if (b.id == selectedBankId) account = b.accountId;
        p.bankId = selectedBankId;
    } else if (paymentMethod == QLatin1String("credit") && selectedSupplierId) {
        // A credit purchase is booked on the one liabilities account found in the chart, whichever
        // supplier is chosen; the supplier travels only as supplierId.
        if (m_creditAccountId) account = QString::number(*m_creditAccountId);
        p.supplierId = selectedSupplierId;
    }
    // The server's own fallback account.
    p.paymentAccountId = account && !account->isEmpty() ? *account : QStringLiteral("4");
}

void OnlineFixedAssetFormController::finishSave(const QString& successAr, const QString& successEn,
                                                const OnlineAssetJournalHelper::Outcome& summary) {
    // The page is changed before the dialogs open. Nothing below reads the form's own fields, only
    // the arguments and the registered list controller, which is reloaded if there is one.
    if (Navigator* nav = Navigator::get()) nav->offAllNamed(QStringLiteral("/online-fixed-assets-view"));
    if (auto* list = Services::find<OnlineFixedAssetsViewControllerImp>()) list->getData();
    CustomDefaultDialogs::success(translateDatabase("نجاح", "Success"), translateDatabase(successAr, successEn));
    // The asset itself is saved by now, so a failed entry is a warning after the success message
    // and not an error. A summary that was never sent gives no warning.
    if (summary.sent && !summary.ok)
        CustomDefaultDialogs::warning(translateDatabase("تنبيه", "Warning"),
                                      translateDatabase("لم يُسجَّل قيد الأصل", "The asset's journal entry was not posted") +
                                          QStringLiteral(": ") + summary.error);
}

void OnlineFixedAssetFormController::showSaveError(const QString& text) {
    CustomDefaultDialogs::error(translateDatabase("خطأ", "Error"), text);
}

QString OnlineFixedAssetFormController::refusalText(const QJsonObject& reply, const char* fallbackAr,
                                                    const char* fallbackEn) {
    // A missing "message", or one that is not text, reads as empty and so leads to the fallback.
    const QString message = reply.value(QStringLiteral("message")).toString();
    return message.isEmpty() ? translateDatabase(fallbackAr, fallbackEn) : message;
}
