/*
 * Follows the money of a salary payment from the choice of source to the books. One test works
 * through the page's dialogs, the others call LocalEmployeeData directly. After a payment they
 * compare the places that must agree: the salary row, the payment history, the credit in the
 * journal and the balance of the box or bank. Balances are read before paying and compared as
 * differences, so the opening amounts do not matter.
 */
#include "salary_window_fixture.h"
#include "core/functions/money.h"
#include "support/recording_dialogs.h"
#include "support/window_input.h"
#include "widget/general/custom_data_table.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// A salary paid from a cash box or a bank: the method recorded, the account
// credited and the money moved are the same choice, in whole halalas.
class BooksAddUp : public SalaryWindowTest {
protected:
    // The highest id is the latest payment. A salary without payments gives an empty text, so a
    // test can poll this until the payment has been recorded.
    static QString historyMethod(qint64 salaryId) {
        return scalar("SELECT payment_method FROM employee_salary_payment_history WHERE salary_id = ? ORDER BY id DESC LIMIT 1",
                      {salaryId})
            .toString();
    }
    // The salary entries' credit on one account.
    static double salaryCredit(const QString& code) {
        // An account with no salary entries gives 0 and not NULL, so a test can check that nothing
        // was taken from it.
        return scalar("SELECT COALESCE(SUM(l.credit), 0) FROM journal_entry_lines l JOIN journal_entries j ON j.id = l.journal_entry_id "
                      "JOIN accounts a ON a.id = l.account_id WHERE j.reference_type = 'salary' AND a.code = ?",
                      {code})
            .toDouble();
    }
};

// The page's dialog pays from the bank the user picks, the second of two on
// the bank account, and the history says a bank transfer; then from a cash box.
TEST_F(BooksAddUp, PaymentDialogPaysFromTheChosenMethodAndSource) {
    // Both banks share account 1112, so the account alone cannot tell which one paid. Only the
    // banks' own balances show whether the user's choice was kept.
    const qint64 second = addLinkedCash(CashKind::Bank, QStringLiteral("Second"), QStringLiteral("9000"), QStringLiteral("1112"));
    const qint64 a = employee("A", QStringLiteral("أحمد"), 3000.0);
    const qint64 b = employee("B", QStringLiteral("باسم"), 800.0);
    const qint64 toBank = salary(a, 3, 2025, 3000, 0, 0, 3000, 0);
    const qint64 toCash = salary(b, 3, 2025, 800, 0, 0, 800, 0);
    const double box0 = balance(CashKind::Treasury, box), bank0 = balance(CashKind::Bank, bank),
                 second0 = balance(CashKind::Bank, second);
    SalaryManagementView* v = open();
    ASSERT_TRUE(v);
    ASSERT_EQ(v->table()->rowCount(), 2);
    // Finds the row by the employee code in the first column, so the test does not depend on how
    // the table is sorted.
    const int rowA = v->table()->cellText(0, 0) == "A" ? 0 : 1;

    RealScreens::clickAction(v->table(), rowA, 10, 1);
    ItemPanelDialog* full = dialog("salaryPaymentDialog");
    ASSERT_TRUE(full);
    auto* method = part<QComboBox>(full, "paymentMethod");
    ASSERT_TRUE(method);
    ASSERT_TRUE(part<QComboBox>(full, "paymentTreasury") && part<QComboBox>(full, "paymentBank"));
    EXPECT_TRUE(part<QComboBox>(full, "paymentTreasury")->isVisible());
    // The method comes first, because it decides which list of sources is visible: treasuries at
    // the start, banks after this choice.
    ASSERT_TRUE(WindowInput::pick(method, QStringLiteral("bank_transfer")));
    auto* banks = part<QComboBox>(full, "paymentBank");
    EXPECT_TRUE(banks->isVisible());
    EXPECT_FALSE(part<QComboBox>(full, "paymentTreasury")->isVisible());
    ASSERT_TRUE(WindowInput::pick(banks, second));
    WindowInput::click(part<QPushButton>(full, "paymentConfirm"));
    // The payment is awaited through its history row; the balances are only read once that row is
    // there.
    ASSERT_TRUE(waitFor([&] { return historyMethod(toBank) == "bank_transfer"; }, 5000))
        << historyMethod(toBank).toStdString() << " / " << dialogs->lastRequest().message.toStdString();
    EXPECT_EQ(salaryRow(toBank).value("payment_method").toString(), "bank_transfer");
    EXPECT_DOUBLE_EQ(balance(CashKind::Bank, second), second0 - 3000);
    // The first bank must be untouched, although its account is the one credited below.
    EXPECT_DOUBLE_EQ(balance(CashKind::Bank, bank), bank0);
    EXPECT_DOUBLE_EQ(balance(CashKind::Treasury, box), box0);
    EXPECT_DOUBLE_EQ(salaryCredit("1112"), 3000);
    EXPECT_DOUBLE_EQ(salaryCredit("1111"), 0);

    // Looked up again, since the table may have been reloaded or sorted differently after the
    // first payment.
    const int rowB = v->table()->cellText(0, 0) == "B" ? 0 : 1;
    RealScreens::clickAction(v->table(), rowB, 10, 2);
    ItemPanelDialog* partial = dialog("salaryPartialDialog");
    ASSERT_TRUE(partial);
    ASSERT_TRUE(WindowInput::pick(part<QComboBox>(partial, "paymentMethod"), QStringLiteral("cash")));
    EXPECT_TRUE(part<QComboBox>(partial, "paymentTreasury")->isVisible());
    // 300 of 800, an amount below the remaining balance, as a partial payment requires.
    WindowInput::typeInto(part<QLineEdit>(partial, "paymentAmount"), "300");
    WindowInput::click(part<QPushButton>(partial, "paymentConfirm"));
    ASSERT_TRUE(waitFor([&] { return historyMethod(toCash) == "cash"; }, 5000)) << historyMethod(toCash).toStdString();
    EXPECT_DOUBLE_EQ(balance(CashKind::Treasury, box), box0 - 300);
    EXPECT_DOUBLE_EQ(salaryCredit("1111"), 300);
    expectBooksBalance();
}

