/*
 * Posts sales invoices through LocalJournalEntryHelper and checks the lines, account balances, box
 * or bank balance and movement row that result. The payment method picks the first line: the
 * default cash box, the default bank, or 1120 for a credit sale, which moves no money. Exchange
 * credit, discount and rounding add lines of their own. The last tests make the posting fail, or
 * roll back the caller's transaction around it, and check that the ledger is as it was.
 */
#include "posting_fixture.h"

#include "data/domain/posting/local_journal_entry_helper.h"

using H = LocalJournalEntryHelper;

namespace {
// The cases append the invoice number to this prefix to get the text of the cash line.
const QString kCashSale = QStringLiteral("مبيعات نقدية - فاتورة ");
}  // namespace

class SalesPostingTest : public PostingTest {};

TEST_F(SalesPostingTest, WorkedCashSalePostsFourLinesAndRaisesTheBoxInTheSameUnit) {
    // The box is linked to this account, so the sale debits 111101 and not the general 1111.
    const qint64 boxAccount = addAccount(QStringLiteral("111101"));
    const qint64 box = addTreasury(boxAccount, 40, true, true);

    // The customer pays 100 + 15 - 11.50 = 103.50. Debits are that and the discount, 115 together;
    // credits are revenue 100 and tax 15, also 115. The first argument, 5, shows up on the revenue
    // line alone.
    H::createSalesInvoiceEntry(5, 9, QStringLiteral("12"), QStringLiteral("cash"), QString(), 11.50, 100, 15, 103.50);

    const qint64 id = lastEntryId();
    EXPECT_EQ(linesOf(id), (QList<PostedLine>{
                               {QStringLiteral("111101"), 103.50, 0, kCashSale + QStringLiteral("12"), 1, 0},
                               {QStringLiteral("4100"), 0, 100, QStringLiteral("إيرادات مبيعات"), 2, 5},
                               {QStringLiteral("2120"), 0, 15, QStringLiteral("ضريبة القيمة المضافة 15%"), 3, 0},
                               {QStringLiteral("4150"), 11.50, 0, QStringLiteral("خصم مبيعات مسموح به - فاتورة 12"), 4, 0},
                           }));
    const QVariantMap e = entry(id);
    EXPECT_EQ(e.value("entry_number").toString(), QStringLiteral("JE-000001"));
    EXPECT_DOUBLE_EQ(e.value("total_debit").toDouble(), 115);
    EXPECT_DOUBLE_EQ(e.value("total_credit").toDouble(), 115);
    EXPECT_EQ(e.value("reference_type").toString(), QStringLiteral("sales_invoice"));
    // The invoice number is passed as the text "12" and stored as a number.
    EXPECT_EQ(e.value("reference_id").toLongLong(), 12);
    EXPECT_EQ(e.value("is_posted").toInt(), 1);
    EXPECT_EQ(e.value("created_by").toLongLong(), 7);  // the signed-in user when none is passed
    EXPECT_EQ(e.value("description").toString(), QStringLiteral("فاتورة مبيعات رقم: 12"));

    // Accounts move by their nature: the box's and the discount's (debit)
    // rise by debits, revenue and tax (credit) by credits.
    EXPECT_DOUBLE_EQ(scalar("SELECT current_balance FROM accounts WHERE id = ?", {boxAccount}).toDouble(), 103.50);
    EXPECT_DOUBLE_EQ(balanceOf("4100"), 100);
    EXPECT_DOUBLE_EQ(balanceOf("2120"), 15);
    EXPECT_DOUBLE_EQ(balanceOf("4150"), 11.50);

    EXPECT_DOUBLE_EQ(treasuryBalance(box), 143.50);
    const QList<PostedMovement> moved = movements("treasury_transactions");
    ASSERT_EQ(moved.size(), 1);
    EXPECT_EQ(moved[0].direction, QStringLiteral("in"));
    // The money side is filed as a receipt_voucher while the entry says sales_invoice; both carry
    // the invoice number as their reference id.
    EXPECT_EQ(moved[0].referenceType, QStringLiteral("receipt_voucher"));
    EXPECT_EQ(moved[0].referenceId, 12);
    EXPECT_DOUBLE_EQ(moved[0].amount, 103.50);
    EXPECT_DOUBLE_EQ(moved[0].before, 40);
    EXPECT_DOUBLE_EQ(moved[0].after, 143.50);
    EXPECT_EQ(moved[0].description, QStringLiteral("فاتورة مبيعات: 12"));
}

// Exchange, discount and rounding lines of a cash sale of total 50 on the
// box's account (1111: the box has no link of its own).
struct SaleCase {
    const char* name;
    double discount, net, tax, total, exchange;
    QList<PostedLine> expected;  // after line 1 and the revenue line
    // What the box gains: the total less the exchange credit, for example 50 - 20 = 30.
    double boxRise;
};

