/*
 * Saves vouchers through the fixture, deletes them with VoucherDelete and checks that cash, party
 * balances, payment rows and journal entries all follow. A delete answers with a map, from which
 * the tests read a status and a message: success, denied for the user type, error for a balance
 * that is too low, or failure for the rest. A deleted voucher's own row goes away, but its cash
 * movement and entry stay and are offset by a new movement and a reversing entry. The signed-in
 * user type and the negative balance switch are preferences, so they must be set before the delete
 * is called.
 */
#include "core/functions/app_clock.h"
#include "core/localization/my_translation.h"
#include "data/data_source/local/vouchers/voucher_delete.h"
#include "voucher_registers_fixture.h"

#include <QDate>

namespace {

class VoucherDeleteTest : public VoucherRegistersTest {
protected:
    static QString status(const QVariantMap& answer) { return answer.value(QStringLiteral("status")).toString(); }
    static QString message(const QVariantMap& answer) { return answer.value(QStringLiteral("message")).toString(); }
    // Everything a delete may touch, to show that a refused one touched nothing.
    static QString snapshot() {
        // One query per part, so an empty table leaves only its own part blank. Ids are joined to
        // the balances to tie an amount to its row, and SUM(is_reversed) shows an entry that was
        // marked reversed even if no reversal was added.
        QStringList parts;
        for (const QString& sql : {QStringLiteral("SELECT group_concat(id || ':' || current_balance) FROM treasuries"),
                                   QStringLiteral("SELECT group_concat(id || ':' || current_balance) FROM banks"),
                                   QStringLiteral("SELECT group_concat(id || ':' || balance) FROM supplier"),
                                   QStringLiteral("SELECT group_concat(id || ':' || balance) FROM customers"),
                                   QStringLiteral("SELECT COUNT(*) FROM treasury_transactions"),
                                   QStringLiteral("SELECT COUNT(*) FROM bank_transactions"),
                                   QStringLiteral("SELECT COUNT(*) FROM supplier_payments"),
                                   QStringLiteral("SELECT COUNT(*) FROM customers_payments"),
                                   QStringLiteral("SELECT COUNT(*) FROM payment_vouchers"),
                                   QStringLiteral("SELECT COUNT(*) FROM receipt_vouchers"),
                                   QStringLiteral("SELECT COUNT(*) || ':' || SUM(is_reversed) FROM journal_entries"),
                                   QStringLiteral("SELECT group_concat(code || '=' || COALESCE(current_balance, 0)) FROM accounts")})
            parts << scalar(sql).toString();
        return parts.join(u'|');
    }
};

TEST_F(VoucherDeleteTest, CashSupplierPaymentComesBackWithItsReversalInsideOneUnit) {
    const qint64 box = addCash(CashKind::Treasury, QStringLiteral("الرئيسية"), 1000);
    const qint64 supplier = addSupplier(500);
    const qint64 costCenter = run(QStringLiteral("INSERT INTO cost_centers (code, name_ar, name_en) VALUES ('CC1', 'م', 'c')"))
                                  .lastInsertId()
                                  .toLongLong();
    // Highest automatic number before the voucher: JE-000040, so its entry is JE-000041.
    run(QStringLiteral("INSERT INTO journal_entries (entry_number, entry_date) VALUES ('JE-000040', '2024-01-01')"));
    // A number with another prefix must not feed the automatic numbering. If it did, the voucher's
    // entry would not be JE-000041.
    run(QStringLiteral("INSERT INTO journal_entries (entry_number, entry_date) VALUES ('MAN-900000', '2024-01-01')"));
    const qint64 id = payment(QStringLiteral("000001"), 100, CashKind::Treasury, box, supplier, {}, true, costCenter);
    ASSERT_EQ(balance(CashKind::Treasury, box), 900);
    const qint64 entry = scalar(QStringLiteral("SELECT id FROM journal_entries WHERE reference_type = 'payment_voucher' AND reference_id = ?"), {id}).toLongLong();
    ASSERT_EQ(scalar(QStringLiteral("SELECT entry_number FROM journal_entries WHERE id = ?"), {entry}).toString(), QStringLiteral("JE-000041"));
    // Read after the voucher was posted, so the reversal alone must raise it by 100.
    const double cashAccount = accountBalance(QStringLiteral("1111"));
    // An accountant may delete; the next test shows user types that are denied.
    prefs().setString(QStringLiteral("userType"), QStringLiteral("accountant"));

    // The rest of the test reads what this call wrote, so a status other than success stops it
    // here.
    const QVariantMap answer = VoucherDelete::deletePayment(QString::number(id));
    ASSERT_EQ(status(answer), QStringLiteral("success")) << message(answer).toStdString();
    EXPECT_EQ(message(answer), QStringLiteral("تم حذف سند الصرف وعكس القيد"));

    // The supplier is owed 500 again, as before the payment, and the payment row that belonged to
    // the voucher is gone with it.
    EXPECT_EQ(scalar(QStringLiteral("SELECT balance FROM supplier WHERE id = ?"), {supplier}).toDouble(), 500);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM supplier_payments WHERE reference_id = ?"), {id}).toInt(), 0);
    EXPECT_EQ(count(QStringLiteral("payment_vouchers")), 0);
    EXPECT_EQ(balance(CashKind::Treasury, box), 1000);
    // Money is given back by a new movement, not by removing the old one: 'in' from 900 to 1000.
    // It still refers to the voucher's id although that row no longer exists, and its description
    // keeps the voucher number.
    QSqlQuery m = run(QStringLiteral("SELECT transaction_type, reference_type, reference_id, balance_before, balance_after, description "
                                     "FROM treasury_transactions WHERE treasury_id = ? ORDER BY id DESC LIMIT 1"),
                      {box});
    ASSERT_TRUE(m.next());
    EXPECT_EQ(m.value(0).toString(), QStringLiteral("in"));
    EXPECT_EQ(m.value(1).toString(), QStringLiteral("payment_voucher"));
    EXPECT_EQ(m.value(2).toLongLong(), id);
    EXPECT_EQ(m.value(3).toDouble(), 900);
    EXPECT_EQ(m.value(4).toDouble(), 1000);
    EXPECT_EQ(m.value(5).toString(), QStringLiteral("إلغاء سند صرف رقم 000001"));

    QSqlQuery r = run(QStringLiteral("SELECT id, entry_number, entry_date, description, reference_type, reference_id, is_reversing_entry, "
                                     "reversal_entry_id, created_by, total_debit FROM journal_entries WHERE reference_type = 'reversal'"));
    ASSERT_TRUE(r.next());
    const qint64 reversal = r.value(0).toLongLong();
    EXPECT_EQ(r.value(1).toString(), QStringLiteral("JE-000042"));
    // The reversal is dated on the day of the delete, taken from AppClock, whatever the voucher's
    // own date is.
    EXPECT_EQ(r.value(2).toString(), AppClock::today().toString(QStringLiteral("yyyy-MM-dd")));
    EXPECT_EQ(r.value(3).toString(), QStringLiteral("عكس قيد سند صرف رقم 000001 — حذف السند"));
    // The reversal points at the original through both reference_id and reversal_entry_id. The
    // original's reversed_by, checked further down, points back.
    EXPECT_EQ(r.value(5).toLongLong(), entry);
    EXPECT_EQ(r.value(6).toInt(), 1);
    EXPECT_EQ(r.value(7).toLongLong(), entry);
    EXPECT_EQ(r.value(8).toString(), QStringLiteral("7")) << "the signed-in user deleted it";
    EXPECT_EQ(r.value(9).toDouble(), 100);
    EXPECT_FALSE(r.next()) << "one reversal";

    // Each line mirrors the voucher's line: debit and credit swapped, same account and cost center.
    QSqlQuery pairs = run(QStringLiteral("SELECT o.account_id = n.account_id, o.debit = n.credit, o.credit = n.debit, "
                                         "COALESCE(o.cost_center_id, -1) = COALESCE(n.cost_center_id, -1), n.description "
                                         "FROM journal_entry_lines o JOIN journal_entry_lines n ON n.line_number = o.line_number "
                                         "WHERE o.journal_entry_id = ? AND n.journal_entry_id = ?"),
                          {entry, reversal});
    // Counted because the join gives no rows when the reversal has no lines; the checks in the
    // loop would then never run and the test would pass on nothing.
    int lines = 0;
    while (pairs.next()) {
        ++lines;
        // Value 3 compares cost centers through COALESCE(..., -1), because in SQL NULL = NULL is
        // not true and two lines without a cost center would look different.
        EXPECT_TRUE(pairs.value(0).toBool() && pairs.value(1).toBool() && pairs.value(2).toBool() && pairs.value(3).toBool());
        EXPECT_TRUE(pairs.value(4).toString().startsWith(QStringLiteral("عكس: ")));
    }
    EXPECT_EQ(lines, scalar(QStringLiteral("SELECT COUNT(*) FROM journal_entry_lines WHERE journal_entry_id = ?"), {entry}).toInt());
    // The pairs would also match if neither side had a cost center, so this makes sure that at
    // least one reversal line really carries it.
    EXPECT_GT(scalar(QStringLiteral("SELECT COUNT(*) FROM journal_entry_lines WHERE journal_entry_id = ? AND cost_center_id = ?"),
                     {reversal, costCenter}).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT is_reversed || ':' || reversed_by FROM journal_entries WHERE id = ?"), {entry}).toString(),
              QStringLiteral("1:%1").arg(reversal));
    EXPECT_DOUBLE_EQ(accountBalance(QStringLiteral("1111")), cashAccount + 100) << "the reversal moved the cash account back";
}

TEST_F(VoucherDeleteTest, RefusedDeletesLeaveEveryRowAsItWas) {
    struct Case {
        const char* name;
        QString userType;
        QString source;
        QString trigger;  // a refusing trigger on this table, when set
        QString status;
        // An empty part is contained in any message, so those cases check the status only.
        QString messagePart;
        bool unknown = false;  // asks for a voucher that is not there
    };
    // The first two cases are stopped by the user type, the third by where the voucher came from.
    // The two with a trigger fail in the middle of the delete, one at the cash movement and one at
    // the reversal's lines, so what was written up to then must be rolled back.
    const QList<Case> cases{
        {"cashier", "cashier", "", "", "denied", ""},
        {"nobody signed in", "", "", "", "denied", ""},
        {"an expense's voucher", "admin", "expense", "", "failure", ""},
        {"movement refused", "admin", "", "treasury_transactions", "failure", "movement refused"},
        {"reversal line refused", "admin", "", "journal_entry_lines", "failure", "movement refused"},
        {"unknown voucher", "admin", "", "", "failure", "السند غير موجود", true},
    };
    // Vouchers are never really deleted here, so the box is not refilled. Six payments of 100 take
    // at most 600 of the 1000, which keeps the box from running short and giving another reason
    // for a refusal.
    const qint64 box = addCash(CashKind::Treasury, QStringLiteral("خزينة"), 1000);
    const qint64 supplier = addSupplier(0);
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The voucher is saved as admin and the case's user type is set only afterwards, so that
        // it bears on the delete alone.
        prefs().setString(QStringLiteral("userType"), QStringLiteral("admin"));
        const qint64 id = payment(QStringLiteral("R-%1").arg(++n), 100, CashKind::Treasury, box, supplier, c.source);
        // The trigger is created after the voucher was saved, since it would otherwise stop the
        // saving itself, which writes to the same tables.
        if (!c.trigger.isEmpty())
            run(QStringLiteral("CREATE TRIGGER refuse_test BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'movement refused'); END").arg(c.trigger));
        prefs().setString(QStringLiteral("userType"), c.userType);
        // Taken as the last step before the delete, with the new voucher already in it.
        const QString before = snapshot();
        const QVariantMap answer = VoucherDelete::deletePayment(QString::number(c.unknown ? id + 1000 : id));
        EXPECT_EQ(status(answer), c.status);
        EXPECT_TRUE(message(answer).contains(c.messagePart)) << message(answer).toStdString();
        EXPECT_EQ(snapshot(), before);
        // Dropped after each round because the name is used again and the next voucher could not
        // be saved with it in place.
        run(QStringLiteral("DROP TRIGGER IF EXISTS refuse_test"));
    }
}

