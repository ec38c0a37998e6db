/*
 * Checks that the customers and suppliers lists read few rows from a large SQLite file and still
 * show what a full read gives. The expected rows come from DerivedBalanceHelper, which supplies
 * every party with its balance, and are filtered in C++ by the rules the lists apply in SQL. Both
 * sides are mostly turned into "id balance" text, so order, membership and amounts are compared at
 * once. The later tests write to the documents step by step, or drop the kept totals and reopen
 * the file, and then compare again. Each test fills the tables before it creates a list.
 */
#include "data/data_source/local/parties/local_parties_store.h"
#include "shop_decade/shop_decade_fixture.h"

#include "app/app_navigator.h"
#include "controller/parties/party_list_controller.h"
#include "controller/parties/party_list_controller.h"
#include "core/services/sqlite/schema_additions.h"
#include "core/services/sqlite/sql_runner.h"
#include "data/data_source/local/parties/local_party_rows.h"
#include "data/domain/posting/derived_balance_helper.h"
#include "screen/local_screen/parties/local_customers_view.h"
#include "screen/local_screen/parties/local_supplier_view.h"
#include "support/sqlite_rows_read.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/custom_table_view_screen.h"
#include "widget/parties/party_list_page.h"

#include <QLineEdit>
#include <QSqlQuery>
#include <QTest>

#include <functional>
#include <vector>

