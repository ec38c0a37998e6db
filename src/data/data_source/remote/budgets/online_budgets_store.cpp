/*
 * Turns the budget screens' requests into form posts and the server's replies into typed answers.
 * Each method builds its fields, posts them through a short-lived data object and reads the result
 * in a lambda that holds the reply. Changes share refusalOf and changeAnswer, the form's two lists
 * share listFields and formList. Adding a budget takes a chain of requests: the header first,
 * whose reply brings the budget's id, then the lines one by one under that id.
 */
#include "data/data_source/remote/budgets/online_budgets_store.h"

#include "core/functions/console_print.h"
#include "core/functions/json_read.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "data/data_source/remote/accounts/online_accounts_data.h"
#include "data/data_source/remote/budgets/online_budgets_data.h"
#include "data/data_source/remote/cost_centers/online_cost_centers_data.h"

#include <QJsonArray>
#include <QPointer>

#include <exception>
#include <stdexcept>

namespace {

// The server's message when it holds more than blanks, else `fallback`.
QString replyMessageOr(const QJsonObject& reply, const QString& fallback) {
    // The text is trimmed for the test alone; a message that passes is returned as the server
    // wrote it.
    const QJsonValue m = reply.value(QStringLiteral("message"));
    return m.isString() && !m.toString().trimmed().isEmpty() ? m.toString() : fallback;
}

// A change's answer: no reply (its own error, else `failed`), a word other
// than "success" (the server's message, else `failed`), or done.
template <class T = std::monostate>
std::optional<StoreAnswer<T>> refusalOf(const CrudResult& r, const QString& failed) {
    // Tested first, since a failed request has no reply to judge. An empty optional means success,
    // which lets add carry on with its lines while changeAnswer turns it into done.
    if (!r.isSuccess()) return StoreAnswer<T>::unreachable(r.status, r.error.isEmpty() ? failed : r.error);
    if (!CrudOutcome::succeeded(r.data)) return StoreAnswer<T>::refused(replyMessageOr(r.data, failed));
    return std::nullopt;
}

StoreAnswer<> changeAnswer(const CrudResult& r, const QString& failed) {
    return refusalOf(r, failed).value_or(StoreAnswer<>::done());
}

// What the form's lists are asked with: the user's type, "is_active" for
// the centers, and the chosen branch when there is one.
Crud::FormFields listFields(const std::optional<QString>& branch, bool activeOnly) {
    // When no user type is stored, "admin" is sent.
    Crud::FormFields fields{{QStringLiteral("user_type"), prefs().getString(QStringLiteral("userType"), QStringLiteral("admin"))}};
    if (activeOnly) fields.append({QStringLiteral("is_active"), QStringLiteral("1")});
    // An empty branch counts as none: the field is left out, not sent blank.
    if (branch && !branch->isEmpty()) {
        fields.append({QStringLiteral("branch_id"), *branch});
        Console::print(QStringLiteral("📤 جلب البيانات للفرع: ") + *branch);
    } else {
        Console::print(QStringLiteral("📤 جلب البيانات بدون تحديد فرع (Admin)"));
    }
    return fields;
}

// A form list's reply: its "data" records, or refused (the reason to the console).
template <class T>
StoreAnswer<QList<T>> formList(const CrudResult& r, const QString& failedLine) {
    // A failed request and an unreadable record leave their reason on the console and in the
    // answer; a reply with another word than "success" is refused silently, without a text.
    if (!r.isSuccess()) {
        Console::print(failedLine + r.error);
        return StoreAnswer<QList<T>>::refused(r.error);
    }
    if (!CrudOutcome::succeeded(r.data)) return StoreAnswer<QList<T>>::refused({});
    // Filled aside, so a record that throws discards those read before it instead of giving a
    // partial list.
    QList<T> list;
    try {
        // toArray gives an empty array when "data" is no list, so such a reply ends as an empty
        // list here, whereas budgets() throws.
        for (const QJsonValue& v : r.data.value(QStringLiteral("data")).toArray()) list.append(T::fromJson(v.toObject().toVariantMap()));
    } catch (const std::exception& e) {
        Console::print(failedLine + QString::fromUtf8(e.what()));
        return StoreAnswer<QList<T>>::refused(QString::fromUtf8(e.what()));
    }
    return StoreAnswer<QList<T>>::done(std::move(list));
}

QString noBudgetText() { return translateDatabase(QStringLiteral("لم تُختر موازنة"), QStringLiteral("No budget was chosen")); }

// Sends the lines one after another; `refused` names those the server did not take.
void sendLines(QPointer<QObject> receiver, const QString& budgetId, QList<BudgetLineModel> pending, int number,
               QStringList refused, QList<AccountModel> accounts, StoreReply<QStringList> reply) {
    // The end of the chain, reached at once for a budget without lines. The names of refused lines
    // travel as the value, so the answer is done even when some lines were not taken.
    if (pending.isEmpty()) {
        reply(StoreAnswer<QStringList>::done(refused));
        return;
    }
    // pending is this call's own copy; what remains of it goes into the callback for the next
    // step.
    const BudgetLineModel line = pending.takeFirst();
    // Each line must have its account_id set by now. The cost center may be unset and then goes as
    // empty text.
    const Crud::FormFields fields{
        {QStringLiteral("budget_id"), budgetId},
        {QStringLiteral("account_id"), QString::number(*line.account_id)},
        {QStringLiteral("cost_center_id"), line.cost_center_id ? QString::number(*line.cost_center_id) : QString()},
        {QStringLiteral("period"), line.period},
        {QStringLiteral("budgeted_amount"), BudgetVocabulary::amountText(line.budgeted_amount)},
        {QStringLiteral("notes"), QString()}};
    // Stays empty when the line's account is not in the list; the name then shows the number and
    // the period alone.
    QString code;
    for (const AccountModel& a : accounts)
        if (a.id == line.account_id) code = a.code.value_or(QString());
    const QString name = QStringLiteral("%1 (%2 %3)").arg(number).arg(code, line.period);
    // The next line is sent from this callback, so the server gets the lines in order and one at a
    // time. The lambda is mutable because it adds to its own copy of refused.
    OnlineBudgetsData().addBudgetLine(
        fields, receiver, [receiver, budgetId, pending, number, refused, name, accounts, reply](const CrudResult& r) mutable {
            // A line that fails is noted and the chain goes on; nothing here takes back the header
            // or the lines already stored.
            if (!CrudOutcome::accepted(r)) refused.append(name);
            // The number rises for refused lines too, so it stays the line's position in the
            // draft.
            sendLines(receiver, budgetId, pending, number + 1, refused, accounts, reply);
        });
}

}  // namespace

