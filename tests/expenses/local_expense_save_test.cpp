/*
 * Saves expenses through the entry form's controller into the SQLite database, then reads the
 * tables back to see that the expense row, payment voucher, journal entry and cash box balance
 * agree. A typical test fills a form, calls addExpense, follows the saved ids from expense to
 * voucher to entry lines, and looks at the recorded dialogs for what the user was told. Failure
 * tests stop a save part way with checks, temporary triggers or a run killed at a named point, and
 * expect the tables and balances as they stood before. Expected balances are worked from the
 * fixture's opening 1000.
 */
#include "core/services/error_log_service.h"
#include "core/services/image_service.h"
#include "expenses_fixture.h"
#include "support/kill_harness.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Opens one treasury and one bank at 1000 each before a test builds its form. Tests that choose no
// cash box expect the payment to come out of `box`.
class LocalExpenseSaveTest : public ExpensesTest {
protected:
    void SetUp() override {
        ExpensesTest::SetUp();
        box = cashBox(CashKind::Treasury, QStringLiteral("Main"), QStringLiteral("1000"));
        bank = cashBox(CashKind::Bank, QStringLiteral("Bank"), QStringLiteral("1000"));
    }
    // Row ids of the two cash boxes, used to match the voucher's treasury_id and to read or
    // overwrite balances. They stay 0 until SetUp has run.
    qint64 box = 0;
    qint64 bank = 0;
};

TEST_F(LocalExpenseSaveTest, TaxIncludedWritesRowVoucherAndEntryUnderOneCommit) {
    auto c = form(QStringLiteral("115"));
    // With tax inclusive, the typed 115 is the gross amount: at 15 percent it splits into 115 /
    // 1.15 = 100 net and 15 tax, while the cash box pays the full 115.
    c->useTax = true;
    c->isTaxInclusive = true;
    c->costCenterId.reset();
    // Taken before the save because the check at the end is on the change in the account, not on
    // its absolute balance.
    const double cashBefore = accountBalance(QStringLiteral("1111"));
    c->addExpense();
    // An id of 0 means nothing was saved. The dialog text is printed as the reason, and the count
    // guard keeps lastRequest from being read when no dialog was shown.
    ASSERT_GT(c->lastSavedId(), 0) << (dialogs->count() ? dialogs->lastRequest().message.toStdString() : "");
    const qint64 id = c->lastSavedId();

    QSqlQuery row = run(QStringLiteral("SELECT expense_amount, net_amount, tax_amount, tax_percent, account_id, "
                                       "expense_date, expense_invoice FROM expenses WHERE id = ?"),
                        {id});
    ASSERT_TRUE(row.next());
    // Compared as text on purpose: with tax on, the amount is stored with two decimals, whereas
    // with tax off the typed text is kept as it is ("100" in the next test).
    EXPECT_EQ(row.value(0).toString(), "115.00");
    EXPECT_NEAR(row.value(1).toDouble(), 100, 1e-9);
    EXPECT_NEAR(row.value(2).toDouble(), 15, 1e-9);
    EXPECT_NEAR(row.value(3).toDouble(), 15, 1e-9);
    EXPECT_EQ(row.value(4).toLongLong(), accountId(QStringLiteral("5600")));
    EXPECT_EQ(row.value(5).toString(), "2025-03-05");
    EXPECT_EQ(row.value(6).toString(), "");

    QSqlQuery v = run(QStringLiteral("SELECT id, amount, notes, source, source_id, voucher_date, treasury_id, bank_id, "
                                     "payment_to, description FROM payment_vouchers"));
    ASSERT_TRUE(v.next());
    const qint64 voucherId = v.value(0).toLongLong();
    EXPECT_NEAR(v.value(1).toDouble(), 115, 1e-9);
    EXPECT_EQ(v.value(2).toString(), QStringLiteral("سند صرف تلقائي - مصروف رقم ") + QString::number(id));
    EXPECT_EQ(v.value(3).toString(), "expense");
    EXPECT_EQ(v.value(4).toString(), QString::number(id));
    // Only the start is compared, because the stored time may go on with milliseconds.
    EXPECT_TRUE(v.value(5).toString().startsWith("2025-03-05T00:00:00")) << v.value(5).toString().toStdString();
    EXPECT_EQ(v.value(6).toLongLong(), box);
    EXPECT_TRUE(v.value(7).isNull());
    EXPECT_EQ(v.value(8).toString(), "expense");
    // A second row would mean the save had written more than one voucher.
    EXPECT_FALSE(v.next());
    EXPECT_NEAR(balance(CashKind::Treasury, box), 885, 1e-6);

    // The entry is filed under the voucher's id, not the expense's, so the voucher id read above
    // is the way to reach it.
    const auto lines = entryLines(QStringLiteral("payment_voucher"), voucherId);
    // Each line is a tuple of account code, debit, credit and cost centre. Debits of 100 and 15
    // meet the single credit of 115. The size must hold before the lines are indexed.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(std::get<0>(lines[0]), "5600");
    EXPECT_NEAR(std::get<1>(lines[0]), 100, 1e-6);
    EXPECT_EQ(std::get<0>(lines[1]), "2120");
    EXPECT_NEAR(std::get<1>(lines[1]), 15, 1e-6);
    EXPECT_EQ(std::get<0>(lines[2]), "1111");
    EXPECT_NEAR(std::get<2>(lines[2]), 115, 1e-6);
    EXPECT_NEAR(accountBalance(QStringLiteral("1111")), cashBefore - 115, 1e-6);
    expectBooksBalance();
    ASSERT_FALSE(dialogs->shown().isEmpty());
    EXPECT_EQ(dialogs->shown().last().request.message, txt("25"));
}

