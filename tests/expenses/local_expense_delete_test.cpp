/*
 * Checks what deleting an expense does to everything its save created: the bank balance, the
 * voucher, the journal entry and the image file. Each test saves or writes expenses, loads them
 * into the list controller and deletes through it, then reads the tables directly; the
 * interruption test runs the delete through the kill harness instead. A last test follows the
 * route from the list to the edit controller and checks that an edit leaves money and journal
 * alone.
 */
#include "controller/expenses/expenses_view_controller.h"
#include "data/data_source/local/local_expenses_data/local_expenses_store.h"
#include "core/services/image_service.h"
#include "expenses_fixture.h"
#include "support/kill_harness.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>

namespace {

class LocalExpenseDeleteTest : public ExpensesTest {
protected:
    // The base setup must run first because the boxes are stored in its database. Both start at
    // 1000, which is where the later figures of 885 and 1000 come from.
    void SetUp() override {
        ExpensesTest::SetUp();
        box = cashBox(CashKind::Treasury, QStringLiteral("Main"), QStringLiteral("1000"));
        bank = cashBox(CashKind::Bank, QStringLiteral("Bank"), QStringLiteral("1000"));
    }
    // 115 paid by bank with 15 of tax; the saved expense's id.
    qint64 saveByBank() {
        // Tax is added on top: 100 plus 15 is 115, so each call takes the bank from 1000 to 885,
        // then to 770.
        auto c = form(QStringLiteral("100"), QStringLiteral("bank"));
        c->useTax = true;
        c->addExpense();
        // A non-fatal check is used because the fatal ASSERT macros cannot be used in a function
        // that returns a value.
        EXPECT_GT(c->lastSavedId(), 0);
        return c->lastSavedId();
    }
    qint64 box = 0;
    qint64 bank = 0;
};

TEST_F(LocalExpenseDeleteTest, GivesTheMoneyBackAndReversesTheEntryThroughThePostingCore) {
    const qint64 id = saveByBank();
    // The voucher and entry ids are read before the delete, because the voucher row is gone
    // afterwards while the refund and the reversal still refer to these ids.
    const qint64 voucherId = scalar(QStringLiteral("SELECT id FROM payment_vouchers")).toLongLong();
    const qint64 entryId =
        scalar(QStringLiteral("SELECT id FROM journal_entries WHERE reference_type = 'payment_voucher'")).toLongLong();
    // Takes the digits after "JE-" as a number, so JE-000012 counts as 12 and the reversal is
    // expected to be 13. Other number formats are left out by the LIKE.
    const int nextNumber = scalar(QStringLiteral("SELECT MAX(CAST(substr(entry_number, 4) AS INTEGER)) FROM journal_entries "
                                                 "WHERE entry_number LIKE 'JE-%'")).toInt() + 1;
    EXPECT_NEAR(balance(CashKind::Bank, bank), 885, 1e-6);
    // Taken after the save, so it already includes this expense; the reversal has to lower it by
    // the net 100, not by the 115 paid.
    const double expenseBefore = accountBalance(QStringLiteral("5600"));
    ExpensesViewControllerImp list{std::make_unique<LocalExpensesStore>()};
    list.getData();
    ASSERT_EQ(list.shownCount(), 1);
    ASSERT_TRUE(list.deleteExpense(QString::number(id), QString()));

    EXPECT_NEAR(balance(CashKind::Bank, bank), 1000, 1e-6);
    // The refund is a new incoming row for the full 115 that still carries the deleted voucher's
    // id. The original outgoing row stays, so the bank history shows both movements.
    QSqlQuery in = run(QStringLiteral("SELECT amount, description, reference_id FROM bank_transactions WHERE transaction_type = 'in' "
                                      "AND reference_type = 'payment_voucher'"));
    ASSERT_TRUE(in.next());
    EXPECT_NEAR(in.value(0).toDouble(), 115, 1e-6);
    EXPECT_EQ(in.value(1).toString(), QStringLiteral("عكس مصروف محذوف رقم ") + QString::number(id));
    EXPECT_EQ(in.value(2).toLongLong(), voucherId);
    EXPECT_EQ(count(QStringLiteral("bank_transactions WHERE transaction_type = 'out' AND reference_type = 'payment_voucher'")), 1);

    // A reversal refers to the original journal entry's id, not the voucher's. Its lines keep the
    // accounts and swap the sides: 100 and 15 are now credits, and the bank account's 115 is a
    // debit, so both sides total 115.
    const auto lines = entryLines(QStringLiteral("reversal"), entryId);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(std::get<0>(lines[0]), "5600");
    EXPECT_NEAR(std::get<2>(lines[0]), 100, 1e-6);
    EXPECT_EQ(std::get<0>(lines[1]), "2120");
    EXPECT_NEAR(std::get<2>(lines[1]), 15, 1e-6);
    EXPECT_EQ(std::get<0>(lines[2]), "1112");
    EXPECT_NEAR(std::get<1>(lines[2]), 115, 1e-6);
    // The original entry is kept and marked, and both of its link columns must hold the reversal's
    // id.
    QSqlQuery marks = run(QStringLiteral("SELECT is_reversed, reversed_by, reversal_entry_id FROM journal_entries WHERE id = ?"), {entryId});
    ASSERT_TRUE(marks.next());
    EXPECT_EQ(marks.value(0).toInt(), 1);
    const qint64 reversal = scalar(QStringLiteral("SELECT id FROM journal_entries WHERE reference_type = 'reversal'")).toLongLong();
    EXPECT_EQ(marks.value(1).toLongLong(), reversal);
    EXPECT_EQ(marks.value(2).toLongLong(), reversal);
    // The number is padded to six digits, so 13 becomes JE-000013.
    EXPECT_EQ(scalar(QStringLiteral("SELECT entry_number FROM journal_entries WHERE id = ?"), {reversal}).toString(),
              QStringLiteral("JE-%1").arg(nextNumber, 6, 10, QLatin1Char('0')));
    EXPECT_NEAR(accountBalance(QStringLiteral("5600")), expenseBefore - 100, 1e-6);
    EXPECT_EQ(count(QStringLiteral("expenses")), 0);
    EXPECT_EQ(count(QStringLiteral("payment_vouchers")), 0);
    EXPECT_EQ(list.shownCount(), 0);
    expectBooksBalance();
}

// Two rules are covered: an entry already marked as reversed gets no second reversal, and
// numbering follows the JE series even when the newest entry has another format.
TEST_F(LocalExpenseDeleteTest, ReversedEntryIsNotReversedTwiceAndForeignNumbersDoNotBreakTheDelete) {
    const qint64 first = saveByBank();
    const qint64 second = saveByBank();
    // The first expense's entry was already reversed by hand; a foreign number is the newest.
    run(QStringLiteral("UPDATE journal_entries SET is_reversed = 1 WHERE id = (SELECT MIN(id) FROM journal_entries "
                       "WHERE reference_type = 'payment_voucher')"));
    // Read after both saves and before the foreign entry goes in. The first delete posts nothing,
    // so this number must still be free for the second one.
    const int nextNumber = scalar(QStringLiteral("SELECT MAX(CAST(substr(entry_number, 4) AS INTEGER)) FROM journal_entries "
                                                 "WHERE entry_number LIKE 'JE-%'")).toInt() + 1;
    // This row has the highest id but does not match JE-%, so taking the last row's number would
    // go wrong here. It has no lines, so the balance check passes over it.
    run(QStringLiteral("INSERT INTO journal_entries (entry_number, entry_date, description, reference_type, total_debit, "
                       "total_credit, is_posted) VALUES ('XX-2024-7', '2025-01-01', 'x', 'manual', 0, 0, 1)"));
    ExpensesViewControllerImp list{std::make_unique<LocalExpensesStore>()};
    list.getData();
    ASSERT_TRUE(list.deleteExpense(QString::number(first), QString()));
    EXPECT_EQ(count(QStringLiteral("journal_entries WHERE reference_type = 'reversal'")), 0);
    ASSERT_TRUE(list.deleteExpense(QString::number(second), QString()));
    EXPECT_EQ(scalar(QStringLiteral("SELECT entry_number FROM journal_entries WHERE reference_type = 'reversal'")).toString(),
              QStringLiteral("JE-%1").arg(nextNumber, 6, 10, QLatin1Char('0')));
    // The money comes back for both expenses, even where no reversal was posted: 1000 less 230,
    // plus 230.
    EXPECT_NEAR(balance(CashKind::Bank, bank), 1000, 1e-6);
    expectBooksBalance();
}

// The row is deleted in all three cases; only the file's fate depends on where its path leads.
TEST_F(LocalExpenseDeleteTest, RemovesTheImageOnlyInsideTheImagesFolder) {
    QDir().mkpath(ImageService::imagesDir());
    const QString inside = ImageService::imagesDir() + "/img_1.png";
    const QString outside = tempPath() + "/keep.png";
    for (const QString& p : {inside, outside}) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    const qint64 a = expenseRow("a", "10", "إيجار", "2025-01-01", "d", inside);
    const qint64 b = expenseRow("b", "10", "إيجار", "2025-01-01", "d", outside);
    // This path begins with the images folder but climbs out through "..", so comparing the raw
    // prefix alone would take it for an inside file.
    const qint64 c = expenseRow("c", "10", "إيجار", "2025-01-01", "d", ImageService::imagesDir() + "/../keep.png");
    ExpensesViewControllerImp list{std::make_unique<LocalExpensesStore>()};
    list.getData();
    ASSERT_TRUE(list.deleteExpense(QString::number(a), inside));
    ASSERT_TRUE(list.deleteExpense(QString::number(b), outside));
    ASSERT_TRUE(list.deleteExpense(QString::number(c), ImageService::imagesDir() + "/../keep.png"));
    EXPECT_FALSE(QFile::exists(inside));
    EXPECT_TRUE(QFile::exists(outside));
    EXPECT_EQ(count(QStringLiteral("expenses")), 0);
}

TEST_F(LocalExpenseDeleteTest, RefusedPermissionChangesNothing) {
    const qint64 id = saveByBank();
    prefs().setString(QStringLiteral("userType"), QStringLiteral("cashier"));
    prefs().setBool(QStringLiteral("can_delete_invoice"), false);
    // Cleared so that the count of one below covers only what this list and its refused delete
    // show.
    dialogs->clear();
    ExpensesViewControllerImp list{std::make_unique<LocalExpensesStore>()};
    list.getData();
    EXPECT_FALSE(list.deleteExpense(QString::number(id), QString()));
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::PermissionDenied);
    EXPECT_EQ(count(QStringLiteral("expenses")), 1);
}

