/*
 * Talks to the company server for the expenses screen: it lists, deletes and edits expenses with
 * single requests, and saves a new one as a chain of dependent steps. For a save, the draft is
 * turned into a complete step plan, DocumentSteps keeps and runs that plan, and the Outcome it
 * reports is translated into a store answer and a text for the user. A plan left over from an
 * earlier save goes before the form's own expense, so add() first looks for one. The helpers at
 * the top hold the wording and the mapping of outcomes; the request bodies are built by static
 * functions that add() also uses to recognise an expense.
 */
#include "data/data_source/remote/expenses_data/online_expenses_store.h"

#include "core/class/crud_outcome.h"
#include "core/functions/console_print.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "core/services/error_log_service.h"
#include "core/services/features_helper.h"
#include "core/services/my_services.h"
#include "data/data_source/remote/accounts/online_accounts_data.h"
#include "data/data_source/remote/journal_summary/online_journal_entry_helper.h"
#include "data/model/default_cash_holder.h"

#include <QJsonArray>

namespace {

using Outcome = DocumentSteps::Outcome;
using K = Outcome::Kind;

// The cash boxes (banks) of a reply's rows, the one marked default chosen,
// else the first; nothing chosen for no rows.
template <class Holder>
ExpenseHolders<Holder> expenseHoldersOf(const QJsonArray& rows) {
    ExpenseHolders<Holder> read;
    for (const QJsonValue& v : rows) read.rows.append(Holder::fromJson(v.toObject().toVariantMap()));
    // The index is found in the raw JSON rows but used on read.rows. This holds because the loop
    // above appends exactly one holder per row, in the same order; skipping a row there would
    // choose the wrong holder. A negative index leaves chosen unset.
    const qsizetype at = DefaultCashHolder::indexIn(rows);
    if (at >= 0) read.chosen = read.rows.at(at).id;
    return read;
}

// Shared by treasuries() and banks(), which differ in the holder type, the endpoint object and
// whether a failure is printed. A missing branch is sent as an empty branch_id, unlike load(),
// which leaves the field out.
template <class Holder, class Data>
void holdersRequest(const Data& data, const std::optional<QString>& branch, StoreReply<ExpenseHolders<Holder>> reply,
                    bool logFailure) {
    const Crud::FormFields fields{{QStringLiteral("user_type"), prefs().getString(QStringLiteral("userType"))},
                                  {QStringLiteral("branch_id"), branch.value_or(QString())}};
    data.getData(fields, reply.receiver(), [reply, logFailure](const CrudResult& r) {
        if (CrudOutcome::accepted(r))
            return reply(StoreAnswer<ExpenseHolders<Holder>>::done(
                expenseHoldersOf<Holder>(r.data.value(QStringLiteral("data")).toArray())));
        // Printed just when the request itself failed; a reply that arrived but was not accepted
        // is passed on as refused without a console line.
        if (!r.isSuccess() && logFailure) Console::print(QStringLiteral("خطأ في تحميل الخزائن والبنوك: ") + r.error);
        reply(StoreAnswer<ExpenseHolders<Holder>>::refused(r.error));
    });
}

QString userIdText() {
    const QString id = prefs().getString(QStringLiteral("id"));
    return id.isEmpty() ? QStringLiteral("1") : id;
}

// Words for a save that stopped part way or whose summary was refused. The step numbers are those
// of plannedSteps(): 0 the expense, 1 its voucher, 2 the journal entry, and ids holds the numbers
// in the same order. value() gives an empty text for a step that has no number yet. Callers must
// not pass a Finished outcome without refusals, nor one refused at step 0, since the last two
// texts state that the expense was saved.
QString stepText(const Outcome& o) {
    const QString expenseId = o.ids.value(0);
    const QString voucherId = o.ids.value(1);
    if (o.kind == K::Unanswered) {
        // What is stored stays stored: the next save looks each step up
        // and sends only what the server lacks.
        const QString again = translateDatabase(QStringLiteral(" احفظ مرة أخرى لإكماله: يُبحث عمّا حفظه الخادم ولا يُرسل إلا ما ينقص."),
                                                QStringLiteral(" Save again to finish it: what the server holds is looked up and only what is missing is sent."));
        if (o.step == 0) return o.message + QLatin1Char('.') + again;
        // The server's message is joined on after arg() has run, so a "%1" inside the message is
        // not taken for a placeholder.
        if (o.step == 1)
            return translateDatabase(QStringLiteral("حُفظ المصروف رقم %1، ولم يكتمل سند صرفه: "),
                                     QStringLiteral("Expense %1 was saved; its payment voucher is not finished: "))
                       .arg(expenseId) +
                   o.message + QLatin1Char('.') + again;
        // Step 2 ends here, as steps 0 and 1 have returned above. With ids 57 and 31 the text
        // names expense 57 and voucher 31.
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
    // What remains is a refusal at the voucher step: the expense has its number, the voucher does
    // not.
    return translateDatabase(QStringLiteral("تم حفظ المصروف، لكن فشل سند الصرف: "),
                             QStringLiteral("The expense was saved, but its payment voucher failed: ")) +
           o.message;
}

// What a run of an earlier kept expense came to (logged), as words to show
// beside the form; none for a run under way or cancelled. atSave: the form's
// own expense waits for the next Save.
QString keptText(const Outcome& o, bool atSave) {
    if (o.kind == K::UnderWay || o.kind == K::Cancelled) return {};
    // Four cases, tested in this order: finished with a refused summary, finished in full, refused
    // at the expense itself (nothing was stored, so the server's own message is enough), and
    // stopped at some later point or unanswered. The first must precede the second, or a refused
    // summary would be reported as complete.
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
    return text;
}

// The form's own expense after its steps ran.
StoreAnswer<ExpenseSaved> savedAnswer(const Outcome& o) {
    // A warning does not turn the answer into a failure: the expense exists on the server, so its
    // number is returned with the warning beside it, and the warning is logged as well.
    const auto saved = [&o](const QString& warning) {
        if (!warning.isEmpty()) ErrorLogService::logError(QStringLiteral("expenses.online"), warning, QString());
        return StoreAnswer<ExpenseSaved>::done(ExpenseSaved::saved(o.ids.value(0).toLongLong(), warning));
    };
    switch (o.kind) {
    case K::Finished:
        Console::print(QStringLiteral("✅ مصروف ") + o.ids.value(0) + QStringLiteral(" → سند ") + o.ids.value(1));
        return saved(o.refused.isEmpty() ? QString() : stepText(o));
    case K::Refused:
        // The step decides what a refusal means. At step 0 nothing was stored and the save is
        // refused; at step 1 the expense already stands, so the answer is a saved expense with a
        // warning.
        if (o.step > 0) {
            Console::print(QStringLiteral("⚠️ فشل السند/القيد: ") + o.message);
            return saved(stepText(o));
        }
        return StoreAnswer<ExpenseSaved>::refused(o.message.isEmpty() ? QStringLiteral("فشل حفظ المصروف") : o.message);
    // No answer is neither success nor refusal, since the server may have stored the step before
    // the reply was lost. The form is therefore told unsure, and the text explains that the next
    // save looks the step up.
    case K::Unanswered: {
        const QString text = stepText(o);
        ErrorLogService::logError(QStringLiteral("expenses.online"), text, QString());
        return StoreAnswer<ExpenseSaved>::unsure(text);
    }
    case K::UnderWay:
        return StoreAnswer<ExpenseSaved>::done(ExpenseSaved::waiting(
            translateDatabase(QStringLiteral("ما زال مصروف سابق انقطع حفظه قيد الإكمال؛ احفظ مرة أخرى بعد انتهائه."),
                              QStringLiteral("An earlier expense whose save was cut off is still being finished; save again once it ends."))));
    // A cancelled run leaves the switch and gets a waiting answer without any text.
    case K::Cancelled:
        break;
    }
    return StoreAnswer<ExpenseSaved>::done(ExpenseSaved::waiting());
}

}  // namespace

OnlineExpensesStore::OnlineExpensesStore() : m_data(Crud::get()), m_treasuries(Crud::get()), m_banks(Crud::get()) {}

void OnlineExpensesStore::load(const std::optional<QString>& branchOnly, StoreReply<QList<ExpensesModel>> reply) {
    QString userType = prefs().getString(QStringLiteral("userType"));
    // With no stored user type the request goes out as "user", so the field is not sent empty.
    if (userType.isEmpty()) userType = QStringLiteral("user");
    Crud::FormFields fields{{QStringLiteral("user_type"), userType}};
    if (branchOnly && !branchOnly->isEmpty()) fields.append({QStringLiteral("branch_id"), *branchOnly});
    m_data.getData(fields, reply.receiver(), [reply](const CrudResult& r) {
        // A failed request is sorted out first, because the body is worth classifying only when
        // one arrived. After that the body's own status separates rows, an empty list and a
        // refusal; any other status is reported as unreachable.
        if (!r.isSuccess()) return reply(StoreAnswer<QList<ExpensesModel>>::unreachable(r.status));
        const StatusRequest status = CrudOutcome::ofListReply(r.data);
        if (status == StatusRequest::success) {
            QList<ExpensesModel> rows;
            const QJsonArray data = r.data.value(QStringLiteral("data")).toArray();
            rows.reserve(data.size());
            for (const QJsonValue& v : data) rows.append(ExpensesModel::fromJson(v.toObject().toVariantMap()));
            return reply(StoreAnswer<QList<ExpensesModel>>::done(std::move(rows)));
        }
        if (status == StatusRequest::empty) return reply(StoreAnswer<QList<ExpensesModel>>::empty());
        if (status == StatusRequest::failure) return reply(StoreAnswer<QList<ExpensesModel>>::refused({}));
        reply(StoreAnswer<QList<ExpensesModel>>::unreachable(status));
    });
}

void OnlineExpensesStore::remove(const QString& id, const QString& invoice, StoreReply<> reply) {
    m_data.deleteData({{QStringLiteral("id"), id}, {QStringLiteral("invoice"), invoice}}, reply.receiver(),
                      [reply](const CrudResult& r) {
                          if (CrudOutcome::accepted(r)) return reply(StoreAnswer<>::done());
                          reply(StoreAnswer<>::refused(r.error));
                      });
}

void OnlineExpensesStore::treasuries(const std::optional<QString>& branch, StoreReply<ExpenseHolders<TreasuryModel>> reply) {
    holdersRequest<TreasuryModel>(m_treasuries, branch, std::move(reply), true);
}

void OnlineExpensesStore::banks(const std::optional<QString>& branch, StoreReply<ExpenseHolders<BankModel>> reply) {
    holdersRequest<BankModel>(m_banks, branch, std::move(reply), false);
}

void OnlineExpensesStore::expenseAccounts(const std::optional<QString>& branch, StoreReply<QVariantList> reply) {
    // The accounts callback delivers just a list and no error, so the answer here is done in every
    // case, even for an empty list.
    OnlineAccountsData(Crud::get()).getExpenseAccounts(branch.value_or(QString()), reply.receiver(),
                                                       [reply](const QVariantList& accounts) {
                                                           reply(StoreAnswer<QVariantList>::done(accounts));
                                                       });
}

// The server's voucher names the account in the interface's language.
QString OnlineExpensesStore::accountName(const QVariantMap& account) const {
    return translateDatabase(account.value(QStringLiteral("name_ar")).toString(),
                             account.value(QStringLiteral("name_en")).toString());
}

// This body has two uses: it is the first step of the plan, and add() compares it with a kept
// expense to tell whether the form holds the same one. A change in the fields, their order or
// their formatting makes an expense kept before the change look like a different one. A missing
// optional value is sent as an empty field, so the list has the same names for every draft.
Crud::FormFields OnlineExpensesStore::expenseFields(const ExpenseDraft& d) {
    return {{QStringLiteral("title"), d.title},
            {QStringLiteral("description"), d.description},
            {QStringLiteral("amount"), d.amountText},
            {QStringLiteral("category"), d.category},
            {QStringLiteral("expense_date"), d.date.isValid() ? d.date.toString(QStringLiteral("yyyy-MM-dd")) : QString()},
            {QStringLiteral("branch_id"), d.branch.value_or(QString())},
            {QStringLiteral("account_id"), d.accountId ? QString::number(*d.accountId) : QString()},
            {QStringLiteral("account_name"), d.accountName.value_or(QString())},
            {QStringLiteral("net_amount"), Money::text(d.net)},
            {QStringLiteral("tax_amount"), Money::text(d.tax)},
            {QStringLiteral("tax_percent"), Money::text(d.percent)}};
}

Crud::FormFields OnlineExpensesStore::voucherFields(const ExpenseDraft& d, const QString& expenseId, const QString& voucherNumber) {
    // Exactly one side can be filled: "cash" sends treasury_id and blanks bank_id, any other
    // method does the reverse. An id left in the draft from the other method is thus not sent.
    const bool cash = d.paymentMethod == QLatin1String("cash");
    // The payee is the account's name, or the category when the name is missing or empty.
    const QString payee = d.accountName && !d.accountName->isEmpty() ? *d.accountName : d.category;
    return {{QStringLiteral("branch_id"), d.branch.value_or(QString())},
            {QStringLiteral("voucher_number"), voucherNumber},
            {QStringLiteral("voucher_date"), d.date.isValid() ? d.date.toString(QStringLiteral("yyyy-MM-dd")) : QString()},
            {QStringLiteral("amount"), d.amountText},
            {QStringLiteral("payment_method"), d.paymentMethod},
            {QStringLiteral("treasury_id"), cash ? d.treasuryId.value_or(QString()) : QString()},
            {QStringLiteral("bank_id"), cash ? QString() : d.bankId.value_or(QString())},
            {QStringLiteral("payment_to"), QStringLiteral("expense")},
            {QStringLiteral("payee_id"), QString()},
            {QStringLiteral("payee_name"), payee},
            {QStringLiteral("expense_type"), d.title},
            {QStringLiteral("description"), d.category + QStringLiteral(" - ") + d.title},
            {QStringLiteral("notes"), QStringLiteral("سند صرف تلقائي - مصروف رقم ") + expenseId},
            {QStringLiteral("source"), QStringLiteral("expense")},
            {QStringLiteral("source_id"), expenseId},
            {QStringLiteral("created_by"), userIdText()}};
}

// Builds the whole chain before anything is sent, so a kept plan can be finished later without the
// form. "{{0}}" and "{{1}}" stand for the numbers that steps 0 and 1 will receive: if the expense
// is stored as 57, the voucher's source_id and notes carry 57, and if that voucher becomes 31, the
// journal entry refers to 31. The positions must therefore match the step numbers. The picked
// image belongs to step 0 alone.
QList<DocumentSteps::Planned> OnlineExpensesStore::plannedSteps(const ExpenseDraft& d) {
    QList<DocumentSteps::Planned> steps{{0, expenseFields(d), d.invoiceImage.value_or(QString())},
                                        {1, voucherFields(d, QStringLiteral("{{0}}"), QString()), {}}};
    // With the switch off the plan ends at the voucher, and a run of two steps counts as complete.
    if (!FeaturesHelper::journalAutoExpenses()) return steps;
    const bool cash = d.paymentMethod == QLatin1String("cash");
    OnlinePaymentVoucherExtras extras;
    extras.costCenterId = d.costCenterId;
    extras.expenseAccountId = d.accountId ? QString::number(*d.accountId) : QString();
    // The amounts the expense was stored with, in halalas.
    extras.netAmount = d.net;
    extras.taxAmount = d.tax;
    // The entry's amount depends on the tax switch: with net 10000 and final 11500 it is 11500
    // when useTax is set, otherwise 10000. Treasury and bank follow the same either-or rule as in
    // the voucher.
    steps.append({2, Crud::fieldsOf(OnlineJournalEntryHelper::paymentVoucherEntryFields(
                         cash ? QString() : d.bankId.value_or(QString()), d.branch.value_or(QString()),
                         d.category + QStringLiteral(" - ") + d.title, d.paymentMethod, QStringLiteral("expense"),
                         cash ? d.treasuryId.value_or(QString()) : QString(), d.useTax ? d.final : d.net, userIdText(),
                         QStringLiteral("{{1}}"), extras)),
                  {}});
    return steps;
}

void OnlineExpensesStore::finishKept(StoreReply<ExpenseSaved> reply) {
    // The answer is waiting whatever the outcome, because the form's own expense takes no part in
    // this run; the outcome shows only in the text, which is empty for a run under way or
    // cancelled.
    DocumentSteps::finishKept(DocumentStepKinds::expense(), reply.receiver(), [reply](const Outcome& o) {
        reply(StoreAnswer<ExpenseSaved>::done(ExpenseSaved::waiting(keptText(o, false))));
    });
}

void OnlineExpensesStore::add(const ExpenseDraft& d, StoreReply<ExpenseSaved> reply) {
    // Read before begin(), so that a plan begun by this very call is not mistaken for an earlier
    // one.
    const QStringList kept = DocumentSteps::kept(DocumentStepKinds::expense());
    // An expense whose save was cut off is finished first: the steps the
    // server holds are found on its lists, the others sent once. The form
    // is that expense when it holds the same fields; otherwise it waits.
    const QString record = kept.isEmpty() ? DocumentSteps::begin(DocumentStepKinds::expense(), plannedSteps(d)) : kept.first();
    // Copied now because the callback may run after the caller's draft is gone.
    const Crud::FormFields typed = expenseFields(d);
    DocumentSteps::run(DocumentStepKinds::expense(), record, reply.receiver(),
                       [reply, typed, earlier = !kept.isEmpty()](const Outcome& o) {
                           // Suppose the kept expense is rent and the form holds fuel: this run
                           // completes the rent, the fuel is not sent, and the user is told to
                           // save again. If the form still holds the rent, the fields match and
                           // the outcome is answered as an ordinary save. A freshly begun plan
                           // skips the comparison.
                           if (earlier && o.first != typed)
                               return reply(StoreAnswer<ExpenseSaved>::done(ExpenseSaved::waiting(keptText(o, true))));
                           reply(savedAnswer(o));
                       });
}

Crud::FormFields OnlineExpensesStore::editFields(const ExpenseChange& c) {
    // A tax figure the stored row lacks is sent as "0", whereas a missing branch, date or old
    // invoice is sent as an empty text.
    const auto stored = [](const std::optional<QString>& v) { return v ? *v : QStringLiteral("0"); };
    return {{QStringLiteral("branch_id"), c.branch.value_or(QString())},
            {QStringLiteral("title"), c.title},
            {QStringLiteral("description"), c.description},
            {QStringLiteral("amount"), c.amountText},
            {QStringLiteral("category"), c.category},
            {QStringLiteral("expense_date"), c.date ? c.date->toString(QStringLiteral("yyyy-MM-dd")) : QString()},
            {QStringLiteral("id"), c.stored.id},
            {QStringLiteral("invoiceold"), c.stored.expenseInvoice.value_or(QString())},
            {QStringLiteral("net_amount"), stored(c.stored.netAmount)},
            {QStringLiteral("tax_amount"), stored(c.stored.taxAmount)},
            {QStringLiteral("tax_percent"), stored(c.stored.taxPercent)}};
}

void OnlineExpensesStore::edit(const ExpenseChange& c, StoreReply<> reply) {
    m_data.editData(editFields(c), c.invoiceImage, reply.receiver(), [reply](const CrudResult& r) {
        if (CrudOutcome::accepted(r)) return reply(StoreAnswer<>::done());
        // The form keeps what was typed and stays usable; the dialog says why.
        QString why = r.isSuccess() ? r.data.value(QStringLiteral("message")).toString()
                                    : statusRequestText(r.status) + (r.error.isEmpty() ? QString() : QStringLiteral(": ") + r.error);
        if (why.isEmpty()) why = translateDatabase(QStringLiteral("فشل تعديل المصروف"), QStringLiteral("Failed to edit expense"));
        reply(StoreAnswer<>::refused(why));
    });
}