TEST_F(VoucherDeleteTest, ReceiptDeleteKeepsBoxesAndBanksAtOrAboveZeroUnlessAllowed) {
    struct Case {
        const char* name;
        CashKind kind;
        double spentAfter;  // taken out of the box or bank after the receipt
        bool allowNegative;
        QString status;
        QString message;
        double after;
    };
    // Deleting a receipt takes its 100 out again. Untouched, the box goes from 100 to 0, which is
    // still allowed. With 50 spent only 50 is left, so the delete is refused and names both
    // amounts, unless negative balances are allowed; then 50 - 100 = -50.
    const QList<Case> cases{
        {"box keeps enough", CashKind::Treasury, 0, false, "success", "تم حذف سند القبض وعكس القيد", 0},
        {"box short", CashKind::Treasury, 50, false, "error", "رصيد الخزينة غير كافٍ، المتوفر: 50.00\nالمبلغ المطلوب: 100.00", 50},
        {"bank short", CashKind::Bank, 50, false, "error", "رصيد البنك غير كافٍ، المتوفر: 50.00\nالمبلغ المطلوب: 100.00", 50},
        {"box short, negative allowed", CashKind::Treasury, 50, true, "success", "تم حذف سند القبض وعكس القيد", -50},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prefs().setBool(QStringLiteral("allow_negative_balance"), c.allowNegative);
        const qint64 cash = addCash(c.kind, QStringLiteral("C%1").arg(++n), 0);
        const qint64 customer = addCustomer(300);
        const qint64 id = receipt(QStringLiteral("RV-%1").arg(n, 6, 10, QLatin1Char('0')), 100, c.kind, cash, QStringLiteral("customer"), customer);
        // Spends directly through the movement writer, with no voucher or entry involved. When
        // nothing is to be spent, no movement is written.
        if (c.spentAfter > 0)
            CashMovementWriter::move(SqliteService::db(), c.kind, cash, {QStringLiteral("out"), c.spentAfter, QStringLiteral("adjustment"), QVariant(), QStringLiteral("t")});
        const QVariantMap answer = VoucherDelete::deleteReceipt(QString::number(id));
        EXPECT_EQ(status(answer), c.status);
        EXPECT_EQ(message(answer), c.message);
        EXPECT_DOUBLE_EQ(balance(c.kind, cash), c.after);
        // The receipt brought the customer from 300 down to 200. A delete that went through
        // restores 300, a refused one must leave 200 and keep the voucher row.
        EXPECT_EQ(scalar(QStringLiteral("SELECT balance FROM customers WHERE id = ?"), {customer}).toDouble(),
                  c.status == QLatin1String("success") ? 300 : 200);
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM receipt_vouchers WHERE id = ?"), {id}).toInt(),
                  c.status == QLatin1String("success") ? 0 : 1);
    }
}

