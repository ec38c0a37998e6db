/*
 * Drives the transfer controller the way the form does and then reads the SQLite tables to see
 * what a transfer between boxes and banks left there. A test adds cash places, lets controller()
 * load them and pick both sides, sets the amount and calls doTransfer(). A finished transfer must
 * show in the balances, the movements and, when its switch is on, a journal entry. A refused one
 * is checked by comparing moneyTrace() from before and after, with lastDialog() giving the reason.
 * Preferences, triggers and closed periods are put in place before the controller is built, and
 * the dialog list is cleared right before a transfer whose message matters.
 */
#include "controller/treasury/transfer_controller.h"
#include "data/data_source/local/treasury/local_transfer_store.h"
#include "core/services/sqlite/closed_period_guard.h"
#include "core/services/sqlite/local_seeds.h"
#include "core/services/sqlite_service.h"
#include "core/localization/my_translation.h"
#include "data/data_source/local/treasury/cash_transfer.h"
#include "support/recording_dialogs.h"
#include "support/shop_kit.h"
#include "support/test_clock.h"
#include "voucher_registers_fixture.h"

namespace {

class TransferTest : public VoucherRegistersTest {
protected:
    // The base fixture is set up first and the language laid over it. English is needed because
    // the tests compare whole dialog texts and default descriptions, and dialogs answer themselves
    // so that doTransfer() is not left waiting for a user.
    void SetUp() override {
        VoucherRegistersTest::SetUp();
        setLanguage(QStringLiteral("en"));
        dialogs->setAutoAnswer(true);
    }
    // A controller loaded from the file, with a source and destination picked.
    std::unique_ptr<TransferControllerImp> controller(TransferSource fromType, qint64 fromId, TransferSource toType, qint64 toId) {
        // Loading comes before choosing because _loadData() already picks a default source, and
        // the explicit choices must replace it.
        auto c = std::make_unique<TransferControllerImp>(std::make_unique<LocalTransferStore>());
        c->_loadData();
        c->chooseFrom(fromType, QString::number(fromId));
        c->chooseTo(toType, QString::number(toId));
        return c;
    }
    // Gives an empty string when no dialog was shown since the last clear(), so an expected
    // message can't be matched by an old one.
    QString lastDialog() const { return dialogs->shown().isEmpty() ? QString() : dialogs->shown().constLast().request.message; }
    static QString moneyTrace() {
        // Joins balances and row counts into one text, so a single comparison covers cash,
        // movements, ledger and entries. In SQLite group_concat over no rows is NULL, and NULL
        // joined with || makes the whole result NULL. A test that compares traces therefore needs
        // at least one box and one bank, or both sides would be empty text and match without
        // proving anything.
        return scalar(QStringLiteral("SELECT (SELECT group_concat(current_balance) FROM treasuries) || '|' || "
                                     "(SELECT group_concat(current_balance) FROM banks) || '|' || "
                                     "(SELECT COUNT(*) FROM treasury_transactions) || '|' || (SELECT COUNT(*) FROM bank_transactions) || '|' || "
                                     "(SELECT COUNT(*) FROM journal_entries) || '|' || (SELECT COUNT(*) FROM journal_entry_lines) || '|' || "
                                     "(SELECT group_concat(COALESCE(current_balance, 0)) FROM accounts)"))
            .toString();
    }
};

TEST_F(TransferTest, BoxToBankMovesBothSidesAndPostsTheEntryTogether) {
    const qint64 box = addCash(CashKind::Treasury, QStringLiteral("الصندوق"), 1000);
    const qint64 bank = addCash(CashKind::Bank, QStringLiteral("الراجحي"), 0);
    // Sets the highest entry number to 9, so the transfer's own entry must be JE-000010.
    run(QStringLiteral("INSERT INTO journal_entries (entry_number, entry_date) VALUES ('JE-000009', '2024-01-01')"));
    // Ledger balances are remembered before the transfer and checked as differences, so the test
    // doesn't depend on what the accounts held at the start.
    const double cash = accountBalance(QStringLiteral("1111"));
    const double banks = accountBalance(QStringLiteral("1112"));
    auto c = controller(TransferSource::treasury, box, TransferSource::bank, bank);
    c->amountController.setText(QStringLiteral("1000"));  // the whole balance passes
    c->transferDate = QDateTime(QDate(2024, 2, 1), QTime(9, 0));
    c->doTransfer();
    EXPECT_EQ(lastDialog(), QStringLiteral("Transfer completed successfully"));
    EXPECT_EQ(balance(CashKind::Treasury, box), 0);
    EXPECT_EQ(balance(CashKind::Bank, bank), 1000);
    // Movements of a transfer carry no reference id. COALESCE turns that NULL into 'none', since a
    // bare NULL would wipe out the joined text. The newest row is the one the transfer wrote.
    EXPECT_EQ(scalar(QStringLiteral("SELECT transaction_type || '|' || reference_type || '|' || COALESCE(reference_id, 'none') || '|' || description "
                                    "FROM treasury_transactions WHERE treasury_id = ? ORDER BY id DESC LIMIT 1"), {box}).toString(),
              QStringLiteral("out|transfer|none|تحويل صادر: Transfer from الصندوق to الراجحي"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT transaction_type || '|' || reference_type || '|' || COALESCE(reference_id, 'none') || '|' || description "
                                    "FROM bank_transactions WHERE bank_id = ? ORDER BY id DESC LIMIT 1"), {bank}).toString(),
              QStringLiteral("in|transfer|none|تحويل وارد: Transfer from الصندوق to الراجحي"));
    QSqlQuery e = run(QStringLiteral("SELECT id, entry_number, entry_date, description, created_by FROM journal_entries WHERE reference_type = 'transfer'"));
    ASSERT_TRUE(e.next());
    EXPECT_EQ(e.value(1).toString(), QStringLiteral("JE-000010"));
    EXPECT_EQ(e.value(2).toString(), QStringLiteral("2024-02-01")) << "the picked date dates only the entry";
    EXPECT_EQ(e.value(3).toString(), QStringLiteral("تحويل: Transfer from الصندوق to الراجحي"));
    EXPECT_EQ(e.value(4).toString(), QStringLiteral("7"));
    // The receiving side is debited and the giving side credited: 1112 for the bank takes 1000 in
    // debit, 1111 for the box takes 1000 in credit, so the entry balances.
    EXPECT_EQ(scalar(QStringLiteral("SELECT group_concat(a.code || ':' || l.debit || ':' || l.credit, ' ') FROM journal_entry_lines l "
                                    "JOIN accounts a ON a.id = l.account_id WHERE l.journal_entry_id = ? ORDER BY l.line_number"), {e.value(0)}).toString(),
              QStringLiteral("1112:1000.0:0.0 1111:0.0:1000.0"));
    EXPECT_DOUBLE_EQ(accountBalance(QStringLiteral("1111")), cash - 1000);
    EXPECT_DOUBLE_EQ(accountBalance(QStringLiteral("1112")), banks + 1000);
    // Success empties the amount field, while the refused cases below keep it.
    EXPECT_TRUE(c->amountController.text().isEmpty());
}

