/*
 * Serves the budget screens from the local database: each method calls a local data object built
 * for that one call, turns whatever it throws into an answer, and hands the result to the caller's
 * reply. The approving, deleting, adding and editing methods go through written(), which replies
 * only on failure, so the method itself sends the success answer. The two plain lists go through
 * answerList(), which sends both outcomes. The remaining methods catch for themselves because
 * their answers take another shape. The branch arguments are ignored here, and nothing is kept
 * between calls.
 */
#include "data/data_source/local/budgets/local_budgets_store.h"

#include "core/functions/console_print.h"
#include "core/functions/latin_digits.h"
#include "core/localization/my_translation.h"
#include "core/services/sqlite/local_clock.h"
#include "data/data_source/local/accounts/local_accounts_data.h"
#include "data/data_source/local/budgets/budget_error_text.h"
#include "data/data_source/local/budgets/local_budgets_data.h"
#include "data/data_source/local/cost_centers/local_cost_centers_data.h"

#include <exception>
#include <stdexcept>

namespace {

// Runs a write; what it throws answers `refused` with its words.
template <class T = std::monostate, class Write>
bool written(const StoreReply<T>& reply, Write write) {
    // Only the write sits inside the try. The success reply is sent by the caller after this
    // returns, so an exception thrown by the receiver's own code is not mistaken for a failed
    // write and answered a second time.
    try {
        write();
    } catch (const std::exception& e) {
        reply(StoreAnswer<T>::refused(BudgetErrorText::of(e)));
        // False means the refusal has already gone out, so the caller must not reply again; true
        // means nothing has been sent yet.
        return false;
    }
    return true;
}

// A list read by `read`; a failure goes to the console after `failedLine`.
template <class T, class Read>
void answerList(const StoreReply<QList<T>>& reply, const QString& failedLine, Read read) {
    // Declared outside the try so that the success reply can stand after the catch, where an
    // exception from the receiver cannot trigger a second, refused answer.
    QList<T> list;
    try {
        list = read();
    } catch (const std::exception& e) {
        Console::print(failedLine + QString::fromUtf8(e.what()));
        reply(StoreAnswer<QList<T>>::refused(QString::fromUtf8(e.what())));
        return;
    }
    reply(StoreAnswer<QList<T>>::done(std::move(list)));
}

// Keeps the order of the rows and makes one record for each. A row that does not hold a map
// reaches fromJson as an empty map, because toMap() does not throw.
template <class T>
QList<T> recordsOf(const QVariantList& rows) {
    QList<T> out;
    out.reserve(rows.size());
    for (const QVariant& r : rows) out.append(T::fromJson(r.toMap()));
    return out;
}

// Qt's SQL drivers bind a null QString as NULL, so a null text is exchanged for a non-null one;
// any other text passes unchanged.
QString textOrBlank(const QString& t) { return t.isNull() ? QString(QLatin1String("")) : t; }

}  // namespace

void LocalBudgetsStore::budgets(int year, const std::optional<QString>&, StoreReply<QList<BudgetModel>> reply) {
    QList<BudgetModel> budgets;
    try {
        budgets = recordsOf<BudgetModel>(LocalBudgetsData().getBudgetsByYear(year));
    } catch (const std::exception& e) {
        Console::print(QStringLiteral("❌ خطأ في جلب الموازنات: ") + BudgetErrorText::of(e));
        reply(StoreAnswer<QList<BudgetModel>>::refused(BudgetErrorText::of(e)));
        return;
    }
    // A year without budgets is answered with empty(), whereas accounts() and costCenters() answer
    // done() even when their list has no entries.
    reply(budgets.isEmpty() ? StoreAnswer<QList<BudgetModel>>::empty()
                            : StoreAnswer<QList<BudgetModel>>::done(std::move(budgets)));
}

void LocalBudgetsStore::approve(qint64 id, std::optional<qint64> approvedBy, StoreReply<> reply) {
    // Capturing by reference is sound because written() runs the lambda before it returns. A
    // missing approver is passed on as an empty optional.
    if (written(reply, [&] { LocalBudgetsData().approveBudget(id, approvedBy); })) reply(StoreAnswer<>::done());
}

void LocalBudgetsStore::remove(const QString& id, StoreReply<> reply) {
    if (written(reply, [&] { LocalBudgetsData().deleteData(id); })) reply(StoreAnswer<>::done());
}

void LocalBudgetsStore::accounts(const std::optional<QString>&, StoreReply<QList<AccountModel>> reply) {
    answerList(reply, QStringLiteral("❌ خطأ في جلب الحسابات: "),
               [] { return recordsOf<AccountModel>(LocalAccountsData().getFinalAccounts()); });
}

void LocalBudgetsStore::costCenters(const std::optional<QString>&, StoreReply<QList<CostCenterModel>> reply) {
    answerList(reply, QStringLiteral("❌ خطأ في جلب المراكز: "),
               [] { return recordsOf<CostCenterModel>(LocalCostCentersData().getActiveCostCenters()); });
}

