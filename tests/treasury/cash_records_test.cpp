/*
 * Exercises the data layer for cash boxes and banks directly against the SQLite database, with no
 * screen involved. A test builds a form map, hands it to addData, editData or deleteData, and
 * reads the status from the returned map. It then checks with plain SQL that the cash row, its
 * movements and its journal entry agree with each other. The last test enters from the posting
 * side instead, where a voucher moves the default box. Several tests set the
 * journal_auto_opening_balance switch first, because the add itself consults it.
 */
#include "data/data_source/local/treasury/local_bank_data.h"
#include "data/data_source/local/treasury/local_treasury_data.h"
#include "data/domain/posting/local_journal_entry_helper.h"
#include "treasury_fixture.h"

#include "core/services/sqlite/unit_of_work.h"

#include <QSqlQuery>

namespace {

// Adds to the shared fixture a way to read back the journal entry that an opening balance
// produced.
class CashRecordsTest : public TreasuryTest {
protected:
    // One posted line, with the account given by its code rather than its row id, so expected
    // lines can be written as constants.
    struct EntryLine {
        QString code;
        double debit;
        double credit;
    };
    // Finds the entry by reference type and id, in line order, so callers can compare by index.
    // The id alone does not tell a box from a bank: a box and a bank that both have id 1 would
    // match the same query. Callers that use both kinds must clear the journal in between. With no
    // entry the list is empty and description is left untouched.
    static QList<EntryLine> entryLines(qint64 referenceId, QString* description = nullptr) {
        QList<EntryLine> out;
        QSqlQuery q = run(QStringLiteral("SELECT a.code, l.debit, l.credit, e.description FROM journal_entries e "
                                         "JOIN journal_entry_lines l ON l.journal_entry_id = e.id "
                                         "JOIN accounts a ON a.id = l.account_id "
                                         "WHERE e.reference_type = 'opening_balance' AND e.reference_id = ? ORDER BY l.line_number"),
                          {referenceId});
        while (q.next()) {
            out.append({q.value(0).toString(), q.value(1).toDouble(), q.value(2).toDouble()});
            // The join repeats the entry's description on each line, so overwriting it per row
            // gives the same text.
            if (description) *description = q.value(3).toString();
        }
        return out;
    }
};

// Walks two rows through the default rules: adding with the switch on leaves the older flag in
// place, editing with it on takes the flag from the other row, and an inactive flagged row is
// passed over at lookup.
TEST_F(CashRecordsTest, DefaultFlagFollowsTheAddEditAndActiveRulesForBothTwins) {
    for (CashKind kind : {CashKind::Treasury, CashKind::Bank}) {
        SCOPED_TRACE(kind == CashKind::Treasury ? "treasury" : "bank");
        LocalCashData data(kind);
        const qint64 first = cashBox(kind, QStringLiteral("First"));
        EXPECT_EQ(flagged(kind), QList<int>{int(first)}) << "the first row is the default whatever the switch said";
        const qint64 second = cashBox(kind, QStringLiteral("Second"), QStringLiteral("0"), true);
        // Two flagged rows are a legal state after an add, so the lookup below has to break the
        // tie itself.
        EXPECT_EQ(flagged(kind), (QList<int>{int(first), int(second)}));
        const auto chosen = kind == CashKind::Treasury ? LocalJournalEntryHelper::_getDefaultTreasury()
                                                       : LocalJournalEntryHelper::_getDefaultBank();
        ASSERT_TRUE(chosen);
        EXPECT_EQ(chosen->value(QStringLiteral("id")).toLongLong(), first) << "the lower id serves";

        // The form map starts without the row's id; editData needs it to know which row to update.
        QVariantMap edit = cashBoxForm(kind, QStringLiteral("Second"), QStringLiteral("0"), true);
        edit.insert(QStringLiteral("id"), second);
        ASSERT_EQ(data.editData(edit).value(QStringLiteral("status")).toString(), QStringLiteral("success"));
        // Unlike the add, the edit clears the flag on First, leaving Second as the single default.
        EXPECT_EQ(flagged(kind), QList<int>{int(second)});

        // Deactivating the default hands the role on without touching a flag.
        edit.insert(QStringLiteral("is_default"), QStringLiteral("0"));
        edit.insert(QStringLiteral("is_active"), QStringLiteral("0"));
        // Written with SQL so that no edit rule runs and the flag stays as it was. The table name
        // goes in through arg because SQLite cannot bind an identifier; the id is bound.
        run(QStringLiteral("UPDATE %1 SET is_active = 0 WHERE id = ?").arg(CashTables::of(kind).table), {second});
        EXPECT_EQ(flagged(kind), QList<int>{int(second)});
        const auto next = kind == CashKind::Treasury ? LocalJournalEntryHelper::_getDefaultTreasury()
                                                     : LocalJournalEntryHelper::_getDefaultBank();
        ASSERT_TRUE(next);
        // First carries no flag at this point, yet it is returned because it is the row still
        // active.
        EXPECT_EQ(next->value(QStringLiteral("id")).toLongLong(), first);
    }
}

// Runs one add per case and follows the opening amount through the four places it can reach: the
// stored balance, the initial balance, the movement and the journal entry.
TEST_F(CashRecordsTest, OpeningBalanceWritesItsMovementAndEntryByTheSwitch) {
    // The opening is text, as a form delivers it, while balance is the signed number expected in
    // the row. Direction and lines are separate because the switch turns off the entry but not the
    // movement.
    struct Case {
        const char* name;
        CashKind kind;
        QString opening;
        bool switchOn;
        bool linked;
        double balance;
        const char* direction;  // nullptr: no movement
        QList<EntryLine> lines;  // empty: no entry
    };
    // A negative opening swaps the sides: -50 gives an "out" movement of 50, a credit of 50 on
    // 1111 and a debit of 50 on 3100. Zero gives neither movement nor entry. With the switch off,
    // 500 still gets its movement but no lines.
    const QList<Case> cases{
        {"box 500", CashKind::Treasury, QStringLiteral("500"), true, false, 500, "in", {{"1111", 500, 0}, {"3100", 0, 500}}},
        {"bank 500", CashKind::Bank, QStringLiteral("500"), true, false, 500, "in", {{"1112", 500, 0}, {"3100", 0, 500}}},
        {"box linked", CashKind::Treasury, QStringLiteral("75.5"), true, true, 75.5, "in", {{"1113", 75.5, 0}, {"3100", 0, 75.5}}},
        {"box 500 switch off", CashKind::Treasury, QStringLiteral("500"), false, false, 500, "in", {}},
        {"box 0", CashKind::Treasury, QStringLiteral("0"), true, false, 0, nullptr, {}},
        {"box -50", CashKind::Treasury, QStringLiteral("-50"), true, false, -50, "out", {{"1111", 0, 50}, {"3100", 50, 0}}},
    };
    // The linked case needs an account other than 1111 and 1112, to show that a linked box posts
    // to its own account instead of the usual one.
    run(QStringLiteral("INSERT INTO accounts (code, name_ar, name_en, account_type, account_nature, is_active, level) "
                       "VALUES ('1113', 'صندوق', 'Petty', 'asset', 'debit', 1, 3)"));
    const qint64 petty = scalar(QStringLiteral("SELECT id FROM accounts WHERE code = '1113'")).toLongLong();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to be set before addData, since the entry is decided during the add.
        prefs().setBool(QStringLiteral("journal_auto_opening_balance"), c.switchOn);
        const CashTables& t = CashTables::of(c.kind);
        // The name Main repeats across the cases and is accepted. The account number is built from
        // the case name, so it differs each time.
        const QVariantMap r = LocalCashData(c.kind).addData(
            cashBoxForm(c.kind, QStringLiteral("Main"), c.opening, false, c.linked ? QVariant(QString::number(petty)) : QVariant(),
                       QStringLiteral("N-") + QString::fromLatin1(c.name)));
        ASSERT_EQ(r.value(QStringLiteral("status")).toString(), QStringLiteral("success"));
        EXPECT_FALSE(r.contains(QStringLiteral("entry_error"))) << r.value(QStringLiteral("entry_error")).toString().toStdString();
        const qint64 id = r.value(QStringLiteral("id")).toLongLong();
        EXPECT_DOUBLE_EQ(balance(c.kind, id), c.balance);
        EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT initial_balance FROM %1 WHERE id = ?").arg(t.table), {id}).toDouble(),
                         c.opening.toDouble());
        // Boxes and banks keep their movements in different tables with different owner columns,
        // so both names come from CashTables.
        QSqlQuery m = run(QStringLiteral("SELECT transaction_type, amount, reference_type, reference_id, balance_before, "
                                         "balance_after, description, created_at FROM %1 WHERE %2 = ?")
                              .arg(t.movementTable, t.ownerColumn),
                          {id});
        if (!c.direction) {
            EXPECT_FALSE(m.next());
        } else {
            ASSERT_TRUE(m.next());
            EXPECT_EQ(m.value(0).toString(), QString::fromLatin1(c.direction));
            // The amount is stored without a sign; the transaction type carries the direction.
            EXPECT_DOUBLE_EQ(m.value(1).toDouble(), std::abs(c.balance));
            EXPECT_EQ(m.value(2).toString(), QStringLiteral("initial"));
            // An opening movement has no source document to point to.
            EXPECT_TRUE(m.value(3).isNull());
            EXPECT_DOUBLE_EQ(m.value(4).toDouble(), 0.0);
            EXPECT_DOUBLE_EQ(m.value(5).toDouble(), c.balance);
            EXPECT_EQ(m.value(6).toString(), QStringLiteral("رصيد افتتاحي"));
            // The date part yyyy-MM-dd fills positions 0 to 9, so an ISO date-time has its T at
            // position 10.
            EXPECT_EQ(m.value(7).toString().mid(10, 1), QStringLiteral("T")) << "local ISO-8601 time";
            EXPECT_FALSE(m.next());
        }
        QString description;
        const QList<EntryLine> lines = entryLines(id, &description);
        // Must stop the test on a mismatch, because the loop below indexes both lists by the same
        // counter.
        ASSERT_EQ(lines.size(), c.lines.size());
        for (int i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].code, c.lines[i].code);
            EXPECT_DOUBLE_EQ(lines[i].debit, c.lines[i].debit);
            EXPECT_DOUBLE_EQ(lines[i].credit, c.lines[i].credit);
        }
        // Without lines the description was not filled in, so there is nothing to compare.
        if (!lines.isEmpty()) {
            EXPECT_EQ(description, (c.kind == CashKind::Treasury ? QStringLiteral("رصيد افتتاحي للخزنة: ")
                                                                 : QStringLiteral("رصيد افتتاحي للبنك: ")) +
                                       QStringLiteral("Main"));
        }
        // The stored balance is always the net of the row's movements.
        const double net = scalar(QStringLiteral("SELECT COALESCE(SUM(CASE transaction_type WHEN 'in' THEN amount ELSE -amount END), 0) "
                                                 "FROM %1 WHERE %2 = ?").arg(t.movementTable, t.ownerColumn),
                                  {id})
                               .toDouble();
        // For the -50 case the sum is -50, as an "out" amount counts negative. For the zero case
        // there are no rows, SUM yields NULL and COALESCE turns it into 0.
        EXPECT_DOUBLE_EQ(net, c.balance);
        // Clears the journal so that a later case whose row has the same id in the other table
        // does not pick up this entry. Lines go first because they refer to the entries.
        run(QStringLiteral("DELETE FROM journal_entry_lines"));
        run(QStringLiteral("DELETE FROM journal_entries"));
    }
}

