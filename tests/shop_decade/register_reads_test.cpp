#include "shop_decade_fixture.h"

#include "controller/purchases/purchases_invoice_view_controller.h"
#include "data/data_source/local/purchases_register/local_purchases_register_store.h"
#include "controller/sales/sales_invoice_view_controller.h"
#include "data/data_source/local/sales_register/local_sales_register_store.h"
#include "data/data_source/local/purchases/purchases_register_rows.h"
#include "core/shared/invoice_register_rules.h"
#include "data/data_source/local/sales/sales_register_rows.h"
#include "screen/local_screen/sales_register/local_sales_invoice_view.h"

#include <QSqlDriver>

#include <sqlite3.h>

namespace {

// Counts the rows SQLite hands out on the service's connection.
class RowCount {
public:
    RowCount() {
        const QVariant v = SqliteService::db().driver()->handle();
        m_handle = *static_cast<sqlite3* const*>(v.constData());
        sqlite3_trace_v2(
            m_handle, SQLITE_TRACE_ROW,
            [](unsigned, void* self, void*, void*) {
                ++static_cast<RowCount*>(self)->rows;
                return 0;
            },
            this);
    }
    ~RowCount() { sqlite3_trace_v2(m_handle, 0, nullptr, nullptr); }
    RowCount(const RowCount&) = delete;
    RowCount& operator=(const RowCount&) = delete;
    qint64 rows = 0;

private:
    sqlite3* m_handle = nullptr;
};

constexpr int kInvoices = 20000;

template <class Row>
QList<qint64> idsOf(const QList<Row>& rows) {
    QList<qint64> out;
    for (const Row& r : rows) out.append(r.id);
    return out;
}

// created_at written in each way the file may hold it (with milliseconds or
// microseconds, with a space, UTC, with an offset, empty, unreadable), every
// sixth hour from 2023 on.
QString createdAtSql() {
    const QString at = QStringLiteral("strftime('%Y-%m-%dT%H:%M:%S', '2023-01-01', '+' || (i * 6) || ' hours')");
    return QStringLiteral("CASE i % 8 WHEN 0 THEN %1 || '.250' WHEN 1 THEN replace(%1, 'T', ' ') WHEN 2 THEN %1 || 'Z' "
                          "WHEN 3 THEN %1 || '+05:00' WHEN 4 THEN %1 WHEN 5 THEN '' WHEN 6 THEN %1 || '.000500' "
                          "ELSE 'لاحقا' END")
        .arg(at);
}

    // Invoices over about two years, every sixth hour, their times written in
    // each way the file may hold them (with milliseconds, with a space, UTC,
    // with an offset, empty, unreadable); some without a customer.
void fillSales() {
    ShopDecade::bulk({QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40) "
                             "INSERT INTO customers (id, name, address, phone, tax_number, building_number, street_name, "
                             "district, city, postal_code, additional_number, email, balance, opening_balance) "
                             "SELECT i, 'عميل ' || (i % 30), '', '', '', '', '', '', '', '', '', '', 0, 0 FROM n"),
              QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                             "INSERT INTO sales_invoices (id, customer_id, total_amount, tax_amount, discount_amount, "
                             "final_amount, selected_payment_method, selected_network_or_cash_payment, created_at) "
                             "SELECT i, CASE WHEN i % 9 = 0 THEN NULL ELSE CAST(1 + i % 40 AS TEXT) END, i, 0, 0, i * 1.5, "
                             "CASE i % 3 WHEN 1 THEN 'deferred' ELSE 'cash' END, 'cash_payment', "
                             "%2 FROM n")
                  .arg(kInvoices)
                  .arg(createdAtSql())});
    }

    // The working list as the register held it before: every invoice read,
    // then the filters applied in memory.
QList<qint64> fullReadFiltered(const InvoiceRegisterRules::Filters& f) {
        namespace R = InvoiceRegisterRules;
        SqlPagedRows<SalesRegisterRow> every;
        every.setQuery(SqliteService::db(), SalesRegisterRows::all(), &SalesRegisterRows::read,
                       [](const SalesRegisterRow& r) { return r.id; });
        const QList<SalesRegisterRow> all = every.all();
        EXPECT_EQ(all.size(), kInvoices);
        return idsOf(R::filter(
            all, f, [&f](const SalesRegisterRow& r) { return R::passesDates(R::readCreatedAt(r.createdAt), f); },
            [](const SalesRegisterRow& r) -> const QString& { return r.customerName; },
            [](const SalesRegisterRow& r) -> const QString& { return r.selectedPaymentMethod; },
            [](const SalesRegisterRow& r) -> const QString& { return r.branchId; },
            [](const SalesRegisterRow& r) { return r.id; }));
}

}  // namespace