TEST_F(VoucherDeleteTest, ReversalOnlyForAnEntryStillStanding) {
    struct Case {
        const char* name;
        bool withEntry;
        bool alreadyReversed;
        int reversals;
    };
    // The delete succeeds in all three cases; only the number of new reversals differs. Without an
    // entry there is nothing to reverse, and an entry already reversed must not be reversed twice,
    // as that would post the voucher's amounts again the other way round.
    const QList<Case> cases{{"entry standing", true, false, 1}, {"saved with the journal off", false, false, 0}, {"entry already reversed", true, true, 0}};
    const qint64 box = addCash(CashKind::Treasury, QStringLiteral("خزينة"), 5000);
    const qint64 supplier = addSupplier(0);
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qint64 id = payment(QStringLiteral("00010%1").arg(++n), 100, CashKind::Treasury, box, supplier, {}, c.withEntry);
        // Only the flag is set, with no reversing entry behind it, so the delete has to go by
        // is_reversed and not by looking for a reversal.
        if (c.alreadyReversed)
            run(QStringLiteral("UPDATE journal_entries SET is_reversed = 1 WHERE reference_type = 'payment_voucher' AND reference_id = ?"), {id});
        // The first case's reversal stays in the table, so the later cases compare the increase.
        const int before = scalar(QStringLiteral("SELECT COUNT(*) FROM journal_entries WHERE reference_type = 'reversal'")).toInt();
        EXPECT_EQ(status(VoucherDelete::deletePayment(QString::number(id))), QStringLiteral("success"));
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM journal_entries WHERE reference_type = 'reversal'")).toInt() - before, c.reversals);
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM payment_vouchers WHERE id = ?"), {id}).toInt(), 0);
    }
}

