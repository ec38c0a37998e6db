/*
 * Lists the budgets of one year and branch from the server, and approves or deletes them. Opening
 * the screen and changing the branch both lead to getData, which empties the list, numbers the
 * load and fills the list from the reply. Approving and deleting each take two steps: a permission
 * check with a confirmation dialog, then the request in performApprove or performDelete. An
 * approval reloads the list, while a deletion drops the budget from the list already held.
 */
#include "controller/online_controller/budgets/online_budgets_view_controller.h"

#include "controller/budgets/budget_acting_user.h"
#include "controller/online_controller/online_list_load.h"
#include "core/class/crud_outcome.h"
#include "core/class/custom_default_dialogs.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "data/data_source/remote/budgets/online_budgets_data.h"

#include <QJsonArray>
#include <QPointer>

#include <exception>

namespace {

// Gives the server's message unchanged, or the fallback when it is missing, not text or only
// blanks.
QString replyMessageOr(const QJsonObject& reply, const QString& fallback) {
    const QJsonValue m = reply.value(QStringLiteral("message"));
    return m.isString() && !m.toString().trimmed().isEmpty() ? m.toString() : fallback;
}

}  // namespace

void OnlineBudgetsViewControllerImp::onInit() {
    // The branches may load after the screen is gone; the guard keeps the callback from using a
    // deleted controller.
    QPointer<OnlineBudgetsViewControllerImp> guard(this);
    m_branches.ensureBranchesInitialized([guard] {
        if (guard) guard->getData();
    });
}

void OnlineBudgetsViewControllerImp::filterByBranch(const std::optional<QString>& branchId) {
    m_branches.setSelectedBranchId(branchId);
    getData();
}

// Empties the list before asking, so that budgets of the former branch or year are not on show
// while the new ones load. done is handed on to OnlineListLoad::end, which lets callers tie a
// message to the reload.
void OnlineBudgetsViewControllerImp::getData(std::function<void()> done) {
    clearBudgets();
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    // Tells a reply to an older request from the newest one, as when the branch is changed twice
    // in quick succession.
    const quint64 serial = m_loads.start();
    const std::optional<QString>& branch = m_branches.selectedBranchId();
    // No branch and an empty id are both sent as the explicit "all" value.
    const QString branchId = branch && !branch->isEmpty() ? *branch : BranchesMixin::kAll;
    const Crud::FormFields fields{{QStringLiteral("user_type"), prefs().getString(QStringLiteral("userType"))},
                                  {QStringLiteral("branch_id"), branchId}};
    OnlineBudgetsData().getBudgetsByYear(selectedYear(), fields, this, [this, serial, done](const CrudResult& r) {
        // The first lambda below reads the reply and throws when it cannot; the second receives
        // the exception. The reader holds r by reference, so it may not be kept beyond this
        // callback.
        OnlineListLoad::end(
            this, m_loads.isNewest(serial), r, [this](StatusRequest s) { setStatus(s); },
            [this, &r] {
                const QJsonValue data = r.data.value(QStringLiteral("data"));
                if (!data.isArray()) throw std::runtime_error("\"data\" is not a list");
                QList<BudgetModel> budgets;
                for (const QJsonValue& v : data.toArray()) {
                    // One bad entry rejects the whole reply, so a shortened list is not shown as
                    // if it were complete.
                    if (!v.isObject()) throw std::runtime_error("a budget is not an object");
                    budgets.append(BudgetModel::fromJson(v.toObject().toVariantMap()));
                }
                // Reached only when all entries were read; until then the budgets sit in a local
                // list.
                setBudgets(std::move(budgets));
            },
            [this](const std::exception& e) {
                Console::print(QStringLiteral("❌ خطأ في جلب الموازنات: ") + QString::fromUtf8(e.what()));
                clearBudgets();
            },
            done);
    });
}

void OnlineBudgetsViewControllerImp::approveBudget(qint64 id) {
    if (!BudgetActingUser::guardManage()) return;
    DialogPresenter* presenter = DialogPresenter::get();
    // With no way to ask for confirmation, nothing is approved.
    if (!presenter) return;
    DialogPresenter::Request r;
    r.kind = DialogPresenter::Kind::Confirm;
    r.title = translateDatabase("اعتماد موازنة", "Approve Budget");
    r.message = translateDatabase("هل تريد اعتماد هذه الموازنة؟\n\nبعد الاعتماد لن يمكن حذفها.",
                                  "Do you want to approve this budget?\n\nAfter approval it cannot be deleted.");
    r.confirmText = translateDatabase("اعتماد", "Approve");
    r.cancelText = translateDatabase("إلغاء", "Cancel");
    r.id = QStringLiteral("approveBudget");
    // The dialog can stay open longer than the screen; an answer given after that is ignored.
    QPointer<OnlineBudgetsViewControllerImp> guard(this);
    presenter->show(r, [guard, id](bool yes) {
        if (yes && guard) guard->performApprove(id);
    });
}

