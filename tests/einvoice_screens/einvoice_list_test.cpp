/*
 * Checks the invoice queries and the invoice list screen against rows stored in the local
 * database. The query tests pass a fixed day to ZatcaInvoicesQuery and compare its ranges, totals
 * and counts with figures worked out by hand or by plain SQL. The screen tests store their rows
 * first, open the screen in a window and drive it with clicks and typing. Since the screen reloads
 * after an action, they wait for its load counter or its totals to change before reading anything
 * from it.
 */
#include "einvoice_screens_fixture.h"
#include "core/functions/app_clock.h"

#include "screen/local_screen/zatca/zatca_invoices_screen_local.h"
#include "widget/general/custom_data_table.h"
#include "widget/zatca/zatca_pending_invoices_widget.h"
#include "zatca_settings/services/zatca_invoices_query.h"

#include <QAbstractButton>
#include <QApplication>
#include "widget/general/date_field.h"
#include <QDialog>
#include <QDialogButtonBox>
#include "support/real_screens.h"
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The filters, counts and totals in SQL: every figure equals a plain sum
// over the same rows, failed and pending included.
class EInvoiceQueryTest : public EInvoiceScreensTest {};

TEST_F(EInvoiceQueryTest, RangesTakeTheirFirstInstantAndAllTheirLastDay) {
    const QDate today(2026, 12, 16);  // a Wednesday
    struct Case {
        const char* filter;
        QDate first, last;
    };
    // The week starts on Monday, so Wednesday the 16th gives the 14th to the 16th. The quarter is
    // a rolling 90 days, here from 2026-09-17, and not a calendar quarter. A custom filter without
    // dates falls back to 2000-01-01 up to today.
    for (const Case& c : {Case{"today", today, today}, Case{"week", QDate(2026, 12, 14), today},
                          Case{"month", QDate(2026, 12, 1), today}, Case{"quarter", today.addDays(-90), today},
                          Case{"custom", QDate(2000, 1, 1), today}}) {
        ZatcaInvoiceFilter f;
        f.dateFilter = QString::fromLatin1(c.filter);
        const auto r = ZatcaInvoicesQuery::dayRange(f, today);
        ASSERT_TRUE(r) << c.filter;
        EXPECT_EQ(r->first, c.first) << c.filter;
        EXPECT_EQ(r->second, c.last) << c.filter;
    }
    // A filter left at its defaults yields no range at all, so the caller must handle an empty
    // result as "no date limit".
    ZatcaInvoiceFilter all;
    EXPECT_FALSE(ZatcaInvoicesQuery::dayRange(all, today));

    // A custom range: its first instant and the last millisecond of its last day are in.
    storeInvoice("A", "sent", 100, 15, QDateTime(QDate(2026, 3, 1), QTime(0, 0)));
    // B sits on the last millisecond of the range and C one millisecond later; D lies one
    // millisecond before A. An error of a single step at either end therefore changes the count,
    // and C's large amount would show in the sums.
    storeInvoice("B", "failed", 10, 1.5, QDateTime(QDate(2026, 3, 5), QTime(23, 59, 59, 999)));
    storeInvoice("C", "pending", 1000, 150, QDateTime(QDate(2026, 3, 6), QTime(0, 0)));
    storeInvoice("D", "sent", 7, 1, QDateTime(QDate(2026, 2, 28), QTime(23, 59, 59, 999)));
    // Written by the database's default, with a blank instead of "T".
    exec(QStringLiteral("INSERT INTO zatca_invoices (invoiceId, invoiceType, uuid, icv, netAmount, vatAmount, totalAmount, status, "
                        "createdAt) VALUES ('E', 'standard', 'u-e', 2, 1, 0.15, 1.15, 'pending', '2026-03-01 08:00:00')"));
    ZatcaInvoiceFilter f;
    f.dateFilter = QStringLiteral("custom");
    f.customStart = QDate(2026, 3, 1);
    f.customEnd = QDate(2026, 3, 5);
    const ZatcaInvoiceTotals t = ZatcaInvoicesQuery::totals(SqliteService::db(), f, today);
    // A, B and E are in. Compared as text, E's "2026-03-01 08:00:00" sorts before
    // "2026-03-01T00:00:00" because a blank comes before "T", so a bound written only with "T"
    // would drop E from its own day.
    EXPECT_EQ(t.count, 3);
    EXPECT_DOUBLE_EQ(t.net, value(QStringLiteral("SELECT SUM(netAmount) FROM zatca_invoices WHERE invoiceId IN ('A','B','E')")).toDouble());
    // A gives 115, B 11.5 and E 1.15, together 127.65.
    EXPECT_DOUBLE_EQ(t.total, 100 + 15 + 10 + 1.5 + 1.15);
    // Status and search narrow the same rows; the search is lower-cased, not trimmed.
    f.status = QStringLiteral("failed");
    EXPECT_EQ(ZatcaInvoicesQuery::totals(SqliteService::db(), f, today).count, 1);
    // The status has to go back to "all" before the search, because E is pending and could not be
    // found among the failed rows.
    f.status = QStringLiteral("all");
    // The capital letter is what is tested: E's uuid is stored as "u-e", so it is found only if
    // the search text is lower-cased first.
    f.search = QStringLiteral("u-E");
    EXPECT_EQ(ZatcaInvoicesQuery::totals(SqliteService::db(), f, today).count, 1);
    f.search = QStringLiteral(" u-e");
    EXPECT_EQ(ZatcaInvoicesQuery::totals(SqliteService::db(), f, today).count, 0);

    // The counts take no filter, so C and D are included although they lie outside the range
    // above: A and D are sent, C and E pending, B failed.
    const ZatcaStatusCounts n = ZatcaInvoicesQuery::counts(SqliteService::db());
    EXPECT_EQ(n.all, 5);
    EXPECT_EQ(n.sent, 2);
    EXPECT_EQ(n.pending, 2);
    EXPECT_EQ(n.failed, 1);
}

