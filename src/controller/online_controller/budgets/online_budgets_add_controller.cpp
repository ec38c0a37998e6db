/*
 * Creates a budget on the server in two stages: the header first, then its lines one after another
 * under the id the header's reply returns. onInit fills the form's defaults and requests the
 * accounts and cost centers to choose from. A save runs from runSave through sendLines to
 * finishSave, and each way it can end calls endSave first. A refused line does not undo the
 * header; its name is collected and shown as a warning after the success message.
 */
#include "controller/online_controller/budgets/online_budgets_add_controller.h"

#include "controller/budgets/budget_acting_user.h"
#include "controller/online_controller/budgets/online_budgets_view_controller.h"
#include "core/class/crud_outcome.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "data/data_source/remote/accounts/online_accounts_data.h"
#include "data/data_source/remote/budgets/online_budgets_data.h"
#include "data/data_source/remote/cost_centers/online_cost_centers_data.h"
#include "core/functions/json_read.h"

#include <QJsonArray>
#include <QPointer>
#include <QCoreApplication>
#include <QTimer>

#include <exception>

// The two list requests go out without waiting for the branches, so they carry whatever branch is
// selected at that moment.
void OnlineBudgetsAddControllerImp::onInit() {
    fillDefaults();
    m_branches.ensureBranchesInitialized();
    loadAccounts();
    loadCostCenters();
}

// Builds the filter shared by both list requests. The branch is left out altogether when none is
// selected or its id is empty, and is_active is sent for the cost centers only.
Crud::FormFields OnlineBudgetsAddControllerImp::listFields(bool activeOnly) const {
    Crud::FormFields fields{{QStringLiteral("user_type"), prefs().getString(QStringLiteral("userType"), QStringLiteral("admin"))}};
    if (activeOnly) fields.append({QStringLiteral("is_active"), QStringLiteral("1")});
    const std::optional<QString>& branch = m_branches.selectedBranchId();
    if (branch && !branch->isEmpty()) {
        fields.append({QStringLiteral("branch_id"), *branch});
        Console::print(QStringLiteral("📤 جلب البيانات للفرع: ") + *branch);
    } else {
        Console::print(QStringLiteral("📤 جلب البيانات بدون تحديد فرع (Admin)"));
    }
    return fields;
}

void OnlineBudgetsAddControllerImp::loadAccounts() {
    QVariantMap fields;
    // getFinalAccounts takes a map where the cost center request takes a field list. The keys in
    // listFields are all different, so no entry overwrites another.
    for (const auto& f : listFields(false)) fields.insert(f.first, f.second);
    // A failed or refused request returns early: the accounts stay as they were and changed() is
    // not emitted.
    OnlineAccountsData().getFinalAccounts(fields, this, [this](const CrudResult& r) {
        if (!r.isSuccess()) {
            Console::print(QStringLiteral("❌ خطأ في جلب الحسابات: ") + r.error);
            return;
        }
        if (!CrudOutcome::succeeded(r.data)) return;
        // The list is built in full before setAccounts, so an exception while reading one account
        // keeps the former accounts instead of half a list. changed() is still emitted after that.
        try {
            QList<AccountModel> list;
            for (const QJsonValue& v : r.data.value(QStringLiteral("data")).toArray())
                list.append(AccountModel::fromJson(v.toObject().toVariantMap()));
            setAccounts(std::move(list));
        } catch (const std::exception& e) {
            Console::print(QStringLiteral("❌ خطأ في جلب الحسابات: ") + QString::fromUtf8(e.what()));
        }
        Q_EMIT changed();
    });
}

void OnlineBudgetsAddControllerImp::loadCostCenters() {
    // Works like loadAccounts, but asks for active cost centers.
    OnlineCostCentersData().getActiveCostCenters(listFields(true), this, [this](const CrudResult& r) {
        if (!r.isSuccess()) {
            Console::print(QStringLiteral("❌ خطأ في جلب المراكز: ") + r.error);
            return;
        }
        if (!CrudOutcome::succeeded(r.data)) return;
        try {
            QList<CostCenterModel> list;
            for (const QJsonValue& v : r.data.value(QStringLiteral("data")).toArray())
                list.append(CostCenterModel::fromJson(v.toObject().toVariantMap()));
            setCostCenters(std::move(list));
        } catch (const std::exception& e) {
            Console::print(QStringLiteral("❌ خطأ في جلب المراكز: ") + QString::fromUtf8(e.what()));
        }
        Q_EMIT changed();
    });
}