// A refused add must undo everything, not just the bank row.
TEST_F(CashRecordsTest, UsedAccountNumberFailsAndLeavesNothingBehind) {
    LocalBankData banks;
    ASSERT_EQ(banks.addData(cashBoxForm(CashKind::Bank, QStringLiteral("A"), QStringLiteral("100"), false, QVariant(),
                                       QStringLiteral("SA-1")))
                  .value(QStringLiteral("status")),
              QStringLiteral("success"));
    // Taken after A was added, so an entry written for A is part of the baseline.
    const int entries = count(QStringLiteral("journal_entries"));
    // B opens with 200 rather than 0, so a partly applied add would show up as an extra movement
    // or entry.
    const QVariantMap r = banks.addData(
        cashBoxForm(CashKind::Bank, QStringLiteral("B"), QStringLiteral("200"), false, QVariant(), QStringLiteral("SA-1")));
    EXPECT_EQ(r.value(QStringLiteral("status")).toString(), QStringLiteral("failure"));
    EXPECT_FALSE(r.value(QStringLiteral("message")).toString().isEmpty());
    EXPECT_EQ(count(QStringLiteral("banks")), 1);
    // The one movement left is A's own opening of 100.
    EXPECT_EQ(count(QStringLiteral("bank_transactions")), 1);
    EXPECT_EQ(count(QStringLiteral("journal_entries")), entries);
}

