// The local closing against the real database file: the summary, the one
// closing transaction and the closure read back.
#include "cashier_closure/closure_fixture.h"
#include "core/functions/app_clock.h"

#include "controller/cashier_closure/cashier_closure_controller.h"
#include "data/data_source/local/cashier_closure/local_cashier_closure_store.h"
#include "data/data_source/local/returns/local_returns_sales_invoice_data.h"
#include "support/recording_dialogs.h"
#include "data/domain/cashier_closure/closure_figures.h"
#include "core/functions/json_read.h"
#include "core/functions/money.h"

namespace {

// Reads one kind's total out of the nested summary map. A missing kind or key gives 0, so an
// expected 0 does not prove that the kind is present.
double kindTotal(const QVariantMap& summary, const char* kind) {
    return summary.value(QLatin1String(kind)).toMap().value("total").toDouble();
}
// Reads the number of documents of one kind, with 0 for a missing kind as in kindTotal.
qint64 kindCount(const QVariantMap& summary, const char* kind) {
    return summary.value(QLatin1String(kind)).toMap().value("count").toLongLong();
}

}  // namespace

// The worked example: every figure of the summary, the stored row and the
// test's own sum over the raw rows agree with the hand-computed values.
TEST_F(ClosureTest, WorkedExampleSummaryAndClosureRowMatchHandFigures) {
    workedExample();
    LocalCashierClosureData data;
    const QVariantMap summary = data.getCashierSummaryByUser("7");
    EXPECT_DOUBLE_EQ(kindTotal(summary, "cash_sales"), 100);
    EXPECT_DOUBLE_EQ(kindTotal(summary, "network_sales"), 50);
    EXPECT_DOUBLE_EQ(kindTotal(summary, "deferred_sales"), 30);
    EXPECT_DOUBLE_EQ(kindTotal(summary, "exchange_sales"), 20);
    EXPECT_DOUBLE_EQ(kindTotal(summary, "cash_returns"), 10);
    EXPECT_DOUBLE_EQ(kindTotal(summary, "exchange_returns"), 5);
    // The total covers both kinds of return: 10 in cash and 5 by exchange, from 2 documents.
    EXPECT_DOUBLE_EQ(kindTotal(summary, "total_returns"), 15);
    EXPECT_EQ(kindCount(summary, "total_returns"), 2);
    EXPECT_EQ(kindCount(summary, "cash_sales"), 1);
    EXPECT_DOUBLE_EQ(summary.value("last_closure_balance").toDouble(), 0);
    // Cash and exchange sales come in and both kinds of return go out, on top of the last
    // closure's balance: 0 + 100 + 20 - 10 - 5 = 105. Network and deferred sales leave the
    // drawer's balance alone.
    EXPECT_DOUBLE_EQ(summary.value("current_cash_balance").toDouble(), 105);

    // The request carries the opening balance, the cash counted and the notes. The opening 200 is
    // the cashier's figure and replaces the last closure's 0 in the expected cash.
    const qint64 id = data.closeCashierAccount(request("200", "300", "ok"));
    ASSERT_GE(id, 1);
    const QVariantMap row = closureRow(id);
    // The test's own sums over the raw rows of this closure.
    const double rawCash = scalar("SELECT TOTAL(final_amount) FROM sales_invoices WHERE closure_id = ? AND "
                                  "selected_payment_method = 'cash' AND selected_network_or_cash_payment = 'cash_payment'",
                                  {id}).toDouble();
    // The stamp left by the closing selects the rows, so a document that was summed but not
    // stamped, or the reverse, would make these totals differ from the closure row.
    const double rawReturns =
        scalar("SELECT TOTAL(final_return_amount) FROM returns_sales_invoices WHERE closure_id = ?", {id}).toDouble();
    EXPECT_DOUBLE_EQ(rawCash, row.value("total_cash_sales").toDouble());
    EXPECT_DOUBLE_EQ(rawReturns, row.value("total_returns").toDouble());
    // Expected cash is 200 + 105 = 305, and with the network's 50 it is 355. The difference is
    // counted less expected, 300 - 305 = -5, so a shortage is negative. The closing balance is the
    // expected 305 and not the 300 counted.
    const QList<std::pair<const char*, double>> expected = {
        {"total_cash_sales", 100},  {"total_network_sales", 50}, {"total_deferred_sales", 30},
        {"total_exchange_sales", 20}, {"total_returns", 15},     {"total_cash_returns", 10},
        {"total_exchange_returns", 5}, {"opening_balance", 200}, {"expected_cash", 305},
        {"expected_network", 50},   {"expected_cash_and_network", 355}, {"actual_cash", 300},
        {"cash_difference", -5},    {"cashier_closing_balance", 305},
    };
    for (const auto& [key, value] : expected) EXPECT_DOUBLE_EQ(row.value(QLatin1String(key)).toDouble(), value) << key;
    // The exchange sale is among the 4 sales and is also counted on its own below.
    EXPECT_EQ(row.value("total_sales_count").toInt(), 4);
    EXPECT_EQ(row.value("total_returns_count").toInt(), 2);
    EXPECT_EQ(row.value("total_exchange_count").toInt(), 1);
    EXPECT_EQ(row.value("notes").toString(), "ok");
    EXPECT_EQ(row.value("status").toString(), "closed");
    const ClosureFigures f = ClosureFigures::of(row);
    // Sales are 100 + 50 + 30 + 20 = 200. Taking off the 15 returned leaves 185, and leaving out
    // the 30 deferred as well gives 155.
    EXPECT_EQ(Money::text(f.totalSales()), "200.00");
    EXPECT_EQ(Money::text(f.netCashNetwork()), "155.00");
    EXPECT_EQ(Money::text(f.netAll()), "185.00");
    EXPECT_EQ(ClosureFigures::differenceText(f.difference), "-5.00");
    EXPECT_EQ(openCount("sales_invoices"), 0);
    EXPECT_EQ(openCount("returns_sales_invoices"), 0);
}

