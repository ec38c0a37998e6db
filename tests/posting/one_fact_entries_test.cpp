// A document and its entry and money are one write: a salary paid, an
// expense, a voucher and an asset bought whose entry cannot be made (its day
// in a closed period, an account it posts to gone) are refused whole, with
// the reason, and the books read as before.
#include "core/services/sqlite/closed_period_guard.h"
#include "core/services/sqlite/sql_runner.h"
#include "data/data_source/local/local_employee_data/local_employee_data.h"
#include "data/data_source/local/local_expenses_data/local_expenses_data.h"
#include "data/data_source/local/local_fixed_assets_data/local_fixed_asset_saving.h"
#include "core/services/sqlite/local_seeds.h"
#include "data/data_source/local/local_fixed_assets_data/local_fixed_assets_data.h"
#include "data/data_source/local/stock/local_stock_data.h"
#include "data/data_source/local/treasury/cash_transfer.h"
#include "data/data_source/local/treasury/local_cash_data.h"
#include "data/data_source/local/warehouse/local_warehouse_data.h"
#include "data/data_source/local/vouchers/local_payment_voucher_data.h"
#include "data/data_source/local/vouchers/local_receipt_voucher_data.h"
#include "data/data_source/local/vouchers/voucher_delete.h"
#include "data/data_source/local/vouchers/voucher_saving.h"
#include "data/domain/posting/local_journal_entry_helper.h"
#include "posting_fixture.h"
#include "support/test_clock.h"

#include <QRegularExpression>

#include <functional>