// Stops the delete at three named points and expects the state from before it each time, then lets
// the same delete run to its end.
TEST_F(LocalExpenseDeleteTest, KilledDeleteIsAllOrNothing) {
    const qint64 id = saveByBank();
    for (const char* point : {"delete_money", "delete_reversal", "delete_before_commit"}) {
        // The connection is closed before the harness works on the database, and must be open
        // again for the checks that follow.
        SqliteService::close();
        const KillRun r = KillHarness::run(QStringLiteral("delete_expense"), QString::fromLatin1(point),
                                           QJsonObject{{"id", QString::number(id)}});
        ASSERT_TRUE(r.killed) << point << " " << r.output.toStdString();
        ASSERT_TRUE(SqliteService::db().isOpen());
        EXPECT_EQ(KillHarness::integrityCheck(SqliteService::db()), "ok");
        // Since a killed delete leaves the expense in place, the same id serves for the next
        // point.
        EXPECT_EQ(count(QStringLiteral("expenses")), 1) << point;
        EXPECT_EQ(count(QStringLiteral("payment_vouchers")), 1) << point;
        // One row means the original entry alone; a reversal that survived the kill would make it
        // two.
        EXPECT_EQ(count(QStringLiteral("journal_entries WHERE reference_type IN ('payment_voucher', 'reversal')")), 1) << point;
        EXPECT_NEAR(balance(CashKind::Bank, bank), 885, 1e-6) << point;
    }
    SqliteService::close();
    // This run must finish, which also shows that the three interrupted attempts left nothing that
    // blocks a later delete.
    ASSERT_FALSE(KillHarness::run(QStringLiteral("delete_expense"), QString(), QJsonObject{{"id", QString::number(id)}}).killed);
    EXPECT_EQ(count(QStringLiteral("expenses")), 0);
    EXPECT_NEAR(balance(CashKind::Bank, bank), 1000, 1e-6);
    expectBooksBalance();
}

}  // namespace

