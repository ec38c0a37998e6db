// A document and its entry and money are one write: a salary paid, an
// expense, a voucher and an asset bought whose entry cannot be made (its day
// in a closed period, an account it posts to gone) are refused whole, with
// the reason, and the books read as before.
#include "core/services/sqlite/closed_period_guard.h"
#include "core/services/sqlite/sql_runner.h"
#include "data/data_source/local/local_employee_data/local_employee_data.h"
#include "data/data_source/local/local_expenses_data/local_expenses_data.h"
#include "data/data_source/local/local_fixed_assets_data/local_fixed_asset_saving.h"
#include "data/data_source/local/treasury/local_cash_data.h"
#include "data/data_source/local/vouchers/local_payment_voucher_data.h"
#include "data/data_source/local/vouchers/voucher_saving.h"
#include "data/domain/posting/local_journal_entry_helper.h"
#include "posting_fixture.h"
#include "support/test_clock.h"

#include <functional>

namespace {

// The twentieth of January 2027, with January 2027 closed and December 2026
// open; a cash box on the cash account holding 5087.00, a supplier owed 500
// and an employee whose December salary of 1200 is still to pay.
class OneFactOnePlace : public PostingTest {
protected:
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
        const qint64 employee = scalar(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
        run(QStringLiteral("INSERT INTO employee_salaries (employee_id, basic_salary, allowances, bonuses, deductions, "
                           "net_salary, salary_month, salary_year, payment_status, paid_amount, remaining_balance, "
                           "auto_generated) VALUES (?, 1200, 0, 0, 0, 1200, 12, 2026, 'pending', 0, 1200, 1)"),
            {employee});
        salary = scalar(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
    }

    // Everything a refused document could have left behind.
    static QString books() {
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
    static Answer of(const QVariantMap& answer) {
        const QString status = answer.value(QStringLiteral("status")).toString();
        return {status == QLatin1String("success"), answer.value(QStringLiteral("message")).toString()};
    }

    Answer paySalary() const {
        LocalEmployeeData::SalaryPosting p;
        p.journalOn = true;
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

    Answer expense(const QDate& day) const {
        LocalExpenseSave s;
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
        s.postEntry = true;
        s.total = 138;
        s.net = 138;
        s.userId = QStringLiteral("7");
        return of(LocalExpensesData().saveExpense(s));
    }

    // A payment to the supplier, saved and posted as the voucher form does.
    Answer voucher(const QDate& day) const {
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

    Answer asset(const QDate& day) const {
        const QString date = day.toString(Qt::ISODate);
        const QVariantMap row{{"asset_number", "FA-1"},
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
        AssetPurchase p;
        p.entryDate = date;
        p.assetAccountId = accountId(QStringLiteral("1220"));
        p.assetName = QStringLiteral("Van");
        p.assetNumber = QStringLiteral("FA-1");
        p.amount = 3000;
        p.paymentMethod = QStringLiteral("cash");
        p.treasuryId = QString::number(box);
        p.paymentAccountId = accountId(QStringLiteral("1111"));
        p.userId = QStringLiteral("7");
        try {
            LocalFixedAssetSaving::add(row, p);
        } catch (const PostingError& e) {
            return {false, e.message()};
        } catch (const SqlRunner::Error& e) {
            return {false, e.message()};
        }
        return {true, {}};
    }

    // A second cash box opened with 300 today, its opening entry wanted.
    Answer cashBox() {
        prefs().setBool(QStringLiteral("journal_auto_enabled"), true);
        prefs().setBool(QStringLiteral("journal_auto_opening_balance"), true);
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

    qint64 box = 0;
    qint64 supplier = 0;
    qint64 salary = 0;
};

TEST_F(OneFactOnePlace, ADocumentWhoseEntryCannotBeMadeIsRefusedWithNothingWritten) {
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
    const QList<Case> cases{
        {"a December salary paid in full in cash today, in the closed January", {}, [this] { return paySalary(); },
         closedPeriod},
        {"a salary paid with the salaries account gone", QStringLiteral("5200"), [this] { return paySalary(); },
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
        const QString before = books();
        const Answer answer = c.save();
        EXPECT_FALSE(answer.stood) << answer.message.toStdString();
        EXPECT_TRUE(answer.message.contains(c.reason)) << answer.message.toStdString();
        EXPECT_EQ(books(), before);
        if (!c.dropped.isEmpty())
            run(QStringLiteral("UPDATE accounts SET code = ? WHERE code = ?"), {c.dropped, QStringLiteral("gone-") + c.dropped});
    }
    // The same documents outside the closed month, every account there, stand
    // with their entries: the refusals above were the entries' own.
    const qint64 entries = scalar(QStringLiteral("SELECT COUNT(*) FROM journal_entries")).toLongLong();
    EXPECT_TRUE(expense(open).stood);
    EXPECT_TRUE(voucher(open).stood);
    EXPECT_TRUE(asset(open).stood);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM journal_entries")).toLongLong(), entries + 3);
    EXPECT_DOUBLE_EQ(treasuryBalance(box), 5087 - 138 - 200 - 3000);
}

// The reason a refused entry gives is in the interface's language: an
// English shop reads which account is missing in English.
TEST_F(OneFactOnePlace, AMissingAccountIsNamedInTheInterfacesLanguage) {
    const TestClock::At today(QDateTime(QDate(2027, 1, 20), QTime(11, 0)));
    const QDate open(2026, 12, 15);
    struct Case {
        const char* language;
        QString dropped;
        std::function<Answer()> save;
        QString reason;
    };
    const QList<Case> cases{
        {"en", QStringLiteral("5600"), [&] { return expense(open); }, QStringLiteral("The expense account does not exist")},
        {"en", QStringLiteral("2110"), [&] { return voucher(open); },
         QStringLiteral("The suppliers account (2110) does not exist")},
        {"en", QStringLiteral("5200"), [this] { return paySalary(); },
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
        run(QStringLiteral("UPDATE accounts SET code = ? WHERE code = ?"), {c.dropped, QStringLiteral("gone-") + c.dropped});
    }
}

}  // namespace