TEST_F(LocalExpenseSaveTest, CostCenterReachesOnlyTheEntryAndTaxOffKeepsTheTypedAmount) {
    const qint64 center = scalar(QStringLiteral("SELECT id FROM cost_centers ORDER BY id DESC LIMIT 1")).toLongLong();
    ASSERT_GT(center, 0);
    auto c = form(QStringLiteral("100"));
    c->costCenterId = center;
    c->addExpense();
    ASSERT_GT(c->lastSavedId(), 0);
    // The column is read as text, so "100.00" would fail here: without tax the amount is not
    // reformatted.
    EXPECT_EQ(scalar(QStringLiteral("SELECT expense_amount FROM expenses")).toString(), "100");
    EXPECT_EQ(scalar(QStringLiteral("SELECT tax_amount FROM expenses")).toDouble(), 0);
    const qint64 voucherId = scalar(QStringLiteral("SELECT id FROM payment_vouchers")).toLongLong();
    const auto lines = entryLines(QStringLiteral("payment_voucher"), voucherId);
    ASSERT_EQ(lines.size(), 2);
    // Only the expense line carries the cost centre. The cash box line must hold a null, not 0.
    EXPECT_EQ(std::get<3>(lines[0]).toLongLong(), center);
    EXPECT_TRUE(std::get<3>(lines[1]).isNull());
}

TEST_F(LocalExpenseSaveTest, SwitchOffWritesNoEntry) {
    // This preference silences the journal entry alone. The expense and voucher are still written
    // and the box still pays, 1000 - 100 = 900.
    prefs().setBool(QStringLiteral("journal_auto_expenses"), false);
    auto c = form(QStringLiteral("100"));
    c->addExpense();
    EXPECT_EQ(count(QStringLiteral("expenses")), 1);
    EXPECT_EQ(count(QStringLiteral("payment_vouchers")), 1);
    EXPECT_EQ(count(QStringLiteral("journal_entries WHERE reference_type = 'payment_voucher'")), 0);
    EXPECT_NEAR(balance(CashKind::Treasury, box), 900, 1e-6);
}

TEST_F(LocalExpenseSaveTest, BalanceCheckRefusesAboveTheBalanceUnlessAllowed) {
    run(QStringLiteral("UPDATE treasuries SET current_balance = 100 WHERE id = ?"), {box});
    struct Case {
        const char* amount;
        bool allowNegative;
        bool saved;
    };
    // The limit is strict: against a balance of 100, 100.01 is refused and exactly 100 goes
    // through. With negative balances allowed, 500 is saved as well.
    for (const Case& k : {Case{"100.01", false, false}, Case{"100", false, true}, Case{"500", true, true}}) {
        prefs().setBool(QStringLiteral("allow_negative_balance"), k.allowNegative);
        dialogs->clear();
        // Counted afresh for each case, since rows saved by earlier cases stay in the table.
        const int before = count(QStringLiteral("expenses"));
        auto c = form(QString::fromLatin1(k.amount));
        c->addExpense();
        EXPECT_EQ(count(QStringLiteral("expenses")), before + (k.saved ? 1 : 0)) << k.amount;
        if (!k.saved) {
            ASSERT_EQ(dialogs->count(), 1);
            EXPECT_EQ(dialogs->lastRequest().title, txt("105"));
            EXPECT_EQ(dialogs->lastRequest().message, QStringLiteral("رصيد الخزينة غير كافٍ، المتوفر: 100.00"));
        }
        // A saved case has moved the balance (to 0 after paying 100, to -400 after paying 500), so
        // it is put back before the next form loads it.
        run(QStringLiteral("UPDATE treasuries SET current_balance = 100 WHERE id = ?"), {box});
    }
}