void OnlineBudgetsViewControllerImp::performApprove(qint64 id) {
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    const Crud::FormFields fields{{QStringLiteral("budget_id"), QString::number(id)},
                                  {QStringLiteral("user_id"), BudgetActingUser::idText()}};
    OnlineBudgetsData().approveBudget(fields, this, [this](const CrudResult& r) {
        const QString errorTitle = translateDatabase("خطأ", "Error");
        if (!r.isSuccess()) {
            // The list is not cleared by this method, so the budgets loaded before are still held
            // when the error shows.
            setStatus(StatusRequest::failure);
            Q_EMIT changed();
            CustomDefaultDialogs::error(errorTitle, r.error.isEmpty() ? translateDatabase("فشل اعتماد الموازنة", "Failed to approve budget") : r.error);
            return;
        }
        if (CrudOutcome::succeeded(r.data)) {
            // The reload can end after the controller is deleted, so the callback checks a guard
            // of its own before it touches the status.
            QPointer<OnlineBudgetsViewControllerImp> guard(this);
            // Reloads because approval changes the budget's state on the server, and passes the
            // success message along as the reload's callback.
            getData([guard] {
                if (!guard) return;
                guard->setStatus(StatusRequest::success);
                Q_EMIT guard->changed();
                CustomDefaultDialogs::success(translateDatabase("نجاح", "Success"),
                                              translateDatabase("تم اعتماد الموازنة بنجاح", "Budget approved successfully"));
            });
            return;
        }
        // A refused approval changed nothing, so the list held is still valid: the status leaves
        // loading and the server's reason goes into the dialog.
        setStatus(StatusRequest::success);
        Q_EMIT changed();
        CustomDefaultDialogs::error(errorTitle,
                                    replyMessageOr(r.data, translateDatabase("فشل اعتماد الموازنة", "Failed to approve budget")));
    });
}

// Runs in the same two steps as approveBudget: nothing is sent until the user has passed the
// permission check and confirmed.
void OnlineBudgetsViewControllerImp::deleteBudget(const QString& id) {
    if (!BudgetActingUser::guardManage()) return;
    DialogPresenter* presenter = DialogPresenter::get();
    if (!presenter) return;
    DialogPresenter::Request r;
    r.kind = DialogPresenter::Kind::Confirm;
    r.title = translateDatabase("تأكيد الحذف", "Confirm Deletion");
    r.message = translateDatabase("هل تريد حذف هذه الموازنة؟", "Do you want to delete this budget?");
    r.confirmText = translateDatabase("حذف", "Delete");
    r.cancelText = translateDatabase("إلغاء", "Cancel");
    // Marks the request as destructive, which the approval dialog does not do.
    r.destructive = true;
    r.id = QStringLiteral("deleteBudget");
    QPointer<OnlineBudgetsViewControllerImp> guard(this);
    presenter->show(r, [guard, id](bool yes) {
        if (yes && guard) guard->performDelete(id);
    });
}

void OnlineBudgetsViewControllerImp::performDelete(const QString& id) {
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    OnlineBudgetsData().deleteData({{QStringLiteral("id"), id}}, this, [this, id](const CrudResult& r) {
        const QString errorTitle = translateDatabase("خطأ", "Error");
        const QString failed = translateDatabase("فشل حذف الموازنة", "Failed to delete budget");
        if (!r.isSuccess()) {
            setStatus(StatusRequest::failure);
            Q_EMIT changed();
            CustomDefaultDialogs::error(errorTitle, r.error.isEmpty() ? failed : r.error);
            return;
        }
        const bool ok = CrudOutcome::succeeded(r.data);
        // Removed before changed() is emitted, so listeners that redraw on it no longer find the
        // budget. No second request is needed.
        if (ok) dropDeleted(id);
        // Set for a refusal too: the budget is then still in the list, and only the dialog tells
        // the two results apart.
        setStatus(StatusRequest::success);
        Q_EMIT changed();
        if (ok)
            CustomDefaultDialogs::success(translateDatabase("نجاح", "Success"),
                                          translateDatabase("تم حذف الموازنة بنجاح", "Budget deleted successfully"));
        else
            CustomDefaultDialogs::error(errorTitle, replyMessageOr(r.data, failed));
    });
}
