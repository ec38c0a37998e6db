/*
 * Runs the online expense form: it loads the chosen branch's cash boxes, banks and expense
 * accounts, then saves the expense as one document of two or three dependent steps. addExpense
 * turns the form into plannedSteps and hands them to DocumentSteps; the outcome comes back to
 * afterSteps, or to tellKept when it belongs to an earlier expense with other fields. stepText
 * words the partial results for both. Loads and saves are asynchronous, so list replies are
 * matched against m_loadGeneration and outcomes go through a QPointer. The branch must be known
 * before the lists are asked for, since its id goes out with each of those requests.
 */
#include "controller/online_controller/online_expenses_controller/online_expenses_add_controller.h"
#include "data/data_source/remote/sent_once/document_steps.h"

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
#include "data/data_source/remote/journal_summary/online_journal_entry_helper.h"

#include <QJsonArray>
#include <QPointer>

namespace {

// The cash boxes (banks) of a reply's rows into list, the one marked default
// chosen, else the first; nothing chosen for no rows.
template <class Holder>
void expenseHoldersOf(const QJsonArray& rows, QList<Holder>& list, std::optional<QString>& chosen) {
    // The list is rebuilt with one entry per row in the rows' own order, because the index found
    // in rows below is used to read from list.
    list.clear();
    for (const QJsonValue& v : rows) list.append(Holder::fromJson(v.toObject().toVariantMap()));
    chosen.reset();
    const qsizetype at = DefaultCashHolder::indexIn(rows);
    if (at >= 0) chosen = list.at(at).id;
}

}  // namespace

OnlineExpensesAddControllerImp::OnlineExpensesAddControllerImp(QObject* parent)
    : ExpenseEntryForm(parent), m_treasuries(Crud::get()),
      m_banks(Crud::get()) {}

// The lists wait for the branches, as their requests carry selectedBranchId(). Finishing kept
// expenses does not wait: those steps were planned with their branch already in them.
void OnlineExpensesAddControllerImp::onInit() {
    initializeFocusNodes();
    requestInitialFocus(focus1());
    QPointer<OnlineExpensesAddControllerImp> guard(this);
    m_branches.ensureBranchesInitialized([guard] {
        if (!guard) return;
        guard->loadTreasuriesAndBanks();
        guard->_loadExpenseAccounts();
    });
    // An expense whose save was cut off (a reply lost, the program stopped)
    // is finished when the page opens.
    finishKeptExpenses();
}

// The stored user id, or "1" when none is stored, so created_by in the voucher and the journal
// entry is never sent empty.
QString OnlineExpensesAddControllerImp::userIdText() const {
    const QString id = prefs().getString(QStringLiteral("id"));
    return id.isEmpty() ? QStringLiteral("1") : id;
}

void OnlineExpensesAddControllerImp::_loadExpenseAccounts() {
    // The generation is copied when the request leaves and compared when the reply comes. A
    // request sent at generation 0 and answered after a branch change has raised it to 1 is
    // dropped, so the old branch's accounts cannot fill the new branch's list.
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
    // No value means the reply was not accepted, and the list then stays as it is. An accepted
    // reply without rows gives an empty array instead, which empties the list and its choice.
    const auto rowsOf = [](const CrudResult& r) -> std::optional<QJsonArray> {
        if (!CrudOutcome::accepted(r)) return std::nullopt;
        return r.data.value(QStringLiteral("data")).toArray();
    };
    m_treasuries.getData(fields, this, [this, fields, rowsOf, generation](const CrudResult& r) {
        if (generation != m_loadGeneration) return;
        if (const auto rows = rowsOf(r)) {
            // An answer that arrived but was not accepted passes silently; the console line is for
            // requests that failed as such.
            expenseHoldersOf(*rows, treasuries, selectedTreasuryId);
        } else if (!r.isSuccess()) {
            Console::print(QStringLiteral("خطأ في تحميل الخزائن والبنوك: ") + r.error);
        }
        // The banks are asked for once the cash boxes have answered, whether or not that answer
        // was usable, so a failure of the first list does not cost the second. A stale first reply
        // ends the chain before this request. The single notify() after the banks shows both lists
        // together.
        m_banks.getData(fields, this, [this, rowsOf, generation](const CrudResult& b) {
            if (generation != m_loadGeneration) return;
            if (const auto rows = rowsOf(b)) expenseHoldersOf(*rows, banks, selectedBankId);
            notify();
        });
    });
}