namespace {

// The twentieth of January 2027, with January 2027 closed and December 2026
// open; a cash box on the cash account holding 5087.00, a supplier owed 500
// and an employee whose December salary of 1200 is still to pay.
class OneFactOnePlace : public PostingTest {
protected:
    // The order matters. January is closed once its period row exists, and the update must hit
    // exactly one row, or the refusals below would have no closed period to meet. The guard is
    // installed after that. The employee's salary is added last and belongs to the open December.
    void SetUp() override {
        PostingTest::SetUp();
        ShopSql::periodsFor(QDate(2027, 1, 20));
        ASSERT_EQ(run(QStringLiteral("UPDATE accounting_periods SET status = 'closed' WHERE start_date = '2027-01-01'"))
                      .numRowsAffected(),
                  1);
        ClosedPeriodGuard::install(db());
        box = addTreasury(accountId(QStringLiteral("1111")), 5087, true, true);
        supplier = ShopSql::insertRow(QStringLiteral("supplier"), {{"name", "Acme"}, {"balance", 500.0}}, 1);
        run(QStringLiteral("INSERT INTO employees (employee_code, name_ar, name_en, basic_salary, employee_status, hire_date) "
                           "VALUES ('E1', 'موظف', 'Clerk', 1200, 'active', '2020-01-01')"));
        // Read straight after the insert, since any other insert on this connection would replace
        // the value. The same holds for the salary id below.
        const qint64 employee = scalar(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
        run(QStringLiteral("INSERT INTO employee_salaries (employee_id, basic_salary, allowances, bonuses, deductions, "
                           "net_salary, salary_month, salary_year, payment_status, paid_amount, remaining_balance, "
                           "auto_generated) VALUES (?, 1200, 0, 0, 0, 1200, 12, 2026, 'pending', 0, 1200, 1)"),
            {employee});
        salary = scalar(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
    }

    // Everything a refused document could have left behind.
    static QString books() {
        // Joins counts and balances into one string, so a single comparison covers them. ABS keeps
        // positive and negative account balances from cancelling out, and TOTAL gives 0 where SUM
        // over no rows would give NULL. A NULL part would turn the whole string NULL, so the
        // salaries need at least one row for group_concat; SetUp provides it.
        return scalar(QStringLiteral(
                          "SELECT (SELECT COUNT(*) FROM journal_entries) || '|' || (SELECT COUNT(*) FROM journal_entry_lines) "
                          "|| '|' || (SELECT TOTAL(ABS(current_balance)) FROM accounts) "
                          "|| '|' || (SELECT COUNT(*) FROM treasury_transactions) "
                          "|| '|' || (SELECT COUNT(*) || ':' || TOTAL(current_balance) FROM treasuries) "
                          "|| '|' || (SELECT group_concat(payment_status || ':' || paid_amount || ':' || remaining_balance) "
                          "FROM employee_salaries) "
                          "|| '|' || (SELECT COUNT(*) FROM employee_salary_payment_history) "
                          "|| '|' || (SELECT COUNT(*) FROM expenses) || '|' || (SELECT COUNT(*) FROM payment_vouchers) "
                          "|| '|' || (SELECT COUNT(*) FROM supplier_payments) "
                          "|| '|' || (SELECT TOTAL(balance) FROM supplier) || '|' || (SELECT COUNT(*) FROM fixed_assets)"))
            .toString();
    }

    // What a save answered: whether it stood, and the words the user reads.
    struct Answer {
        bool stood = false;
        QString message;
    };
    // Anything but the exact status "success" counts as refused, a missing status included.
    static Answer of(const QVariantMap& answer) {
        const QString status = answer.value(QStringLiteral("status")).toString();
        return {status == QLatin1String("success"), answer.value(QStringLiteral("message")).toString()};
    }

    // Pays the full 1200 of the current salary row from the box. There is no day to pass, because
    // the payment takes its date from the clock. Without the entry the box is named all the same,
    // but its balance does not move.
    Answer paySalary(bool withEntry = true) const {
        LocalEmployeeData::SalaryPosting p;
        p.journalOn = withEntry;
        p.payingAccountId = accountId(QStringLiteral("1111"));
        p.source = std::make_pair(CashKind::Treasury, box);
        p.userId = QStringLiteral("7");
        return of(LocalEmployeeData().paySalary({{"action", "pay_salary_full"},
                                                 {"salary_id", QString::number(salary)},
                                                 {"payment_amount", "1200"},
                                                 {"payment_method", "cash"},
                                                 {"transaction_reference", ""},
                                                 {"notes", ""}},
                                                p));
    }

    // The salary paid on day (a payment is dated by the time it is made).
    Answer paySalaryOn(const QDate& day) const {
        // The named object keeps the clock on that day until the function returns. Tests call this
        // while they hold a clock of their own, and their later cases need that day to be back in
        // force.
        const TestClock::At at(QDateTime(day, QTime(11, 0)));
        return paySalary();
    }

    // Saves the expense row and the voucher that pays it in one call. The amount of 138 is given
    // several times, as text in the two maps and as numbers for the entry, and these must agree.
    // Both carry the same day, so a closed day touches the expense and the payment alike.
    Answer expense(const QDate& day, bool withEntry = true) const {
        LocalExpenseSave s;
        // The account is null, so the entry falls back to 5600; that is why dropping or
        // deactivating 5600 gets this expense refused.
        s.row = {{"expense_title", "Fuel"},       {"expense_description", "Van"}, {"expense_amount", "138.00"},
                 {"expense_category", "وقود"},    {"expense_date", day.toString(Qt::ISODate)},
                 {"expense_invoice", ""},         {"account_id", QVariant()},     {"account_name", QVariant()},
                 {"net_amount", 138.0},           {"tax_amount", 0.0},            {"tax_percent", 0.0}};
        s.voucher = {{"voucher_date", QDateTime(day, QTime(0, 0)).toString(Qt::ISODateWithMs)},
                     {"amount", "138.00"},
                     {"payment_method", "cash"},
                     {"treasury_id", QString::number(box)},
                     {"bank_id", QVariant()},
                     {"payment_to", "expense"},
                     {"supplier_id", QVariant()},
                     {"payee_name", "وقود"},
                     {"expense_type", "Fuel"},
                     {"description", "وقود - Fuel"},
                     {"source", "expense"},
                     {"created_by", "7"}};
        s.postEntry = withEntry;
        s.total = 138;
        s.net = 138;
        s.userId = QStringLiteral("7");
        return of(LocalExpensesData().saveExpense(s));
    }

    // A payment to the supplier, saved and posted as the voucher form does.
    Answer voucher(const QDate& day, bool withEntry = true) const {
        const QVariantMap values{{"voucher_date", QDateTime(day, QTime(9, 0)).toString(Qt::ISODate)},
                                 {"amount", 200.0},
                                 {"payment_method", "cash"},
                                 {"treasury_id", QString::number(box)},
                                 {"payment_to", "supplier"},
                                 {"supplier_id", QString::number(supplier)},
                                 {"payee_name", "Acme"},
                                 {"description", "سداد"},
                                 {"under_account", 1},
                                 {"created_by", "7"}};
        // The plain save writes the voucher and its money without an entry, so a refusal on this
        // path comes from the save itself.
        if (!withEntry) return of(LocalPaymentVoucherData().addData(values));
        // The first function saves the voucher and the second posts its entry, in this order
        // because the entry needs the voucher_id the save returns. If the entry throws, the saved
        // voucher must go as well, which the callers check by comparing the books. The day is
        // passed on so that the entry bears the voucher's date and not the clock's.
        const VoucherSaving::SavedVoucher saved = VoucherSaving::saveWithEntry(
            [&values] { return LocalPaymentVoucherData().addData(values); },
            [&](const QVariantMap& r) {
                LocalJournalEntryHelper::createPaymentVoucherEntry(
                    QString(), std::nullopt, std::nullopt, QStringLiteral("سداد"), QStringLiteral("cash"),
                    QStringLiteral("supplier"), 200, QString::number(box), QStringLiteral("7"),
                    r.value(QStringLiteral("voucher_id")).toString(), {.netAmount = {}, .payeeId = {}, .taxAmount = 0, .day = day});
            });
        return of(saved.result);
    }

    Answer asset(const QDate& day, bool withEntry = true) const {
        const QString date = day.toString(Qt::ISODate);
        // Shared by all tests of the process, so each purchase gets a number of its own, FA-1,
        // FA-2 and so on, even when one test buys many assets.
        static int bought = 0;
        const QString number = QStringLiteral("FA-%1").arg(++bought);
        const QVariantMap row{{"asset_number", number},
                              {"name_ar", "Van"},
                              {"name_en", "Van"},
                              {"asset_category", "vehicle"},
                              {"acquisition_date", date},
                              {"purchase_cost", 3000.0},
                              {"salvage_value", 0.0},
                              {"useful_life_years", 5},
                              {"useful_life_months", 0},
                              {"depreciation_method", "straight_line"},
                              {"depreciation_rate", 0.0},
                              {"accumulated_depreciation", 0.0},
                              {"net_book_value", 3000.0},
                              {"location", ""},
                              {"serial_number", ""},
                              {"notes", ""},
                              {"asset_account_id", accountId(QStringLiteral("1220"))},
                              {"depreciation_expense_account_id", accountId(QStringLiteral("5700"))},
                              {"accumulated_depreciation_account_id", accountId(QStringLiteral("1221"))},
                              {"status", "active"},
                              {"created_at", date + QStringLiteral("T10:00:00")}};
        // The purchase describes the entry and the payment, while the row above is the asset
        // itself. The cost of 3000, the date and the number appear in both and have to match.
        AssetPurchase p;
        p.entryDate = date;
        p.assetAccountId = accountId(QStringLiteral("1220"));
        p.assetName = QStringLiteral("Van");
        p.assetNumber = number;
        p.amount = 3000;
        p.paymentMethod = QStringLiteral("cash");
        p.treasuryId = QString::number(box);
        p.paymentAccountId = accountId(QStringLiteral("1111"));
        p.userId = QStringLiteral("7");
        // This writer throws instead of answering with a status, so both kinds of error are turned
        // into an Answer: PostingError from the posting and SqlRunner::Error from the database.
        // Any other exception would escape and fail the test.
        try {
            // Without a purchase the asset row is stored alone: nothing is posted and the box pays
            // nothing.
            LocalFixedAssetSaving::add(row, withEntry ? std::optional<AssetPurchase>(p) : std::nullopt);
        } catch (const PostingError& e) {
            return {false, e.message()};
        } catch (const SqlRunner::Error& e) {
            return {false, e.message()};
        }
        return {true, {}};
    }

    // A second cash box on the cash account opened with 300 today, its
    // opening entry wanted unless told.
    Answer cashBox(bool openingEntry = true) {
        // The general journal switch stays on in both modes; what the argument changes is the
        // switch for opening balances. Both settings remain as set for the rest of the test.
        prefs().setBool(QStringLiteral("journal_auto_enabled"), true);
        prefs().setBool(QStringLiteral("journal_auto_opening_balance"), openingEntry);
        return of(LocalCashData(CashKind::Treasury)
                      .addData({{"name_ar", "خزنة ٢"},
                                {"name_en", "Box 2"},
                                {"initial_balance", "300"},
                                {"current_balance", "300"},
                                {"description", ""},
                                {"account_id", accountId(QStringLiteral("1111"))},
                                {"is_active", "1"},
                                {"is_default", "0"}}));
    }

    // Row ids filled in by SetUp. The salary id may later be pointed at a newer row, so helpers
    // read it at the time of the call.
    qint64 box = 0;
    qint64 supplier = 0;
    qint64 salary = 0;
};

TEST_F(OneFactOnePlace, ADocumentWhoseEntryCannotBeMadeIsRefusedWithNothingWritten) {
    // Today lies in the closed month, which is what gets the salary and the new cash box refused,
    // as neither takes a date.
    const TestClock::At today(QDateTime(QDate(2027, 1, 20), QTime(11, 0)));
    const QDate closed(2027, 1, 10);
    const QDate open(2026, 12, 15);
    const QString closedPeriod = QStringLiteral("يناير 2027");
    struct Case {
        const char* name;
        QString dropped;  // an account code the entry needs, gone for this case
        std::function<Answer()> save;
        QString reason;   // a part of the words the user reads
    };
    // Each case has one reason to fail. Those that drop an account are dated 15 December, in an
    // open month, so the period cannot be what stops them; those dated or made in January keep all
    // their accounts. The reason is matched as a part of the message, so the rest of the wording
    // is free.
    const QList<Case> cases{
        {"a December salary paid in full in cash today, in the closed January", {}, [this] { return paySalary(); },
         closedPeriod},
        {"a salary paid on an open day with the salaries account gone", QStringLiteral("5200"),
         [&] { return paySalaryOn(open); },
         QStringLiteral("(5200)")},
        {"an expense dated in the closed month", {}, [&] { return expense(closed); }, closedPeriod},
        {"an expense whose expense account is gone", QStringLiteral("5600"), [&] { return expense(open); },
         QStringLiteral("حساب المصروف غير موجود")},
        {"a payment voucher dated in the closed month", {}, [&] { return voucher(closed); }, closedPeriod},
        {"a payment voucher whose suppliers account is gone", QStringLiteral("2110"), [&] { return voucher(open); },
         QStringLiteral("(2110)")},
        {"an asset bought in the closed month", {}, [&] { return asset(closed); }, closedPeriod},
        {"a cash box opened with a balance today, in the closed month", {}, [this] { return cashBox(); }, closedPeriod},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.dropped.isEmpty()) dropAccount(c.dropped);
        // Taken after the account is dropped, so that the save alone is measured.
        const QString before = books();
        const Answer answer = c.save();
        EXPECT_FALSE(answer.stood) << answer.message.toStdString();
        EXPECT_TRUE(answer.message.contains(c.reason)) << answer.message.toStdString();
        EXPECT_EQ(books(), before);
        // dropAccount renames the code with the prefix "gone-" instead of deleting the row, so
        // renaming it back restores the account. Left out, a later case would fail for this
        // account and not for its own reason.
        if (!c.dropped.isEmpty())
            run(QStringLiteral("UPDATE accounts SET code = ? WHERE code = ?"), {c.dropped, QStringLiteral("gone-") + c.dropped});
    }
    // The same documents outside the closed month, every account there, stand
    // with their entries: the refusals above were the entries' own.
    const qint64 entries = scalar(QStringLiteral("SELECT COUNT(*) FROM journal_entries")).toLongLong();
    EXPECT_TRUE(expense(open).stood);
    EXPECT_TRUE(voucher(open).stood);
    EXPECT_TRUE(asset(open).stood);
    // Exactly one entry for each of the three documents, so none was saved without its entry or
    // posted twice.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM journal_entries")).toLongLong(), entries + 3);
    // The box ends at 1749. Starting from the full 5087 also confirms that no refused document
    // took money from it.
    EXPECT_DOUBLE_EQ(treasuryBalance(box), 5087 - 138 - 200 - 3000);
}

// The reason a refused entry gives is in the interface's language: an
// English shop reads which account is missing in English.
TEST_F(OneFactOnePlace, AMissingAccountIsNamedInTheInterfacesLanguage) {
    // The clock stands in closed January while the documents are dated in open December, so a
    // missing account is the one reason left.
    const TestClock::At today(QDateTime(QDate(2027, 1, 20), QTime(11, 0)));
    const QDate open(2026, 12, 15);
    struct Case {
        const char* language;
        QString dropped;
        std::function<Answer()> save;
        QString reason;
    };
    // The last case repeats the first in Arabic after three in English: the wording must follow
    // the language in force at the refusal and not the one in use when a message was first needed.
    const QList<Case> cases{
        {"en", QStringLiteral("5600"), [&] { return expense(open); }, QStringLiteral("The expense account does not exist")},
        {"en", QStringLiteral("2110"), [&] { return voucher(open); },
         QStringLiteral("The suppliers account (2110) does not exist")},
        {"en", QStringLiteral("5200"), [&] { return paySalaryOn(open); },
         QStringLiteral("The salaries expense account (5200) does not exist")},
        {"ar", QStringLiteral("5600"), [&] { return expense(open); }, QStringLiteral("حساب المصروف غير موجود")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.dropped.toStdString());
        setLanguage(QString::fromLatin1(c.language));
        dropAccount(c.dropped);
        const QString before = books();
        const Answer answer = c.save();
        EXPECT_FALSE(answer.stood);
        EXPECT_TRUE(answer.message.contains(c.reason)) << answer.message.toStdString();
        EXPECT_EQ(books(), before);
        // Gives the account its code back, so the next case misses just the one it names.
        run(QStringLiteral("UPDATE accounts SET code = ? WHERE code = ?"), {c.dropped, QStringLiteral("gone-") + c.dropped});
    }
}

// Every dated document, money or stock movement is refused whole inside the
// closed January, whatever the kind's "Create journal entry" switch says,
// and saved outside it. Today is the document's day for the writers that date
// by the time of the save.
class ClosedPeriodEveryTable : public OneFactOnePlace {
protected:
    // Runs after the base setup because it refills the box made there. The loops below pay from
    // that one box many times, 3000 for a single asset, so it gets far more than the original
    // 5087. The bank has the account 1129 to itself, which lets a test deactivate the bank's side
    // of a transfer without touching the box's.
    void SetUp() override {
        OneFactOnePlace::SetUp();
        run(QStringLiteral("UPDATE treasuries SET current_balance = 100000 WHERE id = ?"), {box});
        bank = addBank(addAccount(QStringLiteral("1129")), 20000);
        const qint64 category = ShopSql::insertRow(QStringLiteral("categories"), {{"name_ar", "عام"}}, 1);
        // Parents come before children here: the item needs the category's id, the stock row the
        // item's, and the warehouse item that of its own category.
        const qint64 item = ShopSql::insertRow(QStringLiteral("items"),
                                               {{"name_ar", "صنف"}, {"name_en", "Item"}, {"categories_id", category}}, 1);
        const qint64 shelves = ShopSql::insertRow(QStringLiteral("warehouse_categories"), {{"name_ar", "رفوف"}}, 1);
        stock = ShopSql::insertRow(QStringLiteral("stock"), {{"items_id", item}, {"unit_name", "حبة"}, {"quantity", 10.0}}, 1);
        shelf = ShopSql::insertRow(QStringLiteral("warehouse_items"),
                                   {{"code", "W-1"}, {"name_ar", "رف"}, {"name_en", "Shelf"}, {"category_id", shelves},
                                    {"current_stock", 5.0}},
                                   1);
        absence = ShopSql::insertRow(QStringLiteral("employee_deduction_types"),
                                     {{"deduction_name_ar", "غياب"}, {"deduction_name_en", "Absence"}}, 1);
    }