// Covers two promises of editData: balances sent by the form are ignored, and a failed save leaves
// the flags of other rows as they were.
TEST_F(CashRecordsTest, EditWritesNoBalanceAndARefusedEditKeepsTheDefaultFlags) {
    prefs().setBool(QStringLiteral("journal_auto_opening_balance"), false);
    LocalBankData banks;
    // Kept in a variable because the edit below reuses it as the stale copy a user would have
    // open.
    const QVariantMap first = cashBoxForm(CashKind::Bank, QStringLiteral("A"), QStringLiteral("500"), false, QVariant(),
                                         QStringLiteral("SA-1"));
    const qint64 a = banks.addData(first).value(QStringLiteral("id")).toLongLong();
    const qint64 b = banks.addData(cashBoxForm(CashKind::Bank, QStringLiteral("B"), QStringLiteral("0"), false, QVariant(),
                                              QStringLiteral("SA-2")))
                         .value(QStringLiteral("id"))
                         .toLongLong();
    // A movement made while the edit form was open must survive the save.
    move(CashKind::Bank, a, QStringLiteral("in"), 100);
    QVariantMap edit = first;
    edit.insert(QStringLiteral("id"), a);
    edit.insert(QStringLiteral("bank_name_en"), QStringLiteral("A renamed"));
    // Both balance fields are sent with values that must not be stored: 500.0 is out of date after
    // the movement, and 1.0 differs from the real opening.
    edit.insert(QStringLiteral("current_balance"), QStringLiteral("500.0"));
    edit.insert(QStringLiteral("initial_balance"), QStringLiteral("1.0"));
    edit.insert(QStringLiteral("is_default"), QStringLiteral("1"));
    ASSERT_EQ(banks.editData(edit).value(QStringLiteral("status")).toString(), QStringLiteral("success"));
    // 500 from the opening plus the movement of 100; writing the form's value back would have lost
    // the 100.
    EXPECT_DOUBLE_EQ(balance(CashKind::Bank, a), 600.0);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT initial_balance FROM banks WHERE id = ?"), {a}).toDouble(), 500.0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT bank_name_en FROM banks WHERE id = ?"), {a}).toString(), QStringLiteral("A renamed"));

    // B taking the default with A's account number is refused as a whole.
    QVariantMap clash = cashBoxForm(CashKind::Bank, QStringLiteral("B"), QStringLiteral("0"), true, QVariant(), QStringLiteral("SA-1"));
    clash.insert(QStringLiteral("id"), b);
    const QVariantMap r = banks.editData(clash);
    EXPECT_EQ(r.value(QStringLiteral("status")).toString(), QStringLiteral("failure"));
    // Taking the default clears it elsewhere, so the flag change and the row update have to
    // succeed or fail together. Otherwise A would lose its flag to a save that never happened.
    EXPECT_EQ(flagged(CashKind::Bank), QList<int>{int(a)});
}

