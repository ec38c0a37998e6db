#include "shop_decade/shop_decade_fixture.h"

#include "app/app_navigator.h"
#include "controller/local_controller/parties/local_view_customers_controller.h"
#include "controller/local_controller/parties/local_view_supplier_controller.h"
#include "helper/posting/derived_balance_helper.h"
#include "screen/local_screen/parties/local_customers_view.h"
#include "screen/local_screen/parties/local_supplier_view.h"
#include "support/sqlite_rows_read.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/custom_table_view_screen.h"
#include "widget/parties/party_list_page.h"

#include <QLineEdit>
#include <QTest>

#include <functional>

namespace {

constexpr int kCustomers = 4000;
constexpr int kSuppliers = 1500;
constexpr int kBalanceColumn = 4;

// Customers and suppliers with credit and cash invoices, payments,
// write-offs and returns (of credit invoices and refunded to the account),
// names in Arabic and in Latin letters of both cases; a fifth of each kind
// without any document but an opening balance, some of it zero.
void fillParties() {
    const QString upTo = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ");
    const QString name = QStringLiteral(
        "CASE i % 4 WHEN 0 THEN 'عميل ' || i WHEN 1 THEN 'Omar Trading ' || i WHEN 2 THEN 'omar %% ' || i "
        "ELSE 'ÉCOLE ' || i END");
    ShopDecade::bulk(
        {upTo.arg(kCustomers) +
             QStringLiteral("INSERT INTO customers (id, name, address, phone, tax_number, building_number, "
                            "street_name, district, city, postal_code, additional_number, email, balance, "
                            "opening_balance) SELECT i, %1, '', '05' || i, '', '', '', '', '', '', '', "
                            "CASE WHEN i % 3 THEN 'c' || i || '@shop.sa' ELSE '' END, 999, "
                            "CASE WHEN i % 5 = 0 THEN 0 WHEN i % 2 THEN i * 0.37 ELSE -i END FROM n")
                 .arg(name),
         upTo.arg(kSuppliers) +
             QStringLiteral("INSERT INTO supplier (id, name, address, phone, tax_number, email, balance, "
                            "opening_balance) SELECT i, %1, '', '', '', '', 999, "
                            "CASE WHEN i % 5 = 0 THEN 0 WHEN i % 2 THEN i * 0.21 ELSE -i END FROM n")
                 .arg(name),
         upTo.arg(30000) +
             QStringLiteral("INSERT INTO sales_invoices (id, customer_id, total_amount, tax_amount, discount_amount, "
                            "final_amount, selected_payment_method, selected_network_or_cash_payment) "
                            "SELECT i, CAST(1 + (i * 7919) % %1 AS TEXT), 0, 0, 0, "
                            "CASE WHEN i % 3 THEN 10.05 + (i % 97) * 0.13 ELSE i % 50 END, "
                            "CASE WHEN i % 2 THEN 'deferred' ELSE 'cash' END, 'cash_payment' FROM n")
                 .arg(kCustomers * 4 / 5),
         upTo.arg(9000) + QStringLiteral("INSERT INTO customers_payments (customer_id, reference_id, paid_amount) "
                                         "SELECT 1 + (i * 104729) % %1, 0, 5.01 + (i % 20) * 0.11 FROM n")
                              .arg(kCustomers * 4 / 5),
         upTo.arg(2000) + QStringLiteral("INSERT INTO customer_write_offs (customer_id, amount, write_off_date) "
                                         "SELECT 1 + (i * 31) % %1, 1.1 + i % 5, '2024-01-01' FROM n")
                              .arg(kCustomers * 4 / 5),
         upTo.arg(6000) +
             QStringLiteral("INSERT INTO returns_sales_invoices (original_invoice_id, total_return_amount, "
                            "tax_return_percent, final_return_amount, refund_method) "
                            "SELECT 1 + (i * 13) % 30000, 3.33, 0, 3.33, "
                            "CASE WHEN i % 4 = 0 THEN 'رصيد عميل' WHEN i % 4 = 1 THEN 'Customer credit' ELSE 'نقدي' END "
                            "FROM n"),
         upTo.arg(12000) +
             QStringLiteral("INSERT INTO purchases_invoices (id, supplier_id, total_amount, tax_amount, "
                            "discount_amount, final_amount, selected_payment_method) "
                            "SELECT i, CAST(1 + (i * 7919) % %1 AS TEXT), 0, 0, 0, "
                            "CASE WHEN i % 3 THEN 20.07 + (i % 89) * 0.17 ELSE i % 70 END, "
                            "CASE WHEN i % 2 THEN 'deferred' ELSE 'cash' END FROM n")
                 .arg(kSuppliers * 4 / 5),
         upTo.arg(4000) + QStringLiteral("INSERT INTO supplier_payments (supplier_id, reference_id, paid_amount) "
                                         "SELECT 1 + (i * 104729) % %1, 0, 7.03 + (i % 20) * 0.19 FROM n")
                              .arg(kSuppliers * 4 / 5),
         upTo.arg(2500) +
             QStringLiteral("INSERT INTO returns_purchases_invoices (original_invoice_id, total_return_amount, "
                            "tax_return_percent, final_return_amount, refund_method) "
                            "SELECT 1 + (i * 17) % 12000, 4.44, 0, 4.44, "
                            "CASE WHEN i % 3 = 0 THEN 'رصيد عميل' ELSE 'نقدي' END FROM n")});
}

// A party as the full read gives it: id, name, derived balance.
struct FullRow {
    QString id;
    QString name;
    double balance;
};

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
QStringList shownRows(const PartyListController& c) {
    QStringList out;
    for (int i = 0; i < c.shownCount(); ++i) {
        const PartyModel& p = c.shownAt(i);
        out << p.id.value_or(QString()) + QLatin1Char(' ') +
                   PartyBalance::signedAmount(PartyBalance::read(p.balance.value_or(QString())));
    }
    return out;
}

QStringList keptRows(const QList<FullRow>& full, const std::function<bool(const FullRow&)>& keep) {
    QStringList out;
    for (const FullRow& r : full)
        if (keep(r)) out << r.id + QLatin1Char(' ') + PartyBalance::signedAmount(r.balance);
    return out;
}

template <class List, class View>
void opensReadingWhatItShows(std::unique_ptr<RealWindow>& window, PartyKind kind, const QString& route, int count) {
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
        EXPECT_EQ(table->cellText(row, kBalanceColumn).contains(PartyBalance::absoluteAmount(full.at(row).balance)), true)
            << table->cellText(row, kBalanceColumn).toStdString() << " against " << full.at(row).balance;
    }
    // Typed into the name filter: the narrowed list, read in SQL.
    QLineEdit* name = view->page()->nameField();
    ASSERT_TRUE(window->click(name));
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
    opensReadingWhatItShows<LocalViewCustomersControllerImp, LocalCustomersView>(
        window, PartyKind::Customer, QStringLiteral("/localCustomersView"), kCustomers);
    opensReadingWhatItShows<LocalViewSupplierControllerImp, LocalSupplierView>(
        window, PartyKind::Supplier, QStringLiteral("/localSupplierView"), kSuppliers);
}