TEST_F(LocalExpenseSaveTest, ChecksStopBeforeAnythingIsWritten) {
    struct Case {
        const char* what;
        const char* expect;
    };
    // Numbers in the second column are translation keys passed to txt. The words stand for
    // messages that are matched by their own branch below.
    for (const Case& k : {Case{"category", "876"}, Case{"date", "877"}, Case{"negative", "gt0"}, Case{"account", "account"},
                          Case{"bank", "bank"}}) {
        dialogs->clear();
        auto c = form(QStringLiteral("100"));
        const QString what = QString::fromLatin1(k.what);
        // Each case spoils one field of an otherwise complete form, so the single dialog can only
        // come from that field's check.
        if (what == "category") c->selectedCategory.reset();
        if (what == "date") c->expenseDate.reset();
        if (what == "negative") c->amountController.setText(QStringLiteral("-100"));
        if (what == "account") c->selectedAccountId.reset();
        if (what == "bank") {
            c->paymentMethod = QStringLiteral("bank");
            c->selectedBankId.reset();
        }
        c->addExpense();
        EXPECT_EQ(count(QStringLiteral("expenses")), 0) << k.what;
        // Exactly one dialog: the first failed check ends the save instead of letting later checks
        // report too.
        ASSERT_EQ(dialogs->count(), 1) << k.what;
        const QString message = dialogs->lastRequest().message;
        const QString expect = QString::fromLatin1(k.expect);
        if (expect == "gt0") EXPECT_EQ(message, ExpenseEntryForm::notAboveZeroText());
        else if (expect == "account") EXPECT_EQ(message, QStringLiteral("يرجى اختيار الحساب المحاسبي"));
        else if (expect == "bank") EXPECT_EQ(message, QStringLiteral("يرجى اختيار البنك"));
        else EXPECT_EQ(message, txt(expect)) << k.what;
        EXPECT_EQ(c->statusRequest(), StatusRequest::none);
    }
    EXPECT_NEAR(balance(CashKind::Treasury, box), 1000, 1e-6);
}

TEST_F(LocalExpenseSaveTest, FailedVoucherLeavesNothingAndRemovesTheImageCopy) {
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString source = tempPath() + "/invoice.png";
    ASSERT_TRUE(picture.save(source));
    // A temporary trigger belongs to this connection only. RAISE(ABORT) undoes just the failing
    // insert and leaves the transaction open, so an expense row written before it disappears only
    // if the save itself rolls back.
    run(QStringLiteral("CREATE TEMP TRIGGER refuse_vouchers BEFORE INSERT ON main.payment_vouchers "
                       "BEGIN SELECT RAISE(ABORT, 'refused by test'); END"));
    auto c = form(QStringLiteral("100"));
    c->invoiceImage = source;
    c->addExpense();
    EXPECT_EQ(count(QStringLiteral("expenses")), 0);
    EXPECT_EQ(count(QStringLiteral("payment_vouchers")), 0);
    EXPECT_EQ(count(QStringLiteral("treasury_transactions WHERE reference_type = 'payment_voucher'")), 0);
    EXPECT_NEAR(balance(CashKind::Treasury, box), 1000, 1e-6);
    // A database rollback does not touch files, so the copied picture has to be deleted by the
    // save when it fails.
    EXPECT_TRUE(QDir(ImageService::imagesDir()).entryList(QDir::Files).isEmpty());
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().title, txt("105"));
    EXPECT_TRUE(dialogs->lastRequest().message.contains("refused by test"));
    // The form keeps what was typed and can be saved again.
    EXPECT_EQ(c->amountController.text(), "100");
    EXPECT_EQ(c->statusRequest(), StatusRequest::none);
    run(QStringLiteral("DROP TRIGGER temp.refuse_vouchers"));
    // The same controller is used again, so the picture and the fields from the failed attempt
    // must still be in place for this save to work.
    c->addExpense();
    EXPECT_EQ(count(QStringLiteral("expenses")), 1);
    const QString stored = scalar(QStringLiteral("SELECT expense_invoice FROM expenses")).toString();
    // The row points to the copy under its new name, not to the picture the user picked.
    EXPECT_TRUE(stored.startsWith(ImageService::imagesDir() + "/img_")) << stored.toStdString();
    EXPECT_TRUE(QFile::exists(stored));
}

