#include "controller/online_controller/online_expenses_controller/online_expenses_add_controller.h"
#include "controller/online_controller/sent_once/sent_once_kind.h"

#include "data/model/default_cash_holder.h"
#include "controller/expenses/expense_navigation.h"
#include "core/class/crud_outcome.h"
#include "data/services/branch_manager.h"
#include "core/class/custom_default_dialogs.h"
#include "core/functions/console_print.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "core/services/error_log_service.h"
#include "core/services/features_helper.h"
#include "core/services/my_services.h"
#include "data/data_source/remote/accounts/online_accounts_data.h"
#include "controller/online_controller/journal_summary/online_journal_entry_helper.h"

#include <QJsonArray>
#include <QPointer>

namespace {

// The cash boxes (banks) of a reply's rows into list, the one marked default
// chosen, else the first; nothing chosen for no rows.
template <class Holder>
void expenseHoldersOf(const QJsonArray& rows, QList<Holder>& list, std::optional<QString>& chosen) {
    list.clear();
    for (const QJsonValue& v : rows) list.append(Holder::fromJson(v.toObject().toVariantMap()));
    chosen.reset();
    const qsizetype at = DefaultCashHolder::indexIn(rows);
    if (at >= 0) chosen = list.at(at).id;
}

// A reply's id as text: whole numbers without a decimal point.
QString expenseReplyId(const QJsonObject& data, const char* key) {
    const QJsonValue v = data.value(QString::fromLatin1(key));
    if (v.isUndefined() || v.isNull()) return {};
    return BranchesMixin::idText(v);
}

}  // namespace

OnlineExpensesAddControllerImp::OnlineExpensesAddControllerImp(QObject* parent)
    : ExpenseEntryForm(parent), m_expenses(Crud::get()), m_vouchers(Crud::get()), m_treasuries(Crud::get()),
      m_banks(Crud::get()) {}

void OnlineExpensesAddControllerImp::onInit() {
    initializeFocusNodes();
    requestInitialFocus(focus1());
    QPointer<OnlineExpensesAddControllerImp> guard(this);
    m_branches.ensureBranchesInitialized([guard] {
        if (!guard) return;
        guard->loadTreasuriesAndBanks();
        guard->_loadExpenseAccounts();
    });
}

QString OnlineExpensesAddControllerImp::userIdText() const {
    const QString id = prefs().getString(QStringLiteral("id"));
    return id.isEmpty() ? QStringLiteral("1") : id;
}

void OnlineExpensesAddControllerImp::_loadExpenseAccounts() {
    const int generation = m_loadGeneration;
    OnlineAccountsData(Crud::get()).getExpenseAccounts(selectedBranchId().value_or(QString()), this,
                                                       [this, generation](const QVariantList& accounts) {
                                                           if (generation != m_loadGeneration) return;
                                                           expenseAccounts = accounts;
                                                           preselectAccount();
                                                           notify();
                                                       });
}

void OnlineExpensesAddControllerImp::loadTreasuriesAndBanks() {
    const int generation = m_loadGeneration;
    const Crud::FormFields fields{{QStringLiteral("user_type"), prefs().getString(QStringLiteral("userType"))},
                                  {QStringLiteral("branch_id"), selectedBranchId().value_or(QString())}};
    const auto rowsOf = [](const CrudResult& r) -> std::optional<QJsonArray> {
        if (!CrudOutcome::accepted(r)) return std::nullopt;
        return r.data.value(QStringLiteral("data")).toArray();
    };
    m_treasuries.getData(fields, this, [this, fields, rowsOf, generation](const CrudResult& r) {
        if (generation != m_loadGeneration) return;
        if (const auto rows = rowsOf(r)) {
            expenseHoldersOf(*rows, treasuries, selectedTreasuryId);
        } else if (!r.isSuccess()) {
            Console::print(QStringLiteral("خطأ في تحميل الخزائن والبنوك: ") + r.error);
        }
        m_banks.getData(fields, this, [this, rowsOf, generation](const CrudResult& b) {
            if (generation != m_loadGeneration) return;
            if (const auto rows = rowsOf(b)) expenseHoldersOf(*rows, banks, selectedBankId);
            notify();
        });
    });
}

