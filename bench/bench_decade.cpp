// A shop's history at three sizes in one run: files of 10,000, 100,000 and
// 1,000,000 sales invoices (five lines each), with a tenth as many items and
// purchases, a hundredth as many customers, returns, expenses, login rows
// and cashier closures (never under two pages of a list: 400), a twentieth
// as many quotations, a journal of an entry of four lines per invoice over a
// decade, the cash box's movement of every cash
// sale and a bank's of every tenth, a payment and a receipt voucher and an
// e-invoice for every tenth sale. Each step opens what a user opens, the
// way its screen opens it, on each file:
//   sales, purchases and both returns registers, quotations, purchase
//   orders, expenses, the cash box's and the bank's movements, the payment
//   and receipt voucher registers, the e-invoices' figures, the journal
//   register, the login log, the closures history, the customers list with
//   balances (and under each balance side), the items list page, the home's
//   figures, the trial balance over the last month and over the whole
//   decade, and a sale saved at the till.
// Prints per step "ratio decade_<step>: X", X = the median time on the
// largest file over the median on the smallest (target 2: a screen reads
// what it shows, not the history), and for the pages a user comes back to
// "rss_<page>: X", the resident memory after leaving the page the tenth
// time over after leaving it the first (target 1.1).
//
// Options: --sizes A,B,C (10000,100000,1000000), --dir DIR (files kept there
// as decade_<N>.db and reused by a later run; without it they go with the run),
// --steps a,b (only the steps named, as printed: "journal_register,home").

#include "data/data_source/local/parties/local_parties_store.h"
#include "core/functions/app_clock.h"
#include "data/data_source/local/items/local_items_store.h"
#include "controller/cashier_closure/closures_history_controller.h"
#include "data/data_source/local/cashier_closure/local_cashier_closure_store.h"
#include "controller/journal/journal_register_controller.h"
#include "data/data_source/local/journal/local_journal_store.h"
#include "controller/login_log/login_log_controller.h"
#include "data/data_source/local/auth_data/local_login_log_store.h"
#include "controller/expenses/expenses_view_controller.h"
#include "data/data_source/local/local_expenses_data/local_expenses_store.h"
#include "controller/treasury/cash_movements_controller.h"
#include "data/data_source/local/treasury/local_cash_store.h"
#include "controller/vouchers/voucher_register_view_controller.h"
#include "data/data_source/local/vouchers/local_vouchers_store.h"
#include "controller/items/items_view_controller.h"
#include "controller/parties/party_list_controller.h"
#include "controller/quote_register/quote_register_controller.h"
#include "data/data_source/local/local_quote_invoice_data/local_quote_register_store.h"
#include "controller/purchase_orders/purchase_orders_view_controller.h"
#include "data/data_source/local/purchase_orders/local_purchase_orders_store.h"
#include "controller/purchases/purchases_invoice_view_controller.h"
#include "data/data_source/local/purchases_register/local_purchases_register_store.h"
#include "controller/returns/return_side_controllers.h"
#include "data/data_source/local/returns/local_returns_side_store.h"
#include "data/data_source/remote/returns/online_returns_side_store.h"
#include "controller/sales/sales_cart_controller.h"
#include "data/data_source/local/sales/local_sales_cart_store.h"
#include "data/data_source/remote/sales_invoice_data/online_sales_cart_store.h"
#include "controller/sales/sales_invoice_view_controller.h"
#include "data/data_source/local/sales_register/local_sales_register_store.h"
#include "core/class/dialog_presenter.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite_service.h"
#include "core/table/sql_paged_rows.h"
#include "data/data_source/local/accounts/local_accounts_data.h"
#include "data/data_source/local/home/local_home_data.h"
#include "documents/sales_print/sales_invoice_printer.h"
#include "screen/local_screen/items/local_items_view.h"
#include "zatca_settings/services/zatca_invoices_query.h"

#include "bench_fill.h"
#include "bench_support.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <unistd.h>