void OnlineBudgetsStore::budgets(int year, const std::optional<QString>& branch, StoreReply<QList<BudgetModel>> reply) {
    using Answer = StoreAnswer<QList<BudgetModel>>;
    // Without a branch this request says "all", while listFields leaves the field out.
    const QString branchId = branch && !branch->isEmpty() ? *branch : QStringLiteral("all");
    const Crud::FormFields fields{{QStringLiteral("user_type"), prefs().getString(QStringLiteral("userType"))},
                                  {QStringLiteral("branch_id"), branchId}};
    OnlineBudgetsData().getBudgetsByYear(year, fields, reply.receiver(), [reply](const CrudResult& r) {
        // A reply whose word is not "success" counts as an empty list.
        const StatusRequest s = CrudOutcome::ofList(r, CrudOutcome::ListReading::emptyUnlessSuccess);
        if (s == StatusRequest::empty) return reply(Answer::empty());
        // A refusal has already been read as empty above, so what is left here is a request that
        // failed.
        if (s != StatusRequest::success) return reply(Answer::unreachable(s));
        QList<BudgetModel> budgets;
        try {
            const QJsonValue data = r.data.value(QStringLiteral("data"));
            // Thrown rather than answered on the spot, so that a wrong shape and an error from
            // fromJson share one console line and one refusal below.
            if (!data.isArray()) throw std::runtime_error("\"data\" is not a list");
            for (const QJsonValue& v : data.toArray()) {
                if (!v.isObject()) throw std::runtime_error("a budget is not an object");
                budgets.append(BudgetModel::fromJson(v.toObject().toVariantMap()));
            }
        } catch (const std::exception& e) {
            Console::print(QStringLiteral("❌ خطأ في جلب الموازنات: ") + QString::fromUtf8(e.what()));
            return reply(Answer::refused(QString::fromUtf8(e.what())));
        }
        reply(Answer::done(std::move(budgets)));
    });
}