// Called as the page called it before (the main cash account, the method
// "bank_transfer"), the payment records the method of where the money left.
TEST_F(BooksAddUp, PaymentRecordsTheMethodOfTheAccountPaidFrom) {
    const qint64 e = employee("A", QStringLiteral("أ"), 3000.0);
    const qint64 s = salary(e, 3, 2025, 3000, 0, 0, 3000, 0);
    struct Case {
        const char* code;
        const char* method;
    };
    // Both payments are taken from the same salary. 100 from each account leaves 2800 of 3000, so
    // the second is not refused for want of a remaining balance. The credit is checked per
    // account, so each must show exactly 100.
    for (const Case& k : {Case{"1111", "cash"}, Case{"1112", "bank_transfer"}}) {
        LocalEmployeeData::SalaryPosting p = posting();
        p.payingAccountId = accountId(QString::fromLatin1(k.code));
        const QVariantMap answer = pay(s, 100, false, p);
        ASSERT_EQ(status(answer), "success") << message(answer).toStdString();
        EXPECT_EQ(historyMethod(s), k.method) << k.code;
        EXPECT_EQ(salaryRow(s).value("payment_method").toString(), k.method) << k.code;
        EXPECT_DOUBLE_EQ(salaryCredit(QString::fromLatin1(k.code)), 100) << k.code;
    }
    expectBooksBalance();
}

// The run, a deduction and a payment fix their figures in halalas: the row,
// the history, the entry and the cash box hold the same two-decimal numbers.
TEST_F(BooksAddUp, SalaryFiguresAreKeptInWholeHalalas) {
    ensureTypes();
    // Both amounts end in half a halala, so rounding at the wrong point shows. Rounded first,
    // 3000.01 + 100.13 gives 3100.14; added first, 3000.005 + 100.125 would give 3100.13.
    const qint64 e = employee("A", QStringLiteral("أ"), 3000.005);
    allowance(e, 100.125);
    ASSERT_EQ(status(LocalEmployeeData().downloadSalaries(3, 2025, false)), "success");
    const qint64 s = scalar("SELECT id FROM employee_salaries WHERE employee_id = ?", {e}).toLongLong();
    struct Figure {
        const char* column;
        double value;
    };
    // EXPECT_EQ compares the doubles exactly, so a stored remainder of less than a halala fails
    // here.
    for (const Figure& f : {Figure{"basic_salary", 3000.01}, Figure{"allowances", 100.13}, Figure{"net_salary", 3100.14},
                            Figure{"remaining_balance", 3100.14}})
        EXPECT_EQ(salaryRow(s).value(f.column).toDouble(), f.value) << f.column;

    ASSERT_EQ(status(deduct(e, "10.005", 3, 2025)), "success");
    // 10.005 is rounded to 10.01 before it is taken off: 3100.14 - 10.01 = 3090.13.
    EXPECT_EQ(salaryRow(s).value("deductions").toDouble(), 10.01);
    EXPECT_EQ(salaryRow(s).value("net_salary").toDouble(), 3090.13);

    const double box0 = balance(CashKind::Treasury, box);
    // The extra 0.004 must disappear everywhere. The row, history, entry and box all show 1000.00,
    // and 3090.13 - 1000.00 leaves 2090.13.
    const QVariantMap answer = pay(s, 1000.004, false, posting());
    ASSERT_EQ(status(answer), "success") << message(answer).toStdString();
    EXPECT_EQ(salaryRow(s).value("paid_amount").toDouble(), 1000.0);
    EXPECT_EQ(salaryRow(s).value("remaining_balance").toDouble(), 2090.13);
    EXPECT_EQ(scalar("SELECT payment_amount FROM employee_salary_payment_history WHERE salary_id = ?", {s}).toDouble(), 1000.0);
    EXPECT_EQ(salaryCredit("1111"), 1000.0);
    EXPECT_EQ(balance(CashKind::Treasury, box), box0 - 1000.0);
    expectBooksBalance();
}

// A short balance is refused in the interface's language, both amounts with
// two decimals, never the stored fraction of a halala.
TEST_F(BooksAddUp, ShortBalanceRefusalSpeaksTheInterfaceLanguage) {
    const qint64 cash = accountId("1111");
    // Written directly so that the stored balance has a third decimal; 716.695 must be shown as
    // 716.70.
    run("UPDATE accounts SET current_balance = 716.695 WHERE id = ?", {cash});
    setLanguage("en");
    EXPECT_EQ(LocalEmployeeData::checkLiquidBalance(cash, 3000, false),
              QStringLiteral("Insufficient cash box balance, available: 716.70\nAmount required: 3000.00"));
    // Same account and same amounts: the source passed in changes only the wording, and without it
    // the text speaks of the cash box.
    EXPECT_EQ(LocalEmployeeData::checkLiquidBalance(cash, 3000, false, Money::Source::Bank),
              QStringLiteral("Insufficient bank balance, available: 716.70\nAmount required: 3000.00"));
    // The language is switched between calls, so the text has to be built at the time of each
    // call.
    setLanguage("ar");
    EXPECT_EQ(LocalEmployeeData::checkLiquidBalance(cash, 3000, false),
              QStringLiteral("رصيد الخزينة غير كافٍ، المتوفر: 716.70\nالمبلغ المطلوب: 3000.00"));
}

}  // namespace