namespace {

const QDate kFirstDay(2016, 1, 1);
constexpr int kDecadeDays = 3652;
constexpr int kLinesPerInvoice = 5;
constexpr int kLeafAccounts = 200;

bool exec(QSqlDatabase& db, const QString& sql, const QVariantList& values = {}) {
    QSqlQuery q(db);
    q.prepare(sql);
    for (const QVariant& v : values) q.addBindValue(v);
    if (q.exec()) return true;
    std::fprintf(stderr, "fill failed: %s\n  %s\n", qPrintable(q.lastError().text()), qPrintable(sql.left(160)));
    return false;
}

// "WITH RECURSIVE n(i) ..." counting 1..count, for an INSERT ... SELECT.
QString numbers(qint64 count) {
    return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(count);
}

// A day of the decade for row i of count, as the program stamps documents.
QString stampOf(const char* column, qint64 count) {
    return QStringLiteral("strftime('%Y-%m-%dT%H:%M:%S.000', '%1', '+' || (%2 * %3 / %4) || ' days', '+' || (8 * 60 + %2 % 600) "
                          "|| ' minutes')")
        .arg(kFirstDay.toString(Qt::ISODate), QLatin1String(column))
        .arg(kDecadeDays)
        .arg(count);
}

// kLinesPerInvoice lines of `quantity` at 10 for each of invoices 1..count,
// their items spread over the catalogue; table is one of the line tables.
bool fillInvoiceLines(QSqlDatabase& db, const QString& table, qint64 count, qint64 items, int quantity) {
    return exec(db, numbers(count * kLinesPerInvoice) +
                        QStringLiteral("INSERT INTO %1 (invoice_id, product_id, product_name, quantity, unit_price, "
                                       "total_price, unit) SELECT (i - 1) / %2 + 1, (i * 7919) % %3 + 1, 'صنف', %4, 10, "
                                       "%5, 'حبة' FROM n")
                            .arg(table)
                            .arg(kLinesPerInvoice)
                            .arg(items)
                            .arg(quantity)
                            .arg(quantity * 10));
}

// A list's count of rows on the smallest file, never under two of its pages:
// a smaller one would be read whole and measured against full pages on the
// larger files, which is not the same work.
qint64 listRows(qint64 hundredth) { return std::max<qint64>(2 * SqlRowPages::kPageSize, hundredth); }

bool fillDecade(qint64 invoices) {
    QSqlDatabase db = SqliteService::db();
    if (!db.isOpen() || !db.transaction()) return false;
    const qint64 items = std::max<qint64>(100, invoices / 10);
    const qint64 customers = listRows(invoices / 100);
    const qint64 purchases = std::max<qint64>(10, invoices / 10);
    const qint64 small = listRows(invoices / 100);
    const qint64 quotes = std::max<qint64>(10, invoices / 20);
    const BenchFill::Catalogue catalogue{int(items), QStringLiteral("صنف"), QStringLiteral("Item"), QStringLiteral("628"),
                                         {{"حبة", "Piece"}}, 50, 1000000};
    bool ok = BenchFill::addCompany(db, QStringLiteral("الرياض"), QStringLiteral("300000000000003")) &&
              BenchFill::addDefaultCashBox(db, 0) && BenchFill::fillCatalogue(db, catalogue);
    ok = ok && exec(db, numbers(customers) +
                            QStringLiteral("INSERT INTO customers (name, address, phone, tax_number, building_number, "
                                           "street_name, district, city, postal_code, additional_number, email) "
                                           "SELECT 'عميل ' || i, '', '05' || i, '', '', '', '', '', '', '', '' FROM n"));
    ok = ok && exec(db, numbers(10) + QStringLiteral("INSERT INTO supplier (name, address, phone, tax_number, email) "
                                                     "SELECT 'مورد ' || i, '', '05', '', '' FROM n"));
    // Every tenth sale on a customer's account.
    ok = ok && exec(db, numbers(invoices) +
                            QStringLiteral("INSERT INTO sales_invoices (id, customer_id, total_amount, tax_amount, "
                                           "discount_amount, final_amount, selected_payment_method, "
                                           "selected_network_or_cash_payment, created_at, journal_posted) "
                                           "SELECT i, CASE WHEN i % 10 = 0 THEN (i / 10) % %1 + 1 END, 50, 0, 0, 50, "
                                           "CASE WHEN i % 10 = 0 THEN 'deferred' ELSE 'cash' END, 'cash_payment', %2, 1 "
                                           "FROM n")
                                .arg(customers)
                                .arg(stampOf("i", invoices)));
    ok = ok && fillInvoiceLines(db, QStringLiteral("sales_invoice_details"), invoices, items, 1);
    ok = ok && exec(db, numbers(purchases) +
                            QStringLiteral("INSERT INTO purchases_invoices (supplier_id, total_amount, tax_amount, "
                                           "discount_amount, final_amount, selected_payment_method, created_at) "
                                           "SELECT i % 10 + 1, 100, 0, 0, 100, 'cash', %1 FROM n")
                                .arg(stampOf("i", purchases)));
    ok = ok && fillInvoiceLines(db, QStringLiteral("purchases_invoice_details"), purchases, items, 2);
    ok = ok && exec(db, numbers(small) +
                            QStringLiteral("INSERT INTO returns_sales_invoices (original_invoice_id, total_return_amount, "
                                           "tax_return_percent, final_return_amount, refund_method, created_at) "
                                           "SELECT i * 97 % %1 + 1, 10, 0, 10, 'cash', %2 FROM n")
                                .arg(invoices)
                                .arg(stampOf("i", small)));
    ok = ok && exec(db, numbers(small) +
                            QStringLiteral("INSERT INTO returns_sales_invoice_details (return_invoice_id, original_item_id, "
                                           "product_id, product_name, return_quantity, unit_price, return_amount, unit) "
                                           "SELECT r.id, d.id, d.product_id, d.product_name, 1, 10, 10, 'حبة' FROM "
                                           "returns_sales_invoices r JOIN sales_invoice_details d ON d.id = "
                                           "(SELECT MIN(id) FROM sales_invoice_details WHERE invoice_id = "
                                           "r.original_invoice_id) WHERE r.id IN (SELECT i FROM n)"));
    ok = ok && exec(db, numbers(quotes) +
                            QStringLiteral("INSERT INTO quote_invoices (customer_id, customer_name, total_amount, "
                                           "final_amount, created_at) SELECT i % %1 + 1, 'عميل', 30, 30, %2 FROM n")
                                .arg(customers)
                                .arg(stampOf("i", quotes)));
    ok = ok && exec(db, numbers(quotes * 3) +
                            QStringLiteral("INSERT INTO quote_invoice_details (quote_id, product_id, product_name, "
                                           "quantity, unit_price, total_price, unit) SELECT (i - 1) / 3 + 1, "
                                           "(i * 31) % %1 + 1, 'صنف', 1, 10, 10, 'حبة' FROM n")
                                .arg(items));
    ok = ok && exec(db, numbers(small) +
                            QStringLiteral("INSERT INTO expenses (expense_title, expense_description, expense_amount, "
                                           "expense_category, expense_date, net_amount) SELECT 'كهرباء ' || i, '', '100', "
                                           "'utilities', substr(%1, 1, 10), 100 FROM n")
                                .arg(stampOf("i", small)));
    ok = ok && exec(db, numbers(small) +
                            QStringLiteral("INSERT INTO login_log (user_id, username, login_status, login_date) "
                                           "SELECT 7, 'admin', 'success', replace(%1, 'T', ' ') FROM n")
                                .arg(stampOf("i", small)));
    ok = ok && exec(db, numbers(kLeafAccounts) +
                            QStringLiteral("INSERT INTO accounts (code, name_ar, name_en, parent_id, level, account_type, "
                                           "account_nature, is_parent) SELECT 'D' || i, 'حساب ' || i, 'Account ' || i, "
                                           "(SELECT id FROM accounts WHERE code = '5000'), 1, 'expense', 'debit', 0 FROM n"));
    // One posted entry of four lines per sale, the accounts spread over the chart.
    ok = ok && exec(db, numbers(invoices) +
                            QStringLiteral("INSERT INTO journal_entries (id, entry_number, entry_date, description, "
                                           "reference_type, reference_id, total_debit, total_credit, is_posted, "
                                           "created_by) SELECT i, 'JE-' || printf('%07d', i), substr(%1, 1, 10), "
                                           "'قيد ' || i, 'sales_invoice', i, 100, 100, 1, 7 FROM n")
                                .arg(stampOf("i", invoices)));
    ok = ok && exec(db, QStringLiteral("CREATE TEMP TABLE leaf AS SELECT row_number() OVER (ORDER BY id) - 1 AS k, id FROM "
                                       "accounts WHERE is_parent = 0"));
    ok = ok && exec(db, numbers(invoices * 4) +
                            QStringLiteral("INSERT INTO journal_entry_lines (journal_entry_id, account_id, debit, credit, "
                                           "description, line_number) SELECT (i - 1) / 4 + 1, (SELECT id FROM leaf WHERE "
                                           "k = (i * 7 + (i % 4) * 13) % (SELECT COUNT(*) FROM leaf)), "
                                           "CASE WHEN i % 4 < 2 THEN 50 ELSE 0 END, CASE WHEN i % 4 < 2 THEN 0 ELSE 50 END, "
                                           "'سطر', (i - 1) % 4 + 1 FROM n"));
    ok = ok && exec(db, QStringLiteral("DROP TABLE leaf"));
    return ok && db.commit();
}

// The cash box's movement of every cash sale and a bank's of every tenth,
// a payment and a receipt voucher and an e-invoice for every tenth sale,
// stamped as the sales are: what a file made before those screens were
// timed lacks, added when it is opened again.
bool fillMoneyScreens(qint64 invoices) {
    QSqlDatabase db = SqliteService::db();
    // A table is filled unless it holds the fill's first row (the sales
    // saved by earlier runs leave movements of their own).
    const auto empty = [&db](const char* table, const char* firstRow = "1") {
        return !SqlRunner::scalar(db, QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1 WHERE %2)")
                                          .arg(QLatin1String(table), QString::fromUtf8(firstRow)))
                    .toBool();
    };
    if (!db.transaction()) return false;
    bool ok = exec(db, QStringLiteral("INSERT INTO banks (bank_name_ar, bank_name_en, account_number, is_default) "
                                      "SELECT 'بنك', 'Bank', 'SA-BENCH', 1 WHERE NOT EXISTS (SELECT 1 FROM banks)"));
    if (ok && empty("treasury_transactions", "description = 'بيع 1'"))
        ok = exec(db, numbers(invoices) +
                          QStringLiteral("INSERT INTO treasury_transactions (treasury_id, transaction_type, amount, "
                                         "reference_type, reference_id, balance_before, balance_after, description, "
                                         "created_at) SELECT (SELECT MIN(id) FROM treasuries), 'in', 50, "
                                         "'receipt_voucher', i, (i - 1) * 50, i * 50, 'بيع ' || i, %1 FROM n "
                                         "WHERE i % 10 <> 0")
                              .arg(stampOf("i", invoices)));
    if (ok && empty("bank_transactions"))
        ok = exec(db, numbers(invoices / 10) +
                          QStringLiteral("INSERT INTO bank_transactions (bank_id, transaction_type, amount, "
                                         "reference_type, reference_id, balance_before, balance_after, description, "
                                         "created_at) SELECT (SELECT MIN(id) FROM banks), 'in', 50, "
                                         "'receipt_voucher', i, (i - 1) * 50, i * 50, 'تحصيل ' || i, %1 FROM n")
                              .arg(stampOf("i", invoices / 10)));
    if (ok && empty("payment_vouchers"))
        ok = exec(db, numbers(invoices / 10) +
                          QStringLiteral("INSERT INTO payment_vouchers (voucher_number, voucher_date, amount, "
                                         "payment_method, treasury_id, payment_to, payee_name, created_at) SELECT "
                                         "printf('%06d', i), substr(%1, 1, 10), 100, 'cash', (SELECT MIN(id) FROM "
                                         "treasuries), CASE WHEN i % 4 = 0 THEN 'supplier' ELSE 'expense' END, 'مورد', "
                                         "%1 FROM n")
                              .arg(stampOf("i", invoices / 10)));
    if (ok && empty("receipt_vouchers"))
        ok = exec(db, numbers(invoices / 10) +
                          QStringLiteral("INSERT INTO receipt_vouchers (voucher_number, voucher_date, amount, "
                                         "payment_method, treasury_id, payment_from, payer_name, created_at) SELECT "
                                         "printf('RV-%06d', i), substr(%1, 1, 10), 50, 'cash', (SELECT MIN(id) FROM "
                                         "treasuries), 'customer', 'عميل', %1 FROM n")
                              .arg(stampOf("i", invoices / 10)));
    if (ok && empty("zatca_invoices"))
        ok = exec(db, numbers(invoices / 10) +
                          QStringLiteral("INSERT INTO zatca_invoices (invoiceId, invoiceType, uuid, icv, netAmount, "
                                         "vatAmount, totalAmount, status, createdAt, sentAt) SELECT 'INV-' || i, "
                                         "'simplified', 'u-' || i, i, 43.48, 6.52, 50, CASE WHEN i % 50 = 0 THEN "
                                         "'failed' ELSE 'sent' END, %1, CASE WHEN i % 50 <> 0 THEN %1 END FROM n")
                              .arg(stampOf("i", invoices / 10)));
    return ok && db.commit();
}