    // What each case pays or disposes of: a December salary still to pay and
    // an asset bought in the open December; February's salaries not yet
    // downloaded.
    void prepare() {
        // Must run before each case, since a successful save uses its subject up: the salary is
        // paid, the asset disposed of, the month downloaded. Deductions are cleared before the
        // 2027 salaries they belong to. December 2026 is left alone by the delete, and a fresh
        // unpaid row is added to it.
        run(QStringLiteral("DELETE FROM employee_deduction_entries"));
        run(QStringLiteral("DELETE FROM employee_salaries WHERE salary_year = 2027"));
        newSalary();
        // The asset is bought on an open December day and without an entry, so the preparation
        // meets no closed period and leaves the box and the accounts as they were.
        const TestClock::At december(QDateTime(QDate(2026, 12, 10), QTime(10, 0)));
        ASSERT_TRUE(asset(QDate(2026, 12, 10), false).stood);
        // The asset just bought has the highest id, and this is the one dispose sells.
        owned = scalar(QStringLiteral("SELECT MAX(id) FROM fixed_assets")).toLongLong();
    }

    // Every row count and every balance a refused document could have moved.
    static QString everything() {
        // Compares more widely than books(): it takes the table names from the live schema, so a
        // row left in a table nobody thought of shows up too. Tables named ext_ or sqlite_ are
        // left out, so what is written there does not count as a trace.
        QStringList parts;
        QSqlQuery t = run(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT GLOB 'ext_*' "
                                         "AND name NOT GLOB 'sqlite_*' ORDER BY name"));
        while (t.next())
            parts << t.value(0).toString() + QLatin1Char('=') +
                         scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(t.value(0).toString())).toString();
        // Counts miss a change made inside an existing row, so balances and quantities are added.
        // A disposal shows in the status and date of the asset, a payment in the status and paid
        // amount of the salary. COALESCE is needed because an asset without a disposal date would
        // turn its text NULL, and group_concat skips NULLs.
        parts << scalar(QStringLiteral("SELECT TOTAL(current_balance) FROM accounts")).toString()
              << scalar(QStringLiteral("SELECT TOTAL(current_balance) FROM treasuries")).toString()
              << scalar(QStringLiteral("SELECT TOTAL(current_balance) FROM banks")).toString()
              << scalar(QStringLiteral("SELECT TOTAL(quantity) FROM stock")).toString()
              << scalar(QStringLiteral("SELECT TOTAL(current_stock) FROM warehouse_items")).toString()
              << scalar(QStringLiteral("SELECT group_concat(status || ':' || COALESCE(disposal_date, '')) FROM fixed_assets"))
                     .toString()
              << scalar(QStringLiteral("SELECT group_concat(payment_status || ':' || paid_amount) FROM employee_salaries"))
                     .toString();
        return parts.join(QLatin1Char('|'));
    }