// Deletion depends on movements: an opening of 10 leaves one behind and blocks it, while a row
// opened at zero has none and can go.
TEST_F(CashRecordsTest, DeleteIsRefusedInArabicWhileTheRowHasMovements) {
    struct Case {
        CashKind kind;
        QString refusal;
        QString done;
    };
    for (const Case& c : {Case{CashKind::Treasury, QStringLiteral("لا يمكن حذف خزنة تحتوي على حركات"), QStringLiteral("تم حذف الخزنة بنجاح")},
                          Case{CashKind::Bank, QStringLiteral("لا يمكن حذف بنك يحتوي على حركات"), QStringLiteral("تم حذف البنك بنجاح")}}) {
        // English is selected on purpose, to show that these messages stay in Arabic whatever the
        // interface language is.
        setLanguage(QStringLiteral("en"));
        LocalCashData data(c.kind);
        const qint64 born = cashBox(c.kind, QStringLiteral("Born"), QStringLiteral("10"));
        const qint64 empty = cashBox(c.kind, QStringLiteral("Empty"));
        QVariantMap r = data.deleteData(QString::number(born));
        EXPECT_EQ(r.value(QStringLiteral("status")).toString(), QStringLiteral("failure"));
        EXPECT_EQ(r.value(QStringLiteral("message")).toString(), c.refusal);
        r = data.deleteData(QString::number(empty));
        EXPECT_EQ(r.value(QStringLiteral("status")).toString(), QStringLiteral("success"));
        EXPECT_EQ(r.value(QStringLiteral("message")).toString(), c.done);
        // Born remains and Empty is gone.
        EXPECT_EQ(count(CashTables::of(c.kind).table), 1);
    }
}