TEST_F(TransferTest, RefusedOrFailedTransfersLeaveNothingBehind) {
    struct Case {
        const char* name;
        QString amount;
        bool sameSide;
        QString setup;  // SQL run before the transfer
        QString dialog;
    };
    // The first four cases are refused for what was entered: 1000.01 is one cent more than the box
    // holds, and "1,000" is not read as a number, so it gets the same answer as zero. The last
    // three fail while the transfer is being written. There the trigger's own text, or the
    // unlinked account message, must reach the dialog after "Transfer failed: ".
    const QList<Case> cases{
        {"a cent over the balance", "1000.01", false, "", "Insufficient balance, available: 1000.00"},
        {"zero", "0", false, "", "Amount must be greater than zero"},
        {"thousands separator", "1,000", false, "", "Amount must be greater than zero"},
        {"same box", "10", true, "", "Cannot transfer to the same account"},
        {"movement refused", "10", false,
         "CREATE TRIGGER refuse_transfer BEFORE INSERT ON bank_transactions BEGIN SELECT RAISE(ABORT, 'bank refused'); END",
         "Transfer failed: bank refused"},
        {"entry line refused", "10", false,
         "CREATE TRIGGER refuse_transfer BEFORE INSERT ON journal_entry_lines BEGIN SELECT RAISE(ABORT, 'line refused'); END",
         "Transfer failed: line refused"},
        {"no ledger account for the bank", "10", false, "UPDATE accounts SET code = 'X1112' WHERE code = '1112'",
         "Transfer failed: " + CashTransfer::unlinkedMessage()},
    };
    // One box and one bank serve the whole list. This works because no case may change them: the
    // box still holds 1000 for the next one.
    const qint64 box = addCash(CashKind::Treasury, QStringLiteral("الصندوق"), 1000);
    const qint64 bank = addCash(CashKind::Bank, QStringLiteral("البنك"), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.setup.isEmpty()) run(c.setup);
        auto ctl = controller(TransferSource::treasury, box, c.sameSide ? TransferSource::treasury : TransferSource::bank,
                              c.sameSide ? box : bank);
        ctl->amountController.setText(c.amount);
        // Taken after the setup SQL and the choices, so a difference can only come from
        // doTransfer().
        const QString before = moneyTrace();
        dialogs->clear();
        ctl->doTransfer();
        EXPECT_EQ(lastDialog(), c.dialog);
        EXPECT_EQ(moneyTrace(), before);
        // A failure must also end the loading state, not just a success.
        EXPECT_FALSE(ctl->isLoading);
        EXPECT_EQ(ctl->amountController.text(), c.amount) << "the fields keep their text";
        // Undoes whichever setup ran; both statements do nothing for the other cases. The trigger
        // name is shared, so a leftover one would make the next CREATE TRIGGER fail. The checks
        // above are EXPECTs, so a failed case still gets here.
        run(QStringLiteral("DROP TRIGGER IF EXISTS refuse_transfer"));
        run(QStringLiteral("UPDATE accounts SET code = '1112' WHERE code = 'X1112'"));
    }
}