// As a movement screen opens: the count, the totals and the first screen of rows.
void openMovements(CashMovementsController&& c, const char* owners) {
    c.setRecord({{QStringLiteral("id"),
                  SqlRunner::scalar(SqliteService::db(), QStringLiteral("SELECT MIN(id) FROM %1").arg(QLatin1String(owners)))}});
    c.getData();
    benchmark::DoNotOptimize(c.statistics());
    for (int i = 0; i < 40 && i < c.shownCount(); ++i) benchmark::DoNotOptimize(c.shownAt(i).id);
}

// As a voucher register opens: the count and the first screen of rows.
void openVouchers(VoucherRegisterController&& c) {
    c.getData();
    for (int i = 0; i < 40 && i < c.model()->rowCount(); ++i) benchmark::DoNotOptimize(c.model()->rowAt(i));
}

// Whether `table` has rows; the statements run in one transaction when it has none.
bool fillIfEmpty(QSqlDatabase& db, const char* table, const QStringList& statements) {
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1)").arg(QLatin1String(table))) || !q.next()) return false;
    if (q.value(0).toBool()) return true;
    q.finish();
    if (!db.transaction()) return false;
    for (const QString& sql : statements)
        if (!exec(db, sql)) {
            db.rollback();
            return false;
        }
    return db.commit();
}

