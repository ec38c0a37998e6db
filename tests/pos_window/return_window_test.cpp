/*
 * Seeds one posted cash invoice straight into the database, looks it up on the return page by
 * typing its number and pressing Enter, ticks one of its lines and compares the labels with
 * figures worked by hand. The lookup's dialog has to be closed before the card and the lines are
 * used, and the tick has to come before the count and total are read. The layout checks at the end
 * reuse the same window, with that line still ticked.
 */
#include "pos_window_fixture.h"

#include "screen/local_screen/returns/local_returns_sales_invoice_add.h"
#include "widget/returns/return_line_delegate.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>

// A sale of rice (12.00) and tea (10.00) with 15 % tax on top, returned
// through the window: the page shows what the return books.
TEST_F(PosWindowTest, TheReturnPageShowsTheAmountWithTaxAndItsCardReadsInOrder) {
    // The header agrees with the two lines inserted after it: 12 + 10 = 22, 15 % of 22 is 3.3, and
    // 22 + 3.3 = 25.3.
    const qint64 invoice = run("INSERT INTO sales_invoices (customer_id, total_amount, tax_amount, discount_amount, "
                               "final_amount, selected_payment_method, selected_network_or_cash_payment, tax_percent, "
                               "tax_inclusive, journal_posted, created_at) VALUES (NULL, 22, 3.3, 0, 25.3, 'cash', "
                               "'cash_payment', 15, 0, 1, '2026-12-17T15:32:00.103')")
                               .lastInsertId()
                               .toLongLong();
    for (const auto& [item, name, price] : {std::tuple{rice, "أرز", 12.0}, std::tuple{tea, "شاي", 10.0}})
        run("INSERT INTO sales_invoice_details (invoice_id, product_id, product_name, quantity, unit_price, total_price, "
            "unit) VALUES (?, ?, ?, 1, ?, ?, '')",
            {invoice, QString::number(item), QString::fromUtf8(name), price, price});

    openWindow("/localReturnsSalesInvoiceAdd");
    auto* page = this->page<LocalReturnsSalesInvoiceAdd>();
    ASSERT_NE(page, nullptr);
    clickInWindow(page->numberField());
    typeIntoWindow(QString::number(invoice), 120);
    enterIntoWindow();
    RealScreens::settle();
    closeDialogs();  // "Invoice found"
    ASSERT_TRUE(page->invoiceCard()->isVisible());
    // U+2066 and U+2069 open and close a left-to-right isolate, which keeps the date in order
    // inside right-to-left text. The label drops the stored seconds and milliseconds.
    EXPECT_EQ(page->findChild<QLabel*>("returnCardDate")->text(), QString(QChar(0x2066)) + "2026-12-17 15:32" + QChar(0x2069));
    // Each value under its own label: numbers and dates sit at the Arabic reading start, not their own.
    for (const char* name : {"returnCardNumber", "returnCardDate", "returnCardTotal"})
        EXPECT_EQ(page->findChild<QLabel*>(name)->alignment() & (Qt::AlignHorizontal_Mask | Qt::AlignAbsolute),
                  Qt::AlignRight | Qt::AlignAbsolute)
            << name;
    EXPECT_EQ(page->findChild<QLabel*>("returnCardNumber")->text(), QString::number(invoice));

    QListView* lines = page->linesView();
    // Row 0 has to be the rice for the total below to hold; the tea would give 11.50 instead.
    const QRect cell = lines->visualRect(lines->model()->index(0, 0));
    // The tick is a part of the row with no widget of its own, so its place comes from the
    // delegate's geometry, which depends on the layout direction. The result is in viewport
    // coordinates, hence the click on the viewport.
    const QRect tick = ReturnLineDelegate::partRect(cell, ReturnLineDelegate::Part::Tick, lines->layoutDirection());
    clickInWindow(lines->viewport(), tick.center());
    RealScreens::settle();
    ASSERT_EQ(page->countLabel()->text(), "1");
    // 12.00 x 1.15 = 13.80; the unticked tea stays out of it.
    EXPECT_EQ(page->totalLabel()->text(), "13.80") << "12.00 and its 15 % tax, as the entry books it";

    if (!qEnvironmentVariableIsEmpty("NAVO_SHOTS")) app->grab().save("/tmp/kit_shots/return_entry_ar.png");
    // The whole window never scrolls; the total and "Confirm Return" stay in
    // view beside the invoice's lines, also on a smaller screen.
    for (const QSize size : {QSize(1366, 768), QSize(1280, 720)}) {
        app->resize(size);
        RealScreens::settle();
        EXPECT_EQ(app->zoomFrame()->verticalScrollBar()->maximum(), 0) << size.width();
        // contains() needs the whole rectangle inside, so a button cut by the window's edge fails
        // too.
        EXPECT_TRUE(app->rect().contains(inWindow(page->confirmButton()))) << size.width();
        EXPECT_TRUE(app->rect().contains(inWindow(page->totalLabel()))) << size.width();
        QWidget* side = page->findChild<QWidget*>("returnSideScroll");
        EXPECT_LE(page->bottomSection()->width(), side->width()) << "the side column shows its section whole";
    }
}
