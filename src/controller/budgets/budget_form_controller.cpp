/*
 * Runs the form that adds a budget with its lines or edits an existing budget's heading data.
 * onInit fills the fields with this year's defaults or from the route's budget, and the line
 * setters change m_lines by row index. runSave gathers the fields into a draft, which the store
 * adds or edits. After a success leaveSaved opens the list and shows the message; after a failure
 * the form stays with an error.
 */
#include "controller/budgets/budget_form_controller.h"

#include "core/functions/app_clock.h"

#include "controller/budgets/budget_acting_user.h"
#include "controller/budgets/budgets_view_controller.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"

#include <QCoreApplication>
#include <QDate>
#include <QTimer>

// The base class is built first, so it can still ask the store parameter whether it is online.
// Once m_store has taken the store over, the parameter is empty and the branch test must use
// m_store.
BudgetFormController::BudgetFormController(bool edit, std::unique_ptr<BudgetsStore> store, QObject* parent)
    : OneSaveFormController(edit, store->online(), parent),
      m_store(std::move(store)),
      m_branches(m_store->branches() ? std::make_unique<BranchesMixin>(this) : nullptr) {}

void BudgetFormController::onInit() {
    // Editing loads neither accounts nor cost centres, because runSave sends no lines for an
    // existing budget.
    if (isEdit()) {
        readRouteBudget();
        if (m_branches) m_branches->ensureBranchesInitialized();
        return;
    }
    fillDefaults();
    if (m_branches) m_branches->ensureBranchesInitialized();
    loadAccounts();
    loadCostCenters();
}

void BudgetFormController::loadAccounts() {
    // Without branches the store is asked with no branch at all, which is not the same as an empty
    // id.
    m_store->accounts(m_branches ? m_branches->selectedBranchId() : std::nullopt,
                      {this, [this](StoreAnswer<QList<AccountModel>> a) {
                           // A failed answer keeps the accounts already held; changed() is sent
                           // either way.
                           if (a.ok()) m_accounts = std::move(a.value);
                           Q_EMIT changed();
                       }});
}

void BudgetFormController::loadCostCenters() {
    m_store->costCenters(m_branches ? m_branches->selectedBranchId() : std::nullopt,
                         {this, [this](StoreAnswer<QList<CostCenterModel>> a) {
                              // As with the accounts, a failure leaves the earlier cost centres in
                              // place.
                              if (a.ok()) m_centers = std::move(a.value);
                              Q_EMIT changed();
                          }});
}

// Each path calls endSave before it reports anything, so the save has ended by the time a message
// appears. A new way out of this method must do the same.
void BudgetFormController::runSave() {
    const QString errorTitle = translateDatabase("خطأ", "Error");
    BudgetDraft draft;
    draft.name = budgetName.text();
    draft.startDate = startDate.text();
    draft.endDate = endDate.text();
    draft.type = m_type;
    draft.notes = notes.text();
    if (isEdit()) {
        Q_EMIT changed();
        draft.id = m_budget ? m_budget->id : std::nullopt;
        m_store->edit(draft, {this, [this, errorTitle](const StoreAnswer<>& a) {
                          endSave();
                          if (!a.ok()) return CustomDefaultDialogs::error(errorTitle, a.message);
                          // The announcement captures nothing from this controller, because it can
                          // run after the form has been deleted.
                          leaveSaved([] {
                              CustomDefaultDialogs::success(translateDatabase("نجاح", "Success"),
                                                            translateDatabase("تم تعديل الموازنة بنجاح", "Budget updated successfully"));
                          });
                      }});
        return;
    }
    // Applies to new budgets; an edit has returned above.
    if (m_lines.isEmpty()) {
        endSave();
        CustomDefaultDialogs::warning(translateDatabase("تنبيه", "Warning"),
                                      translateDatabase("يرجى إضافة بنود الموازنة", "Please add budget lines"));
        return;
    }
    // Year, lines and creator go into the draft just for a new budget. The creator stays absent
    // when the session holds no usable id.
    draft.yearText = budgetYear.text();
    draft.lines = linesWithAccount();
    draft.createdBy = BudgetActingUser::id();
    const std::optional<QString> branch = m_branches ? m_branches->selectedBranchId() : std::nullopt;
    // Both "all" and no branch are sent as empty text, while a single branch goes as its id. The
    // accounts go along as the form holds them.
    m_store->add(draft, branch && *branch != BranchesMixin::kAll ? *branch : QString(), m_accounts,
                 {this, [this, errorTitle](const StoreAnswer<QStringList>& a) {
                      endSave();
                      // A successful answer may still carry names: they belong to lines that were
                      // not taken, although the budget itself was saved.
                      if (!a.ok()) return CustomDefaultDialogs::error(errorTitle, a.message);
                      // The lines the store did not take are named after the success.
                      const QString warning =
                          a.value.isEmpty() ? QString()
                                            : translateDatabase("لم يقبل الخادم هذه البنود: ", "The server did not take these lines: ") +
                                                  a.value.join(QStringLiteral("، "));
                      leaveSaved([warning] {
                          CustomDefaultDialogs::success(translateDatabase("نجاح", "Success"),
                                                        translateDatabase("تم إضافة الموازنة بنجاح", "Budget added successfully"));
                          if (!warning.isEmpty()) CustomDefaultDialogs::warning(translateDatabase("تنبيه", "Warning"), warning);
                      });
                  }});
}