// Every filter, run in SQL, keeps the rows the full read kept, in its order,
// with the same balances to the halala.
TEST_F(ShopDecade, ThePartyListsFiltersAgreeWithTheFullRead) {
    fillParties();
    struct Case {
        const char* name;
        const char* balance;
        const char* search;
    };
    const Case cases[] = {
        {"", "all", nullptr},         {"omar", "all", nullptr},     {"OMAR %", "all", nullptr},
        {"é", "all", nullptr},        {"école 1", "negative", nullptr}, {"عميل", "positive", nullptr},
        {"", "negative", nullptr},    {"", "positive", nullptr},    {"", "zero", nullptr},
        {"tr", "zero", nullptr},      {"_", "all", nullptr},        {"", "all", "12"},
        {"", "all", "ÉCOLE 3"},       {"", "all", "omar"},
    };
    LocalViewCustomersControllerImp customers;
    LocalViewSupplierControllerImp suppliers;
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
                expected = keptRows(full, [&](const FullRow& r) { return r.name.toLower().contains(q) || r.id.contains(q); });
            } else {
                c->clearFilters();
                c->applyNameFilter(name);
                c->applyBalanceFilter(balance);
                expected = keptRows(full, [&](const FullRow& r) {
                    return r.name.toLower().contains(name.toLower()) && PartyBalance::keeps(c->kind(), balance, r.balance);
                });
            }
            EXPECT_EQ(shownRows(*c), expected)
                << (c->kind() == PartyKind::Customer ? "customers" : "suppliers") << " name \"" << k.name
                << "\" balance " << k.balance << " search " << (k.search ? k.search : "-");
        }
    }
}