TEST_F(VoucherDeleteTest, OtherBankReceiptLeavesCustomersAloneButClearsItsPaymentRows) {
    const qint64 bank = addCash(CashKind::Bank, QStringLiteral("بنك"), 1000);
    const qint64 customer = addCustomer(40);
    // The payer is 'other' with no customer id, and the last argument saves the receipt without an
    // entry.
    const qint64 id = receipt(QStringLiteral("RV-000001"), 250, CashKind::Bank, bank, QStringLiteral("other"), std::nullopt, false);
    // Planted by hand to tie a customer's payment row to this receipt. The delete must remove it
    // by reference_id, yet not give its paid_amount of 1 back: the balance stays at 40.
    run(QStringLiteral("INSERT INTO customers_payments (customer_id, reference_id, paid_amount, payment_type) VALUES (?, ?, 1, 'voucher')"), {customer, id});
    ASSERT_EQ(balance(CashKind::Bank, bank), 1250);
    EXPECT_EQ(status(VoucherDelete::deleteReceipt(QString::number(id))), QStringLiteral("success"));
    EXPECT_EQ(balance(CashKind::Bank, bank), 1000);
    // The 250 leaves the bank by an 'out' movement, the mirror of the receipt, which brings 1250
    // back to 1000.
    EXPECT_EQ(scalar(QStringLiteral("SELECT transaction_type || ' ' || description FROM bank_transactions WHERE bank_id = ? ORDER BY id DESC LIMIT 1"), {bank}).toString(),
              QStringLiteral("out إلغاء سند قبض رقم RV-000001"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT balance FROM customers WHERE id = ?"), {customer}).toDouble(), 40);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM customers_payments WHERE reference_id = ?"), {id}).toInt(), 0);
}

}  // namespace
