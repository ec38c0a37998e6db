/*
 * Posts purchase invoices and salaries through LocalJournalEntryHelper and reads back the entry,
 * the cash box balance and the movement rows. A cash purchase, or a salary without a paying
 * account, lowers the default box together with its entry; a credit purchase, or a salary with a
 * paying account, leaves the box alone. Refusals are provoked by a trigger, a dropped account or
 * unequal amounts, and a snapshot taken beforehand must still match afterwards.
 */
#include "posting_fixture.h"
#include "core/functions/app_clock.h"

#include "data/domain/posting/local_journal_entry_helper.h"

using H = LocalJournalEntryHelper;

class PurchaseSalaryPostingTest : public PostingTest {};

TEST_F(PurchaseSalaryPostingTest, CashPurchasePaysTheBoxOutInTheEntrysUnit) {
    // The box has no account of its own, so its side of the entry falls on 1111.
    const qint64 box = addTreasury(std::nullopt, 500, true, true);
    // Goods 100 and tax 15 are debited, 115 in all; the 110 paid and the discount of 5 are
    // credited, also 115. The first argument, 3, is carried by the goods line alone. The box goes
    // from 500 to 390.
    H::createPurchaseInvoiceEntry(3, 21, "cash", 6, QString(), 5, 100, 15, 110);
    const qint64 id = lastEntryId();
    EXPECT_EQ(linesOf(id), (QList<PostedLine>{{"5100", 100, 0, "تكلفة البضاعة المشتراة", 1, 3},
                                              {"2120", 15, 0, "ضريبة القيمة المضافة - مدخلات", 2, 0},
                                              {"1111", 0, 110, "مشتريات نقدية", 3, 0},
                                              {"4160", 0, 5, "خصم مشتريات مكتسب - فاتورة 21", 4, 0}}));
    EXPECT_EQ(entry(id).value("reference_type").toString(), QStringLiteral("purchase_invoice"));
    EXPECT_EQ(entry(id).value("description").toString(), QStringLiteral("فاتورة مشتريات رقم: 21"));
    EXPECT_DOUBLE_EQ(treasuryBalance(box), 390);
    const QList<PostedMovement> moved = movements("treasury_transactions");
    ASSERT_EQ(moved.size(), 1);
    EXPECT_EQ(moved[0].direction, QStringLiteral("out"));
    // The movement is filed as a payment_voucher although the entry is a purchase_invoice; the two
    // share the reference id 21, so a search by type needs a different word in each table.
    EXPECT_EQ(moved[0].referenceType, QStringLiteral("payment_voucher"));
    EXPECT_EQ(moved[0].referenceId, 21);
    EXPECT_DOUBLE_EQ(moved[0].after, 390);
    EXPECT_EQ(moved[0].description, QStringLiteral("فاتورة مشتريات: 21"));
}