void OnlineExpensesAddControllerImp::onBranchChanged(const std::optional<QString>& branchId) {
    // Compared before the mixin takes the new branch; afterwards both sides could be equal and the
    // reload would be skipped. Choosing the same branch again keeps the lists and the user's
    // choices.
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
    // Shows the emptied lists at once, so the earlier branch's entries cannot be picked while the
    // new ones are on their way.
    notify();
    loadTreasuriesAndBanks();
    _loadExpenseAccounts();
}

// The name is kept beside the id because it is sent as account_name and also becomes the voucher's
// payee in voucherFields. It is taken from the loaded rows, in the language translateDatabase
// chooses.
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

// These fields are also how addExpense recognises a kept expense as the one in the form, so a
// changed text or format here makes an otherwise equal expense count as another one. The amounts
// are the stored ones, not the raw typed text. The image is not among them; plannedSteps carries
// it beside them.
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
    // One of the two holders is named and the other sent empty: for cash with treasury "3" chosen,
    // treasury_id is "3" and bank_id is empty, even if a bank is still selected in the form. Any
    // other method sends the bank and leaves the treasury empty.
    const bool cash = paymentMethod == QLatin1String("cash");
    const QString category = selectedCategory.value_or(QString());
    const QString title = titleController.text();
    // The account's name stands as payee; without an account, or with an unnamed one, the category
    // does.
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

// The leading numbers 0, 1 and 2 are the steps that Outcome's step and ids speak of, so stepText
// depends on this numbering. The server's numbers are not known yet when the steps are planned,
// hence the marks: "{{0}}" stands for the expense's number and "{{1}}" for the voucher's. If step
// 0 yields 57, the voucher's source_id becomes 57, and so does the end of its notes, where the
// mark sits inside a longer text.
QList<DocumentSteps::Planned> OnlineExpensesAddControllerImp::plannedSteps() const {
    QList<DocumentSteps::Planned> steps{{0, expenseFields(), invoiceImage.value_or(QString())},
                                        {1, voucherFields(QStringLiteral("{{0}}"), QString()), {}}};
    // Without automatic journal entries the document ends with the voucher, and ids has no entry
    // for step 2.
    if (!FeaturesHelper::journalAutoExpenses()) return steps;
    const bool cash = paymentMethod == QLatin1String("cash");
    OnlinePaymentVoucherExtras extras;
    extras.costCenterId = costCenterId;
    extras.expenseAccountId = selectedAccountId ? QString::number(*selectedAccountId) : QString();
    // The amounts the expense was stored with, in halalas.
    extras.netAmount = storedNet();
    extras.taxAmount = storedTax();
    // The entry refers to the voucher through "{{1}}", not to the expense, so it cannot be sent
    // before step 1 has its number. Treasury and bank follow the same either-or choice as in
    // voucherFields.
    steps.append({2, Crud::fieldsOf(OnlineJournalEntryHelper::paymentVoucherEntryFields(
                         cash ? QString() : selectedBankId.value_or(QString()), selectedBranchId().value_or(QString()),
                         selectedCategory.value_or(QString()) + QStringLiteral(" - ") + titleController.text(), paymentMethod,
                         QStringLiteral("expense"), cash ? selectedTreasuryId.value_or(QString()) : QString(),
                         useTax ? finalAmount() : storedNet(), userIdText(), QStringLiteral("{{1}}"), extras)),
                  {}});
    return steps;
}

void OnlineExpensesAddControllerImp::finishKeptExpenses() {
    QPointer<OnlineExpensesAddControllerImp> guard(this);
    DocumentSteps::finishKept(DocumentStepKinds::expense(), this, [guard](const DocumentSteps::Outcome& o) {
        if (guard) guard->tellKept(o, false);
    });
}