TEST_F(LocalExpenseSaveTest, FailedEntryRefusesExpenseAndVoucherAndSaysWhy) {
    // This fails one step later than a refused voucher: the entry refers to the voucher's id, so
    // the expense and voucher inserts have already run and must be undone with it.
    run(QStringLiteral("CREATE TEMP TRIGGER refuse_entries BEFORE INSERT ON main.journal_entries "
                       "BEGIN SELECT RAISE(ABORT, 'entry refused by test'); END"));
    auto c = form(QStringLiteral("100"));
    c->addExpense();
    EXPECT_EQ(count(QStringLiteral("expenses")), 0);
    EXPECT_EQ(count(QStringLiteral("payment_vouchers")), 0);
    EXPECT_EQ(count(QStringLiteral("journal_entries WHERE reference_type = 'payment_voucher'")), 0);
    EXPECT_NEAR(balance(CashKind::Treasury, box), 1000, 1e-6);
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Error);
    EXPECT_TRUE(dialogs->lastRequest().message.contains("entry refused by test"));
    EXPECT_EQ(c->amountController.text(), QStringLiteral("100")) << "the form stays as typed";
}

// A save killed at each step leaves all of it or none of it on reopen.
TEST_F(LocalExpenseSaveTest, KilledSaveIsAllOrNothing) {
    // A finished save request with tax off, so net equals total. The voucher part has no
    // source_id, because the expense id is not known until its row is inserted.
    const QJsonObject args{
        {"row", QJsonObject{{"expense_title", "t"}, {"expense_description", "d"}, {"expense_amount", "100"},
                            {"expense_category", "إيجار"}, {"expense_date", "2025-03-05"}, {"expense_invoice", ""},
                            {"account_id", accountId("5600")}, {"net_amount", 100}, {"tax_amount", 0}, {"tax_percent", 0}}},
        {"voucher", QJsonObject{{"voucher_date", "2025-03-05T00:00:00.000"}, {"amount", "100"}, {"payment_method", "cash"},
                                {"treasury_id", QString::number(box)}, {"payment_to", "expense"}, {"payee_name", "x"},
                                {"expense_type", "t"}, {"description", "إيجار - t"}, {"source", "expense"}}},
        {"entry", true},
        {"total", 100},
        {"net", 100},
        {"tax", 0},
        {"user_id", "1"}};
    // The points follow the order of the save. At the last one all rows are written but not
    // committed, so even there nothing may survive.
    for (const char* point : {"expense_row", "voucher", "entry", "before_commit"}) {
        // This connection is closed so that the run has the database to itself. The next call to
        // db() opens it again, which is when SQLite discards what an unfinished transaction left
        // behind.
        SqliteService::close();
        const KillRun r = KillHarness::run(QStringLiteral("save_expense"), QString::fromLatin1(point), args);
        ASSERT_TRUE(r.killed) << point << " " << r.output.toStdString();
        ASSERT_TRUE(SqliteService::db().isOpen());
        EXPECT_EQ(KillHarness::integrityCheck(SqliteService::db()), "ok");
        EXPECT_EQ(count(QStringLiteral("expenses")), 0) << point;
        EXPECT_EQ(count(QStringLiteral("payment_vouchers")), 0) << point;
        EXPECT_EQ(count(QStringLiteral("journal_entries WHERE reference_type = 'payment_voucher'")), 0) << point;
        EXPECT_NEAR(balance(CashKind::Treasury, box), 1000, 1e-6) << point;
    }
    SqliteService::close();
    // With no kill point the same arguments go through to the end. This shows that the zero counts
    // above came from the kill and not from a request that could never succeed.
    const KillRun done = KillHarness::run(QStringLiteral("save_expense"), QString(), args);
    ASSERT_FALSE(done.killed);
    EXPECT_TRUE(done.output.contains(QStringLiteral("\"status\":\"success\""))) << done.output.toStdString();
    EXPECT_EQ(count(QStringLiteral("expenses")), 1);
    EXPECT_EQ(count(QStringLiteral("payment_vouchers")), 1);
    EXPECT_EQ(count(QStringLiteral("journal_entries WHERE reference_type = 'payment_voucher'")), 1);
    // One payment only: had any killed run left its 100 behind, this would be below 900.
    EXPECT_NEAR(balance(CashKind::Treasury, box), 900, 1e-6);
    expectBooksBalance();
}

}  // namespace

namespace {

// The form is built while the box still holds 1000, so its own loaded figure would let 100
// through. The refusal has to come from a fresh read during the save, which is why the message
// names 50.00.
TEST_F(LocalExpenseSaveTest, BalanceIsCheckedAgainInsideTheSave) {
    auto c = form(QStringLiteral("100"));
    // Paid out elsewhere after the form loaded its balances.
    run(QStringLiteral("UPDATE treasuries SET current_balance = 50 WHERE id = ?"), {box});
    c->addExpense();
    EXPECT_EQ(count(QStringLiteral("expenses")), 0);
    EXPECT_EQ(count(QStringLiteral("payment_vouchers")), 0);
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().title, txt("105"));
    EXPECT_EQ(dialogs->lastRequest().message, QStringLiteral("رصيد الخزينة غير كافٍ، المتوفر: 50.00"));
    EXPECT_EQ(c->statusRequest(), StatusRequest::none);
}

}  // namespace