void OnlineExpensesAddControllerImp::onBranchChanged(const std::optional<QString>& branchId) {
    const bool moved = branchId != selectedBranchId();
    m_branches.onBranchChanged(branchId);
    if (!moved) return;
    // What was loaded belongs to the earlier branch: its cash box must not pay.
    ++m_loadGeneration;
    treasuries.clear();
    banks.clear();
    expenseAccounts.clear();
    selectedTreasuryId.reset();
    selectedBankId.reset();
    selectedAccountId.reset();
    selectedAccountName.reset();
    notify();
    loadTreasuriesAndBanks();
    _loadExpenseAccounts();
}

void OnlineExpensesAddControllerImp::onAccountChanged(const std::optional<qint64>& id) {
    selectedAccountId = id;
    for (const QVariant& a : expenseAccounts) {
        const QVariantMap m = a.toMap();
        if (id && accountIdOf(m.value(QStringLiteral("id"))) == id) {
            selectedAccountName = translateDatabase(m.value(QStringLiteral("name_ar")).toString(),
                                                    m.value(QStringLiteral("name_en")).toString());
            break;
        }
    }
    notify();
}

Crud::FormFields OnlineExpensesAddControllerImp::expenseFields() const {
    return {{QStringLiteral("title"), titleController.text()},
            {QStringLiteral("description"), descriptionController.text()},
            {QStringLiteral("amount"), storedAmountText()},
            {QStringLiteral("category"), selectedCategory.value_or(QString())},
            {QStringLiteral("expense_date"), expenseDate ? expenseDate->toString(QStringLiteral("yyyy-MM-dd")) : QString()},
            {QStringLiteral("branch_id"), selectedBranchId().value_or(QString())},
            {QStringLiteral("account_id"), selectedAccountId ? QString::number(*selectedAccountId) : QString()},
            {QStringLiteral("account_name"), selectedAccountName.value_or(QString())},
            {QStringLiteral("net_amount"), Money::text(storedNet())},
            {QStringLiteral("tax_amount"), Money::text(storedTax())},
            {QStringLiteral("tax_percent"), Money::text(storedPercent())}};
}

Crud::FormFields OnlineExpensesAddControllerImp::voucherFields(const QString& expenseId, const QString& voucherNumber) const {
    const bool cash = paymentMethod == QLatin1String("cash");
    const QString category = selectedCategory.value_or(QString());
    const QString title = titleController.text();
    const QString payee = selectedAccountName && !selectedAccountName->isEmpty() ? *selectedAccountName : category;
    return {{QStringLiteral("branch_id"), selectedBranchId().value_or(QString())},
            {QStringLiteral("voucher_number"), voucherNumber},
            {QStringLiteral("voucher_date"), expenseDate ? expenseDate->toString(QStringLiteral("yyyy-MM-dd")) : QString()},
            {QStringLiteral("amount"), storedAmountText()},
            {QStringLiteral("payment_method"), paymentMethod},
            {QStringLiteral("treasury_id"), cash ? selectedTreasuryId.value_or(QString()) : QString()},
            {QStringLiteral("bank_id"), cash ? QString() : selectedBankId.value_or(QString())},
            {QStringLiteral("payment_to"), QStringLiteral("expense")},
            {QStringLiteral("payee_id"), QString()},
            {QStringLiteral("payee_name"), payee},
            {QStringLiteral("expense_type"), title},
            {QStringLiteral("description"), category + QStringLiteral(" - ") + title},
            {QStringLiteral("notes"), QStringLiteral("سند صرف تلقائي - مصروف رقم ") + expenseId},
            {QStringLiteral("source"), QStringLiteral("expense")},
            {QStringLiteral("source_id"), expenseId},
            {QStringLiteral("created_by"), userIdText()}};
}

void OnlineExpensesAddControllerImp::addExpense(bool shouldNavigate) {
    if (m_status == StatusRequest::loading) return;
    if (selectedBranchId() == QLatin1String("1") && !BranchManager::hasSelectedBranch()) {
        CustomDefaultDialogs::error(txt("105"), txt("1351"));
        return;
    }
    if (!passesChecks()) return;
    setStatus(StatusRequest::loading);
    QPointer<OnlineExpensesAddControllerImp> guard(this);
    m_expenses.addData(expenseFields(), invoiceImage, this, [guard, shouldNavigate](const CrudResult& r) {
        if (!guard) return;
        if (CrudOutcome::accepted(r)) {
            QString id = expenseReplyId(r.data, "id");
            if (id.isEmpty()) id = expenseReplyId(r.data, "expense_id");
            guard->m_status = StatusRequest::success;
            guard->afterExpenseSaved(id, shouldNavigate);
            return;
        }
        // Nothing was saved: the form stays as typed and usable, and says why.
        guard->setStatus(StatusRequest::none);
        QString why;
        if (r.isSuccess()) {
            why = r.data.value(QStringLiteral("message")).toString();
            if (why.isEmpty()) why = QStringLiteral("فشل حفظ المصروف");
        } else {
            why = statusRequestText(r.status) + (r.error.isEmpty() ? QString() : QStringLiteral(": ") + r.error);
        }
        CustomDefaultDialogs::error(txt("105"), why);
    });
}