namespace {

// Divided by a scale of 5 this gives 800, of which the first 640 get documents.
constexpr int kCustomers = 4000;
constexpr int kSuppliers = 1500;
// Index of the balance cell, the same in both tables.
constexpr int kBalanceColumn = 4;

// Customers and suppliers with credit and cash invoices, payments,
// write-offs and returns (of credit invoices and refunded to the account),
// names in Arabic and in Latin letters of both cases; a fifth of each kind
// without any document but an opening balance, some of it zero. `scale`
// divides every count.
void fillParties(int scale = 1) {
    const QString upTo = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ");
    // Four kinds of name by i % 4. arg() does not collapse %%, so the third kind really holds two
    // percent signs, as in "omar %% 2", which lets a filter show that it takes % as plain text.
    // The 'É' of the last kind lies outside ASCII, and SQLite's built-in lower() leaves such
    // letters alone.
    const QString name = QStringLiteral(
        "CASE i % 4 WHEN 0 THEN 'عميل ' || i WHEN 1 THEN 'Omar Trading ' || i WHEN 2 THEN 'omar %% ' || i "
        "ELSE 'ÉCOLE ' || i END");
    // The stored balance is 999 for each seeded party, so a list that showed the column instead of
    // the derived balance would be caught. At full size, documents go to ids 1 to 3200 of the 4000
    // customers: sale 1 belongs to 1 + 7919 % 3200 = 1520. Invoices cast the party's id to text,
    // while payments and write-offs give it as a number. Odd invoices are deferred, even ones
    // cash. Sums of amounts such as 10.05 + (i % 97) * 0.13 are not exact in doubles, so they are
    // compared as rounded text.
    ShopDecade::bulk(
        {upTo.arg(kCustomers / scale) +
             QStringLiteral("INSERT INTO customers (id, name, address, phone, tax_number, building_number, "
                            "street_name, district, city, postal_code, additional_number, email, balance, "
                            "opening_balance) SELECT i, %1, '', '05' || i, '', '', '', '', '', '', '', "
                            "CASE WHEN i % 3 THEN 'c' || i || '@shop.sa' ELSE '' END, 999, "
                            "CASE WHEN i % 5 = 0 THEN 0 WHEN i % 2 THEN i * 0.37 ELSE -i END FROM n")
                 .arg(name),
         upTo.arg(kSuppliers / scale) +
             QStringLiteral("INSERT INTO supplier (id, name, address, phone, tax_number, email, balance, "
                            "opening_balance) SELECT i, %1, '', '', '', '', 999, "
                            "CASE WHEN i % 5 = 0 THEN 0 WHEN i % 2 THEN i * 0.21 ELSE -i END FROM n")
                 .arg(name),
         upTo.arg(30000 / scale) +
             QStringLiteral("INSERT INTO sales_invoices (id, customer_id, total_amount, tax_amount, discount_amount, "
                            "final_amount, selected_payment_method, selected_network_or_cash_payment) "
                            "SELECT i, CAST(1 + (i * 7919) % %1 AS TEXT), 0, 0, 0, "
                            "CASE WHEN i % 3 THEN 10.05 + (i % 97) * 0.13 ELSE i % 50 END, "
                            "CASE WHEN i % 2 THEN 'deferred' ELSE 'cash' END, 'cash_payment' FROM n")
                 .arg(kCustomers / scale * 4 / 5),
         upTo.arg(9000 / scale) + QStringLiteral("INSERT INTO customers_payments (customer_id, reference_id, paid_amount) "
                                         "SELECT 1 + (i * 104729) % %1, 0, 5.01 + (i % 20) * 0.11 FROM n")
                              .arg(kCustomers / scale * 4 / 5),
         upTo.arg(2000 / scale) + QStringLiteral("INSERT INTO customer_write_offs (customer_id, amount, write_off_date) "
                                         "SELECT 1 + (i * 31) % %1, 1.1 + i % 5, '2024-01-01' FROM n")
                              .arg(kCustomers / scale * 4 / 5),
         upTo.arg(6000 / scale) +
             QStringLiteral("INSERT INTO returns_sales_invoices (original_invoice_id, total_return_amount, "
                            "tax_return_percent, final_return_amount, refund_method) "
                            "SELECT 1 + (i * 13) % %1, 3.33, 0, 3.33, "
                            "CASE WHEN i % 4 = 0 THEN 'رصيد عميل' WHEN i % 4 = 1 THEN 'Customer credit' ELSE 'نقدي' END "
                            "FROM n")
                 .arg(30000 / scale),
         upTo.arg(12000 / scale) +
             QStringLiteral("INSERT INTO purchases_invoices (id, supplier_id, total_amount, tax_amount, "
                            "discount_amount, final_amount, selected_payment_method) "
                            "SELECT i, CAST(1 + (i * 7919) % %1 AS TEXT), 0, 0, 0, "
                            "CASE WHEN i % 3 THEN 20.07 + (i % 89) * 0.17 ELSE i % 70 END, "
                            "CASE WHEN i % 2 THEN 'deferred' ELSE 'cash' END FROM n")
                 .arg(kSuppliers / scale * 4 / 5),
         upTo.arg(4000 / scale) + QStringLiteral("INSERT INTO supplier_payments (supplier_id, reference_id, paid_amount) "
                                         "SELECT 1 + (i * 104729) % %1, 0, 7.03 + (i % 20) * 0.19 FROM n")
                              .arg(kSuppliers / scale * 4 / 5),
         upTo.arg(2500 / scale) +
             QStringLiteral("INSERT INTO returns_purchases_invoices (original_invoice_id, total_return_amount, "
                            "tax_return_percent, final_return_amount, refund_method) "
                            "SELECT 1 + (i * 17) % %1, 4.44, 0, 4.44, "
                            "CASE WHEN i % 3 = 0 THEN 'رصيد عميل' ELSE 'نقدي' END FROM n")
                 .arg(12000 / scale)});
}

// A party as the full read gives it: id, name, derived balance.
struct FullRow {
    QString id;
    QString name;
    // Worked out from the party's documents, not taken from the stored balance column.
    double balance;
};

// No paging or filter is applied, and the order of these rows is the order the lists are expected
// to keep.
QList<FullRow> fullRead(PartyKind kind) {
    const QSqlDatabase db = SqliteService::db();
    const QList<QVariantMap> rows = kind == PartyKind::Customer ? DerivedBalanceHelper::customersWithBalance(db)
                                                                : DerivedBalanceHelper::suppliersWithBalance(db);
    QList<FullRow> out;
    for (const QVariantMap& r : rows)
        out.append({r.value(QStringLiteral("id")).toString(), r.value(QStringLiteral("name")).toString(),
                    r.value(QStringLiteral("balance")).toDouble()});
    return out;
}

// "id balance" of each shown row, the balance to the halala.
QStringList shownRows(const PartyListController& c, int limit = -1) {
    QStringList out;
    // i starts at 0 and so never equals the default limit of -1, which lists all the rows; a limit
    // of 40 stops after row 39.
    for (int i = 0; i < c.shownCount() && i != limit; ++i) {
        const PartyModel& p = c.shownAt(i);
        // The balance text is parsed and then formatted by the same function keptRows() uses, so
        // both sides round alike.
        out << p.id.value_or(QString()) + QLatin1Char(' ') +
                   PartyBalance::signedAmount(PartyBalance::read(p.balance.value_or(QString())));
    }
    return out;
}

// Keeps the order of `full`, so a comparison with shownRows() checks the order as well as which
// parties are there.
QStringList keptRows(const QList<FullRow>& full, const std::function<bool(const FullRow&)>& keep) {
    QStringList out;
    for (const FullRow& r : full)
        if (keep(r)) out << r.id + QLatin1Char(' ') + PartyBalance::signedAmount(r.balance);
    return out;
}

// List is the controller looked up in Services, and View is the page the route opens. A failed
// ASSERT leaves only this function, so the caller still goes on to its next list.
template <class List, class View>
void opensReadingWhatItShows(std::unique_ptr<RealWindow>& window, PartyKind kind, const QString& route, int count) {
    // Done before the row counter below is made, since it reads every party with its balance.
    const QList<FullRow> full = fullRead(kind);
    ASSERT_EQ(full.size(), count);
    window->open(QStringLiteral("/localHome"));
    SqliteRowsRead read;
    window->nav()->to(route);
    auto* view = qobject_cast<View*>(window->page());
    ASSERT_TRUE(view);
    auto* c = Services::find<List>();
    ASSERT_TRUE(c);
    RealWindow::settle();
    ASSERT_EQ(c->statusRequest(), StatusRequest::success);
    EXPECT_LT(read.rows, 1000) << "rows read to open " << route.toStdString();
    window->shot(route.mid(1));

    // The table counts every party, in the file's order, each balance the
    // derived one to the halala.
    CustomDataTable* table = view->page()->list()->table();
    ASSERT_EQ(table->rowCount(), count);
    for (int row : {0, 1, 7, 19}) {
        EXPECT_EQ(table->cellText(row, 0), full.at(row).id) << row;
        // Only the amount without its sign is looked for in the cell's text; signs are compared
        // further down, through shownRows().
        EXPECT_EQ(table->cellText(row, kBalanceColumn).contains(PartyBalance::absoluteAmount(full.at(row).balance)), true)
            << table->cellText(row, kBalanceColumn).toStdString() << " against " << full.at(row).balance;
    }
    // Typed into the name filter: the narrowed list, read in SQL.
    QLineEdit* name = view->page()->nameField();
    ASSERT_TRUE(window->click(name));
    // The % has to be taken as plain text: as a wildcard it would also keep "Omar Trading 1". The
    // upper case typed against "omar %% 2" shows that case is ignored. This keeps 1000 of the 4000
    // customers and 375 of the 1500 suppliers.
    QTest::keyClicks(window->app()->focusWidget(), QStringLiteral("OMAR %"));
    RealWindow::settle();
    const QStringList kept = keptRows(full, [](const FullRow& r) { return r.name.toLower().contains(QStringLiteral("omar %")); });
    ASSERT_FALSE(kept.isEmpty());
    EXPECT_EQ(table->rowCount(), kept.size());
    EXPECT_EQ(shownRows(*c).mid(0, 5), kept.mid(0, 5));
}

}  // namespace