// The rows of the registers measured since the first files were made, added
// to a file that has none: a hundredth as many purchase returns and purchase
// orders (two lines each) as invoices, and the cashier closures.
bool topUpDecade(qint64 invoices) {
    QSqlDatabase db = SqliteService::db();
    const qint64 purchases = std::max<qint64>(10, invoices / 10);
    const qint64 small = listRows(invoices / 100);
    const bool returns = fillIfEmpty(
        db, "returns_purchases_invoices",
        {numbers(small) + QStringLiteral("INSERT INTO returns_purchases_invoices (original_invoice_id, "
                                         "total_return_amount, tax_return_percent, final_return_amount, refund_method, "
                                         "created_at) SELECT i * 97 % %1 + 1, 10, 0, 10, 'نقدي', %2 FROM n")
                              .arg(purchases)
                              .arg(stampOf("i", small)),
         numbers(small) + QStringLiteral("INSERT INTO returns_purchases_invoice_details (return_invoice_id, "
                                         "original_item_id, product_id, product_name, return_quantity, unit_price, "
                                         "return_amount, unit) SELECT r.id, d.id, d.product_id, d.product_name, 1, 10, "
                                         "10, 'حبة' FROM returns_purchases_invoices r JOIN purchases_invoice_details d "
                                         "ON d.id = (SELECT MIN(id) FROM purchases_invoice_details WHERE invoice_id = "
                                         "r.original_invoice_id) WHERE r.id IN (SELECT i FROM n)")});
    const bool orders = fillIfEmpty(
        db, "purchase_orders",
        {numbers(small) + QStringLiteral("INSERT INTO purchase_orders (order_number, supplier_id, order_date, status, "
                                         "total_amount, tax_amount, final_amount, created_by, created_at) SELECT "
                                         "printf('PO-%06d', i), i % 10 + 1, substr(%1, 1, 10), CASE i % 3 WHEN 0 THEN "
                                         "'draft' WHEN 1 THEN 'sent' ELSE 'received' END, 100, 0, 100, 7, %1 FROM n")
                              .arg(stampOf("i", small)),
         numbers(small * 2) + QStringLiteral("INSERT INTO purchase_order_items (order_id, product_id, product_name, "
                                             "unit, quantity, unit_price, total_price) SELECT (i + 1) / 2, i % 90 + 1, "
                                             "'صنف', 'حبة', 5, 10, 50 FROM n")});
    // A shift closed every day at least, and a hundredth as many as invoices.
    const qint64 closures = std::max<qint64>(kDecadeDays, invoices / 100);
    const qint64 had = SqlRunner::scalar(db, QStringLiteral("SELECT COUNT(*) FROM cashier_closures")).toLongLong();
    const bool closed =
        had >= closures ||
        exec(db, numbers(closures - had) +
                     QStringLiteral("INSERT INTO cashier_closures (cashier_name, user_id, shift_start_date, "
                                    "shift_end_date, total_cash_sales, total_network_sales, total_deferred_sales, "
                                    "total_returns, opening_balance, expected_cash, actual_cash, cash_difference, status, "
                                    "created_at, tax_percent) SELECT 'كاشير ' || (i % 3 + 1), 7, %1, %1, 450, 50, 50, 0, "
                                    "100, 550, 550 - i % 3, -(i % 3), 'closed', %1, 15 FROM n")
                         .arg(stampOf("i", closures - had)));
    return returns && orders && closed;
}