TEST_F(PurchaseSalaryPostingTest, CreditPurchasesAndRoundingLines) {
    const qint64 box = addTreasury(std::nullopt, 500, true, true);
    struct Case {
        const char* name;
        QString method;
        double discount, total, tax, finalAmount;
        QList<PostedLine> expected;
    };
    // Rounding is goods plus tax, less the discount and the final amount. In the second case 115 -
    // 114.99 = 0.01 is credited to 4170; in the third 100 - 100.5 = -0.5 is debited, the discount
    // of -2 having counted 0. A zero tax adds no line, and the line numbers close up. The method
    // "other" is posted to 2110 just as "deferred" is.
    const QList<Case> cases = {
        {"on credit to 2110", "deferred", 5, 100, 15, 110,
         {{"5100", 100, 0, "تكلفة البضاعة المشتراة", 1, 0}, {"2120", 15, 0, "ضريبة القيمة المضافة - مدخلات", 2, 0},
          {"2110", 0, 110, "مشتريات آجلة - مورد: 6", 3, 0}, {"4160", 0, 5, "خصم مشتريات مكتسب - فاتورة 4", 4, 0}}},
        {"a final short of the goods is credited as rounding", "other", 0, 100, 15, 114.99,
         {{"5100", 100, 0, "تكلفة البضاعة المشتراة", 1, 0}, {"2120", 15, 0, "ضريبة القيمة المضافة - مدخلات", 2, 0},
          {"2110", 0, 114.99, "مشتريات آجلة - مورد: 6", 3, 0}, {"4170", 0, 0.01, "فروق تقريب - فاتورة 4", 4, 0}}},
        {"a final above the goods is debited as rounding; a negative discount is 0", "deferred", -2, 100, 0, 100.5,
         {{"5100", 100, 0, "تكلفة البضاعة المشتراة", 1, 0}, {"2110", 0, 100.5, "مشتريات آجلة - مورد: 6", 2, 0},
          {"4170", 0.5, 0, "فروق تقريب - فاتورة 4", 3, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        H::createPurchaseInvoiceEntry(std::nullopt, 4, c.method, 6, "3", c.discount, c.total, c.tax, c.finalAmount);
        EXPECT_EQ(linesOf(lastEntryId()), c.expected);
    }
    EXPECT_DOUBLE_EQ(treasuryBalance(box), 500);
    EXPECT_TRUE(movements("treasury_transactions").isEmpty());
}

TEST_F(PurchaseSalaryPostingTest, RefusedPurchaseOrMovementLeavesNothing) {
    addTreasury(std::nullopt, 500, true, true);
    // The accounts are all in place, so the failure comes from the box movement alone and the
    // entry has to go with it.
    run("CREATE TRIGGER refuse_purchase_move BEFORE INSERT ON treasury_transactions "
        "BEGIN SELECT RAISE(ABORT, 'movement refused'); END");
    const LedgerSnapshot before = snapshot();
    EXPECT_EQ(failureOf([] { H::createPurchaseInvoiceEntry(std::nullopt, 8, "cash", 1, "3", 0, 100, 0, 100); }),
              QStringLiteral("movement refused"));
    EXPECT_EQ(snapshot(), before);
    // The log record outlasts the undone posting and is found by document type and number.
    EXPECT_FALSE(errorLogEntryWith("purchase_invoice #8").isEmpty());

    // The earlier snapshot still serves: dropping an account does not change what it holds.
    dropAccount("5100");
    EXPECT_EQ(failureOf([] { H::createPurchaseInvoiceEntry(std::nullopt, 9, "deferred", 1, "3", 0, 1, 0, 1); }),
              QStringLiteral("حساب تكلفة البضاعة (5100) غير موجود"));
    EXPECT_EQ(snapshot(), before);
}

TEST_F(PurchaseSalaryPostingTest, SalaryWithAPayingAccountMovesNoCashBox) {
    const qint64 box = addTreasury(std::nullopt, 5000, true, true);
    const qint64 paying = accountId("1112");
    // The net equals the basic pay and no allowances are passed, so the line's text ends in 0.0.
    // Since the paying account 1112 is given, it takes the credit.
    H::createSalaryEntry(2, 14, paying, 30, QString(), 2500.5, 2500.5);
    const qint64 id = lastEntryId();
    EXPECT_EQ(linesOf(id), (QList<PostedLine>{{"5200", 2500.5, 0, "راتب أساسي 2500.5 + بدلات 0.0", 1, 2},
                                              {"1112", 0, 2500.5, "صافي الراتب المدفوع", 2, 0}}));
    EXPECT_EQ(entry(id).value("description").toString(),
              QStringLiteral("راتب موظف رقم: 14 - ") + AppClock::today().toString("yyyy-MM-dd"));
    EXPECT_EQ(entry(id).value("reference_type").toString(), QStringLiteral("salary"));
    EXPECT_DOUBLE_EQ(treasuryBalance(box), 5000);

    // Without one the default cash box pays the net, in the same unit.
    H::createSalaryEntry(std::nullopt, 14, std::nullopt, 31, "3", 3000, 3000);
    // Whole amounts keep one decimal in this text, 3000.0, as 2500.5 does above.
    EXPECT_EQ(linesOf(lastEntryId()).first().description, QStringLiteral("راتب أساسي 3000.0 + بدلات 0.0"));
    EXPECT_DOUBLE_EQ(treasuryBalance(box), 2000);
    // The single movement belongs to the second salary; the one paid from 1112 added none.
    ASSERT_EQ(movements("treasury_transactions").size(), 1);
    EXPECT_EQ(movements("treasury_transactions")[0].description, QStringLiteral("راتب موظف: 14"));

    const LedgerSnapshot before = snapshot();
    // Pay of 3000 against a net of 2900, with nothing to explain the 100, does not balance. The
    // number in the message is the third because the two salaries above were posted.
    EXPECT_EQ(failureOf([] { H::createSalaryEntry(std::nullopt, 14, std::nullopt, 32, "3", 3000, 2900); }),
              QStringLiteral("قيد غير متوازن (JE-000003): مدين=3000.00 دائن=2900.00 فرق=100.0000"));
    EXPECT_EQ(snapshot(), before);
}
