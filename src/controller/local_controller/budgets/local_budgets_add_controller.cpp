/*
 * Fills the form for a new budget and saves it with its lines to the local database. Opening sets
 * the defaults, then loads accounts and cost centers separately, so a failure in one still lets
 * the other load. Saving refuses an empty line list, then builds a header map and one map per line
 * and passes them to saveBudget in a single call.
 */
#include "controller/local_controller/budgets/local_budgets_add_controller.h"
#include "core/functions/latin_digits.h"

#include "controller/budgets/budget_acting_user.h"
#include "core/class/custom_default_dialogs.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "core/services/sqlite/local_clock.h"
#include "data/data_source/local/accounts/local_accounts_data.h"
#include "data/data_source/local/budgets/local_budgets_data.h"
#include "data/data_source/local/cost_centers/local_cost_centers_data.h"

#include <exception>
#include <stdexcept>

void LocalBudgetsAddControllerImp::onInit() {
    fillDefaults();
    loadAccounts();
    loadCostCenters();
}

void LocalBudgetsAddControllerImp::loadAccounts() {
    try {
        // Built aside and handed over only when complete: if the query or a conversion throws,
        // setAccounts is not reached and the failure goes to the console.
        QList<AccountModel> list;
        for (const QVariant& r : LocalAccountsData().getFinalAccounts()) list.append(AccountModel::fromJson(r.toMap()));
        setAccounts(std::move(list));
    } catch (const std::exception& e) {
        Console::print(QStringLiteral("❌ خطأ في جلب الحسابات: ") + QString::fromUtf8(e.what()));
    }
    Q_EMIT changed();
}

void LocalBudgetsAddControllerImp::loadCostCenters() {
    try {
        QList<CostCenterModel> list;
        for (const QVariant& r : LocalCostCentersData().getActiveCostCenters()) list.append(CostCenterModel::fromJson(r.toMap()));
        setCostCenters(std::move(list));
    } catch (const std::exception& e) {
        Console::print(QStringLiteral("❌ خطأ في جلب المراكز: ") + QString::fromUtf8(e.what()));
    }
    Q_EMIT changed();
}

void LocalBudgetsAddControllerImp::runSave() {
    if (lines().isEmpty()) {
        // This path never reaches saveLocally, so the save is ended here, before the warning is
        // shown.
        endSave();
        CustomDefaultDialogs::warning(translateDatabase("تنبيه", "Warning"),
                                      translateDatabase("يرجى إضافة بنود الموازنة", "Please add budget lines"));
        return;
    }
    saveLocally([this] {
        // Without a whole number, year takes 0 only until the throw below, which leaves before the
        // header is built; a year of 0 is therefore not stored for unreadable text.
        const std::optional<qint64> typedYear = typedWholeNumber(budgetYear.text());
        const bool whole = typedYear.has_value();
        const qint64 year = typedYear.value_or(0);
        if (!whole)
            throw std::runtime_error(
                (translateDatabase("السنة المالية ليست رقماً صحيحاً: ", "The fiscal year is not a whole number: ") + budgetYear.text())
                    .toStdString());
        const std::optional<qint64> user = BudgetActingUser::id();
        // A new budget starts as draft. Qt binds a null QString as SQL NULL, so null notes become
        // an empty string, while an unknown user stays a typed null.
        const QVariantMap header{{QStringLiteral("budget_name"), budgetName.text()},
                                 {QStringLiteral("budget_year"), year},
                                 {QStringLiteral("start_date"), startDate.text()},
                                 {QStringLiteral("end_date"), endDate.text()},
                                 {QStringLiteral("budget_type"), budgetType()},
                                 {QStringLiteral("status"), QStringLiteral("draft")},
                                 {QStringLiteral("notes"), notes.text().isNull() ? QString(QLatin1String("")) : notes.text()},
                                 {QStringLiteral("created_by"), user ? QVariant(*user) : QVariant(QMetaType(QMetaType::LongLong))},
                                 {QStringLiteral("created_at"), LocalClock::nowText()}};
        QList<QVariantMap> rows;
        // Walks linesWithAccount() rather than lines(), since account_id is dereferenced without a
        // check. The emptiness test above looks at lines(), so rows can still be empty here if no
        // line has an account.
        for (const BudgetLineModel& l : linesWithAccount()) {
            // Cost center and line notes are optional and go as typed nulls when absent; a null
            // period becomes an empty string instead.
            rows.append({{QStringLiteral("account_id"), *l.account_id},
                         {QStringLiteral("cost_center_id"),
                          l.cost_center_id ? QVariant(*l.cost_center_id) : QVariant(QMetaType(QMetaType::LongLong))},
                         {QStringLiteral("period"), l.period.isNull() ? QString(QLatin1String("")) : l.period},
                         {QStringLiteral("budgeted_amount"), l.budgeted_amount},
                         {QStringLiteral("notes"), l.notes ? QVariant(*l.notes) : QVariant(QMetaType(QMetaType::QString))}});
        }
        LocalBudgetsData().saveBudget(header, rows);
    }, translateDatabase("تم إضافة الموازنة بنجاح", "Budget added successfully"));
}
