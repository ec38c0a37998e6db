/*
 * Seeds thousands of payment and receipt vouchers and holds the registers against a plain SQL read
 * of the same tables. fullRead states the expected ids and their order, so its filters and sort
 * must stay equal to what the registers promise. The first test drives the real window and bounds
 * the rows SQLite hands over while opening and scrolling. The second skips the window, puts pairs
 * of filters on two register controllers, then repeats them after the tables were written to
 * behind the controllers' backs.
 */
#include "shop_decade/shop_decade_fixture.h"

#include "app/app_navigator.h"
#include "core/services/sqlite/bound_query.h"
#include "support/voucher_controllers.h"
#include "screen/local_screen/vouchers/local_payment_voucher_view.h"
#include "support/sqlite_rows_read.h"
#include "widget/general/custom_table_view_screen.h"
#include "widget/voucher_registers/voucher_register_page.h"

#include <QScrollBar>

namespace {

// Far above the 1000-row bounds below, so a register that loaded the whole table could not pass
// them.
constexpr int kVouchers = 20000;

// Payment and receipt vouchers over about three years, several at one time
// or on one day, by cash and by bank, to every kind of party; some times
// written as an old file may hold them (with a space, none).
void fillVouchers(int count) {
    // The count is filled in before the INSERT text is appended, so arg never meets the percent
    // signs of printf and strftime. A count below 1 still gives one row, as the recursion starts
    // from SELECT 1.
    const QString upTo =
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(count);
    // Remainders of i spread the kinds evenly, so the size of a filter's result can be worked out:
    // cash for expenses needs i % 4 = 2 and i % 3 not 0, which is 500 of 3000. Payments share a
    // created_at three by three (i / 3 hours), and receipt dates are shuffled over 1100 days, with
    // i = 1 and i = 1101 both falling 219 days after the start. Both make the id decide between
    // equals.
    ShopDecade::bulk(
        {upTo + QStringLiteral(
                    "INSERT INTO payment_vouchers (id, voucher_number, voucher_date, amount, payment_method, payment_to, "
                    "payee_name, expense_type, created_at) SELECT i, printf('%06d', i), date('2023-01-01', '+' || (i / 9) || "
                    "' days'), 10 + i % 50, CASE WHEN i % 3 = 0 THEN 'bank' ELSE 'cash' END, CASE i % 4 WHEN 0 THEN "
                    "'supplier' WHEN 1 THEN 'employee' WHEN 2 THEN 'expense' ELSE 'other' END, 'مستفيد ' || i, 'نوع', "
                    "CASE i % 10 WHEN 0 THEN NULL WHEN 1 THEN strftime('%Y-%m-%d %H:%M:%S', '2023-01-01', '+' || (i / 3) || "
                    "' hours') ELSE strftime('%Y-%m-%dT%H:%M:%S', '2023-01-01', '+' || (i / 3) || ' hours') END FROM n"),
         upTo + QStringLiteral(
                    "INSERT INTO receipt_vouchers (id, voucher_number, voucher_date, amount, payment_method, payment_from, "
                    "payer_name) SELECT i, printf('RV-%06d', i), date('2023-01-01', '+' || ((i * 7919) % 1100) || ' days'), "
                    "10 + i % 50, CASE WHEN i % 5 = 0 THEN 'bank' ELSE 'cash' END, CASE i % 3 WHEN 0 THEN 'customer' "
                    "WHEN 1 THEN 'employee' ELSE 'other' END, 'دافع ' || i FROM n")});
}

// The register as it was read: every voucher under the filters, newest first.
QStringList fullRead(bool payment, const QString& method, const QString& party) {
    // WHERE 1 lets each filter be appended as a plain AND, whether or not another one came before
    // it.
    QString sql = payment ? QStringLiteral("SELECT id FROM payment_vouchers WHERE 1")
                          : QStringLiteral("SELECT id FROM receipt_vouchers WHERE 1");
    QVariantList values;
    // The comma keeps both steps under the one if. Values must be added in the order of their
    // question marks, method before party.
    if (method != QLatin1String("all")) sql += QStringLiteral(" AND payment_method = ?"), values << method;
    // The comma binds looser than the conditional, so the party is bound for payments and receipts
    // alike; only the column name differs.
    if (party != QLatin1String("all"))
        sql += payment ? QStringLiteral(" AND payment_to = ?") : QStringLiteral(" AND payment_from = ?"), values << party;
    // Payments sort by created_at and receipts by voucher_date. The times compare as text: a
    // missing one counts as '' and ends up last, and one written with a space falls below those of
    // the same day written with a T.
    sql += payment ? QStringLiteral(" ORDER BY COALESCE(created_at, '') DESC, id DESC")
                   : QStringLiteral(" ORDER BY COALESCE(voucher_date, '') DESC, id DESC");
    QSqlQuery q = SqlRunner::forwardQuery(SqliteService::db(), sql, values);
    QStringList out;
    while (q.next()) out.append(q.value(0).toString());
    return out;
}

}  // namespace