void OnlineExpensesAddControllerImp::afterExpenseSaved(const QString& expenseId, bool shouldNavigate) {
    QPointer<OnlineExpensesAddControllerImp> guard(this);
    const Crud::FormFields numberFields{{QStringLiteral("branch_id"), selectedBranchId().value_or(QString())}};
    m_vouchers.generateVoucherNumber(numberFields, this, [guard, expenseId, shouldNavigate](const CrudResult& n) {
        if (!guard) return;
        QString number = n.isSuccess() ? n.data.value(QStringLiteral("voucher_number")).toVariant().toString() : QString();
        if (number.isEmpty()) number = QStringLiteral("PV-AUTO");
        // Sent once, under a mark of its own expense.
        const SentOnceKind& kind = SentOnceKinds::expenseVoucher();
        kind.send(guard->voucherFields(expenseId, number), guard, [guard, expenseId, shouldNavigate, &kind](const OnlineSaleGuard::Outcome& v) {
            if (!guard) return;
            using K = OnlineSaleGuard::Outcome::Kind;
            if (v.kind != K::Saved) {
                const QString why = v.kind == K::NoAnswer ? kind.unreadText(v) : v.message;
                Console::print(QStringLiteral("⚠️ فشل السند: ") + why);
                return guard->finishSave(translateDatabase(QStringLiteral("تم حفظ المصروف، لكن فشل سند الصرف: "),
                                                           QStringLiteral("The expense was saved, but its payment voucher failed: ")) +
                                             why,
                                         shouldNavigate);
            }
            const QString voucherId = v.invoiceId;
            if (!FeaturesHelper::journalAutoExpenses() || !kind.guard(expenseId).bookOnce(voucherId))
                return guard->finishSave({}, shouldNavigate);
            const bool cash = guard->paymentMethod == QLatin1String("cash");
            OnlinePaymentVoucherExtras extras;
            extras.costCenterId = guard->costCenterId;
            extras.expenseAccountId = guard->selectedAccountId ? QString::number(*guard->selectedAccountId) : QString();
            // The amounts the expense was stored with, in halalas.
            extras.netAmount = guard->storedNet();
            extras.taxAmount = guard->storedTax();
            OnlineJournalEntryHelper::createPaymentVoucherEntry(
                cash ? QString() : guard->selectedBankId.value_or(QString()), guard->selectedBranchId().value_or(QString()),
                guard->selectedCategory.value_or(QString()) + QStringLiteral(" - ") + guard->titleController.text(),
                guard->paymentMethod, QStringLiteral("expense"), cash ? guard->selectedTreasuryId.value_or(QString()) : QString(),
                guard->useTax ? guard->finalAmount() : guard->storedNet(), guard->userIdText(), voucherId, guard,
                [guard, expenseId, voucherId, shouldNavigate](const OnlineJournalEntryHelper::Outcome& o) {
                    if (!guard) return;
                    if (!o.ok) {
                        Console::print(QStringLiteral("⚠️ خطأ في السند/القيد التلقائي: ") + o.error);
                        return guard->finishSave(translateDatabase(QStringLiteral("تم حفظ المصروف وسنده، لكن فشل القيد: "),
                                                                   QStringLiteral("The expense and its voucher were saved, but the journal entry failed: ")) +
                                                     o.error,
                                                 shouldNavigate);
                    }
                    Console::print(QStringLiteral("✅ مصروف ") + expenseId + QStringLiteral(" → سند ") + voucherId);
                    guard->finishSave({}, shouldNavigate);
                },
                extras);
        }, expenseId);
    });
}

void OnlineExpensesAddControllerImp::finishSave(const QString& warning, bool shouldNavigate) {
    if (!warning.isEmpty()) ErrorLogService::logError(QStringLiteral("expenses.online"), warning, QString());
    if (shouldNavigate) ExpenseNavigation::afterSave(QStringLiteral("/onlineExpensesView"), warning);
    else if (!warning.isEmpty()) CustomDefaultDialogs::warning(txt("483"), warning);
    notify();
}