    // A December salary still to pay, the one paySalary pays.
    void newSalary() {
        // MIN(id) takes the first employee and makes the SELECT return a single row, so one salary
        // is added however many employees there are. The member is then pointed at it, and the
        // next paySalary pays this row.
        run(QStringLiteral("INSERT INTO employee_salaries (employee_id, basic_salary, allowances, bonuses, deductions, "
                           "net_salary, salary_month, salary_year, payment_status, paid_amount, remaining_balance, "
                           "auto_generated) SELECT MIN(id), 1200, 0, 0, 0, 1200, 12, 2026, 'pending', 0, 1200, 1 "
                           "FROM employees"));
        salary = scalar(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
    }

    // 100.00 from the cash box to the bank, as the transfer form asks it.
    Answer transfer(const QDate& day, bool withEntry) const {
        // The amount goes from the box on 1111 to the bank on 1129. withEntry stands for the
        // form's journal switch; the money moves between the two either way. Failure is the
        // exception this writer throws, and its text becomes the answer's message.
        CashTransferRequest r;
        r.from = {CashKind::Treasury, box};
        r.to = {CashKind::Bank, bank};
        r.amount = 100;
        r.description = QStringLiteral("إيداع");
        r.withEntry = withEntry;
        r.entryDate = day.toString(Qt::ISODate);
        r.createdBy = QStringLiteral("7");
        try {
            CashTransfer::run(r);
        } catch (const CashTransfer::Failure& e) {
            return {false, e.message()};
        }
        return {true, {}};
    }

    Answer countStock() const {
        // Counts one more than the present quantity, 10 to 11 and then 11 to 12, so a count that
        // stands always changes the stock. The day comes from the clock.
        const double now = scalar(QStringLiteral("SELECT quantity FROM stock WHERE id = ?"), {stock}).toDouble();
        return of(LocalStockData().updateStockQuantity(QStringLiteral("جرد"), QStringLiteral("adjustment"), stock,
                                                       QStringLiteral("7"), now + 1));
    }

    // Sells the asset that prepare bought last, for 100. The disposal itself has no switch for an
    // entry.
    Answer dispose(const QDate& day) const {
        try {
            LocalFixedAssetsData().disposeAsset(owned, day.toString(Qt::ISODate), QStringLiteral("sold"), 100);
        } catch (const SqlRunner::Error& e) {
            return {false, e.message()};
        }
        return {true, {}};
    }

    Answer warehouseVoucher(const QDate& day) const {
        // Gives each voucher a number of its own, IN-1, IN-2 and so on, across the repeated calls.
        static int number = 0;
        try {
            const QVariantMap answer = LocalWarehouseData().addTransaction(
                {{"type", "in"},
                 {"invoice_number", QStringLiteral("IN-%1").arg(++number)},
                 {"date", day.toString(Qt::ISODate)},
                 {"items", QStringLiteral("[{\"item_id\": %1, \"quantity\": 2}]").arg(shelf)},
                 {"notes", ""}});
            // The answer may report success as a flag or as a status word, and either one counts
            // as stood. A refusal by the database arrives as an exception and is handled below.
            return {answer.value(QStringLiteral("success")).toBool() ||
                        answer.value(QStringLiteral("status")).toString() == QLatin1String("success"),
                    answer.value(QStringLiteral("message")).toString()};
        } catch (const SqlRunner::Error& e) {
            return {false, e.message()};
        }
    }

    // The salaries of the day's month, as the monthly run downloads them.
    static Answer downloadSalaries(const QDate& day) {
        return of(LocalEmployeeData().downloadSalaries(day.month(), day.year(), false));
    }

    // A deduction is dated by its salary month and year and not by a day, so 20 January counts as
    // January 2027 as a whole.
    Answer deduct(const QDate& day) const {
        return of(LocalEmployeeData().addEmployeeDeduction(
            {{"employee_id", scalar(QStringLiteral("SELECT MIN(id) FROM employees"))},
             {"deduction_type_id", absence},
             {"deduction_amount", 50},
             {"deduction_reason", "غياب يوم"},
             {"salary_month", day.month()},
             {"salary_year", day.year()}}));
    }

    // Row ids as before; owned is replaced by every call of prepare, the others are set once in
    // SetUp.
    qint64 absence = 0;
    qint64 bank = 0;
    qint64 stock = 0;
    qint64 shelf = 0;
    qint64 owned = 0;
};

TEST_F(ClosedPeriodEveryTable, EveryDatedWriterIsRefusedInsideTheClosedMonthWhateverTheJournalSwitch) {
    struct Case {
        const char* name;
        std::function<Answer(const QDate&, bool)> save;
    };
    // Cases that ignore the date depend on the clock, which the loop sets to the same day. Cases
    // that ignore the flag have no journal switch and simply run twice. With two languages and two
    // switch settings, the ten writers make 40 rounds.
    const QList<Case> cases{
        {"a salary payment", [this](const QDate&, bool entry) { return paySalary(entry); }},
        {"a box-to-bank transfer", [this](const QDate& d, bool entry) { return transfer(d, entry); }},
        {"a fixed asset bought", [this](const QDate& d, bool entry) { return asset(d, entry); }},
        {"an expense", [this](const QDate& d, bool entry) { return expense(d, entry); }},
        {"a payment voucher", [this](const QDate& d, bool entry) { return voucher(d, entry); }},
        {"a stock count", [this](const QDate&, bool) { return countStock(); }},
        {"a fixed asset disposed of", [this](const QDate& d, bool) { return dispose(d); }},
        {"a warehouse voucher", [this](const QDate& d, bool) { return warehouseVoucher(d); }},
        {"a month's salaries downloaded", [](const QDate& d, bool) { return downloadSalaries(d); }},
        {"a deduction from a month's salary", [this](const QDate& d, bool) { return deduct(d); }},
    };
    const QDate inside(2027, 1, 20);
    const QDate outside(2027, 2, 3);
    for (const char* language : {"ar", "en"}) {
        setLanguage(QString::fromLatin1(language));
        // The period's stored name is Arabic; this gives the name as shown in the current
        // language, so it must be asked for after the language is set.
        const QString period = LocalSeeds::shownPeriodName(QStringLiteral("يناير 2027"));
        for (const Case& c : cases)
            for (const bool entry : {true, false}) {
                SCOPED_TRACE(std::string(language) + " " + c.name + (entry ? " with its entry" : " without an entry"));
                prepare();
                {
                    // The January clock lives in this inner block and ends with it, before the
                    // February one starts.
                    const TestClock::At today(QDateTime(inside, QTime(11, 0)));
                    const QString before = everything();
                    const Answer answer = c.save(inside, entry);
                    EXPECT_FALSE(answer.stood);
                    EXPECT_TRUE(answer.message.contains(period)) << answer.message.toStdString();
                    // Compared as a plain truth value, so a failure does not print the two long
                    // strings.
                    EXPECT_TRUE(everything() == before);
                }
                // The refusal left the prepared rows untouched, so the same document can now be
                // saved in February without preparing again. Its success shows that the date was
                // what stopped it.
                const TestClock::At today(QDateTime(outside, QTime(11, 0)));
                const QString before = everything();
                const Answer answer = c.save(outside, entry);
                EXPECT_TRUE(answer.stood) << answer.message.toStdString();
                // A writer that answered success without writing anything would fail here.
                EXPECT_FALSE(everything() == before);
            }
    }
}

// A posting into a deactivated account is refused whole, the account named
// in the interface's language; its activation lets the same document through.
TEST_F(ClosedPeriodEveryTable, APostingIntoADeactivatedAccountIsRefusedNamingIt) {
    // February is open, so a closed period cannot be the reason for a refusal in this test.
    const TestClock::At today(QDateTime(QDate(2027, 2, 3), QTime(11, 0)));
    const QDate open(2027, 2, 3);
    struct Case {
        const char* language;
        const char* code;
        std::function<Answer()> save;
        QString reason;
    };
    const QList<Case> cases{
        {"ar", "5600", [&] { return expense(open); }, QStringLiteral("موقوف")},
        {"en", "5600", [&] { return expense(open); }, QStringLiteral("is deactivated")},
        {"ar", "2110", [&] { return voucher(open); }, QStringLiteral("موقوف")},
        {"en", "1111", [&] { return transfer(open, true); }, QStringLiteral("is deactivated")},
        // The transfer's journal switch off: its box and bank still hold the
        // accounts' money, so a deactivated one is refused as with it on.
        {"en", "1111", [&] { return transfer(open, false); }, QStringLiteral("is deactivated")},
        {"ar", "1111", [&] { return transfer(open, false); }, QStringLiteral("موقوف")},
        {"ar", "1129", [&] { return transfer(open, false); }, QStringLiteral("موقوف")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.code);
        setLanguage(QString::fromLatin1(c.language));
        // Deactivated before the state is read, so the switch itself does not count as a change.
        run(QStringLiteral("UPDATE accounts SET is_active = 0 WHERE code = ?"), {QString::fromLatin1(c.code)});
        // Picks the account name of the current language, because the refusal must show that one.
        const QString name =
            scalar(QStringLiteral("SELECT CASE WHEN ? = 'ar' THEN name_ar ELSE name_en END FROM accounts WHERE code = ?"),
                   {QString::fromLatin1(c.language), QString::fromLatin1(c.code)})
                .toString();
        const QString before = everything();
        const Answer answer = c.save();
        EXPECT_FALSE(answer.stood);
        // The message has to carry three parts: the word for deactivated, the account's name and
        // its code in brackets, such as (1111).
        for (const QString& part : {c.reason, name, QStringLiteral("(%1)").arg(QLatin1String(c.code))})
            EXPECT_TRUE(answer.message.contains(part)) << answer.message.toStdString() << " lacks " << part.toStdString();
        EXPECT_TRUE(everything() == before);
        run(QStringLiteral("UPDATE accounts SET is_active = 1 WHERE code = ?"), {QString::fromLatin1(c.code)});
        // The very same save goes through once the account is active again, so nothing else was in
        // its way.
        EXPECT_TRUE(c.save().stood);
    }
}

// Every writer that moves a cash box (the callers of its one writer of
// movements), with its form's journal switch on and off: the box holds its
// account's money either way, so a box whose account is deactivated moves
// nothing and the writer is refused with the words a posted entry gets. A
// deletion moves the money back, and is refused as its reversing entry is.
TEST_F(ClosedPeriodEveryTable, ABoxWhoseAccountIsDeactivatedMovesNothingWhateverTheJournalSwitch) {
    const QDate open(2027, 2, 3);
    const TestClock::At today(QDateTime(open, QTime(11, 0)));
    prefs().setString(QStringLiteral("userType"), QStringLiteral("admin"));
    // The counterpart of voucher(): 150 received into the box from "other", with or without an
    // entry. As there, the entry is posted after the save because it needs the new voucher_id, and
    // both bear the same open day.
    const auto receipt = [&](bool entry) {
        const QVariantMap values{{"voucher_date", QDateTime(open, QTime(9, 0)).toString(Qt::ISODate)},
                                 {"amount", "150"},
                                 {"payment_method", "cash"},
                                 {"treasury_id", QString::number(box)},
                                 {"payment_from", "other"},
                                 {"payer_name", "Sami"},
                                 {"invoice_id", ""},
                                 {"under_account", 0}};
        if (!entry) return of(LocalReceiptVoucherData().addData(values));
        return of(VoucherSaving::saveWithEntry([&values] { return LocalReceiptVoucherData().addData(values); },
                                               [&](const QVariantMap& r) {
                                                   LocalJournalEntryHelper::createReceiptVoucherEntry(
                                                       QString(), std::nullopt, std::nullopt, QString(),
                                                       QStringLiteral("other"), QStringLiteral("cash"), 150,
                                                       QString::number(box), QStringLiteral("7"),
                                                       r.value(QStringLiteral("voucher_id")).toString(), open);
                                               })
                      .result);
    };
    // Gives the newest row's id as text, the form the delete functions take. A table name cannot
    // be bound as a parameter, so it is put into the statement.
    const auto last = [](const char* table) {
        return scalar(QStringLiteral("SELECT MAX(id) FROM %1").arg(QLatin1String(table))).toString();
    };
    // A deletion's document is saved while the account is active.
    const auto saved = [](const Answer& a) { EXPECT_TRUE(a.stood) << a.message.toStdString(); };
    struct Case {
        const char* name;
        // Whether the writer touches the box with its switch off. A salary and an asset do not, so
        // without an entry they need not be refused; for them the test asks only that the box
        // stays the same.
        bool movesWithoutEntry;
        std::function<void(bool)> before;  // run while the account is active
        std::function<Answer(bool)> save;
    };
    // In the deletion cases the switch matters when the document is saved in the step before, so
    // the deletion ignores it: it has to take back whatever that save wrote, with or without an
    // entry.
    const QList<Case> cases{
        {"a payment voucher", true, {}, [&](bool e) { return voucher(open, e); }},
        {"a receipt voucher", true, {}, receipt},
        {"an expense", true, {}, [&](bool e) { return expense(open, e); }},
        {"a box-to-bank transfer", true, {}, [&](bool e) { return transfer(open, e); }},
        {"a salary paid", false, {}, [&](bool e) { return paySalary(e); }},
        {"a fixed asset bought", false, {}, [&](bool e) { return asset(open, e); }},
        {"a payment voucher deleted", true, [&](bool e) { saved(voucher(open, e)); },
         [&](bool) { return of(VoucherDelete::deletePayment(last("payment_vouchers"))); }},
        {"a receipt voucher deleted", true, [&](bool e) { saved(receipt(e)); },
         [&](bool) { return of(VoucherDelete::deleteReceipt(last("receipt_vouchers"))); }},
        {"an expense deleted", true, [&](bool e) { saved(expense(open, e)); },
         [&](bool) { return of(LocalExpensesData().deleteData(last("expenses"))); }},
        {"a cash box opened with a balance on the account", true, {}, [&](bool e) { return cashBox(e); }},
    };
    for (const char* language : {"ar", "en"}) {
        setLanguage(QString::fromLatin1(language));
        const QString name = scalar(QStringLiteral("SELECT CASE WHEN ? = 'ar' THEN name_ar ELSE name_en END FROM "
                                                   "accounts WHERE code = '1111'"),
                                    {QString::fromLatin1(language)})
                                 .toString();
        const QString words = QString::fromLatin1(language) == QLatin1String("ar") ? QStringLiteral("موقوف")
                                                                                  : QStringLiteral("is deactivated");
        for (const Case& c : cases)
            for (const bool entry : {true, false}) {
                SCOPED_TRACE(std::string(language) + " " + c.name + (entry ? " with its entry" : " without an entry"));
                // Supplies an unpaid salary for the salary case, as a round with its account
                // active or its switch off may have used up the last one.
                prepare();
                // Has to come before the account is deactivated, or the document to delete could
                // not be saved in the first place.
                if (c.before) c.before(entry);
                run(QStringLiteral("UPDATE accounts SET is_active = 0 WHERE code = '1111'"));
                // Read after the step before, which may already have moved money: a saved payment
                // voucher has taken 200 from the box, and this lower balance is the one that must
                // hold.
                const double held = treasuryBalance(box);
                const QString before = everything();
                const Answer answer = c.save(entry);
                if (entry || c.movesWithoutEntry) {
                    EXPECT_FALSE(answer.stood);
                    for (const QString& part : {words, name, QStringLiteral("(1111)")})
                        EXPECT_TRUE(answer.message.contains(part))
                            << answer.message.toStdString() << " lacks " << part.toStdString();
                    EXPECT_TRUE(everything() == before);
                }
                // Checked outside the condition, so it also covers the salary and the asset saved
                // without an entry, which may stand but must not move the box.
                EXPECT_DOUBLE_EQ(treasuryBalance(box), held);
                // The account has to be active again for the next round, whose preparation and
                // saves start from a working box.
                run(QStringLiteral("UPDATE accounts SET is_active = 1 WHERE code = '1111'"));
            }
    }
}

// Read from the live schema: every table with a document's date (a column
// named as a date or a time) is guarded, or is a record, log, plan or total
// that no closed period dates. A new dated table fails here until it is
// guarded or listed below with its reason.
TEST_F(ClosedPeriodEveryTable, EveryTableWithADateInTheSchemaHasItsGuard) {
    static const QSet<QString> undated{
        // Records of the chart, parties, people, places and settings: their
        // dates say when the record was made; what they move is a document.
        "account_cost_center_mapping", "account_types", "accounts", "banks", "company_info", "cost_centers",
        "customers", "supplier", "employees", "employee_allowances_data", "employee_deduction_types", "myadmin",
        "permissions", "role_permissions", "treasuries", "warehouse_categories", "warehouse_items", "stock",
        "zatca_settings",
        // The periods and their closing: written by the close itself.
        "accounting_periods", "period_closing_log", "temporary_account_closings",
        // Logs and queues of what happened, never a document.
        "approval_log", "audit_log", "email_log", "login_log", "zatca_invoices", "zatca_logs", "zatca_queue",
        // Plans: a budget moves no money or stock.
        "budgets", "budget_lines", "budget_revisions",
        // A party's payment row is part of the voucher or invoice that writes
        // it, in its unit of work, and refused with it.
        "customers_payments", "supplier_payments"};
    // Matches anywhere in the name and respects case, so invoice_date, created_at and salary_month
    // count as dates, and so does updated_by, which contains "date". A column for the year alone
    // does not match.
    static const QRegularExpression dated(QStringLiteral("date|_at$|At$|month"));
    QStringList unguarded, listedAndGuarded;
    QSqlQuery t = run(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT GLOB 'ext_*' "
                                     "AND name NOT GLOB 'sqlite_*' ORDER BY name"));
    int datedTables = 0;
    while (t.next()) {
        const QString table = t.value(0).toString();
        bool hasDate = false;
        QSqlQuery c = run(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table});
        while (c.next()) hasDate = hasDate || dated.match(c.value(0).toString()).hasMatch();
        if (!hasDate) continue;
        ++datedTables;
        QStringList missing;
        // A guard is a set of three triggers on the table, one for each operation, recognised by
        // the name's prefix and its ending. Whatever has no matching trigger is collected, so the
        // list ends up with between 0 and 3 names.
        for (const char* op : {"insert", "delete", "update"})
            if (scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger' AND tbl_name = ? AND "
                                      "name GLOB ?"),
                       {table, QStringLiteral("ext_trg_closed_period_*_") + QLatin1String(op)})
                    .toInt() == 0)
                missing << QLatin1String(op);
        if (undated.contains(table)) {
            // A listed table should have no guard at all. Fewer than three missing means that at
            // least one trigger exists, so the list and the schema disagree. A table that is not
            // listed needs all three, and the report names those it lacks.
            if (missing.size() < 3) listedAndGuarded << table;
        } else if (!missing.isEmpty()) {
            unguarded << table + QStringLiteral(" (") + missing.join(QLatin1Char(',')) + QLatin1Char(')');
        }
    }
    // Keeps the test from passing on nothing: if the schema query or the name pattern found no
    // tables, the two checks below would hold trivially. There must be more dated tables than
    // listed ones, so some are expected to be guarded.
    EXPECT_GT(datedTables, int(undated.size()));
    EXPECT_TRUE(unguarded.isEmpty()) << unguarded.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(listedAndGuarded.isEmpty()) << listedAndGuarded.join(QStringLiteral(", ")).toStdString();
}

}  // namespace