void OnlineBudgetsStore::approve(qint64 id, std::optional<qint64> approvedBy, StoreReply<> reply) {
    const Crud::FormFields fields{{QStringLiteral("budget_id"), QString::number(id)},
                                  {QStringLiteral("user_id"), approvedBy ? QString::number(*approvedBy) : QStringLiteral("1")}};
    OnlineBudgetsData().approveBudget(fields, reply.receiver(), [reply](const CrudResult& r) {
        reply(changeAnswer(r, translateDatabase("فشل اعتماد الموازنة", "Failed to approve budget")));
    });
}

void OnlineBudgetsStore::remove(const QString& id, StoreReply<> reply) {
    OnlineBudgetsData().deleteData({{QStringLiteral("id"), id}}, reply.receiver(), [reply](const CrudResult& r) {
        reply(changeAnswer(r, translateDatabase("فشل حذف الموازنة", "Failed to delete budget")));
    });
}

void OnlineBudgetsStore::accounts(const std::optional<QString>& branch, StoreReply<QList<AccountModel>> reply) {
    QVariantMap fields;
    // The accounts request takes a map, which holds one value per name; listFields gives each name
    // once, so nothing is lost in the copy.
    for (const auto& f : listFields(branch, false)) fields.insert(f.first, f.second);
    OnlineAccountsData().getFinalAccounts(fields, reply.receiver(), [reply](const CrudResult& r) {
        reply(formList<AccountModel>(r, QStringLiteral("❌ خطأ في جلب الحسابات: ")));
    });
}

void OnlineBudgetsStore::costCenters(const std::optional<QString>& branch, StoreReply<QList<CostCenterModel>> reply) {
    // Passing true adds "is_active", which the accounts request above does not send.
    OnlineCostCentersData().getActiveCostCenters(listFields(branch, true), reply.receiver(), [reply](const CrudResult& r) {
        reply(formList<CostCenterModel>(r, QStringLiteral("❌ خطأ في جلب المراكز: ")));
    });
}

void OnlineBudgetsStore::add(const BudgetDraft& draft, const QString& branch, const QList<AccountModel>& accounts,
                             StoreReply<QStringList> reply) {
    const Crud::FormFields header{
        {QStringLiteral("branch_id"), branch},
        {QStringLiteral("budget_name"), draft.name},
        {QStringLiteral("budget_year"), draft.yearText},
        {QStringLiteral("start_date"), draft.startDate},
        {QStringLiteral("end_date"), draft.endDate},
        {QStringLiteral("budget_type"), draft.type},
        {QStringLiteral("notes"), draft.notes},
        {QStringLiteral("created_by"), draft.createdBy ? QString::number(*draft.createdBy) : QStringLiteral("1")}};
    // Handed from callback to callback along the whole chain; if the asker is destroyed meanwhile,
    // it turns null instead of dangling.
    QPointer<QObject> receiver(reply.receiver());
    // The draft is a reference and the callback runs later, so the lines are copied; the lambda
    // copies the accounts as well.
    const QList<BudgetLineModel> lines = draft.lines;
    OnlineBudgetsData().addData(header, receiver, [receiver, lines, accounts, reply](const CrudResult& r) {
        // A refused header ends the add before any line is sent.
        if (auto refused = refusalOf<QStringList>(r, translateDatabase("فشل إضافة الموازنة", "Failed to add budget")))
            return reply(*refused);
        // The id arrives with this reply, and every line must name it, so the lines cannot be sent
        // alongside the header.
        const QString budgetId = JsonRead::textOf(r.data.value(QStringLiteral("budget_id")).toVariant());
        sendLines(receiver, budgetId, lines, 1, {}, accounts, reply);
    });
}