TEST_F(SalesPostingTest, ExchangeDiscountAndRoundingLinesFollowTheThresholds) {
    // Rounding is net plus tax, less discount and total: 50 - 50.02 = -0.02 is credited to 4170,
    // and 50 - 49.97 = 0.03 is debited. An exchange of 0.005 gets no line yet is still taken off
    // the cash, so 49.995 stands against 50; that gap, like the one of 0.004, is within the
    // tolerance of the balance check.
    const QList<SaleCase> cases = {
        {"exchange 20 is debited on 1120 and the box gets the rest", 0, 50, 0, 50, 20,
         {{"1111", 30, 0, kCashSale + "1", 1, 0}, {"4100", 0, 50, "إيرادات مبيعات", 2, 0},
          {"1120", 20, 0, "سداد برصيد مرتجع (استبدال) - فاتورة 1", 3, 0}}, 30},
        {"exchange of exactly 0.005 adds no line", 0, 50, 0, 50, 0.005,
         {{"1111", 49.995, 0, kCashSale + "1", 1, 0}, {"4100", 0, 50, "إيرادات مبيعات", 2, 0}}, 49.995},
        {"rounding of -0.004 adds no line", 0, 50, 0, 50.004, 0,
         {{"1111", 50.004, 0, kCashSale + "1", 1, 0}, {"4100", 0, 50, "إيرادات مبيعات", 2, 0}}, 50.004},
        {"rounding of -0.02 credits 4170", 0, 50, 0, 50.02, 0,
         {{"1111", 50.02, 0, kCashSale + "1", 1, 0}, {"4100", 0, 50, "إيرادات مبيعات", 2, 0},
          {"4170", 0, 0.02, "فروق تقريب - فاتورة 1", 3, 0}}, 50.02},
        {"a negative discount counts as 0 and its difference is rounding", -0.03, 50, 0, 49.97, 0,
         {{"1111", 49.97, 0, kCashSale + "1", 1, 0}, {"4100", 0, 50, "إيرادات مبيعات", 2, 0},
          {"4170", 0.03, 0, "فروق تقريب - فاتورة 1", 3, 0}}, 49.97},
    };
    for (const SaleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Lines go before their entries and movements before their boxes, so no row is left
        // pointing at a deleted one. With the old boxes gone, the one added next is the sole
        // default and starts from 0.
        run("DELETE FROM journal_entry_lines");
        run("DELETE FROM journal_entries");
        run("DELETE FROM treasury_transactions");
        run("DELETE FROM treasuries");
        const qint64 box = addTreasury(std::nullopt, 0, true, true);
        H::createSalesInvoiceEntry(std::nullopt, std::nullopt, "1", "cash", "3", c.discount, c.net, c.tax, c.total,
                                   c.exchange);
        // The whole list is compared, the cash line and the revenue line included.
        EXPECT_EQ(linesOf(lastEntryId()), c.expected);
        // Amounts such as 49.995 have no exact binary form, so the balance is compared with a
        // margin far below a cent.
        EXPECT_NEAR(treasuryBalance(box), c.boxRise, 1e-9);
    }
}

TEST_F(SalesPostingTest, CreditSaleOwesTheTotalLessTheExchangeAndMovesNoMoney) {
    const qint64 box = addTreasury(std::nullopt, 10, true, true);
    // The customer owes 100 - 25 = 75. The exchange line falls on 1120 as well, so that account is
    // debited 100 in two lines, which equals the revenue.
    H::createSalesInvoiceEntry(std::nullopt, 4, "8", "deferred", "3", 0, 100, 0, 100, 25);
    EXPECT_EQ(linesOf(lastEntryId()),
              (QList<PostedLine>{{"1120", 75, 0, "مبيعات آجلة - عميل: 4", 1, 0},
                                 {"4100", 0, 100, "إيرادات مبيعات", 2, 0},
                                 {"1120", 25, 0, "سداد برصيد مرتجع (استبدال) - فاتورة 8", 3, 0}}));
    EXPECT_DOUBLE_EQ(treasuryBalance(box), 10);
    EXPECT_TRUE(movements("treasury_transactions").isEmpty());
}

TEST_F(SalesPostingTest, DefaultCashBoxIsTheDefaultActiveOneElseTheLowestActiveId) {
    // This box has the lowest id and the default mark but is inactive, so it must lose on both
    // rules.
    const qint64 inactive = addTreasury(addAccount("A0"), 0, false, true);
    const qint64 first = addTreasury(addAccount("A1"));
    const qint64 second = addTreasury(addAccount("A2"));
    H::createSalesInvoiceEntry(std::nullopt, std::nullopt, "1", "cash", "3", 0, 10, 0, 10);
    EXPECT_EQ(linesOf(lastEntryId()).first().code, QStringLiteral("A1"));
    EXPECT_DOUBLE_EQ(treasuryBalance(first), 10);

    // The default mark now beats the lower id of the first box.
    run("UPDATE treasuries SET is_default = 1 WHERE id = ?", {second});
    H::createSalesInvoiceEntry(std::nullopt, std::nullopt, "2", "cash", "3", 0, 10, 0, 10);
    EXPECT_EQ(linesOf(lastEntryId()).first().code, QStringLiteral("A2"));
    EXPECT_DOUBLE_EQ(treasuryBalance(second), 10);
    EXPECT_DOUBLE_EQ(treasuryBalance(inactive), 0);
}

