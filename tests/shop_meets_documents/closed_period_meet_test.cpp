/*
 * Takes the period that holds today through closing, refusal and reopening, once for each
 * interface language, by way of the period page and the return page. Two sales are made while the
 * period is open: one is returned at once, the other is tried and refused in each round and goes
 * through only after the last reopening. The rounds share one database, so each has to leave the
 * period open for the next. Refusals are checked on the page and also by SQL sent straight to the
 * database.
 */
#include "shop_meets_fixture.h"
#include "core/functions/app_clock.h"

#include "core/services/sqlite/sql_runner.h"
#include "screen/local_screen/local_period_closing/local_period_closing_view.h"
#include "widget/general/custom_data_table.h"
#include "widget/period_closing/period_closing_page.h"

#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QPlainTextEdit>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Positions in the period table, counted from 0 as model indexes are, so FromColumn is the second
// column. They have to follow the table's own column order.
enum PeriodColumn { FromColumn = 1, StatusColumn = 3, ActionsColumn = 4 };

}  // namespace

// Closing the month that holds today: the question says that the days left
// will refuse their documents; once closed, a return dated today is refused
// with the period named and nothing stored, as is any entry or edit dated
// inside it; reopening lets the same return through.
TEST_F(WhatTheShopMeets, AClosedPeriodTakesNoDocumentUntilItIsReopened) {
    linkedBox(500);
    // Taken from the program's clock, so the test and the pages agree on what today is.
    const QDate today = AppClock::today();
    const QDate first(today.year(), today.month(), 1);
    // One month on and one day back gives the month's last day whatever its length: 1 December, 1
    // January, 31 December.
    const QDate last = first.addMonths(1).addDays(-1);
    // Inserts the month only if no period holds today yet, so there are not two for the same day.
    // The dates are ISO text, which sorts as the days do, and BETWEEN takes in both ends.
    if (!scalar("SELECT COUNT(*) FROM accounting_periods WHERE ? BETWEEN start_date AND end_date",
                {today.toString(Qt::ISODate)}).toInt())
        run("INSERT INTO accounting_periods (period_name, period_type, start_date, end_date, fiscal_year, period_number, "
            "status) VALUES ('This month', 'monthly', ?, ?, ?, ?, 'open')",
            {first.toString(Qt::ISODate), last.toString(Qt::ISODate), today.year(), today.month()});
    // Read after the insert, so it finds the period whether it was there before or has just been
    // made. The query ends with the lambda and is not left open over the later writes.
    const QVariantMap period = [&] {
        QSqlQuery q = run("SELECT id, period_name, start_date, end_date FROM accounting_periods WHERE ? BETWEEN "
                          "start_date AND end_date", {today.toString(Qt::ISODate)});
        q.next();
        return SqlRunner::row(q);
    }();
    const QString name = period.value("period_name").toString();
    // Two cash sales of today: the first returned before the close, so the month has movements to close.
    const qint64 returnedBefore = saleInvoice({{tea, "شاي", 1, 100, "علبة"}});
    // Made now because the closed period would take no new sale of today.
    const qint64 returnedAfter = saleInvoice({{tea, "شاي", 1, 100, "علبة"}});
    ReturnEntryPage* p = loadReturn("en", "/localReturnsSalesInvoiceAdd", returnedBefore);
    ASSERT_NE(p, nullptr);
    confirmReturn(p);
    ASSERT_TRUE(waitFor([this] { return messagesShown().contains(txt("493")); })) << messagesShown().join(" | ").toStdString();

    for (const QString& lang : languages()) {
        SCOPED_TRACE(lang.toStdString());
        openWindow(lang, "/local-period-closing-view");
        auto* view = qobject_cast<LocalPeriodClosingView*>(window->page());
        ASSERT_NE(view, nullptr);
        PeriodClosingPage* page = view->page();
        // The year decides which periods the table lists. The row is then found by its start date,
        // and row stays -1 if it is not there.
        WindowInput::pick(page->yearBox(), today.year());
        RealWindow::settle();
        CustomDataTable* table = page->table();
        int row = -1;
        for (int r = 0; r < table->rowCount(); ++r)
            if (table->cellText(r, FromColumn) == period.value("start_date").toString()) row = r;
        ASSERT_GE(row, 0);
        // The month's row scrolled into view, as the wheel would.
        table->scrollTo(table->model()->index(row, ActionsColumn));
        RealWindow::settle();
        window->shot("period_closing_" + lang);

        // Close: the question names the days left; answered yes.
        dialogs->clear();
        // The first action closes an open period; the same position reopens it further down, once
        // it is closed.
        WindowInput::clickAction(table, row, ActionsColumn, 0);
        RealWindow::settle();
        ASSERT_TRUE(waitFor([this] { return !dialogs->shown().isEmpty(); }));
        const QString question = dialogs->shown().first().request.message;
        EXPECT_EQ(dialogs->shown().first().request.id, "confirmPeriodClose");
        EXPECT_TRUE(question.contains(lang == "ar" ? "لم ينتهِ بعد" : "has not ended yet")) << question.toStdString();
        EXPECT_TRUE(question.contains(last.toString(Qt::ISODate))) << question.toStdString();
        // The stored status is what counts here, not what the table shows.
        ASSERT_TRUE(waitFor([&] {
            return scalar("SELECT status FROM accounting_periods WHERE id = ?", {period.value("id")}).toString() == "closed";
        })) << messagesShown().join(" | ").toStdString();

        // A return dated today is refused, naming the period; nothing is stored.
        const QString before = returnsState();
        p = loadReturn(lang, "/localReturnsSalesInvoiceAdd", returnedAfter);
        ASSERT_NE(p, nullptr);
        dialogs->clear();
        confirmReturn(p);
        ASSERT_TRUE(waitFor([this] { return !errorsShown().isEmpty(); })) << messagesShown().join(" | ").toStdString();
        const QString why = errorsShown().last();
        EXPECT_TRUE(why.contains(name)) << why.toStdString();
        EXPECT_TRUE(why.contains(lang == "ar" ? "مقفلة" : "is closed")) << why.toStdString();
        EXPECT_FALSE(why.startsWith("Exception")) << why.toStdString();
        EXPECT_EQ(returnsState(), before);
        // Nor does any entry, edit or delete dated inside it go through.
        const qint64 entry = scalar("SELECT MAX(id) FROM journal_entries").toLongLong();
        // These statements go past pages and controllers, so the refusal has to come from the
        // database itself, with the period's name in its error text.
        for (const char* sql : {"UPDATE journal_entries SET total_debit = total_debit + 1 WHERE id = ?",
                                "DELETE FROM journal_entries WHERE id = ?"}) {
            SCOPED_TRACE(sql);
            QSqlQuery q(db());
            q.prepare(QString::fromLatin1(sql));
            q.addBindValue(entry);
            EXPECT_FALSE(q.exec());
            EXPECT_TRUE(q.lastError().databaseText().contains(name)) << q.lastError().text().toStdString();
        }
        // The sale's own row is held as well, not only its journal entry.
        QSqlQuery sale(db());
        sale.prepare("UPDATE sales_invoices SET final_amount = 1 WHERE id = ?");
        sale.addBindValue(returnedAfter);
        EXPECT_FALSE(sale.exec());

        // Reopened (with its reason, through the window): the period takes documents again.
        openWindow(lang, "/local-period-closing-view");
        // loadReturn has opened another window since, so view, page and table are fetched again.
        // The row number still fits, as the same year lists the same periods.
        view = qobject_cast<LocalPeriodClosingView*>(window->page());
        ASSERT_NE(view, nullptr);
        page = view->page();
        WindowInput::pick(page->yearBox(), today.year());
        RealWindow::settle();
        table = page->table();
        table->scrollTo(table->model()->index(row, ActionsColumn));
        RealWindow::settle();
        dialogs->clear();
        WindowInput::clickAction(table, row, ActionsColumn, 0);
        RealWindow::settle();
        QDialog* reason = shownDialog("reopenReasonDialog");
        ASSERT_NE(reason, nullptr);
        auto* field = reason->findChild<QPlainTextEdit*>("reopenReason");
        // The field is clicked first so that it has the focus when the reason is typed.
        WindowInput::click(field);
        WindowInput::type(field, "late return");
        WindowInput::click(reason->findChild<QPushButton*>("reopenConfirm"));
        RealWindow::settle();
        // Were the period still closed here, the next round's first click would reopen it instead
        // of closing it.
        ASSERT_TRUE(waitFor([&] {
            return scalar("SELECT status FROM accounting_periods WHERE id = ?", {period.value("id")}).toString() == "open";
        })) << messagesShown().join(" | ").toStdString();
    }
    ReturnEntryPage* again = loadReturn("en", "/localReturnsSalesInvoiceAdd", returnedAfter);
    ASSERT_NE(again, nullptr);
    dialogs->clear();
    confirmReturn(again);
    ASSERT_TRUE(waitFor([this] { return messagesShown().contains(txt("493")); })) << messagesShown().join(" | ").toStdString();
    // One return from before the close and this one; the refused tries of the rounds added none.
    EXPECT_EQ(count("returns_sales_invoices"), 2);
}
