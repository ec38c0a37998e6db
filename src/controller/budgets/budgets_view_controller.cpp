/*
 * Loads the budgets of one fiscal year, narrowed to a branch where the store has branches, and
 * approves or deletes single budgets through that store. Loads go through getData, which reads the
 * year and branch held here and numbers each request so that a late answer can be told from the
 * current one. Approve and delete pass the role guard, then a question if the store wants one,
 * then the perform step that calls the store. An approval ends in a reload, a deletion takes the
 * budget out of the held list. Status changes are followed by changed(), which redraws the page.
 */
#include "controller/budgets/budgets_view_controller.h"

#include "core/functions/app_clock.h"

#include "controller/budgets/budget_acting_user.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/dialog_presenter.h"
#include "core/class/navigator.h"
#include "core/constant/kit_palette.h"
#include "core/localization/my_translation.h"

#include <QDate>
#include <QPointer>

// The store is moved into m_store first, so the branch test reads the member and not the emptied
// parameter. This relies on m_store being declared before m_branches. A null m_branches marks a
// store without branches, and the other methods test for that.
BudgetsViewControllerImp::BudgetsViewControllerImp(std::unique_ptr<BudgetsStore> store, QObject* parent)
    : Controller(parent),
      m_store(std::move(store)),
      m_branches(m_store->branches() ? std::make_unique<BranchesMixin>(this) : nullptr),
      m_year(AppClock::today().year()) {}

// With branches, the first load starts from the callback, so the selected branch is read only
// after the branches are initialised. The guard covers a controller deleted while that is under
// way.
void BudgetsViewControllerImp::onInit() {
    if (!m_branches) {
        getData();
        return;
    }
    QPointer<BudgetsViewControllerImp> guard(this);
    m_branches->ensureBranchesInitialized([guard] {
        if (guard) guard->getData();
    });
}

// The id is stored before getData, which reads it back from the mixin. Without branches the call
// does nothing, not even a reload.
void BudgetsViewControllerImp::filterByBranch(const std::optional<QString>& branchId) {
    if (!m_branches) return;
    m_branches->setSelectedBranchId(branchId);
    getData();
}

void BudgetsViewControllerImp::getData(std::function<void()> done) {
    // Emptied before the request, so budgets of the previous year or branch are not shown under
    // the new choice. A load that fails therefore leaves the list empty.
    m_budgets.clear();
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    const quint64 serial = m_loads.start();
    m_store->budgets(m_year, m_branches ? m_branches->selectedBranchId() : std::nullopt,
                     {this, [this, serial, done](StoreAnswer<QList<BudgetModel>> a) {
                          // If the year goes from 2024 to 2025 before the first answer arrives,
                          // the 2024 answer carries the older serial and changes neither list nor
                          // status, whichever of the two comes last.
                          if (m_loads.isNewest(serial)) {
                              if (a.ok()) m_budgets = std::move(a.value);
                              setStatus(a.status());
                              Q_EMIT changed();
                          }
                          // Runs for an outdated or failed load too, so a waiting caller is always
                          // released once its answer arrives. It must not take the call as proof
                          // that the list was filled.
                          if (done) done();
                      }});
}

void BudgetsViewControllerImp::approveBudget(qint64 id) {
    if (!BudgetActingUser::guardManage()) return;
    if (!m_store->asksBeforeChange()) {
        performApprove(id);
        return;
    }
    DialogPresenter* presenter = DialogPresenter::get();
    // Without a presenter the question cannot be asked, so nothing is approved.
    if (!presenter) return;
    DialogPresenter::Request r;
    r.kind = DialogPresenter::Kind::Confirm;
    r.title = translateDatabase("اعتماد موازنة", "Approve Budget");
    r.message = translateDatabase("هل تريد اعتماد هذه الموازنة؟\n\nبعد الاعتماد لن يمكن حذفها.",
                                  "Do you want to approve this budget?\n\nAfter approval it cannot be deleted.");
    r.confirmText = translateDatabase("اعتماد", "Approve");
    r.cancelText = translateDatabase("إلغاء", "Cancel");
    r.id = QStringLiteral("approveBudget");
    // The user may answer after the page has closed. The guard turns a late yes into nothing, and
    // the id is captured by value for the same reason.
    QPointer<BudgetsViewControllerImp> guard(this);
    presenter->show(r, [guard, id](bool yes) {
        if (yes && guard) guard->performApprove(id);
    });
}

void BudgetsViewControllerImp::performApprove(qint64 id) {
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    m_store->approve(id, BudgetActingUser::id(), {this, [this](const StoreAnswer<>& a) {
                         const QString errorTitle = translateDatabase("خطأ", "Error");
                         if (a.ok()) {
                             QPointer<BudgetsViewControllerImp> guard(this);
                             // The new status is fetched by a reload instead of being patched into
                             // the held budget. The success message waits for that reload to end,
                             // so it does not appear while the page still shows loading.
                             getData([guard] {
                                 if (!guard) return;
                                 guard->setStatus(StatusRequest::success);
                                 Q_EMIT guard->changed();
                                 CustomDefaultDialogs::success(
                                     translateDatabase("نجاح", "Success"),
                                     translateDatabase("تم اعتماد الموازنة بنجاح", "Budget approved successfully"));
                             });
                             return;
                         }
                         // No answer shows the failure; a refusal leaves the list usable.
                         setStatus(a.outcome == StoreOutcome::unreachable ? StatusRequest::failure : StatusRequest::success);
                         Q_EMIT changed();
                         CustomDefaultDialogs::error(errorTitle, a.message);
                     }});
}