// A transfer dated inside a closed month is refused whole, its entry switch
// on or off: the error dialog names the period in the interface's language,
// nothing moves and the form keeps what was typed. The day after it passes.
TEST_F(TransferTest, ATransferDatedInAClosedMonthIsRefusedWhateverItsEntrySwitch) {
    const TestClock::At today(QDateTime(QDate(2027, 2, 3), QTime(10, 0)));
    // The order matters: the period rows must exist before the UPDATE can close January, and the
    // guard is installed once that is done. February stays open, which lets the second transfer in
    // the loop through.
    ShopSql::periodsFor(QDate(2027, 2, 3));
    run(QStringLiteral("UPDATE accounting_periods SET status = 'closed' WHERE start_date = '2027-01-01'"));
    ClosedPeriodGuard::install(SqliteService::db());
    const qint64 box = addCash(CashKind::Treasury, QStringLiteral("الصندوق"), 5023);
    const qint64 bank = addCash(CashKind::Bank, QStringLiteral("البنك"), 20000);
    // Runs four rounds, two languages by two switch settings. A round makes one refused transfer
    // and one that passes.
    for (const char* language : {"ar", "en"})
        for (const bool entry : {true, false}) {
            SCOPED_TRACE(std::string(language) + (entry ? " with its entry" : " without an entry"));
            setLanguage(QString::fromLatin1(language));
            prefs().setBool(QStringLiteral("journal_auto_transfer"), entry);
            auto ctl = controller(TransferSource::treasury, box, TransferSource::bank, bank);
            ctl->amountController.setText(QStringLiteral("100"));
            ctl->transferDate = QDateTime(QDate(2027, 1, 31), QTime(9, 0));
            const QString before = moneyTrace();
            dialogs->clear();
            ctl->doTransfer();
            // The period is stored under its Arabic name, so the expected text goes through
            // shownPeriodName() to follow the language set for this round.
            EXPECT_TRUE(lastDialog().contains(LocalSeeds::shownPeriodName(QStringLiteral("يناير 2027")))) << lastDialog().toStdString();
            EXPECT_EQ(moneyTrace(), before);
            EXPECT_EQ(ctl->amountController.text(), QStringLiteral("100")) << "the form keeps what was typed";
            // The same controller is used again with only the date changed. The amount still
            // stands at 100 because the refusal kept it.
            ctl->transferDate = QDateTime(QDate(2027, 2, 1), QTime(9, 0));
            ctl->doTransfer();
            EXPECT_NE(moneyTrace(), before);
        }
    // Four passing transfers of 100 on top of 20000 give 20400. Had a refused one moved money, the
    // sum would be higher.
    EXPECT_EQ(balance(CashKind::Bank, bank), 20400);
}