// Purchases as the sales above, from 40 suppliers.
void fillPurchases() {
    ShopDecade::bulk({QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40) "
                                     "INSERT INTO supplier (id, name, address, phone, tax_number, email, balance) "
                                     "SELECT i, 'مورد ' || (i % 30), '', '', '', '', 0 FROM n"),
                      QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                     "INSERT INTO purchases_invoices (id, supplier_id, total_amount, tax_amount, "
                                     "discount_amount, final_amount, selected_payment_method, created_at) "
                                     "SELECT i, CASE WHEN i % 9 = 0 THEN NULL ELSE 1 + i % 40 END, i, 0, 0, i * 1.5, "
                                     "CASE i % 3 WHEN 1 THEN 'deferred' ELSE 'cash' END, %2 FROM n")
                          .arg(kInvoices)
                          .arg(createdAtSql())});
}

// The purchase register's working list as it was held before: every invoice
// read, then filtered in memory.
QList<qint64> purchasesFullReadFiltered(const std::optional<QDateTime>& from, const std::optional<QDateTime>& to,
                                        const std::optional<QString>& supplier, const std::optional<QString>& payment) {
    using C = PurchasesInvoiceViewControllerImp;
    SqlPagedRows<PurchaseRegisterRow> every;
    every.setQuery(SqliteService::db(), PurchasesRegisterRows::all(), &PurchasesRegisterRows::read,
                   [](const PurchaseRegisterRow& r) { return r.id; });
    const QList<PurchaseRegisterRow> all = every.all();
    EXPECT_EQ(all.size(), kInvoices);
    const auto key = [](const QDateTime& at) { return C::savedAtKey(at.toString(Qt::ISODateWithMs)); };
    QList<qint64> kept;
    for (const PurchaseRegisterRow& r : all) {
        if (supplier && r.supplierName != *supplier) continue;
        if (payment && r.selectedPaymentMethod != *payment) continue;
        if (from || to) {
            const std::optional<qint64> at = C::savedAtKey(r.createdAt);
            if (!at) continue;
            if (from && !(*at > *key(*from))) continue;
            if (to && !(*at < *key(to->addSecs(24 * 3600)))) continue;
        }
        kept.append(r.id);
    }
    return kept;
}

// Opening the register over a shop's history reads a count, a page of rows
// and the shown invoice, not every invoice; stepping to the oldest and back
// reads a page more.
TEST_F(ShopDecade, TheSalesRegisterReadsWhatItShows) {
    fillSales();
    window = std::make_unique<RealWindow>();
    window->open(QStringLiteral("/localHome"));
    RealWindow::settle();
    RowCount count;
    window->nav()->to(QStringLiteral("/localSalesInvoiceView"));
    auto* page = qobject_cast<LocalSalesInvoiceView*>(window->page());
    ASSERT_NE(page, nullptr);
    SalesInvoiceViewControllerImp* c = page->controller();
    ASSERT_TRUE(waitFor([&] { return c->currentInvoice.has_value(); }));
    RealWindow::settle();
    EXPECT_EQ(c->currentInvoice->id.value_or(0), kInvoices);
    EXPECT_EQ(c->workingCount(), kInvoices);
    EXPECT_LT(count.rows, 1000) << "rows read to open the register";

    const qint64 opened = count.rows;
    c->firstInvoice();
    EXPECT_EQ(c->currentInvoice->id.value_or(0), 1);
    c->nextInvoice();
    EXPECT_EQ(c->currentInvoice->id.value_or(0), 2);
    c->lastInvoice();
    c->previousInvoice();
    EXPECT_EQ(c->currentInvoice->id.value_or(0), kInvoices - 1);
    EXPECT_LT(count.rows - opened, 1000) << "rows read to step to the oldest and back";
}

// The count of every invoice, which the registers show and step by, comes
// from the tally the triggers keep, not from a walk over a decade's
// invoices, and stays the rows' count through deletions and new invoices.
TEST_F(ShopDecade, TheRegistersCountEveryInvoiceFromTheKeptTally) {
    fillSales();
    fillPurchases();
    struct Side {
        const char* table;
        SqlRowsQuery query;
    };
    const QList<Side> sides{{"sales_invoices", SalesRegisterRows::all()},
                            {"purchases_invoices", PurchasesRegisterRows::all()}};
    QSqlDatabase db = SqliteService::db();
    for (const Side& side : sides) {
        SCOPED_TRACE(side.table);
        ASSERT_FALSE(side.query.countSql.isEmpty());
        QSqlQuery plan(db);
        ASSERT_TRUE(plan.exec(QStringLiteral("EXPLAIN QUERY PLAN ") + side.query.countSql));
        const QRegularExpression invoices(QStringLiteral("\\b%1\\b").arg(QLatin1String(side.table)));
        while (plan.next())
            EXPECT_FALSE(plan.value(3).toString().contains(invoices)) << plan.value(3).toString().toStdString();
        QSqlQuery change(db);
        ASSERT_TRUE(change.exec(QStringLiteral("DELETE FROM %1 WHERE id % 7 = 0").arg(QLatin1String(side.table))))
            << change.lastError().text().toStdString();
        // A new invoice: the newest one copied under the next number.
        for (const char* step : {"CREATE TEMP TABLE newest AS SELECT * FROM %1 WHERE id = (SELECT MAX(id) FROM %1)",
                                 "UPDATE newest SET id = id + 1", "INSERT INTO %1 SELECT * FROM newest",
                                 "DROP TABLE newest"})
            ASSERT_TRUE(change.exec(QString::fromLatin1(step).arg(QLatin1String(side.table))))
                << step << ": " << change.lastError().text().toStdString();
        ASSERT_TRUE(change.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(side.table))));
        ASSERT_TRUE(change.next());
        const qsizetype rows = change.value(0).toLongLong();
        EXPECT_EQ(rows, kInvoices - kInvoices / 7 + 1);
        SqlPagedRows<qint64> paged;
        paged.setQuery(db, side.query, [](const QSqlQuery& q) { return q.value(0).toLongLong(); },
                       [](const qint64& id) { return id; });
        EXPECT_EQ(paged.size(), rows);
    }
}