void LocalBudgetsStore::add(const BudgetDraft& draft, const QString&, const QList<AccountModel>&,
                            StoreReply<QStringList> reply) {
    // Everything that can refuse the draft happens inside this lambda, since a throw is how a
    // refusal reaches the reply. The year is checked first, so text that is no whole number stops
    // the work before any data call.
    const bool saved = written(reply, [&draft] {
        const std::optional<qint64> typedYear = typedWholeNumber(draft.yearText);
        if (!typedYear)
            throw std::runtime_error(
                (translateDatabase("السنة المالية ليست رقماً صحيحاً: ", "The fiscal year is not a whole number: ") + draft.yearText)
                    .toStdString());
        // The status is fixed to "draft" and the creation time comes from LocalClock, whatever the
        // caller filled in. A missing creator becomes a null of integer type.
        const QVariantMap header{
            {QStringLiteral("budget_name"), draft.name},
            {QStringLiteral("budget_year"), *typedYear},
            {QStringLiteral("start_date"), draft.startDate},
            {QStringLiteral("end_date"), draft.endDate},
            {QStringLiteral("budget_type"), draft.type},
            {QStringLiteral("status"), QStringLiteral("draft")},
            {QStringLiteral("notes"), textOrBlank(draft.notes)},
            {QStringLiteral("created_by"), draft.createdBy ? QVariant(*draft.createdBy) : QVariant(QMetaType(QMetaType::LongLong))},
            {QStringLiteral("created_at"), LocalClock::nowText()}};
        QList<QVariantMap> rows;
        // All lines are gathered before the single saveBudget() call, which gets header and lines
        // together. A line's missing cost center or notes stay null, while its null period is
        // blanked like the header's notes.
        for (const BudgetLineModel& l : draft.lines) {
            rows.append({{QStringLiteral("account_id"), *l.account_id},
                         {QStringLiteral("cost_center_id"),
                          l.cost_center_id ? QVariant(*l.cost_center_id) : QVariant(QMetaType(QMetaType::LongLong))},
                         {QStringLiteral("period"), textOrBlank(l.period)},
                         {QStringLiteral("budgeted_amount"), l.budgeted_amount},
                         {QStringLiteral("notes"), l.notes ? QVariant(*l.notes) : QVariant(QMetaType(QMetaType::QString))}});
        }
        LocalBudgetsData().saveBudget(header, rows);
    });
    if (saved) reply(StoreAnswer<QStringList>::done());
}

void LocalBudgetsStore::edit(const BudgetDraft& draft, StoreReply<> reply) {
    const bool saved = written(reply, [&draft] {
        if (!draft.id) throw std::runtime_error("no budget to edit");
        // Just these fields are handed over: the draft's year, creator and lines are not, so
        // changing them in the draft has no effect through this call.
        LocalBudgetsData().editData({{QStringLiteral("id"), *draft.id},
                                     {QStringLiteral("budget_name"), draft.name},
                                     {QStringLiteral("start_date"), draft.startDate},
                                     {QStringLiteral("end_date"), draft.endDate},
                                     {QStringLiteral("notes"), textOrBlank(draft.notes)},
                                     {QStringLiteral("budget_type"), draft.type}});
    });
    if (saved) reply(StoreAnswer<>::done());
}

void LocalBudgetsStore::analysis(std::optional<qint64> budgetId, const QString& period, StoreReply<BudgetAnalysisReply> reply) {
    BudgetAnalysisReply out;
    try {
        // Throwing for a missing budget sends it down the same path as a database error: a console
        // line and a refusal.
        if (!budgetId) throw std::runtime_error("no budget");
        out.lines = LocalBudgetsData().getPeriodLines(*budgetId, period);
    } catch (const std::exception& e) {
        Console::print(QStringLiteral("❌ خطأ في جلب بيانات الموازنة: ") + BudgetErrorText::of(e));
        reply(StoreAnswer<BudgetAnalysisReply>::refused(BudgetErrorText::of(e)));
        return;
    }
    // Summed from the lines just read, so both parts of the answer agree; it has to come before
    // out is moved into the reply.
    out.totals = BudgetAnalysisReply::totalsOf(out.lines);
    reply(StoreAnswer<BudgetAnalysisReply>::done(std::move(out)));
}

// Does not use written() because a failure here goes out as unreachable() with
// StatusRequest::failure instead of refused().
void LocalBudgetsStore::updateActuals(std::optional<qint64> budgetId, StoreReply<QStringList> reply) {
    try {
        if (!budgetId) throw std::runtime_error("no budget");
        LocalBudgetsData().updateActualAmounts(*budgetId);
    } catch (const std::exception& e) {
        // The screen shows the failure and says why.
        reply(StoreAnswer<QStringList>::unreachable(StatusRequest::failure, BudgetErrorText::of(e)));
        return;
    }
    reply(StoreAnswer<QStringList>::done({QStringLiteral("نجاح"), QStringLiteral("تم تحديث المبالغ الفعلية")}));
}