void OnlineExpensesAddControllerImp::addExpense(bool shouldNavigate) {
    // A second press while a save is running is ignored; otherwise it could start another run over
    // the same record.
    if (m_status == StatusRequest::loading) return;
    if (selectedBranchId() == QLatin1String("1") && !BranchManager::hasSelectedBranch()) {
        CustomDefaultDialogs::error(txt("105"), txt("1351"));
        return;
    }
    if (!passesChecks()) return;
    QPointer<OnlineExpensesAddControllerImp> guard(this);
    const QStringList kept = DocumentSteps::kept(DocumentStepKinds::expense());
    // An expense whose save was cut off is finished first: the steps the
    // server holds are found on its lists, the others sent once. The form
    // is that expense when it holds the same fields; otherwise it waits.
    const QString record = kept.isEmpty() ? DocumentSteps::begin(DocumentStepKinds::expense(), plannedSteps()) : kept.first();
    // Taken now, because the form may be edited while the steps run, and the comparison must be
    // with what was there when Save was pressed.
    const Crud::FormFields typed = expenseFields();
    setStatus(StatusRequest::loading);
    // Suppose an expense "Rent" of 100 is kept. If the form still holds exactly that, the outcome
    // is treated as this form's save. If it holds "Fuel" of 50, the outcome is told as news of the
    // earlier expense, "Fuel" stays in the form, and a later Save begins it once nothing is kept.
    // One kept record is taken per Save, the first.
    DocumentSteps::run(DocumentStepKinds::expense(), record, this,
                       [guard, shouldNavigate, typed, earlier = !kept.isEmpty()](const DocumentSteps::Outcome& o) {
                           if (!guard) return;
                           if (earlier && o.first != typed) {
                               guard->setStatus(StatusRequest::none);
                               guard->tellKept(o, true);
                               return;
                           }
                           guard->afterSteps(o, shouldNavigate);
                       });
}

QString OnlineExpensesAddControllerImp::stepText(const DocumentSteps::Outcome& o) {
    // Steps that were not reached have no number, and value() then gives an empty text.
    const QString expenseId = o.ids.value(0);
    const QString voucherId = o.ids.value(1);
    using K = DocumentSteps::Outcome::Kind;
    if (o.kind == K::Unanswered) {
        // What is stored stays stored: the next save looks each step up
        // and sends only what the server lacks.
        const QString again = translateDatabase(QStringLiteral(" احفظ مرة أخرى لإكماله: يُبحث عمّا حفظه الخادم ولا يُرسل إلا ما ينقص."),
                                                QStringLiteral(" Save again to finish it: what the server holds is looked up and only what is missing is sent."));
        // With step 0 unanswered it is unknown whether the server stored the expense, so the text
        // claims nothing about it and names no number.
        if (o.step == 0) return o.message + QLatin1Char('.') + again;
        // The numbers are put in before o.message is joined on, so a "%1" inside the server's text
        // is not mistaken for a placeholder.
        if (o.step == 1)
            return translateDatabase(QStringLiteral("حُفظ المصروف رقم %1، ولم يكتمل سند صرفه: "),
                                     QStringLiteral("Expense %1 was saved; its payment voucher is not finished: "))
                       .arg(expenseId) +
                   o.message + QLatin1Char('.') + again;
        return translateDatabase(QStringLiteral("حُفظ المصروف رقم %1 وسند صرفه رقم %2، ولم يكتمل قيده: "),
                                 QStringLiteral("Expense %1 and its payment voucher %2 were saved; the journal entry is not finished: "))
                   .arg(expenseId, voucherId) +
               o.message + QLatin1Char('.') + again;
    }
    // A refused summary ends nothing: the expense and its voucher stand.
    if (o.kind == K::Finished)
        return translateDatabase(QStringLiteral("تم حفظ المصروف وسنده، لكن فشل القيد: "),
                                 QStringLiteral("The expense and its voucher were saved, but the journal entry failed: ")) +
               o.refused.value(0).second;
    // Both callers handle a refusal at step 0 themselves, so a refusal that gets here means the
    // expense is stored and its voucher is not.
    return translateDatabase(QStringLiteral("تم حفظ المصروف، لكن فشل سند الصرف: "),
                             QStringLiteral("The expense was saved, but its payment voucher failed: ")) +
           o.message;
}