#include "controller/expenses/expenses_edit_controller.h"
#include "data/data_source/local/local_expenses_data/local_expenses_store.h"
#include "core/class/navigator.h"

namespace {

// The route's arguments as the list hands them over.
class ExpenseEditNavigator : public Navigator {
public:
    QVariant args;
    QStringList went;
    // Keeps both the route and its arguments, which arguments() then returns; that is how the edit
    // controller below learns which expense to open. The other moves leave the arguments
    // untouched.
    void to(const QString& name, const QVariant& a, ResultCallback) override { went << name, args = a; }
    void off(const QString& name, const QVariant&) override { went << name; }
    void offAllNamed(const QString& name, const QVariant&) override { went << name; }
    void back(const QVariant&) override {}
    QString currentRoute() const override { return QStringLiteral("/localExpensesEdit"); }
    QVariant arguments() const override { return args; }
    QStringList stack() const override { return {}; }
};

TEST_F(LocalExpenseDeleteTest, EditChangesTheRowOnlyAndUnchangedWritesNothing) {
    const qint64 id = saveByBank();
    const QString updatedBefore = scalar(QStringLiteral("SELECT expense_updated_at FROM expenses")).toString();
    ExpensesViewControllerImp list{std::make_unique<LocalExpensesStore>()};
    list.getData();
    auto* nav = new ExpenseEditNavigator;
    // Registered before the list navigates and before the edit controller starts, as both steps go
    // through this navigator.
    Services::put<Navigator>(nav, true);
    list.goToEditExpense(list.shownAt(0));
    ASSERT_EQ(nav->went, QStringList{"/localExpensesEdit"});

    ExpensesEditControllerImp edit{std::make_unique<LocalExpensesStore>()};
    edit.onInit();
    // The form shows the total paid, 115.00, not the net 100.
    EXPECT_EQ(edit.amountController.text(), "115.00");
    edit.editExpense();
    // Saving without a change gives a message and leaves the update time as it was, which shows
    // that the row was not written.
    ASSERT_EQ(dialogs->lastRequest().message, txt("35"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT expense_updated_at FROM expenses")).toString(), updatedBefore);

    edit.setCategory(QStringLiteral("إيجار"));
    edit.editExpense();
    QSqlQuery row = run(QStringLiteral("SELECT expense_category, expense_amount, net_amount, tax_amount, tax_percent FROM expenses "
                                       "WHERE id = ?"),
                        {id});
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.value(0).toString(), "إيجار");
    EXPECT_EQ(row.value(1).toString(), "115.00");
    // The total has to be split again as 100 and 15. Treating 115 as the net would give a tax of
    // 17.25.
    EXPECT_NEAR(row.value(2).toDouble(), 100, 1e-9);
    EXPECT_NEAR(row.value(3).toDouble(), 15, 1e-9);
    EXPECT_NEAR(row.value(4).toDouble(), 15, 1e-9);
    // A category change posts nothing: the bank stays at 885 and the voucher still has its single
    // entry.
    EXPECT_NEAR(balance(CashKind::Bank, bank), 885, 1e-6);
    EXPECT_EQ(count(QStringLiteral("journal_entries WHERE reference_type = 'payment_voucher'")), 1);
}

}  // namespace