void OnlineBudgetsStore::edit(const BudgetDraft& draft, StoreReply<> reply) {
    // The id is what tells the server which budget is meant, so without it the edit is refused at
    // once and no request goes out.
    if (!draft.id) {
        reply(StoreAnswer<>::refused(
            translateDatabase(QStringLiteral("لا توجد موازنة للتعديل"), QStringLiteral("There is no budget to edit"))));
        return;
    }
    // Unlike in add, the branch, the year and the lines are not among the fields, so changes to
    // them in the draft are not sent.
    const Crud::FormFields fields{{QStringLiteral("id"), QString::number(*draft.id)},
                                  {QStringLiteral("budget_name"), draft.name},
                                  {QStringLiteral("start_date"), draft.startDate},
                                  {QStringLiteral("end_date"), draft.endDate},
                                  {QStringLiteral("budget_type"), draft.type},
                                  {QStringLiteral("notes"), draft.notes}};
    OnlineBudgetsData().editData(fields, reply.receiver(), [reply](const CrudResult& r) {
        reply(changeAnswer(r, translateDatabase("فشل تعديل الموازنة", "Failed to update budget")));
    });
}

void OnlineBudgetsStore::analysis(std::optional<qint64> budgetId, const QString& period, StoreReply<BudgetAnalysisReply> reply) {
    using Answer = StoreAnswer<BudgetAnalysisReply>;
    // Answered within the call, before any request, and with the same text on the console and in
    // the answer.
    if (!budgetId) {
        Console::print(QStringLiteral("❌ خطأ في جلب بيانات الموازنة: ") + noBudgetText());
        reply(Answer::refused(noBudgetText()));
        return;
    }
    const Crud::FormFields fields{{QStringLiteral("budget_id"), QString::number(*budgetId)}, {QStringLiteral("period"), period}};
    OnlineBudgetsData().vsActual(fields, reply.receiver(), [reply](const CrudResult& r) {
        // Tested ahead of the reading below, so a failed request hands on its own status and
        // kAnalysisReading is applied to real replies alone.
        if (!r.isSuccess()) return reply(Answer::unreachable(r.status));
        const StatusRequest s = CrudOutcome::ofList(r, kAnalysisReading);
        if (s == StatusRequest::empty) return reply(Answer::empty());
        if (s != StatusRequest::success) return reply(Answer::unreachable(s));
        // toObject gives an empty object when "data" is something else, so fromJson then gets an
        // empty map.
        reply(Answer::done(BudgetAnalysisReply::fromJson(r.data.value(QStringLiteral("data")).toObject().toVariantMap())));
    });
}

void OnlineBudgetsStore::updateActuals(std::optional<qint64> budgetId, StoreReply<QStringList> reply) {
    using Answer = StoreAnswer<QStringList>;
    if (!budgetId) {
        // Reported with a failure status and a text, whereas a request that failed passes its
        // status alone.
        reply(Answer::unreachable(StatusRequest::failure, noBudgetText()));
        return;
    }
    OnlineBudgetsData().updateActuals({{QStringLiteral("budget_id"), QString::number(*budgetId)}}, reply.receiver(),
                                      [reply](const CrudResult& r) {
                                          // No answer: the screen shows how, with no dialog.
                                          if (!r.isSuccess()) return reply(Answer::unreachable(r.status));
                                          // The value is read by position: the short word first,
                                          // then the sentence.
                                          if (CrudOutcome::succeeded(r.data))
                                              return reply(Answer::done(
                                                  {translateDatabase("نجاح", "Success"),
                                                   translateDatabase("تم تحديث المبالغ الفعلية", "Actual amounts updated")}));
                                          // Only an empty message falls back to the fixed text
                                          // here; replyMessageOr also passes over one made of
                                          // blanks.
                                          const QJsonValue m = r.data.value(QStringLiteral("message"));
                                          reply(Answer::refused(m.isString() && !m.toString().isEmpty()
                                                                    ? m.toString()
                                                                    : translateDatabase("فشل التحديث", "Update failed")));
                                      });
}