void OnlineExpensesAddControllerImp::tellKept(const DocumentSteps::Outcome& o, bool atSave) {
    using K = DocumentSteps::Outcome::Kind;
    // Neither outcome says how the kept expense ended, so there is nothing to report or log yet.
    if (o.kind == K::UnderWay || o.kind == K::Cancelled) return;
    // A refusal at step 0 shows the server's reason alone: nothing was stored then, and stepText
    // would say that the expense was saved.
    QString text;
    if (o.kind == K::Finished && !o.refused.isEmpty())
        text = stepText(o);
    else if (o.kind == K::Finished)
        text = translateDatabase(QStringLiteral("اكتمل المصروف السابق رقم %1 الذي انقطع حفظه: ما كان ينقصه على الخادم الآن."),
                                 QStringLiteral("The earlier expense %1, whose save was cut off, is finished: what it lacked is on the server now."))
                   .arg(o.ids.value(0)) +
               (atSave ? translateDatabase(QStringLiteral(" المصروف الذي في النموذج لم يُحفظ بعد."),
                                           QStringLiteral(" The expense in the form is not saved yet."))
                       : QString());
    else if (o.kind == K::Refused && o.step == 0)
        text = o.message;
    else
        text = stepText(o);
    ErrorLogService::logError(QStringLiteral("expenses.online"), text, QString());
    CustomDefaultDialogs::warning(txt("483"), text);
}

// Decides whether the form is done with. Once the expense itself is stored the save ends as a
// success, with a warning if a later step was refused; treating it as a failure would leave the
// form ready to store the same expense twice. In the remaining cases the form is released with its
// contents.
void OnlineExpensesAddControllerImp::afterSteps(const DocumentSteps::Outcome& o, bool shouldNavigate) {
    using K = DocumentSteps::Outcome::Kind;
    switch (o.kind) {
    case K::Finished:
        Console::print(QStringLiteral("✅ مصروف ") + o.ids.value(0) + QStringLiteral(" → سند ") + o.ids.value(1));
        // Set directly rather than through setStatus, as finishSave ends with notify().
        m_status = StatusRequest::success;
        return finishSave(o.refused.isEmpty() ? QString() : stepText(o), shouldNavigate);
    case K::Refused:
        if (o.step > 0) {
            Console::print(QStringLiteral("⚠️ فشل السند/القيد: ") + o.message);
            m_status = StatusRequest::success;
            return finishSave(stepText(o), shouldNavigate);
        }
        break;
    case K::Unanswered:
    case K::Cancelled:
    case K::UnderWay:
        break;
    }
    // Nothing more was saved: the form stays as typed and usable, and says why.
    setStatus(StatusRequest::none);
    // Refusals of later steps have already returned above, so this one concerns the expense
    // itself. Cancelled has no branch here: the form is released without a message.
    if (o.kind == K::Refused) {
        CustomDefaultDialogs::error(txt("105"), o.message.isEmpty() ? QStringLiteral("فشل حفظ المصروف") : o.message);
    } else if (o.kind == K::Unanswered) {
        const QString text = stepText(o);
        ErrorLogService::logError(QStringLiteral("expenses.online"), text, QString());
        CustomDefaultDialogs::error(txt("105"), text);
    } else if (o.kind == K::UnderWay) {
        CustomDefaultDialogs::warning(txt("483"), translateDatabase(QStringLiteral("ما زال مصروف سابق انقطع حفظه قيد الإكمال؛ احفظ مرة أخرى بعد انتهائه."),
                                                                    QStringLiteral("An earlier expense whose save was cut off is still being finished; save again once it ends.")));
    }
}

// An empty warning means that no step was refused. When the page is left, the warning travels with
// the navigation; when it stays, the dialog is opened here, so it is shown by one of the two and
// not by both.
void OnlineExpensesAddControllerImp::finishSave(const QString& warning, bool shouldNavigate) {
    if (!warning.isEmpty()) ErrorLogService::logError(QStringLiteral("expenses.online"), warning, QString());
    if (shouldNavigate) ExpenseNavigation::afterSave(QStringLiteral("/onlineExpensesView"), warning);
    else if (!warning.isEmpty()) CustomDefaultDialogs::warning(txt("483"), warning);
    notify();
}