TEST_F(TransferTest, SwitchesAndNegativeBalanceDecideWhatIsWritten) {
    struct Case {
        const char* name;
        bool journalOn;
        bool allowNegative;
        QString amount;
        int entries;
        double boxAfter;
    };
    // With the journal off the money still moves, 1000 - 400 = 600, but no entry is written. With
    // negative balances allowed, 1500 leaves a box of 1000 at -500 and the entry is posted as
    // usual.
    const QList<Case> cases{
        {"journal off", false, false, "400", 0, 600},
        {"negative allowed", true, true, "1500", 1, -500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Entries pile up over the cases, so only the increase is compared.
        const int entriesBefore = scalar(QStringLiteral("SELECT COUNT(*) FROM journal_entries WHERE reference_type = 'transfer'")).toInt();
        // Fresh boxes for each case, with the case name in theirs, so balances start at 1000 and 0
        // again. Both sides are boxes here, unlike the box to bank transfers above.
        const qint64 a = addCash(CashKind::Treasury, QStringLiteral("أ") + QString::fromUtf8(c.name), 1000);
        const qint64 b = addCash(CashKind::Treasury, QStringLiteral("ب") + QString::fromUtf8(c.name), 0);
        prefs().setBool(QStringLiteral("journal_auto_transfer"), c.journalOn);
        prefs().setBool(QStringLiteral("allow_negative_balance"), c.allowNegative);
        auto ctl = controller(TransferSource::treasury, a, TransferSource::treasury, b);
        ctl->amountController.setText(c.amount);
        ctl->doTransfer();
        EXPECT_EQ(balance(CashKind::Treasury, a), c.boxAfter);
        EXPECT_EQ(balance(CashKind::Treasury, b), c.amount.toDouble());
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM journal_entries WHERE reference_type = 'transfer'")).toInt() - entriesBefore,
                  c.entries);
    }
}

TEST_F(TransferTest, SidesNeverMeetAndTheDefaultDescriptionNamesBoth) {
    const qint64 a = addCash(CashKind::Treasury, QStringLiteral("أ"), 100);
    addCash(CashKind::Treasury, QStringLiteral("ب"), 0);
    const qint64 bank = addCash(CashKind::Bank, QStringLiteral("بنك"), 0);
    TransferControllerImp c(std::make_unique<LocalTransferStore>());
    c._loadData();
    ASSERT_EQ(c.fromTreasuryId, QString::number(a));
    // Choosing the source as destination is accepted and only reported by isSameAccount(). It is
    // the change of destination type that moves the pick away from the source.
    c.chooseTo(TransferSource::treasury, QString::number(a));
    EXPECT_TRUE(c.isSameAccount());
    c.onToTypeChanged(TransferSource::treasury);
    EXPECT_FALSE(c.isSameAccount()) << "the destination moves to the first other box";
    c.onToTypeChanged(TransferSource::bank);
    EXPECT_EQ(c.toBankId, QString::number(bank));
    EXPECT_EQ(c._buildDefaultDescription(), QStringLiteral("Transfer from أ to بنك"));
    // With no box picked, the available balance is 0 and the description falls back to the word
    // for the type in place of a name.
    c.fromTreasuryId.reset();
    EXPECT_EQ(c.availableBalance(), 0);
    EXPECT_EQ(c._buildDefaultDescription(), QStringLiteral("Transfer from Treasury to بنك"));
    // Empty text has its own message, while a negative number and text that is no number share
    // one. An empty error means the amount is accepted, as for 0.01.
    const struct {
        QString text, error;
    } amounts[] = {{"", "Enter amount"}, {"-5", "Must be greater than zero"}, {"abc", "Must be greater than zero"}, {"0.01", ""}};
    for (const auto& x : amounts) EXPECT_EQ(TransferControllerImp::amountError(x.text), x.error) << x.text.toStdString();
}

}  // namespace
