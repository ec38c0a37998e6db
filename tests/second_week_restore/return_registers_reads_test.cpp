// Both return registers open over thousands of returns reading the pages
// they show, not every return.

#include "second_week_fixture.h"

#include "support/sqlite_rows_read.h"
#include "widget/returns_register/returns_register_page.h"

#include <QAbstractItemModel>
#include <QListView>
#include <QScrollBar>

namespace {

constexpr int kReturns = 6000;
constexpr int kInvoices = 3000;

// Invoices, then returns of them with reasons of every length (none, a word,
// a paragraph), as years of a shop's returns leave them.
void fillReturns(bool sales) {
    const QString upTo = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ");
    const QString invoices = sales ? QStringLiteral("sales_invoices") : QStringLiteral("purchases_invoices");
    const QString returns = sales ? QStringLiteral("returns_sales_invoices") : QStringLiteral("returns_purchases_invoices");
    ShopSql::run(upTo.arg(kInvoices) +
                 QStringLiteral("INSERT INTO %1 (id, total_amount, tax_amount, discount_amount, final_amount, "
                                "selected_payment_method, created_at%2) SELECT 5000 + i, i, 0, 0, i, 'cash', "
                                "'2026-10-01T09:00:00'%3 FROM n")
                     .arg(invoices, sales ? QStringLiteral(", selected_network_or_cash_payment") : QString(),
                          sales ? QStringLiteral(", 'cash_payment'") : QString()));
    ShopSql::run(upTo.arg(kReturns) +
                 QStringLiteral("INSERT INTO %1 (id, original_invoice_id, total_return_amount, tax_return_percent, "
                                "final_return_amount, return_reason, notes, refund_method, created_at) SELECT 7000 + i, "
                                "5001 + i % %2, 4, 0, 4, CASE i % 3 WHEN 0 THEN '' WHEN 1 THEN 'broken' ELSE "
                                "printf('%.*c', 40 + i % 400, 'x') END, '', 'نقدي', strftime('%Y-%m-%dT%H:%M:%S', "
                                "'2026-11-20 12:00:00', '-' || i || ' minutes') FROM n")
                     .arg(returns)
                     .arg(kInvoices));
}

}  // namespace

// Opening a register lays its cards out without reading a row it does not
// show: the rows read stay within a few pages, however many returns it holds.
TEST_F(SecondWeek, EachReturnRegisterOpensReadingOnlyThePagesItShows) {
    const struct {
        bool sales;
        const char* route;
    } registers[] = {{true, "/localReturnsSalesInvoiceView"}, {false, "/localReturnsPurchasesInvoiceView"}};
    for (const auto& r : registers) {
        SCOPED_TRACE(r.route);
        fillReturns(r.sales);
        SqliteRowsRead read;
        openWindow(QStringLiteral("en"), QString::fromLatin1(r.route));
        auto* page = window->page() ? window->page()->findChild<ReturnsRegisterPage*>() : nullptr;
        if (!page) page = qobject_cast<ReturnsRegisterPage*>(window->page());
        ASSERT_NE(page, nullptr);
        QListView* cards = page->cardsView();
        ASSERT_TRUE(waitFor([&] { return cards->isVisible() && cards->model()->rowCount() == kReturns; }, 10000))
            << cards->model()->rowCount();
        // Laid out to the last card: the list scrolls over all of them.
        ASSERT_TRUE(waitFor([&] { return cards->verticalScrollBar()->maximum() >= (kReturns - 10) * 200; }, 20000))
            << cards->verticalScrollBar()->maximum();
        EXPECT_LT(read.rows, 3 * 200 + 200) << "rows read to open the register";
        window.reset();
    }
}