// Renaming the code makes account 3100 impossible to find, so the opening entry cannot be written.
// The add must then fail and name the code in its message.
TEST_F(CashRecordsTest, FailedOpeningEntryRefusesTheRecordAndSaysWhy) {
    run(QStringLiteral("UPDATE accounts SET code = '3100x' WHERE code = '3100'"));
    const QVariantMap r = LocalTreasuryData().addData(cashBoxForm(CashKind::Treasury, QStringLiteral("Main"), QStringLiteral("500")));
    EXPECT_EQ(r.value(QStringLiteral("status")).toString(), QStringLiteral("failure"));
    EXPECT_TRUE(r.value(QStringLiteral("message")).toString().contains(QStringLiteral("(3100)")))
        << r.value(QStringLiteral("message")).toString().toStdString();
    // Box, movement and entry are one unit: a box without its entry would leave the ledger short
    // of 500.
    EXPECT_EQ(count(QStringLiteral("treasuries")), 0);
    EXPECT_EQ(count(QStringLiteral("treasury_transactions")), 0);
    EXPECT_EQ(count(QStringLiteral("journal_entries")), 0);
}

// A voucher paid from the default box has to leave a movement with correct before and after
// figures, not just a changed balance.
TEST_F(CashRecordsTest, PostingCoreMovesTheDefaultBoxThroughTheMovementWriter) {
    prefs().setBool(QStringLiteral("journal_auto_opening_balance"), false);
    const qint64 box = cashBox(CashKind::Treasury, QStringLiteral("Main"), QStringLiteral("40"));
    {
        // The helper writes inside a unit of work that the caller owns, so the caller must commit.
        // The block ends that unit before the results are read.
        UnitOfWork work(SqliteService::db());
        LocalJournalEntryHelper::_updateDefaultTreasury(SqliteService::db(), QStringLiteral("out"), 9,
                                                        QStringLiteral("payment_voucher"), QStringLiteral("راتب موظف: 3"), 15);
        ASSERT_TRUE(work.commit());
    }
    // 40 minus the 15 paid out.
    EXPECT_DOUBLE_EQ(balance(CashKind::Treasury, box), 25.0);
    QSqlQuery q = run(QStringLiteral("SELECT balance_before, balance_after, reference_id FROM treasury_transactions "
                                     "WHERE reference_type = 'payment_voucher'"));
    // Filtering on payment_voucher skips the opening movement of 40, whose reference type is
    // initial.
    ASSERT_TRUE(q.next());
    EXPECT_DOUBLE_EQ(q.value(0).toDouble(), 40.0);
    EXPECT_DOUBLE_EQ(q.value(1).toDouble(), 25.0);
    EXPECT_EQ(q.value(2).toInt(), 9);
}

}  // namespace