void OnlineBudgetsAddControllerImp::runSave() {
    // A budget without lines is stopped before any request, so no bare header is created for it.
    if (lines().isEmpty()) {
        endSave();
        CustomDefaultDialogs::warning(translateDatabase("تنبيه", "Warning"),
                                      translateDatabase("يرجى إضافة بنود الموازنة", "Please add budget lines"));
        return;
    }
    const std::optional<QString>& branch = m_branches.selectedBranchId();
    // No branch and "all" are both sent as empty text; the marker for "all" itself does not go to
    // the server here.
    const Crud::FormFields header{{QStringLiteral("branch_id"), branch && *branch != BranchesMixin::kAll ? *branch : QString()},
                                  {QStringLiteral("budget_name"), budgetName.text()},
                                  {QStringLiteral("budget_year"), budgetYear.text()},
                                  {QStringLiteral("start_date"), startDate.text()},
                                  {QStringLiteral("end_date"), endDate.text()},
                                  {QStringLiteral("budget_type"), budgetType()},
                                  {QStringLiteral("notes"), notes.text()},
                                  {QStringLiteral("created_by"), BudgetActingUser::idText()}};
    // Copied before the request goes out, so edits made in the form while the header is under way
    // do not change what is sent.
    const QList<BudgetLineModel> toSend = linesWithAccount();
    OnlineBudgetsData().addData(header, this, [this, toSend](const CrudResult& r) {
        const QString errorTitle = translateDatabase("خطأ", "Error");
        if (!r.isSuccess()) {
            endSave();
            CustomDefaultDialogs::error(errorTitle, r.error.isEmpty() ? translateDatabase("فشل إضافة الموازنة", "Failed to add budget")
                                                                      : r.error);
            return;
        }
        // The request got through but the budget was refused. No line has been sent yet, so
        // stopping here leaves nothing to clean up.
        if (!CrudOutcome::succeeded(r.data)) {
            endSave();
            const QJsonValue m = r.data.value(QStringLiteral("message"));
            CustomDefaultDialogs::error(errorTitle, m.isString() && !m.toString().trimmed().isEmpty()
                                                        ? m.toString()
                                                        : translateDatabase("فشل إضافة الموازنة", "Failed to add budget"));
            return;
        }
        // Kept as text because each line's request repeats it as a form field.
        const QString budgetId = JsonRead::textOf(r.data.value(QStringLiteral("budget_id")).toVariant());
        sendLines(budgetId, toSend, 1, {});
    });
}

// Sends the first pending line and calls itself from the reply with the rest, so the requests run
// strictly one at a time and in order. number counts the lines sent, from 1. With three lines of
// which the second is refused, the calls carry 1, 2, 3 and 4, and the last one finds pending empty
// and finishes with one name in refused.
void OnlineBudgetsAddControllerImp::sendLines(const QString& budgetId, QList<BudgetLineModel> pending, int number,
                                              QStringList refused) {
    if (pending.isEmpty()) {
        finishSave(refused);
        return;
    }
    const BudgetLineModel line = pending.takeFirst();
    // account_id is dereferenced without a check, so pending may hold only lines with an account;
    // runSave sees to this through linesWithAccount().
    const Crud::FormFields fields{
        {QStringLiteral("budget_id"), budgetId},
        {QStringLiteral("account_id"), QString::number(*line.account_id)},
        {QStringLiteral("cost_center_id"), line.cost_center_id ? QString::number(*line.cost_center_id) : QString()},
        {QStringLiteral("period"), line.period},
        {QStringLiteral("budgeted_amount"), BudgetVocabulary::amountText(line.budgeted_amount)},
        {QStringLiteral("notes"), QString()}};
    // Stays empty when the line's account is not among the loaded accounts; the line is sent all
    // the same.
    QString code;
    for (const AccountModel& a : accounts())
        if (a.id == line.account_id) code = a.code.value_or(QString());
    const QString name = QStringLiteral("%1 (%2 %3)").arg(number).arg(code, line.period);
    // The name is worked out beforehand and captured, since the reply does not say which line it
    // answers. The lambda is mutable because it appends to its own copy of refused.
    OnlineBudgetsData().addBudgetLine(fields, this, [this, budgetId, pending, number, refused, name](const CrudResult& r) mutable {
        // A failed request and a refusal count alike, and neither stops the lines that follow.
        if (!CrudOutcome::accepted(r)) refused.append(name);
        sendLines(budgetId, pending, number + 1, refused);
    });
}

void OnlineBudgetsAddControllerImp::finishSave(const QStringList& refused) {
    endSave();
    Navigator* nav = Navigator::get();
    // Read now, while the controller still exists; the delayed lambda below captures values and
    // not this.
    const QString route = viewRoute();
    const QString warning =
        refused.isEmpty() ? QString()
                          : translateDatabase("لم يقبل الخادم هذه البنود: ", "The server did not take these lines: ") +
                                refused.join(QStringLiteral("، "));
    // The route change deletes this controller: leave after this reply.
    QTimer::singleShot(0, nav ? static_cast<QObject*>(nav) : qApp, [nav, route, warning] {
        // Without a navigator the timer runs on qApp instead, so the route stays as it is but the
        // result is still announced.
        if (nav) nav->offAllNamed(route);
        const auto announce = [warning] {
            CustomDefaultDialogs::success(translateDatabase("نجاح", "Success"),
                                          translateDatabase("تم إضافة الموازنة بنجاح", "Budget added successfully"));
            // Comes second, so the user first learns that the budget exists and then which lines
            // it lacks.
            if (!warning.isEmpty()) CustomDefaultDialogs::warning(translateDatabase("تنبيه", "Warning"), warning);
        };
        // Looked up after the route change, so that a list controller registered by the new screen
        // can be found. The message is handed to its reload as the callback; with no list there is
        // nothing to reload and it shows at once.
        if (auto* list = Services::find<OnlineBudgetsViewControllerImp>())
            list->getData(announce);
        else
            announce();
    });
}