TEST_F(ClosureTest, DifferenceTextsReadTheSameEverywhere) {
    // A surplus carries a plus and a shortage a minus. The sign follows the rounded value, so
    // -0.001 reads "0.00" without a minus.
    const QList<std::pair<double, QString>> cases = {{0, "0.00"}, {12.5, "+12.50"}, {-3, "-3.00"}, {-0.001, "0.00"},
                                                     {3, "+3.00"}, {-7.25, "-7.25"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(ClosureFigures::differenceText(value), text) << value;
    // A value that is no number, be it a text or a list, is shown as zero, and a null count as
    // "0", so a damaged field still gives a readable figure.
    EXPECT_EQ(Money::text(JsonRead::finiteDouble(QVariant("abc"))), "0.00");
    EXPECT_EQ(Money::text(JsonRead::finiteDouble(QVariant(QVariantList{}))), "0.00");
    EXPECT_EQ(ClosureFigures::count(QVariant()), "0");
}

// Which documents a closing counts and stamps.
TEST_F(ClosureTest, OpenFormsCountedOthersLeftAlone) {
    // A document is open when its closure is null, 0 or an empty text. The three sales differ in
    // amount so that the sum tells which were taken: 10 + 20 + 40 = 70.
    const qint64 nullOpen = sale({.amount = 10});
    const qint64 zeroOpen = sale({.amount = 20, .closure = 0});
    const qint64 emptyOpen = sale({.amount = 40, .closure = QString("")});
    // A sale of user 8 and one without a user are large on purpose: either of them in the total
    // would be plain to see.
    const qint64 otherUser = sale({.amount = 1000, .user = 8});
    const qint64 noUser = sale({.amount = 2000, .user = QVariant()});
    const qint64 otherRefund = returned(QStringLiteral("بطاقة"), 7);
    const qint64 cashReturn = returned(QStringLiteral("نقدي"), 3);

    LocalCashierClosureData data;
    const QVariantMap summary = data.getCashierSummaryByUser("7");
    EXPECT_DOUBLE_EQ(kindTotal(summary, "cash_sales"), 70);
    EXPECT_DOUBLE_EQ(kindTotal(summary, "total_returns"), 3);

    // Saved after the summary was loaded: the closing still takes it.
    const qint64 late = sale({.amount = 5, .minutesAgo = 0});
    const qint64 id = data.closeCashierAccount(request("0", "0"));
    const QVariantMap row = closureRow(id);
    // The closing adds up the open documents itself instead of reusing the summary loaded earlier:
    // 70 + 5 = 75.
    EXPECT_DOUBLE_EQ(row.value("total_cash_sales").toDouble(), 75);
    EXPECT_DOUBLE_EQ(row.value("total_returns").toDouble(), 3);
    // The 7 refunded by another method is in neither the total nor the count, which leaves 3 from
    // one return.
    EXPECT_EQ(row.value("total_returns_count").toInt(), 1);
    for (qint64 s : {nullOpen, zeroOpen, emptyOpen, late})
        EXPECT_EQ(scalar("SELECT closure_id FROM sales_invoices WHERE id = ?", {s}).toLongLong(), id) << s;
    // Documents of others must keep a null closure, so that they remain open for a later closing.
    for (qint64 s : {otherUser, noUser})
        EXPECT_TRUE(scalar("SELECT closure_id FROM sales_invoices WHERE id = ?", {s}).isNull()) << s;
    // A return of another refund method is in no kind, yet stamped.
    for (qint64 r : {otherRefund, cashReturn})
        EXPECT_EQ(scalar("SELECT closure_id FROM returns_sales_invoices WHERE id = ?", {r}).toLongLong(), id) << r;
}

// Two closings with nothing between; the balance carried is the expected cash.
TEST_F(ClosureTest, SecondClosingWithNothingBetweenCarriesExpectedCash) {
    sale({.amount = 100});
    LocalCashierClosureData data;
    // Expected cash is 50 + 100 = 150 while 120 is counted. The missing 30 stays in this closure's
    // difference and does not lower the balance carried on.
    const qint64 first = data.closeCashierAccount(request("50", "120"));
    EXPECT_DOUBLE_EQ(closureRow(first).value("cashier_closing_balance").toDouble(), 150);
    const QVariantMap summary = data.getCashierSummaryByUser("7");
    EXPECT_DOUBLE_EQ(summary.value("last_closure_balance").toDouble(), 150);  // expected, not the 120 counted
    const qint64 second = data.closeCashierAccount(request("150", "150"));
    const QVariantMap row = closureRow(second);
    // The first closing stamped the sale of 100, so the second finds nothing open and its sums are
    // zero, not a repeat.
    for (const char* key : {"total_cash_sales", "total_network_sales", "total_deferred_sales", "total_exchange_sales",
                            "total_returns", "total_sales_count"})
        EXPECT_DOUBLE_EQ(row.value(QLatin1String(key)).toDouble(), 0) << key;
    // With no movement the expected cash is just the opening balance that was entered.
    EXPECT_DOUBLE_EQ(row.value("expected_cash").toDouble(), 150);
    // The second shift begins exactly where the first ended, compared as stored text, so no time
    // falls between them.
    EXPECT_EQ(row.value("shift_start_date").toString(), closureRow(first).value("shift_end_date").toString());
    EXPECT_EQ(stampedWith("sales_invoices", second), 0);
}

// The shift begins at the earliest open document, however old; with
// nothing open, at the last closure's end (a sale stamped there is not
// counted again).
TEST_F(ClosureTest, ShiftStartsAtEarliestOpenDocument) {
    // The age is in minutes: 60 x 24 x 40 is 40 days, far outside a single working day.
    const qint64 old = sale({.amount = 9, .minutesAgo = 60 * 24 * 40});
    LocalCashierClosureData data;
    const QVariantMap summary = data.getCashierSummaryByUser("7");
    EXPECT_DOUBLE_EQ(kindTotal(summary, "cash_sales"), 9);
    const QString oldDate = AppClock::now().addDays(-40).toString("yyyy-MM-dd");
    EXPECT_TRUE(summary.value("period_info").toString().contains(oldDate)) << summary.value("period_info").toString().toStdString();
    const qint64 id = data.closeCashierAccount(request("0", "9"));
    EXPECT_EQ(scalar("SELECT closure_id FROM sales_invoices WHERE id = ?", {old}).toLongLong(), id);
    // The first ten characters are the yyyy-MM-dd part; the time of day is left out of the
    // comparison.
    EXPECT_EQ(closureRow(id).value("shift_start_date").toString().left(10), oldDate);

    // A sale at the end of the last closure was stamped by it.
    const QString end = closureRow(id).value("shift_end_date").toString();
    // The sale is moved to the very moment the next shift starts. Its stamp has to keep it out,
    // because its date alone would let it in.
    run("UPDATE sales_invoices SET created_at = ? WHERE id = ?", {end, old});
    EXPECT_DOUBLE_EQ(kindTotal(data.getCashierSummaryByUser("7"), "cash_sales"), 0);
}

TEST_F(ClosureTest, RefusedAmountsLeaveNothingWritten) {
    sale({.amount = 10});
    LocalCashierClosureData data;
    // Every opening here has to be refused by an exception. ADD_FAILURE records a closing that
    // went through and lets the loop try the remaining texts.
    for (const QString& opening : {QStringLiteral("abc"), QStringLiteral("1 2"), QString()}) {
        try {
            data.closeCashierAccount(request(opening, "10"));
            ADD_FAILURE() << "closed with " << opening.toStdString();
        } catch (const ClosureError& e) {
            EXPECT_TRUE(e.message().startsWith(txt("694"))) << e.message().toStdString();
        }
    }
    // Checked after all the refusals: no closure row was left behind, and the sale is still open
    // for a proper closing.
    EXPECT_EQ(count("cashier_closures"), 0);
    EXPECT_EQ(openCount("sales_invoices"), 1);
}

TEST_F(ClosureTest, SummaryOfUnknownUserAndMissingClosureFail) {
    LocalCashierClosureData data;
    try {
        data.getCashierSummaryByUser("555");
        ADD_FAILURE() << "no failure";
    } catch (const ClosureError& e) {
        // The message opens with the text for the failed operation and holds the particular reason
        // further on, so both parts are checked.
        EXPECT_TRUE(e.message().startsWith(txt("693")));
        EXPECT_TRUE(e.message().contains(QStringLiteral("المستخدم غير موجود")));
    }
    try {
        // Reading a closure has its own opening text, 699, with 698 as the reason inside it.
        data.getClosureDetails(4242);
        ADD_FAILURE() << "no failure";
    } catch (const ClosureError& e) {
        EXPECT_TRUE(e.message().startsWith(txt("699")));
        EXPECT_TRUE(e.message().contains(txt("698")));
    }
}

// The window's tax rate: the earliest taxed sale of the window.
TEST_F(ClosureTest, TaxRateIsEarliestTaxedSaleOfWindow) {
    // The sale at 0 % is the oldest but has no tax, so it is passed over. Of the taxed ones, 15 %
    // from 20 minutes ago comes before 5 % from 10 minutes ago.
    sale({.amount = 10, .taxPercent = 0, .minutesAgo = 30});
    sale({.amount = 10, .taxPercent = 15, .minutesAgo = 20});
    sale({.amount = 10, .taxPercent = 5, .minutesAgo = 10});
    const qint64 id = LocalCashierClosureData().closeCashierAccount(request("0", "30"));
    EXPECT_DOUBLE_EQ(closureRow(id).value("tax_percent").toDouble(), 15);
    // With nothing open the rate is 0; the 15 of the closure before is not carried over.
    const qint64 none = LocalCashierClosureData().closeCashierAccount(request("0", "0"));
    EXPECT_DOUBLE_EQ(closureRow(none).value("tax_percent").toDouble(), 0);
}

// Sales and returns saved by their own stores are taken by the closing.
TEST_F(ClosureTest, DocumentsSavedByTheStoresAreClosed) {
    // Two boxes at 10 make a cash sale of 20, and returning one gives back 10. That leaves the 10
    // counted in the closing below.
    const qint64 invoice = sellOk({line(tea, "شاي", 2, 10, "علبة")});
    // The request is qualified because the plain one used in this file builds a closing's amounts,
    // not a return.
    const QVariantMap r = LocalReturnsSalesInvoiceData().processReturn(
        ReturnsTest::request(invoice, {item(firstLineOf(invoice), "شاي", 1, 10)}, 10), {});
    ASSERT_EQ(r.value("status").toString(), "success") << r.value("message").toString().toStdString();
    const QVariantMap summary = LocalCashierClosureData().getCashierSummaryByUser("7");
    EXPECT_DOUBLE_EQ(kindTotal(summary, "cash_sales"), 20);
    EXPECT_DOUBLE_EQ(kindTotal(summary, "cash_returns"), 10);
    const qint64 id = LocalCashierClosureData().closeCashierAccount(request("0", "10"));
    EXPECT_EQ(stampedWith("sales_invoices", id), 1);
    EXPECT_EQ(stampedWith("returns_sales_invoices", id), 1);
}

// Without a signed-in user: "624", nothing loaded, and a close answers "627".
TEST_F(ClosureTest, ControllerWithoutUserRefusesLoadAndClose) {
    // The user id has to be gone before onInit, which is where the controller tries to load the
    // summary.
    prefs().remove(QStringLiteral("id"));
    CashierClosureController c(std::make_unique<LocalCashierClosureStore>());
    // The controller owns the store by now, so it is reached through c.store(). The cast holds
    // because the line above created exactly this type. Immediate mode lets the results be checked
    // right after the call, without waiting.
    static_cast<LocalCashierClosureStore&>(c.store()).setImmediateForTesting(true);
    c.onInit();
    EXPECT_EQ(dialogs->lastRequest().message, txt("624"));
    EXPECT_FALSE(c.isSummaryLoaded);
    EXPECT_EQ(c.summaryStatus, StatusRequest::failure);
    c.closeCashierAccount();
    EXPECT_EQ(dialogs->lastRequest().message, txt("627"));
    EXPECT_EQ(count("cashier_closures"), 0);
}

// The form's rules and the figures computed while the cashier types.
TEST_F(ClosureTest, ControllerValidatesAndComputesAsTheCashierTypes) {
    workedExample();
    CashierClosureController c(std::make_unique<LocalCashierClosureStore>());
    static_cast<LocalCashierClosureStore&>(c.store()).setImmediateForTesting(true);
    c.onInit();
    ASSERT_TRUE(c.isSummaryLoaded);
    // The opening field is filled from the last closure's balance, which is 0 as there is no
    // closure yet.
    EXPECT_EQ(c.openingBalanceController.text(), "0.00");
    c.updateOpeningBalance("200");
    // Text that is no number counts as 0 in the running figures: expected is 200 + 105 = 305, so
    // the difference is 0 - 305 = -305. Refusing such text is left to the validators below.
    c.updateActualCash("abc");
    EXPECT_DOUBLE_EQ(c.getExpectedCash(), 305);
    EXPECT_DOUBLE_EQ(c.getCashDifference(), -305);
    c.updateActualCash("300");
    EXPECT_DOUBLE_EQ(c.getCashDifference(), -5);
    // Each row holds the text and the answers for name, opening and actual cash; an empty answer
    // means accepted. An empty amount has its own message for each field, while blanks and "1 2"
    // share 632. The name rule refuses just the empty text, so two blanks pass as a name.
    const QList<std::tuple<QString, QString, QString, QString>> rules = {
        {"", txt("630"), txt("631"), txt("633")},
        {"  ", "", txt("632"), txt("632")},
        {"1 2", "", txt("632"), txt("632")},
        {"12.5", "", "", ""},
    };
    for (const auto& [text, name, opening, actual] : rules) {
        EXPECT_EQ(CashierClosureController::validateCashierName(text), name) << text.toStdString();
        EXPECT_EQ(CashierClosureController::validateOpeningBalance(text), opening) << text.toStdString();
        EXPECT_EQ(CashierClosureController::validateActualCash(text), actual) << text.toStdString();
    }
}