TEST_F(SalesPostingTest, BankSaleRaisesTheDefaultBank) {
    // The bank has no linked account, so the line uses 1112. Its balance goes from 5 to 25, and
    // the movement lands in bank_transactions instead of treasury_transactions.
    const qint64 bank = addBank(std::nullopt, 5);
    H::createSalesInvoiceEntry(std::nullopt, std::nullopt, "3", "bank", "3", 0, 20, 0, 20);
    EXPECT_EQ(linesOf(lastEntryId()).first(), (PostedLine{"1112", 20, 0, "مبيعات بنكية - فاتورة 3", 1, 0}));
    EXPECT_DOUBLE_EQ(bankBalance(bank), 25);
    ASSERT_EQ(movements("bank_transactions").size(), 1);
    EXPECT_EQ(movements("bank_transactions")[0].referenceType, QStringLiteral("receipt_voucher"));
}

// Every refusal leaves the ledger exactly as it was and reaches the caller.
TEST_F(SalesPostingTest, RefusedSalesLeaveNothingAndAreLogged) {
    addTreasury(std::nullopt, 50, true, true);
    run("INSERT INTO journal_entries (entry_number, entry_date) VALUES ('JE-000001', '2024-01-01')");
    struct Refusal {
        const char* name;
        std::function<void()> arrange;
        QString paymentMethod;
        double tax;
        QString message;
    };
    // The order also decides the tax: 2120 stays dropped after the first case, so the later ones
    // sell without tax and cannot stop on the balance. The trigger stays too, but the cases after
    // it fail on a missing box, bank or account before a movement is written. In the first case
    // the tax line is left out, which leaves 115 against 100.
    const QList<Refusal> refusals = {
        {"tax without 2120 is unbalanced", [] { dropAccount("2120"); }, "cash", 15,
         "قيد غير متوازن (JE-000002): مدين=115.00 دائن=100.00 فرق=15.0000"},
        {"the movement row refused by the database",
         [] {
             run("CREATE TRIGGER refuse_box_move BEFORE INSERT ON treasury_transactions "
                 "BEGIN SELECT RAISE(ABORT, 'movement refused'); END");
         },
         "cash", 0, "movement refused"},
        {"no active cash box and no 1111",
         [] {
             run("UPDATE treasuries SET is_active = 0");
             dropAccount("1111");
         },
         "cash", 0, "لا توجد خزينة نشطة"},
        {"no active bank and no 1112", [] { dropAccount("1112"); }, "bank", 0, "لا يوجد بنك نشط"},
        {"credit sale without 1120", [] { dropAccount("1120"); }, "deferred", 0, "حساب العملاء (1120) غير موجود"},
        {"no revenue account", [] { dropAccount("4100"); }, "cash", 0, "حساب إيرادات المبيعات (4100) غير موجود"},
    };
    // Each case adds its fault to the ones before; the order keeps every
    // failure the first one the posting meets.
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        r.arrange();
        // Taken after the fault is arranged, so that only the sale's own traces would show as a
        // difference.
        const LedgerSnapshot before = snapshot();
        // The position in the list makes the number, 90 for the first case and 95 for the last, so
        // each log search below finds its own case's record.
        const QString invoice = QStringLiteral("9%1").arg(&r - refusals.data());
        EXPECT_EQ(failureOf([&] {
                      H::createSalesInvoiceEntry(std::nullopt, std::nullopt, invoice, r.paymentMethod, "3", 0,
                                                 100, r.tax, 100 + r.tax);
                  }),
                  r.message);
        EXPECT_EQ(snapshot(), before);
        const QString logged = errorLogEntryWith(QStringLiteral("sales_invoice #") + invoice);
        EXPECT_TRUE(logged.contains(r.message)) << logged.toStdString();
    }
}

TEST_F(SalesPostingTest, SaleInsideACallersTransactionGoesWithItsRollback) {
    const qint64 box = addTreasury(std::nullopt, 0, true, true);
    // The caller opens the transaction, so the sale must neither commit nor end it. A posting that
    // committed by itself would survive the rollback and leave its entry and a box of 10.
    ASSERT_TRUE(db().transaction());
    H::createSalesInvoiceEntry(std::nullopt, std::nullopt, "1", "cash", "3", 0, 10, 0, 10);
    ASSERT_TRUE(db().rollback());
    EXPECT_EQ(snapshot(), (LedgerSnapshot{0, 0, 0, 0, 0}));
    EXPECT_DOUBLE_EQ(treasuryBalance(box), 0);
}