void BudgetsViewControllerImp::deleteBudget(const QString& id) {
    if (!BudgetActingUser::guardManage()) return;
    if (!m_store->asksBeforeChange()) {
        // A store that does not want the question deletes straight away, with the role guard as
        // the only check before it.
        performDelete(id);
        return;
    }
    DialogPresenter* presenter = DialogPresenter::get();
    if (!presenter) return;
    DialogPresenter::Request r;
    r.kind = DialogPresenter::Kind::Confirm;
    r.title = translateDatabase("تأكيد الحذف", "Confirm Deletion");
    r.message = translateDatabase("هل تريد حذف هذه الموازنة؟", "Do you want to delete this budget?");
    r.confirmText = translateDatabase("حذف", "Delete");
    r.cancelText = translateDatabase("إلغاء", "Cancel");
    r.destructive = true;
    r.id = QStringLiteral("deleteBudget");
    QPointer<BudgetsViewControllerImp> guard(this);
    presenter->show(r, [guard, id](bool yes) {
        if (yes && guard) guard->performDelete(id);
    });
}

void BudgetsViewControllerImp::performDelete(const QString& id) {
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    m_store->remove(id, {this, [this, id](const StoreAnswer<>& a) {
                        // Dropped locally instead of reloaded, and before changed(), so the next
                        // redraw no longer has the card. After a refusal or a lost connection the
                        // list stays as it was.
                        if (a.ok()) dropDeleted(id);
                        setStatus(a.outcome == StoreOutcome::unreachable ? StatusRequest::failure : StatusRequest::success);
                        Q_EMIT changed();
                        if (a.ok())
                            CustomDefaultDialogs::success(translateDatabase("نجاح", "Success"),
                                                          translateDatabase("تم حذف الموازنة بنجاح", "Budget deleted successfully"));
                        else
                            CustomDefaultDialogs::error(translateDatabase("خطأ", "Error"), a.message);
                    }});
}

// In 2025 this gives 2023 to 2027. The clock is read on each call while m_year is set at
// construction, so a page kept open into 2026 offers 2024 to 2028 with 2025 still selected.
QList<int> BudgetsViewControllerImp::availableYears() {
    const int y = AppClock::today().year();
    return {y - 2, y - 1, y, y + 1, y + 2};
}

// The year must be stored first because getData takes it from m_year. An answer still pending for
// the earlier year is then outdated.
void BudgetsViewControllerImp::changeYear(int year) {
    m_year = year;
    getData();
}

void BudgetsViewControllerImp::dropDeleted(const QString& id) {
    // Ids are compared as text: budget 7 matches "7" but not "007". A budget without an id never
    // matches and stays listed.
    m_budgets.removeIf([&id](const BudgetModel& b) { return b.id && QString::number(*b.id) == id; });
}

// The route methods choose by the store's system, so moving from the list to another budget screen
// stays within the same system.
QString BudgetsViewControllerImp::viewRoute() const {
    return isOnline() ? QStringLiteral("/online-budgets-view") : QStringLiteral("/local-budgets-view");
}
QString BudgetsViewControllerImp::addRoute() const {
    return isOnline() ? QStringLiteral("/online-budgets-add") : QStringLiteral("/local-budgets-add");
}
QString BudgetsViewControllerImp::editRoute() const {
    return isOnline() ? QStringLiteral("/online-budgets-edit") : QStringLiteral("/local-budgets-edit");
}
QString BudgetsViewControllerImp::analysisRoute() const {
    return isOnline() ? QStringLiteral("/online-budget-analysis") : QStringLiteral("/local-budget-analysis");
}

void BudgetsViewControllerImp::goToAddBudget() {
    if (Navigator* nav = Navigator::get()) nav->to(addRoute());
}
// The budget travels as its JSON form under the key "budget", the argument the edit form reads.
// Without a navigator the call does nothing.
void BudgetsViewControllerImp::goToEditBudget(const BudgetModel& budget) {
    if (Navigator* nav = Navigator::get()) nav->to(editRoute(), QVariantMap{{QStringLiteral("budget"), budget.toJson()}});
}
void BudgetsViewControllerImp::goToBudgetAnalysis(const BudgetModel& budget) {
    if (Navigator* nav = Navigator::get())
        nav->to(analysisRoute(), QVariantMap{{QStringLiteral("budget"), budget.toJson()}});
}

QString BudgetsViewControllerImp::getStatusName(const std::optional<QString>& status) {
    return BudgetVocabulary::statusName(status);
}

// A missing status is read as empty text and ends in grey, as do "draft" and any status not named
// here.
QColor BudgetsViewControllerImp::statusColor(const std::optional<QString>& status) {
    const QString s = status.value_or(QString());
    if (s == QLatin1String("approved")) return KitPalette::navy;
    if (s == QLatin1String("active")) return KitPalette::green;
    if (s == QLatin1String("closed")) return KitPalette::red;
    return KitPalette::grey;
}