// Opening the customers and the suppliers lists reads a count and the page
// on screen with its balances, not every party with every document.
TEST_F(ShopDecade, ThePartyListsReadOnlyTheRowsOnScreen) {
    fillParties();
    window = std::make_unique<RealWindow>();
    // Both calls share one window. The helper opens the home page before it starts counting, so
    // the second list is measured from the same place as the first.
    opensReadingWhatItShows<CustomersViewController, LocalCustomersView>(
        window, PartyKind::Customer, QStringLiteral("/localCustomersView"), kCustomers);
    opensReadingWhatItShows<SupplierViewController, LocalSupplierView>(
        window, PartyKind::Supplier, QStringLiteral("/localSupplierView"), kSuppliers);
}

// Every filter, run in SQL, keeps the rows the full read kept, in its order,
// with the same balances to the halala.
TEST_F(ShopDecade, ThePartyListsFiltersAgreeWithTheFullRead) {
    fillParties();
    // When `search` is set, the case's name and balance are not applied; when it is null, those
    // two filters are applied together.
    struct Case {
        const char* name;
        const char* balance;
        const char* search;
    };
    // No seeded name has an underscore, so "_" must keep nothing, while as a LIKE wildcard it
    // would keep every party. "é" and "école 1" must find names written with an upper-case 'É',
    // which needs case folding beyond ASCII. "12" may be found in the id as well as in the name.
    const Case cases[] = {
        {"", "all", nullptr},         {"omar", "all", nullptr},     {"OMAR %", "all", nullptr},
        {"é", "all", nullptr},        {"école 1", "negative", nullptr}, {"عميل", "positive", nullptr},
        {"", "negative", nullptr},    {"", "positive", nullptr},    {"", "zero", nullptr},
        {"tr", "zero", nullptr},      {"_", "all", nullptr},        {"", "all", "12"},
        {"", "all", "ÉCOLE 3"},       {"", "all", "omar"},
    };
    CustomersViewController customers{std::make_unique<LocalCustomersStore>()};
    SupplierViewController suppliers{std::make_unique<LocalSuppliersStore>()};
    for (PartyListController* c : {static_cast<PartyListController*>(&customers), static_cast<PartyListController*>(&suppliers)}) {
        c->onInit();
        ASSERT_EQ(c->statusRequest(), StatusRequest::success);
        const QList<FullRow> full = fullRead(c->kind());
        for (const Case& k : cases) {
            const QString name = QString::fromUtf8(k.name);
            const QString balance = QString::fromLatin1(k.balance);
            QStringList expected;
            if (k.search) {
                const QString q = QString::fromUtf8(k.search).toLower();
                c->search(QString::fromUtf8(k.search));
                // The search looks in the name and the id, the name filter in the name alone. The
                // expected rows take no account of the case before, so searching "12" right after
                // the name filter "_" has to replace that filter.
                expected = keptRows(full, [&](const FullRow& r) { return r.name.toLower().contains(q) || r.id.contains(q); });
            } else {
                c->clearFilters();
                c->applyNameFilter(name);
                c->applyBalanceFilter(balance);
                expected = keptRows(full, [&](const FullRow& r) {
                    // Both conditions must hold. keeps() needs the kind because the same word
                    // stands for opposite signs in the two lists.
                    return r.name.toLower().contains(name.toLower()) && PartyBalance::keeps(c->kind(), balance, r.balance);
                });
            }
            // shownRows() has no limit here, so it walks the whole filtered list, far past the
            // rows a screen would show.
            EXPECT_EQ(shownRows(*c), expected)
                << (c->kind() == PartyKind::Customer ? "customers" : "suppliers") << " name \"" << k.name
                << "\" balance " << k.balance << " search " << (k.search ? k.search : "-");
        }
    }
}