// A register of returns as its page opens it: the figures and the first
// screen of cards.
template <class Register, ReturnSide Side>
void openReturns() {
    Register c(std::make_unique<LocalReturnsSideStore>(Side));
    c.getData();
    for (qsizetype i = 0; i < 40 && i < c.filteredReturns.size(); ++i) benchmark::DoNotOptimize(c.filteredReturns.at(i).id);
}

// The file of `invoices` invoices, opened as the program opens it: made in
// folder (or taken from there when an earlier run left it).
bool openDecade(qint64 invoices, const QString& folder) {
    SqliteService::close();
    const QString data = QDir(folder).filePath(QStringLiteral("decade_%1").arg(invoices));
    QDir().mkpath(data + QStringLiteral("/NavoDB"));
    qputenv("LOCALAPPDATA", data.toUtf8());
    const bool existed = QFileInfo::exists(SqliteService::databasePath());
    std::printf("%s the file of %lld invoices...\n", existed ? "opening" : "making", invoices);
    std::fflush(stdout);
    QuietStdout quiet;
    if (!SqliteService::db().isOpen()) return false;
    return (existed || fillDecade(invoices)) && fillMoneyScreens(invoices) && topUpDecade(invoices);
}

double medianMs(const std::function<void()>& step, int runs = 5) {
    step();  // the first run warms the file's pages and the statements
    std::vector<double> times;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        step();
        times.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

class BenchPrinter : public SalesInvoicePrinter {
public:
    QString print(const SavedSale&) override { return {}; }
};

class BenchDialogs : public DialogPresenter {
public:
    void show(const Request&, Answer answer) override {
        if (answer) answer(false);
    }
};

// Twenty pieces at 2.50, paid in cash exactly, saved through the till's cart.
void saveSale(SalesCartController& cart, int round) {
    cart.cartItems.clear();
    for (int l = 0; l < 20; ++l) {
        CartItemsModel line;
        line.items.itemsId = QString::number(1 + (round * 20 + l) % 90);
        line.items.itemsNameAr = QStringLiteral("صنف");
        line.items.itemsNameEn = QStringLiteral("Item");
        line.quantity = 1;
        line.price = 2.5;
        line.unit = QStringLiteral("حبة");
        cart.cartItems.append(line);
    }
    cart.taxPercentController.setText(QStringLiteral("0"));
    cart.paymentMethod = QStringLiteral("cash");
    cart.paymentKind = QStringLiteral("cash_payment");
    cart.receivedAmountController.setText(QStringLiteral("50"));
    cart.saveInvoice();
}

// The items list page as its route opens it: its list controller
// registered, the page built, shown and painted, then closed.
void visitItemsPage() {
    Services::remove<ItemsViewController>(true);
    Services::put<ItemsViewController>(new ItemsViewController(std::make_unique<LocalItemsStore>()));
    LocalItemsView page;
    page.resize(1366, 768);
    page.show();
    page.repaint();
    QApplication::processEvents();
}

// The items list page left ten times; the resident memory after each leave.
std::vector<long> itemsPageVisits() {
    std::vector<long> after;
    for (int v = 0; v < 10; ++v) {
        visitItemsPage();
        Services::remove<ItemsViewController>(true);
        QApplication::processEvents();
        after.push_back(residentKb());
    }
    return after;
}

using Steps = std::vector<std::pair<const char*, std::function<void()>>>;

Steps steps() {
    static int saleRound = 0;
    return {
        {"sales_register", [] { SalesInvoiceViewControllerImp(std::make_unique<LocalSalesRegisterStore>()).getData(); }},
        {"purchases_register", [] { PurchasesInvoiceViewControllerImp(std::make_unique<LocalPurchasesRegisterStore>()).getData(); }},
        {"sales_returns_register", openReturns<ReturnsSalesInvoiceViewControllerImp, ReturnSide::Sales>},
        {"purchase_returns_register", openReturns<ReturnsPurchasesInvoiceViewControllerImp, ReturnSide::Purchases>},
        {"quotations", [] { QuoteRegisterController(std::make_unique<LocalQuoteRegisterStore>()).getData(); }},
        {"purchase_orders",
         [] {
             // As the page opens it: the counts and the first screen of cards.
             PurchaseOrdersViewController c(std::make_unique<LocalPurchaseOrdersStore>());
             c.getData();
             for (qsizetype i = 0; i < 40 && i < c.orders.size(); ++i) benchmark::DoNotOptimize(c.orders.at(i).id);
         }},
        {"expenses",
         [] {
             // As the page opens it: the count, the total and the first screen of rows.
             ExpensesViewControllerImp c{std::make_unique<LocalExpensesStore>()};
             c.getData();
             for (int i = 0; i < 40 && i < c.shownCount(); ++i) benchmark::DoNotOptimize(c.shownAt(i).id);
         }},
        {"treasury_movements", [] { openMovements(TreasuryTransactionsControllerImp(std::make_unique<LocalCashStore>()), "treasuries"); }},
        {"bank_movements", [] { openMovements(BankTransactionsControllerImp(std::make_unique<LocalCashStore>()), "banks"); }},
        {"payment_vouchers", [] { openVouchers(PaymentVoucherRegisterController(std::make_unique<LocalVouchersStore>(false))); }},
        {"receipt_vouchers", [] { openVouchers(ReceiptVoucherRegisterController(std::make_unique<LocalVouchersStore>(true))); }},
        {"einvoice_figures",
         [] {
             // The e-invoices screen's status counts and totals, for all time and for the last month.
             const QDate today = kFirstDay.addDays(kDecadeDays - 1);
             ZatcaInvoiceFilter f;
             benchmark::DoNotOptimize(ZatcaInvoicesQuery::counts(SqliteService::db()).all);
             benchmark::DoNotOptimize(ZatcaInvoicesQuery::totals(SqliteService::db(), f, today).total);
             f.dateFilter = QStringLiteral("month");
             benchmark::DoNotOptimize(ZatcaInvoicesQuery::totals(SqliteService::db(), f, today).total);
         }},
        {"journal_register",
         [] {
             // As the page opens it: the count, the sums and the first screen of rows.
             JournalRegisterController c{std::make_unique<LocalJournalStore>()};
             c.getData();
             double debit = 0;
             c.shownTotals(&debit, nullptr);
             for (int i = 0; i < 40 && i < c.shownCount(); ++i) benchmark::DoNotOptimize(c.shownAt(i).id);
         }},
        {"login_log", [] { LoginLogController(std::make_unique<LocalLoginLogStore>()).loadData(); }},
        {"closures_history",
         [] {
             // As the page opens it: the count, the totals and the first screen of rows.
             ClosuresHistoryController c(std::make_unique<LocalCashierClosureStore>());
             static_cast<LocalCashierClosureStore&>(c.store()).setReadHereForTesting(true);
             c.onInit();
             for (int i = 0; i < 40 && i < c.closures.size(); ++i) benchmark::DoNotOptimize(c.closures.at(i).size());
             c.onClose();
         }},
        {"customers_list",
         [] {
             // As the page opens it: the count and the first screen of rows with their balances.
             CustomersViewController c{std::make_unique<LocalCustomersStore>()};
             c.getData();
             for (int i = 0; i < 20 && i < c.shownCount(); ++i) benchmark::DoNotOptimize(c.shownAt(i).balance);
         }},
        {"customers_with_balance",
         [] {
             // The list narrowed to each side of the balance, as the filter
             // opens it: the count and the first screen of rows.
             CustomersViewController c{std::make_unique<LocalCustomersStore>()};
             c.getData();
             for (const char* side : {"negative", "positive", "zero"}) {
                 c.applyBalanceFilter(QString::fromLatin1(side));
                 for (int i = 0; i < 20 && i < c.shownCount(); ++i) benchmark::DoNotOptimize(c.shownAt(i).balance);
             }
         }},
        {"items_list", visitItemsPage},
        {"home",
         [] {
             const LocalHomeData d;
             const QDate today = AppClock::today();
             benchmark::DoNotOptimize(d.todaySales(today));
             benchmark::DoNotOptimize(d.deferredInvoicesCount());
             benchmark::DoNotOptimize(d.monthPurchases(today));
             benchmark::DoNotOptimize(d.lowStockCount(5));
             benchmark::DoNotOptimize(d.treasuryBalance());
         }},
        {"trial_balance_month",
         [] {
             const QDate last = kFirstDay.addDays(kDecadeDays - 1);
             LocalAccountsData().getTrialBalance(QDate(last.year(), last.month(), 1).toString(Qt::ISODate),
                                                 last.toString(Qt::ISODate));
         }},
        {"trial_balance_decade",
         [] {
             LocalAccountsData().getTrialBalance(kFirstDay.toString(Qt::ISODate),
                                                 kFirstDay.addDays(kDecadeDays - 1).toString(Qt::ISODate));
         }},
        {"sale_save",
         [] {
             static std::unique_ptr<SalesCartController> cart;
             static BenchPrinter printer;
             if (!cart || cart->property("file").toString() != SqliteService::databasePath()) {
                 cart = std::make_unique<SalesCartController>(std::make_unique<LocalSalesCartStore>());
                 cart->onInit();
                 cart->setPrinter(&printer);
                 cart->setProperty("file", SqliteService::databasePath());
             }
             saveSale(*cart, saleRound++);
         }},
    };
}

QList<qint64> takeSizes(int& argc, char** argv, QString* dir, QStringList* only) {
    QList<qint64> sizes{10000, 100000, 1000000};
    int out = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--sizes") == 0 && i + 1 < argc) {
            sizes.clear();
            for (const QString& s : QString::fromLatin1(argv[++i]).split(QLatin1Char(',')))
                if (s.toLongLong() > 0) sizes.append(s.toLongLong());
            continue;
        }
        if (std::strcmp(argv[i], "--steps") == 0 && i + 1 < argc) {
            *only = QString::fromLatin1(argv[++i]).split(QLatin1Char(','), Qt::SkipEmptyParts);
            continue;
        }
        if (std::strcmp(argv[i], "--dir") == 0 && i + 1 < argc) {
            *dir = QString::fromLocal8Bit(argv[++i]);
            continue;
        }
        argv[out++] = argv[i];
    }
    argc = out;
    std::sort(sizes.begin(), sizes.end());
    return sizes;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    moveClockToTheBenchDay();
    const BenchDataFolder folder;
    QString dir;
    QStringList only;
    const QList<qint64> sizes = takeSizes(argc, argv, &dir, &only);
    Steps chosen;
    for (auto& step : steps())
        if (only.isEmpty() || only.contains(QLatin1String(step.first))) chosen.push_back(step);
    QTemporaryDir scratch;
    if (dir.isEmpty()) dir = scratch.path();
    if (sizes.size() < 2) {
        std::fprintf(stderr, "give at least two sizes\n");
        return 1;
    }
    Services::put<MyServices>((new MyServices)->init(), true);
    prefs().setString(QStringLiteral("id"), QStringLiteral("7"));
    prefs().setString(QStringLiteral("userType"), QStringLiteral("admin"));
    Services::replaceNamed(Services::nameOf<DialogPresenter>(), new BenchDialogs, true);

    std::map<std::string, std::vector<double>> ms;
    std::vector<long> visits;
    for (qint64 n : sizes) {
        if (!openDecade(n, dir)) {
            std::fprintf(stderr, "could not make the file of %lld invoices: %s\n", n,
                         qPrintable(SqliteService::lastError()));
            return 1;
        }
        QuietStdout quiet;
        for (const auto& [name, step] : chosen) ms[name].push_back(medianMs(step));
        if (n == sizes.last() && (only.isEmpty() || only.contains(QStringLiteral("items_list")))) visits = itemsPageVisits();
    }
    SqliteService::close();

    for (const auto& [name, step] : chosen) {
        (void)step;
        const std::vector<double>& t = ms[name];
        std::printf("%-24s", name);
        for (qsizetype i = 0; i < sizes.size(); ++i) std::printf("  %lld: %.2f ms", sizes.at(i), t.at(size_t(i)));
        std::printf("\n");
    }
    for (const auto& [name, step] : chosen) {
        (void)step;
        const std::vector<double>& t = ms[name];
        std::printf("ratio decade_%s: %.3f\n", name, t.back() / std::max(t.front(), 0.001));
    }
    if (visits.size() == 10 && visits.front() > 0) {
        std::printf("items list resident memory after each leave (MB):");
        for (long kb : visits) std::printf(" %.0f", double(kb) / 1024);
        std::printf("\nratio rss_items_list: %.3f\n", double(visits.back()) / double(visits.front()));
    }
    Services::reset();
    return 0;
}