TEST_F(ShopDecade, TheVoucherRegistersReadWhatTheyShow) {
    fillVouchers(kVouchers);
    // Read before the row counter exists, so these 20000 rows stay out of its figures.
    const QStringList full = fullRead(true, QStringLiteral("all"), QStringLiteral("all"));
    window = std::make_unique<RealWindow>();
    window->open(QStringLiteral("/localHome"));
    // Created once the home page is open, so that the bounds measure the register rather than the
    // start of the window.
    SqliteRowsRead read;
    window->nav()->to(QStringLiteral("/local-payment-voucher-view"));
    auto* view = qobject_cast<LocalPaymentVoucherView*>(window->page());
    ASSERT_TRUE(view);
    auto* c = Services::find<PaymentVoucherRegisterController>();
    ASSERT_TRUE(c);
    ASSERT_TRUE(waitFor([&] { return c->statusRequest() == StatusRequest::success; }));
    // Success tells that the load is done; settling lets the table paint, so the rows it fetches
    // for the screen are in the count too.
    RealWindow::settle();
    EXPECT_LT(read.rows, 1000) << "rows read to open the register";
    window->shot(QStringLiteral("payment_vouchers_decade"));

    // Every voucher is a row of the table, newest first.
    CustomDataTable* table = view->page()->list()->table();
    // The table knows its full length although fewer than 1000 rows were read.
    ASSERT_EQ(table->model()->rowCount(), kVouchers);
    ASSERT_TRUE(table->rowAt(0));
    // The first row is 19999, not 20000: voucher 20000 has no created_at (i % 10 = 0) and sorts
    // among the last.
    EXPECT_EQ(table->rowAt(0)->key.toString(), full.first());

    // Scrolled to the oldest voucher: a page more, and nothing held beyond it.
    const qint64 opened = read.rows;
    table->verticalScrollBar()->setValue(table->verticalScrollBar()->maximum());
    RealWindow::settle();
    ASSERT_TRUE(table->rowAt(kVouchers - 1));
    // The last row is 10, the lowest id without a created_at.
    EXPECT_EQ(table->rowAt(kVouchers - 1)->key.toString(), full.last());
    EXPECT_LT(read.rows - opened, 1000) << "rows read to scroll to the oldest voucher";
}

TEST_F(ShopDecade, TheVoucherRegistersFiltersAgreeWithTheFullRead) {
    fillVouchers(3000);
    LocalPaymentVoucherRegister payments;
    LocalReceiptVoucherRegister receipts;
    // Cases share two controllers, so each one starts from the filters the case before it left and
    // has to set both, "all" included.
    const struct {
        const char* name;
        VoucherRegisterController* c;
        QString method, party;
    } cases[] = {
        {"payments", &payments, QStringLiteral("all"), QStringLiteral("all")},
        {"payments by bank", &payments, QStringLiteral("bank"), QStringLiteral("all")},
        {"payments to employees", &payments, QStringLiteral("all"), QStringLiteral("employee")},
        {"cash paid for expenses", &payments, QStringLiteral("cash"), QStringLiteral("expense")},
        {"receipts", &receipts, QStringLiteral("all"), QStringLiteral("all")},
        {"receipts in cash from customers", &receipts, QStringLiteral("cash"), QStringLiteral("customer")},
        {"receipts by bank from others", &receipts, QStringLiteral("bank"), QStringLiteral("other")},
    };
    // ASSERT_ macros return without a value, so this lambda must return void. A failed one ends
    // this pass but not the test.
    const auto checkAll = [&] {
        for (const auto& k : cases) {
            SCOPED_TRACE(k.name);
            k.c->getData();
            k.c->applyPaymentMethodFilter(k.method);
            k.c->applyPartyFilter(k.party);
            // Read anew for each case, so the second pass expects the changed tables.
            const QStringList expected = fullRead(k.c->isPayment(), k.method, k.party);
            VoucherRegisterModel* m = k.c->model();
            ASSERT_EQ(m->rowCount(), expected.size());
            QStringList shown;
            for (int r = 0; r < m->rowCount(); ++r) shown.append(m->voucherAt(r)->value(QStringLiteral("id")).toString());
            ASSERT_EQ(shown, expected);
            // An empty result has no middle id to look up; with one voucher, size / 2 is 0 and
            // still in range.
            if (!expected.isEmpty()) {
                const QVariantMap* v = k.c->voucherById(expected.at(expected.size() / 2));
                ASSERT_TRUE(v);
                EXPECT_EQ(v->value(QStringLiteral("id")).toString(), expected.at(expected.size() / 2));
            }
        }
    };
    checkAll();
    // Vouchers added, changed in method and party, replaced and deleted: the
    // counts follow them.
    ShopDecade::bulk({QStringLiteral("INSERT INTO payment_vouchers (voucher_number, voucher_date, amount, payment_method, "
                                     "payment_to, payee_name, created_at) VALUES ('900001', '2026-01-01', 5, 'cash', "
                                     "'expense', 'x', '2026-01-01T10:00:00')"),
                      QStringLiteral("UPDATE payment_vouchers SET payment_method = 'bank', payment_to = 'employee' WHERE id = 10"),
                      QStringLiteral("UPDATE receipt_vouchers SET payment_from = 'other' WHERE id = 11"),
                      QStringLiteral("INSERT OR REPLACE INTO receipt_vouchers (id, voucher_number, voucher_date, amount, "
                                     "payment_method, payment_from, payer_name) VALUES (12, 'RV-900012', '2024-01-01', 5, "
                                     "'bank', 'other', 'y')"),
                      QStringLiteral("DELETE FROM payment_vouchers WHERE id IN (13, 14, 15)"),
                      QStringLiteral("DELETE FROM receipt_vouchers WHERE id IN (16, 17)")});
    SCOPED_TRACE("after adding, changing, replacing and deleting vouchers");
    // From the seed's 3000 payments one is added and three go, leaving 2998. Cash for expenses
    // falls from 500 to 499: the new voucher joins, 10 moves to bank and employee, and 14 is
    // deleted.
    checkAll();
}