void BudgetFormController::leaveSaved(const std::function<void()>& announce) {
    Navigator* nav = Navigator::get();
    // Worked out now, because the deferred step below must not call a method of a controller that
    // is already deleted.
    const QString route = viewRoute();
    if (!m_store->online()) {
        // The list opens afresh, its controller new, and reads what was saved.
        if (nav) nav->offAllNamed(route);
        announce();
        return;
    }
    // The route change deletes this controller: leave after this reply, and
    // announce once the list has read the server again.
    QTimer::singleShot(0, nav ? static_cast<QObject*>(nav) : qApp, [nav, route, announce] {
        if (nav) nav->offAllNamed(route);
        // Looked up after the route change, so that the list now open is the one reloaded. With no
        // list registered the message appears at once and is not lost.
        if (auto* list = Services::find<BudgetsViewControllerImp>())
            list->getData(announce);
        else
            announce();
    });
}

void BudgetFormController::setBudgetType(const QString& type) {
    m_type = type;
    Q_EMIT changed();
}

void BudgetFormController::addBudgetLine() {
    m_lines.append(BudgetLineModel::fresh());
    Q_EMIT changed();
}

void BudgetFormController::removeBudgetLine(int index) {
    // The last remaining row cannot be removed: with two rows one can go, and the next call does
    // nothing. An index out of range is ignored as well.
    if (m_lines.size() <= 1 || index < 0 || index >= m_lines.size()) return;
    m_lines.removeAt(index);
    Q_EMIT changed();
}

void BudgetFormController::setLineAccount(int index, std::optional<qint64> accountId) {
    if (index < 0 || index >= m_lines.size()) return;
    // An absent account clears the row's choice, and linesWithAccount then leaves that row out of
    // the saved budget.
    m_lines[index].account_id = accountId;
    Q_EMIT changed();
}

void BudgetFormController::setLineCostCenter(int index, std::optional<qint64> centerId) {
    if (index < 0 || index >= m_lines.size()) return;
    m_lines[index].cost_center_id = centerId;
    Q_EMIT changed();
}

void BudgetFormController::setLinePeriod(int index, const QString& period) {
    // Unlike the account and cost centre setters, this one and the amount setter store the value
    // without sending changed().
    if (index >= 0 && index < m_lines.size()) m_lines[index].period = period;
}

void BudgetFormController::setLineAmountText(int index, const QString& text) {
    if (index >= 0 && index < m_lines.size()) m_lines[index].budgeted_amount = BudgetVocabulary::amountOf(text);
}

// Rows without an account are skipped and the rest keep their order. m_lines itself is untouched,
// so a failed save leaves the unfinished rows in the form.
QList<BudgetLineModel> BudgetFormController::linesWithAccount() const {
    QList<BudgetLineModel> out;
    for (const BudgetLineModel& l : m_lines)
        if (l.account_id) out.append(l);
    return out;
}

// An absent result means the value passes; otherwise the text returned is the message to show.
std::optional<QString> BudgetFormController::requiredRule(const QString& value) {
    if (value.isEmpty()) return requiredText();
    return std::nullopt;
}

QString BudgetFormController::viewRoute() const {
    return isOnline() ? QStringLiteral("/online-budgets-view") : QStringLiteral("/local-budgets-view");
}

bool BudgetFormController::requiredFilled() const {
    const bool filled = !requiredRule(budgetName.text()) && !requiredRule(startDate.text()) && !requiredRule(endDate.text());
    // The year counts just for a new budget, since readRouteBudget does not fill that field and an
    // edit does not send it.
    return filled && (isEdit() || !requiredRule(budgetYear.text()));
}

void BudgetFormController::fillDefaults() {
    // The three date fields share one reading of the clock and so agree on the year: in 2025 they
    // become "2025", "2025-01-01" and "2025-12-31".
    const QString year = QString::number(AppClock::today().year());
    budgetName.setText(QString());
    budgetYear.setText(year);
    startDate.setText(year + QStringLiteral("-01-01"));
    endDate.setText(year + QStringLiteral("-12-31"));
    notes.setText(QString());
}

void BudgetFormController::readRouteBudget() {
    m_budget.reset();
    if (Navigator* nav = Navigator::get()) {
        const QVariantMap args = nav->arguments().toMap();
        const QVariant value = args.value(QStringLiteral("budget"));
        if (value.isValid() && !value.isNull()) {
            try {
                m_budget = BudgetModel::fromJson(value.toMap());
            } catch (const std::exception&) {
                // A record that cannot be read counts as no budget, so no field is filled from
                // half of it.
                m_budget.reset();
            }
        }
    }
    // Without a budget the fields and the type keep what they had.
    if (!m_budget) return;
    budgetName.setText(m_budget->budget_name.value_or(QString()));
    startDate.setText(m_budget->start_date.value_or(QString()));
    endDate.setText(m_budget->end_date.value_or(QString()));
    notes.setText(m_budget->notes.value_or(QString()));
    // A budget without a type is taken as monthly, and that type is sent back when it is saved.
    m_type = m_budget->budget_type.value_or(QStringLiteral("monthly"));
}