TEST_F(EInvoiceQueryTest, TheDateFilterUsesTheReferenceTimeIndex) {
    QSqlQuery q(SqliteService::db());
    // SQLite can use an index for a range on an expression only when the index is built on that
    // same expression. The order inside COALESCE matters for this, with sentAt first and createdAt
    // as the fallback.
    ASSERT_TRUE(q.exec(QStringLiteral("EXPLAIN QUERY PLAN SELECT COUNT(*) FROM zatca_invoices "
                                      "WHERE COALESCE(sentAt, createdAt) >= '2026-01-01' AND COALESCE(sentAt, createdAt) < '2026-01-02'")));
    // The plan has one row per step and column 3 holds its readable text, which names the index
    // used. The rows are joined so that the name is found in whichever step it appears.
    QString details;
    while (q.next()) details += q.value(3).toString() + QLatin1Char('\n');
    EXPECT_TRUE(details.contains(QStringLiteral("ext_idx_zatca_invoices_ref"))) << details.toStdString();
}

// The screen as a user meets it, in the program's window.
class EInvoiceListScreenTest : public EInvoiceScreensTest {
protected:
    // Returns null when the route shows another page or the first load does not finish in time, so
    // callers must assert the result before using it. Rows stored beforehand are the ones the
    // first load can show.
    ZatcaInvoicesScreenLocal* openList() {
        openWindow();
        window->open(QStringLiteral("/localZatcaInvoices"));
        auto* s = window->page<ZatcaInvoicesScreenLocal>();
        if (!s) return nullptr;
        if (!waitFor([s] { return s->loadsFinished() > 0; })) return nullptr;
        return s;
    }
    // The caller must read the load counter before the action that starts a load. Read afterwards,
    // it could already include that load, and the wait would run out.
    static bool settledAfter(ZatcaInvoicesScreenLocal* s, int before) {
        return waitFor([s, before] { return s->loadsFinished() > before; });
    }
};

TEST_F(EInvoiceListScreenTest, EmptyStoreShowsNoInvoicesAndZeroCounts) {
    ZatcaInvoicesScreenLocal* s = openList();
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->findChild<QWidget*>(QStringLiteral("zatcaInvoicesEmpty"))->isVisible());
    // With no rows the totals are hidden, not shown as zeros, while the chips keep their zero
    // counts.
    EXPECT_FALSE(s->findChild<QWidget*>(QStringLiteral("zatcaTotals"))->isVisible());
    EXPECT_EQ(s->statusChip(QStringLiteral("all"))->text(), QStringLiteral("All  0"));
    EXPECT_FALSE(s->pendingBar()->isVisible()) << "an empty queue takes no space";
}

