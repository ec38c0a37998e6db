/*
 * Posts payment and receipt vouchers, opening balances and bad debts through
 * LocalJournalEntryHelper, and checks the accounts chosen from the target, the source and the ids
 * given. The voucher functions write the entry alone and leave box balances and movements
 * untouched. Opening balances are set against capital, 3100, and the IfAbsent form posts once for
 * a reference type and id. Refused vouchers must leave the ledger snapshot unchanged.
 */
#include "posting_fixture.h"

#include "data/domain/posting/local_journal_entry_helper.h"

using H = LocalJournalEntryHelper;

class VoucherOpeningPostingTest : public PostingTest {};

TEST_F(VoucherOpeningPostingTest, VoucherEntriesByTargetAndSourceMoveNoMoney) {
    const qint64 linkedBox = addTreasury(addAccount("B1"), 100, true, true);
    // The voucher functions take the box id as text; an empty one means that no particular box is
    // named.
    const QString box = QString::number(linkedBox);
    struct Case {
        const char* name;
        std::function<void()> post;
        QList<PostedLine> expected;
        QString description;
    };
    // In the first case the total of 115 splits into 100 on the expense and 15 on 2120, while the
    // box's account B1 is credited with all of it. Without a net amount the whole sum goes to one
    // account, as the 40 does on 5600. An empty box or bank id falls back to 1111 or 1112.
    // Receipts mirror this: the money line is the debit, and the source picks 1120, 2130 or 4200
    // for the credit. The optional number, 4 or 2, lands on the line facing the money.
    const QList<Case> cases = {
        {"expense with input tax",
         [&] {
             H::createPaymentVoucherEntry({}, 4, accountId("5300"), "كهرباء", "cash", "expense", 115, box, "3", "11",
                                          {.netAmount = 100, .payeeId = {}, .taxAmount = 15});
         },
         {{"5300", 100, 0, "كهرباء", 1, 4}, {"2120", 15, 0, "ضريبة القيمة المضافة - مدخلات", 2, 0},
          {"B1", 0, 115, "صرف نقدي", 3, 0}},
         "سند صرف رقم: 11"},
        {"other without an account goes to 5600 from an unlinked bank",
         [&] { H::createPaymentVoucherEntry("", std::nullopt, std::nullopt, "", "bank", "other", 40, "", "3", "12"); },
         {{"5600", 40, 0, "مصروف", 1, 0}, {"1112", 0, 40, "صرف بنكي", 2, 0}},
         "سند صرف رقم: 12"},
        {"supplier payment from an empty cash box id uses 1111",
         [&] {
             H::createPaymentVoucherEntry({}, std::nullopt, std::nullopt, "", "cash", "supplier", 70, "", "3", "13",
                                          {.netAmount = {}, .payeeId = "5", .taxAmount = 0});
         },
         {{"2110", 70, 0, "سداد لمورد - 5", 1, 0}, {"1111", 0, 70, "صرف نقدي", 2, 0}},
         "سند صرف رقم: 13"},
        {"receipt from a customer",
         [&] { H::createReceiptVoucherEntry({}, 2, std::nullopt, "9", "customer", "cash", 60, box, "3", "R-1"); },
         {{"B1", 60, 0, "قبض نقدي", 1, 0}, {"1120", 0, 60, "تحصيل من عميل - 9", 2, 2}},
         "سند قبض رقم: R-1"},
        {"receipt from an employee",
         [&] { H::createReceiptVoucherEntry({}, std::nullopt, std::nullopt, "4", "employee", "bank", 8, {}, "3", "15"); },
         {{"1112", 8, 0, "قبض بنكي", 1, 0}, {"2130", 0, 8, "قبض من موظف - 4", 2, 0}},
         "سند قبض رقم: 15"},
        {"receipt from other without an account credits 4200",
         [&] { H::createReceiptVoucherEntry({}, std::nullopt, std::nullopt, {}, "other", "cash", 9, box, "3", "16"); },
         {{"B1", 9, 0, "قبض نقدي", 1, 0}, {"4200", 0, 9, "قبض - أخرى", 2, 0}},
         "سند قبض رقم: 16"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.post();
        EXPECT_EQ(linesOf(lastEntryId()), c.expected);
        EXPECT_EQ(entry(lastEntryId()).value("description").toString(), c.description);
    }
    // A voucher id that is not a whole number is referenced as 0.
    EXPECT_EQ(scalar("SELECT reference_id FROM journal_entries WHERE description = 'سند قبض رقم: R-1'").toLongLong(), 0);
    // B1 was posted to several times above, yet the box still holds its 100: saving the voucher's
    // money movement is not the task of these functions.
    EXPECT_DOUBLE_EQ(treasuryBalance(linkedBox), 100);
    EXPECT_TRUE(movements("treasury_transactions").isEmpty());
}

TEST_F(VoucherOpeningPostingTest, VoucherRefusalsLeaveNothing) {
    struct Refusal {
        const char* name;
        std::function<void()> post;
        QString message;
    };
    // An unknown target yields no debit line, so 0 stands against 5 and the balance check refuses
    // it. With 2120 gone the tax line is left out, and 100 faces 115. Both messages carry
    // JE-000001 because a refused entry uses up no number.
    const QList<Refusal> refusals = {
        {"unknown target has only the credit line",
         [] { H::createPaymentVoucherEntry({}, std::nullopt, std::nullopt, "", "cash", "nobody", 5, "", "3", "1"); },
         "قيد غير متوازن (JE-000001): مدين=0.00 دائن=5.00 فرق=-5.0000"},
        {"expense tax without 2120",
         [] {
             dropAccount("2120");
             H::createPaymentVoucherEntry({}, std::nullopt, std::nullopt, "", "cash", "expense", 115, "", "3", "2",
                                          {.netAmount = 100, .payeeId = {}, .taxAmount = 15});
         },
         "قيد غير متوازن (JE-000001): مدين=100.00 دائن=115.00 فرق=-15.0000"},
        {"other with neither account nor 5600",
         [] {
             dropAccount("5600");
             H::createPaymentVoucherEntry({}, std::nullopt, std::nullopt, "", "cash", "other", 5, "", "3", "3");
         },
         "حساب المصروف غير موجود"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        // Taken before the post, which in two cases also drops an account; the comparison holds
        // because dropping one does not alter what the snapshot records.
        const LedgerSnapshot before = snapshot();
        EXPECT_EQ(failureOf(r.post), r.message);
        EXPECT_EQ(snapshot(), before);
    }
    EXPECT_FALSE(errorLogEntryWith("payment_voucher #3").isEmpty());
}

TEST_F(VoucherOpeningPostingTest, OpeningBalancesPostOncePerRecordAgainstCapital) {
    // The same type and id are posted three times, and just the first round writes an entry.
    for (int round = 0; round < 3; ++round)
        H::createOpeningBalanceEntryIfAbsent("رصيد افتتاحي: أحمد", "1120", true, 41, "opening_balance_customer", 250);
    // A zero balance posts nothing, so the count below stays at 1.
    H::createOpeningBalanceEntryIfAbsent("رصيد افتتاحي: صفر", "1120", true, 42, "opening_balance_customer", 0);
    ASSERT_EQ(scalar("SELECT COUNT(*) FROM journal_entries").toInt(), 1);
    const qint64 customer = lastEntryId();
    EXPECT_EQ(linesOf(customer), (QList<PostedLine>{{"1120", 250, 0, "رصيد افتتاحي: أحمد", 1, 0},
                                                    {"3100", 0, 250, "مقابل رصيد افتتاحي: أحمد", 2, 0}}));
    EXPECT_EQ(entry(customer).value("reference_type").toString(), QStringLiteral("opening_balance_customer"));
    EXPECT_EQ(entry(customer).value("reference_id").toLongLong(), 41);
    EXPECT_EQ(entry(customer).value("created_by").toLongLong(), 7);

    // The id 41 was used above, but under another reference type, so this is not a repeat. The
    // flag false puts the balance on the credit side, and capital takes the debit.
    H::createOpeningBalanceEntryIfAbsent("رصيد افتتاحي: مورد", "2110", false, 41, "opening_balance_supplier", 80);
    EXPECT_EQ(linesOf(lastEntryId()), (QList<PostedLine>{{"2110", 0, 80, "رصيد افتتاحي: مورد", 1, 0},
                                                         {"3100", 80, 0, "مقابل رصيد افتتاحي: مورد", 2, 0}}));

    const qint64 own = addAccount("B7");
    // An account id given in the options wins over the code 1111. Without a reference type the
    // entry is filed as plain opening_balance.
    H::createOpeningBalanceEntry("رصيد افتتاحي للخزنة: رئيسية", "1111", true, 3, 900, {.accountId = own});
    EXPECT_EQ(linesOf(lastEntryId()).first().code, QStringLiteral("B7"));
    EXPECT_EQ(entry(lastEntryId()).value("reference_type").toString(), QStringLiteral("opening_balance"));

    // With the code gone and no account id passed, there is no target left to post to.
    dropAccount("1111");
    EXPECT_EQ(failureOf([] { H::createOpeningBalanceEntry("x", "1111", true, 4, 10); }),
              QStringLiteral("لا يوجد حساب مستهدف للقيد الافتتاحي"));
}

TEST_F(VoucherOpeningPostingTest, BadDebtTrimsItsReasonAndGivesTheEntryId) {
    // Outer spaces of the reason are trimmed and the one inside it is kept. The amount moves from
    // the customers' account 1120 to the expense 5900.
    const auto id = H::createBadDebtEntry(12, "  عميل متعثر  ", 40);
    ASSERT_TRUE(id.has_value());
    EXPECT_EQ(*id, lastEntryId());
    EXPECT_EQ(linesOf(*id), (QList<PostedLine>{{"5900", 40, 0, "ديون معدومة: عميل متعثر", 1, 0},
                                               {"1120", 0, 40, "ديون معدومة: عميل متعثر", 2, 0}}));
    EXPECT_EQ(entry(*id).value("reference_type").toString(), QStringLiteral("bad_debt"));
    EXPECT_EQ(entry(*id).value("reference_id").toLongLong(), 12);
    // A reason of spaces alone counts as none, and the description then drops the colon too.
    const auto blank = H::createBadDebtEntry(12, "   ", 5);
    EXPECT_EQ(entry(*blank).value("description").toString(), QStringLiteral("ديون معدومة"));

    dropAccount("5900");
    EXPECT_EQ(failureOf([] { H::createBadDebtEntry(12, QString(), 5); }),
              QStringLiteral("حساب الديون المعدومة (5900) غير موجود"));
}
