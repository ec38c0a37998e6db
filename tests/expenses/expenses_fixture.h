/*
 * Prepares a treasury test database with automatic expense journalling switched on, then gives the
 * expense tests two ways to create data. One fills the real entry controller, whose save posts
 * money and a journal entry; the other hands a finished row to the data layer for tests that only
 * list, search or print. The remaining helpers read account balances and journal lines back
 * through SQL, so results are checked against the tables and not against the controllers' own
 * figures.
 */
#pragma once

#include "controller/expenses/expenses_add_controller.h"
#include "data/data_source/local/local_expenses_data/local_expenses_store.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "data/data_source/local/local_expenses_data/local_expenses_data.h"
#include "treasury/treasury_fixture.h"

#include <QDate>
#include <QSqlQuery>

#include <memory>
#include <tuple>

// The real database file with its seeded chart, a signed-in admin, the
// automatic journal on for expenses, and small writers for the expense forms.
class ExpensesTest : public TreasuryTest {
protected:
    void SetUp() override {
        TreasuryTest::SetUp();
        // Tests that look for a voucher's journal entry after a save depend on both switches.
        prefs().setBool(QStringLiteral("journal_auto_enabled"), true);
        prefs().setBool(QStringLiteral("journal_auto_expenses"), true);
    }

    static qint64 accountId(const QString& code) {
        return scalar(QStringLiteral("SELECT id FROM accounts WHERE code = ?"), {code}).toLongLong();
    }
    // Reads the balance stored on the account, not a sum over its lines, so tests compare it
    // before and after an action.
    static double accountBalance(const QString& code) {
        return scalar(QStringLiteral("SELECT current_balance FROM accounts WHERE code = ?"), {code}).toDouble();
    }

    // An entry form as its page leaves it: loaded, then filled.
    static std::unique_ptr<ExpensesAddControllerImp> form(const QString& amount, const QString& method = QStringLiteral("cash")) {
        auto c = std::make_unique<ExpensesAddControllerImp>(std::make_unique<LocalExpensesStore>());
        // Initialisation comes before the fields are filled, so the values set below are the ones
        // the save sees. The caller may still change fields such as useTax before saving.
        c->onInit();
        c->titleController.setText(QStringLiteral("Fuel"));
        c->descriptionController.setText(QStringLiteral("Van"));
        c->amountController.setText(amount);
        c->selectedCategory = QStringLiteral("مصاريف سيارات (وقود، صيانة)");
        c->expenseDate = QDate(2025, 3, 5);
        c->paymentMethod = method;
        return c;
    }

    // The voucher's entry: (account code, debit, credit, cost center) by line.
    static QList<std::tuple<QString, double, double, QVariant>> entryLines(const QString& referenceType, qint64 referenceId) {
        // Rows follow line_number, so tests can address lines by index. The cost center stays a
        // QVariant, which keeps a NULL distinct from 0.
        QList<std::tuple<QString, double, double, QVariant>> out;
        QSqlQuery q = run(QStringLiteral("SELECT a.code, l.debit, l.credit, l.cost_center_id FROM journal_entries e "
                                         "JOIN journal_entry_lines l ON l.journal_entry_id = e.id "
                                         "JOIN accounts a ON a.id = l.account_id "
                                         "WHERE e.reference_type = ? AND e.reference_id = ? ORDER BY l.line_number"),
                          {referenceType, referenceId});
        while (q.next()) out.append({q.value(0).toString(), q.value(1).toDouble(), q.value(2).toDouble(), q.value(3)});
        return out;
    }

    // Every entry balances and its totals are its lines' sums.
    static void expectBooksBalance() {
        // The inner join leaves out entries that have no lines. The tolerance of 0.005 is half of
        // the second decimal place, enough for floating point sums but not for a difference of
        // 0.01.
        QSqlQuery q = run(QStringLiteral("SELECT e.id, e.total_debit, e.total_credit, SUM(l.debit), SUM(l.credit) "
                                         "FROM journal_entries e JOIN journal_entry_lines l ON l.journal_entry_id = e.id "
                                         "GROUP BY e.id"));
        while (q.next()) {
            EXPECT_NEAR(q.value(3).toDouble(), q.value(4).toDouble(), 0.005) << "entry " << q.value(0).toLongLong();
            EXPECT_NEAR(q.value(1).toDouble(), q.value(3).toDouble(), 0.005) << "entry " << q.value(0).toLongLong();
            EXPECT_NEAR(q.value(2).toDouble(), q.value(4).toDouble(), 0.005) << "entry " << q.value(0).toLongLong();
        }
    }

    // A stored expense row written straight (lists and reports).
    static qint64 expenseRow(const QString& title, const QString& amount, const QString& category, const QString& date,
                             const QString& description = QStringLiteral("d"), const QString& invoice = QString()) {
        // The amount is written as both the total and the net with zero tax, so the two agree:
        // "10" gives total 10, net 10, tax 0. The returned id is what tests pass on to the delete.
        return LocalExpensesData().addData({{QStringLiteral("expense_title"), title},
                                            {QStringLiteral("expense_description"), description},
                                            {QStringLiteral("expense_amount"), amount},
                                            {QStringLiteral("expense_category"), category},
                                            {QStringLiteral("expense_date"), date},
                                            {QStringLiteral("expense_invoice"), invoice},
                                            {QStringLiteral("net_amount"), amount},
                                            {QStringLiteral("tax_amount"), 0},
                                            {QStringLiteral("tax_percent"), 0}});
    }
};