namespace {

// Rows of the list `c` (of `table`) against the file's row of each: every
// field but the balance.
template <class List, class Model>
void expectRowsAsStored(List& c, const QString& table, const std::vector<int>& rows, const char* under) {
    // The balance is left out because the stored column holds 999 while the list shows the derived
    // one.
    const auto fields = [](const Model& p) {
        QVariantMap m = p.toJson();
        m.remove(QStringLiteral("balance"));
        return m;
    };
    for (int row : rows) {
        ASSERT_LT(row, c.shownCount()) << under;
        const Model shown = c.shownRecord(row);
        // An ASSERT, as the id is dereferenced for the query below.
        ASSERT_TRUE(shown.id) << table.toStdString() << " row " << row << " " << under;
        QSqlQuery q(SqliteService::db());
        ASSERT_TRUE(q.prepare(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE id = ?")));
        q.addBindValue(shown.id->toLongLong());
        ASSERT_TRUE(q.exec() && q.next());
        // The stored row passes through the same model and toJson() as the shown one, so
        // conversions and missing values are treated alike on both sides.
        EXPECT_EQ(fields(shown), fields(Model::fromJson(SqlRunner::row(q))))
            << table.toStdString() << " row " << row << " " << under;
    }
}

// Runs the row checks on one controller before and after a name filter, without a window. Model
// has to be the record type that List hands out, as the shown row is converted to it.
template <class List, class Model, class Store>
void expectListRowsAsStored(const QString& table) {
    List c{std::make_unique<Store>()};
    c.onInit();
    ASSERT_EQ(c.statusRequest(), StatusRequest::success);
    const int n = c.shownCount();
    // The order of the indexes matters: they run on to the last row and then come back to 0 and
    // 200, so rows asked for again after the list has read elsewhere are compared too. For 4000
    // customers n / 2 is 2000 and n - 1 is 3999.
    expectRowsAsStored<List, Model>(c, table, {0, 1, 199, 200, 201, n / 2, n - 1, 0, 200}, "unfiltered");
    c.applyNameFilter(QStringLiteral("omar"));
    // Two of the four kinds of name hold "omar" in some case, so 2000 customers or 750 suppliers
    // stay and row 150 exists. shownCount() is read again because the filter has changed it.
    expectRowsAsStored<List, Model>(c, table, {0, 150, c.shownCount() - 1, 0}, "named omar");
}

}  // namespace

// A row the list shows, prints or hands to a picker carries every field of
// its party as the file holds it, on the first page and on pages read on,
// under no filter and under a name filter, and asked for again.
TEST_F(ShopDecade, ThePartyListsRowsCarryEveryFieldOfTheParty) {
    fillParties();
    expectListRowsAsStored<CustomersViewController, CustomersModel, LocalCustomersStore>(QStringLiteral("customers"));
    expectListRowsAsStored<SupplierViewController, SupplierModel, LocalSuppliersStore>(QStringLiteral("supplier"));
}

namespace {

// The side filters and the balances of both lists against the derived
// balances of the full read: every party's balance as a row shows it, the
// ids each side keeps (the list's own filter), and through the list its
// count and first page.
void expectListsAgreeWithDerived(const std::string& step) {
    // New controllers for each step, so nothing a list had read before the write can stand in for
    // what is there after it.
    CustomersViewController customers{std::make_unique<LocalCustomersStore>()};
    SupplierViewController suppliers{std::make_unique<LocalSuppliersStore>()};
    for (PartyListController* c : {static_cast<PartyListController*>(&customers), static_cast<PartyListController*>(&suppliers)}) {
        const bool customer = c->kind() == PartyKind::Customer;
        const std::string list = customer ? "customers " : "suppliers ";
        c->onInit();
        ASSERT_EQ(c->statusRequest(), StatusRequest::success) << step;
        const QList<FullRow> full = fullRead(c->kind());
        const QSqlDatabase db = SqliteService::db();
        int differing = 0;
        for (const FullRow& r : full) {
            const double shown = customer ? LocalPartyRows::customerBalance(db, r.id.toLongLong())
                                          : LocalPartyRows::supplierBalance(db, r.id.toLongLong());
            // The counter goes up with each difference, but only the first three are described:
            // with 10 wrong parties there are three messages here and the 10 in the check below.
            if (PartyBalance::signedAmount(shown) != PartyBalance::signedAmount(r.balance) && ++differing <= 3)
                ADD_FAILURE() << list << r.id.toStdString() << ": " << shown << " against " << r.balance << " after " << step;
        }
        EXPECT_EQ(differing, 0) << list << "after " << step;
        for (const char* side : {"negative", "positive", "zero"}) {
            const QString balance = QString::fromLatin1(side);
            const QStringList expected =
                keptRows(full, [&](const FullRow& r) { return PartyBalance::keeps(c->kind(), balance, r.balance); });
            QStringList expectedIds;
            for (const QString& row : expected) expectedIds << row.section(QLatin1Char(' '), 0, 0);
            c->clearFilters();
            c->applyBalanceFilter(balance);
            LocalPartyRows::Filter f;
            // The words are mapped to signs here without the controller. A customer whose derived
            // balance is 5 is kept under "negative", so that word means AboveZero; a supplier with
            // 5 is kept under "positive". Zero is the same for both.
            f.side = customer ? (balance == QLatin1String("negative")   ? LocalPartyRows::BalanceSide::AboveZero
                                 : balance == QLatin1String("positive") ? LocalPartyRows::BalanceSide::BelowZero
                                                                        : LocalPartyRows::BalanceSide::Zero)
                              : (balance == QLatin1String("negative")   ? LocalPartyRows::BalanceSide::BelowZero
                                 : balance == QLatin1String("positive") ? LocalPartyRows::BalanceSide::AboveZero
                                                                        : LocalPartyRows::BalanceSide::Zero);
            // The query comes in pieces: `from` and `where` hold the SQL with its placeholders,
            // and `values` what to bind, in order. The statement below relies on `from` naming the
            // party table p.
            const SqlRowsQuery q = customer ? LocalPartyRows::customerRows(db, f) : LocalPartyRows::supplierRows(db, f);
            QStringList keptIds;
            // Without ORDER BY the ids could come in another order. Sorting by id fits as long as
            // the full read also comes by rising id.
            for (const QVariant& id : SqlRunner::column(
                     db, QStringLiteral("SELECT p.id ") + q.from + QStringLiteral(" WHERE ") + q.where + QStringLiteral(" ORDER BY p.id"),
                     q.values))
                keptIds << id.toString();
            // The checks narrow a failure down: the ids test the SQL filter alone, while the count
            // and the first 40 rows test the controller that uses it.
            EXPECT_EQ(keptIds, expectedIds) << list << side << " after " << step;
            EXPECT_EQ(c->shownCount(), expected.size()) << list << side << " after " << step;
            EXPECT_EQ(shownRows(*c, 40), expected.mid(0, 40)) << list << side << " after " << step;
        }
    }
}

// The tables the balance-side count of a list reads, as SQLite plans it.
QString planOfSideCount(const SqlRowsQuery& q) {
    // EXPLAIN QUERY PLAN does not run the count. It returns a row for each step of the plan, with
    // the step's description in column 3.
    QSqlQuery plan(SqliteService::db());
    // EXPECT is used because a gtest ASSERT can't stand in a function that returns a value.
    EXPECT_TRUE(plan.prepare(QStringLiteral("EXPLAIN QUERY PLAN SELECT COUNT(*) ") + q.from + QStringLiteral(" WHERE ") + q.where));
    for (const QVariant& v : q.values) plan.addBindValue(v);
    EXPECT_TRUE(plan.exec());
    QStringList details;
    while (plan.next()) details << plan.value(3).toString();
    return details.join(QLatin1Char('\n'));
}

}  // namespace

// The balance filters and the balances shown follow every kind of write a
// party's balance counts, and stay the derived ones to the halala: sales
// and purchases on credit, returns settled to the account (of credit
// invoices, or refunded to the account), vouchers, write-offs, fixed assets
// bought on credit and given back, opening balances, edits, replaced rows
// and deletions (an invoice going takes its returns with it).
TEST_F(ShopDecade, PartyBalanceSideFilterAgreesWithTheDerivedBalances) {
    // Gives 800 customers and 300 suppliers, all of them compared after each write below. It also
    // leaves the ids 4001, 20001 and 40001 free for the rows added by hand.
    fillParties(5);
    // The statements of `sql` are handed over as one batch and the lists are compared once it is
    // in; `what` names the step in a failure.
    struct Write {
        const char* what;
        QStringList sql;
    };
    // The steps build on one another and must stay in this order. Sale 40001 is made for customer
    // 17, gets a return, moves to customer 19 and is then paid in cash. Sale 4 is a cash sale
    // whose cash return of 1.5 starts to count once the sale is put on credit. Customer 4001 has
    // 0.1 + 0.2 - 0.3, which in doubles is about 5.6e-17 and not 0, yet belongs under "zero".
    // Entry 900003, deleted last, is both the refund of payment 900002 and the purchase entry of
    // payment 900003.
    const Write writes[] = {
        {"a credit sale",
         {QStringLiteral("INSERT INTO sales_invoices (id, customer_id, total_amount, tax_amount, discount_amount, "
                         "final_amount, selected_payment_method, selected_network_or_cash_payment) "
                         "VALUES (40001, '17', 0, 0, 0, 123.45, 'deferred', 'cash_payment')")}},
        {"returns of a credit sale and of a cash sale refunded to the account",
         {QStringLiteral("INSERT INTO returns_sales_invoices (original_invoice_id, total_return_amount, tax_return_percent, "
                         "final_return_amount, refund_method) VALUES (40001, 20.1, 0, 20.1, 'نقدي'), "
                         "(2, 7.77, 0, 7.77, 'رصيد عميل'), (4, 1.5, 0, 1.5, 'نقدي')")}},
        {"a receipt voucher, then edited to another customer",
         {QStringLiteral("INSERT INTO customers_payments (customer_id, reference_id, paid_amount) VALUES (17, 0, 50.5)"),
          QStringLiteral("UPDATE customers_payments SET paid_amount = 20.25, customer_id = 18 "
                         "WHERE id = (SELECT MAX(id) FROM customers_payments)")}},
        {"a credit sale with returns moved to another customer, then paid in cash",
         {QStringLiteral("UPDATE sales_invoices SET customer_id = '19', final_amount = 99.99 WHERE id = 40001"),
          QStringLiteral("UPDATE sales_invoices SET customer_id = '21' WHERE id = 14"),
          QStringLiteral("UPDATE sales_invoices SET selected_payment_method = 'cash' WHERE id IN (40001, 53)")}},
        {"a cash sale put on credit and a return's refund changed",
         {QStringLiteral("UPDATE sales_invoices SET selected_payment_method = 'deferred' WHERE id = 4"),
          QStringLiteral("UPDATE returns_sales_invoices SET refund_method = 'Customer credit', final_return_amount = 9.99 "
                         "WHERE id = 6"),
          QStringLiteral("UPDATE returns_sales_invoices SET original_invoice_id = 40001 WHERE id = 7")}},
        {"an invoice deleted with its returns, a return and a payment deleted",
         {QStringLiteral("DELETE FROM sales_invoices WHERE id = 27"), QStringLiteral("DELETE FROM returns_sales_invoices WHERE id = 9"),
          QStringLiteral("DELETE FROM customers_payments WHERE id = 11")}},
        {"rows written again in place",
         {QStringLiteral("INSERT OR REPLACE INTO customers_payments (id, customer_id, reference_id, paid_amount) "
                         "VALUES (3, 20, 0, 1.23)"),
          QStringLiteral("INSERT OR REPLACE INTO returns_sales_invoices (id, original_invoice_id, total_return_amount, "
                         "tax_return_percent, final_return_amount, refund_method) VALUES (12, 3, 2.22, 0, 2.22, 'رصيد عميل')")}},
        {"write-offs and opening balances, one party brought to zero by its sums",
         {QStringLiteral("INSERT INTO customer_write_offs (customer_id, amount, write_off_date) VALUES (19, 4.5, '2025-01-01')"),
          QStringLiteral("UPDATE customer_write_offs SET customer_id = 22 WHERE id = 1"),
          QStringLiteral("DELETE FROM customer_write_offs WHERE id = 2"),
          QStringLiteral("UPDATE customers SET opening_balance = 0 WHERE id = 17"),
          QStringLiteral("UPDATE supplier SET opening_balance = 12.5 WHERE id = 4"),
          QStringLiteral("INSERT INTO customers (id, name, address, phone, tax_number, building_number, street_name, "
                         "district, city, postal_code, additional_number, email, opening_balance) "
                         "VALUES (4001, 'Zero', '', '', '', '', '', '', '', '', '', '', 0.1)"),
          QStringLiteral("INSERT INTO sales_invoices (customer_id, total_amount, tax_amount, discount_amount, final_amount, "
                         "selected_payment_method, selected_network_or_cash_payment) "
                         "VALUES ('4001', 0, 0, 0, 0.2, 'deferred', 'cash_payment')"),
          QStringLiteral("INSERT INTO customers_payments (customer_id, reference_id, paid_amount) VALUES (4001, 0, 0.3)")}},
        {"purchases on credit, a supplier payment and returns to the account, edited and deleted",
         {QStringLiteral("INSERT INTO purchases_invoices (id, supplier_id, total_amount, tax_amount, discount_amount, "
                         "final_amount, selected_payment_method) VALUES (20001, '6', 0, 0, 0, 300.3, 'deferred')"),
          QStringLiteral("INSERT INTO supplier_payments (supplier_id, reference_id, paid_amount) VALUES (6, 0, 100.1)"),
          QStringLiteral("INSERT INTO returns_purchases_invoices (original_invoice_id, total_return_amount, "
                         "tax_return_percent, final_return_amount, refund_method) VALUES (20001, 30, 0, 30, 'نقدي'), "
                         "(2, 8.8, 0, 8.8, 'رصيد عميل')"),
          QStringLiteral("UPDATE purchases_invoices SET supplier_id = '7' WHERE id = 20001"),
          QStringLiteral("UPDATE purchases_invoices SET selected_payment_method = 'deferred' WHERE id = 2"),
          QStringLiteral("DELETE FROM purchases_invoices WHERE id = 18"),
          QStringLiteral("UPDATE supplier_payments SET supplier_id = 8 WHERE id = 1")}},
        {"fixed assets bought on a supplier's credit, one given back, one's entry gone",
         {QStringLiteral("INSERT INTO journal_entries (id, entry_number, entry_date, reference_type, is_posted) VALUES "
                         "(900001, 'JE-900001', '2025-02-01', 'asset_purchase', 1), "
                         "(900002, 'JE-900002', '2025-02-02', 'asset_purchase', 1), "
                         "(900003, 'JE-900003', '2025-02-03', 'asset_purchase', 1)"),
          QStringLiteral("INSERT INTO ext_asset_purchase_payments (journal_entry_id, asset_id, payment_method, payer_kind, "
                         "payer_id, amount) VALUES (900001, 1, 'credit', 'supplier', 9, 500.5), "
                         "(900002, 2, 'credit', 'supplier', 10, 250.25), (900003, 3, 'credit', 'supplier', 11, 75)"),
          QStringLiteral("UPDATE ext_asset_purchase_payments SET refunded_by = 900003 WHERE journal_entry_id = 900002"),
          QStringLiteral("DELETE FROM journal_entries WHERE id = 900003")}},
    };
    for (const Write& w : writes) {
        // Nothing is undone between steps, so a total left wrong by one write stays wrong in the
        // later comparisons; the first failing step is the one to look at.
        ShopDecade::bulk(w.sql);
        expectListsAgreeWithDerived(w.what);
    }
}

// A file made before the parties' totals were kept (and written to by such
// a program) gains them at its next open, counted from its documents: the
// lists' balances and balance sides equal the derived ones, and a balance
// side is counted from the totals, not from the documents.
TEST_F(ShopDecade, PartyTotalsOfAnUpgradedFileEqualTheDerivedBalances) {
    fillParties(5);
    const QSqlDatabase db = SqliteService::db();
    for (const SchemaAdditions::AddedTable& t : SchemaAdditions::tables()) {
        const QString name = QLatin1String(t.name);
        // Passes over the added tables that are not named after customers or suppliers, which keep
        // their rows and triggers.
        if (!name.contains(QLatin1String("customer")) && !name.contains(QLatin1String("supplier"))) continue;
        // The triggers go before the table. One attached to another table outlives DROP TABLE and
        // would still fire on the writes below, against a table that is gone.
        for (const SchemaAdditions::AddedTrigger& trigger : t.triggers)
            SqlRunner::exec(db, QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(trigger.name));
        SqlRunner::exec(db, QStringLiteral("DROP TABLE IF EXISTS %1").arg(name));
    }
    // Written while the tables and their triggers are gone, so no kept total could follow. The
    // balances agree only if the totals are counted from the documents as they now stand: customer
    // 5 has paid 9.05 more, sale 14 belongs to customer 8 and sale 40 no longer exists.
    ShopDecade::bulk({QStringLiteral("INSERT INTO customers_payments (customer_id, reference_id, paid_amount) VALUES (5, 0, 9.05)"),
                      QStringLiteral("UPDATE sales_invoices SET customer_id = '8' WHERE id = 14"),
                      QStringLiteral("DELETE FROM sales_invoices WHERE id = 40"),
                      QStringLiteral("INSERT INTO supplier_payments (supplier_id, reference_id, paid_amount) VALUES (3, 0, 2.5)")});
    // After this close the next db() call opens the file again, and that opening has to bring the
    // dropped tables back.
    SqliteService::close();
    ASSERT_TRUE(SqliteService::db().isOpen());
    // Comes before the comparison, so that missing tables are reported as such and not as wrong
    // balances.
    ASSERT_TRUE(SchemaAdditions::allPresent(SqliteService::db()));
    expectListsAgreeWithDerived("the upgrade");

    // `documents` names the tables that must not turn up in the plan of the list's side count. The
    // function pointer lets one loop cover both queries.
    const struct {
        SqlRowsQuery (*rows)(const QSqlDatabase&, const LocalPartyRows::Filter&);
        QStringList documents;
    } lists[] = {
        {LocalPartyRows::customerRows,
         {QStringLiteral("sales_invoices"), QStringLiteral("customers_payments"), QStringLiteral("customer_write_offs")}},
        {LocalPartyRows::supplierRows,
         {QStringLiteral("purchases_invoices"), QStringLiteral("supplier_payments"), QStringLiteral("journal_entries"),
          QStringLiteral("ext_asset_purchase_payments")}},
    };
    for (const auto& list : lists) {
        LocalPartyRows::Filter f;
        f.side = LocalPartyRows::BalanceSide::AboveZero;
        const QString plan = planOfSideCount(list.rows(SqliteService::db(), f));
        // This is a plain text search of the plan, so a totals table or an index whose name
        // contained a document table's name would fail it too.
        for (const QString& table : list.documents) EXPECT_FALSE(plan.contains(table)) << plan.toStdString();
    }
}