TEST_F(EInvoiceListScreenTest, ChipsSearchAndTotalsFollowTheWholeTable) {
    const QDateTime now = AppClock::now();
    const QDate today = now.date();
    // Made yesterday 23:00, sent today 01:00: under "Today".
    storeInvoice("INV-LATE", "sent", 100, 15, QDateTime(today.addDays(-1), QTime(23, 0)), QDateTime(today, QTime(1, 0)));
    // Never sent, so its creation time decides, and 40 days back keeps it out of "Today". The
    // failure text is what the Copy button must deliver further down.
    storeInvoice("INV-OLD", "failed", 50, 7.5, QDateTime(today.addDays(-40), QTime(10, 0)), std::nullopt, {},
                 QStringLiteral("Signing refused: bad key"));
    storeInvoice("INV-NEW", "pending", 20, 3, QDateTime(today, QTime(0, 0)));
    // More than the 500 rows the store's own list reads: the figures cover them all.
    for (int i = 0; i < 600; ++i) storeInvoice(QStringLiteral("BULK-%1").arg(i), "sent", 1, 0.15, now.addDays(-200));

    ZatcaInvoicesScreenLocal* s = openList();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->statusChip(QStringLiteral("all"))->text(), QStringLiteral("All  603"));
    EXPECT_EQ(s->statusChip(QStringLiteral("failed"))->text(), QStringLiteral("Failed  1"));
    EXPECT_EQ(s->shownTotals().count, 603);
    // 115 + 57.5 + 23 + 690 = 885.5. A tolerance is needed because adding 1.15 six hundred times
    // gathers rounding errors that one multiplication does not have.
    EXPECT_NEAR(s->shownTotals().total, 115 + 57.5 + 23 + 600 * 1.15, 1e-6);

    int before = s->loadsFinished();
    WindowInput::click(s->dateChip(QStringLiteral("today")));
    ASSERT_TRUE(settledAfter(s, before));
    EXPECT_EQ(s->shownTotals().count, 2) << "the sending time decides, and midnight is in";
    // INV-LATE brings 115 and INV-NEW 23; the label below shows the same 138 with two decimals.
    EXPECT_DOUBLE_EQ(s->shownTotals().total, 115 + 23);
    EXPECT_EQ(s->table()->rowCount(), 2);
    EXPECT_EQ(s->statusChip(QStringLiteral("all"))->text(), QStringLiteral("All  603")) << "counts ignore the date";
    EXPECT_EQ(s->findChild<QLabel*>(QStringLiteral("zatcaTotal_total"))->text(), QStringLiteral("138.00"));

    // The date goes back to "all" because INV-OLD is outside today, and because the last step
    // expects all 603 rows once the search is cleared.
    before = s->loadsFinished();
    WindowInput::click(s->dateChip(QStringLiteral("all")));
    ASSERT_TRUE(settledAfter(s, before));
    before = s->loadsFinished();
    WindowInput::click(s->searchField());
    WindowInput::type(s->searchField(), QStringLiteral("inv-o"));
    // Waits for the result and not for a number of loads, so it does not matter how many loads the
    // typing starts. A half-typed "inv-" would still match three invoices; "inv-o" leaves only
    // INV-OLD.
    ASSERT_TRUE(waitFor([s] { return s->shownTotals().count == 1; }));
    EXPECT_DOUBLE_EQ(s->shownTotals().total, 57.5);
    // 600 bulk rows and INV-LATE: the chips ignore the search as they ignore the date.
    EXPECT_EQ(s->statusChip(QStringLiteral("sent"))->text(), QStringLiteral("Sent  601"));

    // The failed invoice's details: the reason and its Copy button.
    ASSERT_EQ(s->table()->rowCount(), 1);
    // visualRect gives viewport coordinates, so the click must go to the viewport and not to the
    // table itself.
    WindowInput::click(s->table()->viewport(), s->table()->visualRect(s->table()->model()->index(0, 0)).center());
    // The button may not exist until the details open, so the wait is first for the object and
    // then for it to be visible.
    ASSERT_TRUE(waitFor([s] { return s->findChild<QPushButton*>(QStringLiteral("zatcaCopyFailure")) != nullptr; }));
    auto* copy = s->findChild<QPushButton*>(QStringLiteral("zatcaCopyFailure"));
    ASSERT_TRUE(waitFor([copy] { return copy->isVisible(); }));
    WindowInput::click(copy);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Signing refused: bad key"));
    EXPECT_FALSE(s->findChild<QPushButton*>(QStringLiteral("zatcaViewXml"))) << "no cleared XML, no buttons";

    // A search that finds nothing offers to clear it.
    WindowInput::click(s->searchField());
    // The field is not emptied first, but "zzz" matches no row whether it replaces "inv-o" or is
    // added to it.
    WindowInput::type(s->searchField(), QStringLiteral("zzz"));
    // isHidden tells that the table itself was hidden; isVisible would also be false if only a
    // parent were hidden.
    ASSERT_TRUE(waitFor([s] { return s->shownTotals().count == 0 && s->table()->isHidden(); }));
    auto* clear = s->findChild<QPushButton*>(QStringLiteral("zatcaClearSearch"));
    ASSERT_TRUE(waitFor([clear] { return clear->isVisible(); }));
    WindowInput::click(clear);
    ASSERT_TRUE(waitFor([s] { return s->shownTotals().count == 603; }));
}