struct FilterCase {
    const char* name;
    std::optional<QDateTime> from, to;
    std::optional<QString> party, payment;
};

// The filters of a register, alone and mixed; party: a customer's or a
// supplier's name ("%1 7").
QList<FilterCase> filterCases(const QString& party) {
    const QDateTime day(QDate(2023, 6, 1), QTime(0, 0));
    const QString one = party.arg(7);
    return {
        {"from a day", day, {}, {}, {}},
        {"up to a day", {}, day, {}, {}},
        {"one day", day, day, {}, {}},
        {"a month", day, day.addDays(30), {}, {}},
        {"a party", {}, {}, one, {}},
        {"no party", {}, {}, QString(), {}},
        {"deferred", {}, {}, {}, QStringLiteral("deferred")},
        {"cash", {}, {}, {}, QStringLiteral("cash")},
        {"a party's deferred in a quarter", day, day.addDays(90), one, QStringLiteral("deferred")},
        {"nobody", {}, {}, QStringLiteral("لا أحد"), {}},
    };
}

// The working list against the full read: the same invoices in the same
// order, at the positions the results table and the steps read.
template <class C>
void expectSameWorkingList(C& c, const QList<qint64>& expected) {
    EXPECT_EQ(idsOf(c.filteredInvoices.all()), expected);
    ASSERT_EQ(c.workingCount(), expected.size());
    for (int i : {0, 1, int(expected.size()) / 2, int(expected.size()) - 1})
        if (i >= 0 && i < expected.size()) { EXPECT_EQ(c.filteredInvoices.at(i).id, expected.at(i)) << i; }
    if (!expected.isEmpty()) {
        c.firstInvoice();
        ASSERT_TRUE(c.currentInvoice.has_value());
        EXPECT_EQ(c.currentInvoice->id.value_or(0), expected.last());
    }
}

// Every filter of the purchase register, and their mixes, give the working
// list the full read gave; opening reads a page, not every invoice.
TEST_F(ShopDecade, ThePurchaseRegisterReadsWhatItShowsAndItsFiltersAgreeWithTheFullRead) {
    fillPurchases();
    PurchasesInvoiceViewControllerImp c{std::make_unique<LocalPurchasesRegisterStore>()};
    c.setFilterDelayForTesting(0);
    {
        RowCount count;
        c.getData();
        ASSERT_EQ(c.workingCount(), kInvoices);
        ASSERT_TRUE(c.currentInvoice.has_value());
        EXPECT_EQ(c.currentInvoice->id.value_or(0), kInvoices);
        EXPECT_LT(count.rows, 1000) << "rows read to open the register";
    }
    for (const FilterCase& k : filterCases(QStringLiteral("مورد %1"))) {
        SCOPED_TRACE(k.name);
        c.fromDate = k.from;
        c.toDate = k.to;
        c.supplierFilter = k.party;
        c.paymentFilter = k.payment;
        c.runFilterPass();
        expectSameWorkingList(c, purchasesFullReadFiltered(k.from, k.to, k.party, k.payment));
    }
}

// Every filter, and their mixes, give the working list the full read gave,
// in its order.
TEST_F(ShopDecade, TheSalesRegistersFiltersAgreeWithTheFullRead) {
    fillSales();
    SalesInvoiceViewControllerImp c(std::make_unique<LocalSalesRegisterStore>());
    c.setFilterDelayForTesting(0);
    c.getData();
    ASSERT_EQ(c.workingCount(), kInvoices);
    for (const FilterCase& k : filterCases(QStringLiteral("عميل %1"))) {
        SCOPED_TRACE(k.name);
        c.fromDate = k.from;
        c.toDate = k.to;
        c.customerFilter = k.party;
        c.paymentFilter = k.payment;
        c.runFilterPass();
        expectSameWorkingList(c, fullReadFiltered({k.from, k.to, k.party, k.payment}));
    }
    for (const char* number : {"12", "012", " 12", "", "999999"}) {
        c.filterByInvoiceNumber(QString::fromLatin1(number));
        const qsizetype expected = QByteArray(number).isEmpty() ? kInvoices : QByteArray(number) == "12" ? 1 : 0;
        EXPECT_EQ(c.workingCount(), expected) << number;
    }
}