TEST_F(EInvoiceListScreenTest, TheCustomRangeComesFromThePickerAndTheSelectedChipDoesNotReopenIt) {
    const QDate today = AppClock::today();
    // The range picked below runs from 11 to 10 days ago. This row is in the last millisecond of
    // its last day, and BEFORE falls one day ahead of its start.
    storeInvoice("IN-RANGE", "sent", 10, 1.5, QDateTime(today.addDays(-10), QTime(23, 59, 59, 999)));
    storeInvoice("BEFORE", "sent", 20, 3, QDateTime(today.addDays(-12), QTime(12, 0)));
    ZatcaInvoicesScreenLocal* s = openList();
    ASSERT_TRUE(s);
    // Looks through all widgets of the application, so the dialog is found whatever its parent is.
    // Visibility is checked too, because a closed dialog object may still exist.
    auto pickerShown = [] {
        for (QWidget* w : QApplication::allWidgets())
            if (w->objectName() == "zatcaRangeDialog" && w->isVisible()) return qobject_cast<QDialog*>(w);
        // The cast gives both return statements the type QDialog*; a bare nullptr would make the
        // lambda's return type ambiguous.
        return static_cast<QDialog*>(nullptr);
    };
    WindowInput::click(s->dateChip("custom"));
    QDialog* d = nullptr;
    ASSERT_TRUE(waitFor([&] { return (d = pickerShown()) != nullptr; }));
    ASSERT_TRUE(WindowInput::pickDate(d->findChild<DateField*>("zatcaRangeFrom"), today.addDays(-11)));
    ASSERT_TRUE(WindowInput::pickDate(d->findChild<DateField*>("zatcaRangeTo"), today.addDays(-10)));
    // Read after the dates are picked and just before OK, so that the wait below is for a load
    // that follows the confirmation.
    const int before = s->loadsFinished();
    auto* ok = d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    WindowInput::click(ok);
    ASSERT_TRUE(waitFor([s, before] { return s->loadsFinished() > before; }));
    EXPECT_EQ(s->filter().dateFilter, "custom");
    EXPECT_EQ(s->shownTotals().count, 1) << "the last day is in whole";
    EXPECT_TRUE(s->dateChip("custom")->isChecked());
    RealScreens::settle();
    WindowInput::click(s->dateChip("custom"));
    // Gives a dialog time to appear before its absence is checked; asked at once, the check could
    // pass too early. The chip must also stay checked after this second click.
    RealScreens::settle();
    EXPECT_FALSE(pickerShown()) << "the selected chip does not open the picker";
    EXPECT_TRUE(s->dateChip("custom")->isChecked());
}

}  // namespace
