/*
 * Drives the returns register from rows in a test database up to the controller's lists, figures,
 * dialogs and display texts. Returns are added through the fixture, then read either directly with
 * ReturnsRegisterRows or through a sales or purchases controller over a local store. Filter tests
 * pin the controller's clock to kNoon where exact period limits matter; the refresh and time zone
 * tests use AppClock. Both sides are exercised because they differ in tables, party names and some
 * colours. The last two tests need no database and check formatting alone.
 */
#include "register_fixture.h"
#include "core/functions/app_clock.h"

#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "widget/returns_register/refund_method_look.h"
#include "widget/returns_register/return_cards_model.h"
#include "widget/returns_register/return_details_dialog.h"

#include <QSignalSpy>

#include <ctime>

namespace {

// "Now" of the filter tests: a Saturday noon on the local clock.
const QDateTime kNoon(QDate(2025, 3, 15), QTime(12, 0));

}  // namespace

TEST_F(ReturnsRegisterTest, TheListCarriesInvoicePartyAndLineCountNewestFirst) {
    const qint64 customer = addCustomer(0);
    invoiceNumbered(ReturnSide::Sales, 12, 150, customer);
    invoiceNumbered(ReturnSide::Sales, 13, 80);
    // The two dates are written differently, one with a space and one with "T" and microseconds;
    // both forms must sort together by time.
    const qint64 older = addReturn(ReturnSide::Sales, {12, "2025-03-01 14:05:09", "نقدي", 50, "منتج معيب", 3});
    const qint64 newer = addReturn(ReturnSide::Sales, {13, "2025-03-02T09:00:00.123456", "إستبدال", 12.5, {}, 0});
    // The invoice of this one is gone: no number, never found by a search.
    run("PRAGMA foreign_keys = OFF");
    // Added last but dated first, so an order by insertion would put it at the top, while the
    // expected order puts it at the bottom.
    const qint64 orphan = addReturn(ReturnSide::Sales, {999, "2025-02-01T09:00:00", "نقدي", 1, {}, 1});
    run("PRAGMA foreign_keys = ON");

    QString why;
    const auto rows = ReturnsRegisterRows::readAll(ReturnSide::Sales, &why);
    ASSERT_TRUE(rows.has_value()) << why.toStdString();
    ASSERT_EQ(idsOf(*rows), (QList<qint64>{newer, older, orphan}));
    // Position 1 is the older return on invoice 12, the one with a customer, a reason and three
    // lines.
    const ReturnRegisterRow& a = rows->at(1);
    EXPECT_EQ(a.itemsCount, 3);
    EXPECT_EQ(a.originalInvoiceNumber, 12);
    EXPECT_DOUBLE_EQ(a.originalInvoiceAmount, 150);
    EXPECT_EQ(a.partyName, "عميل");
    EXPECT_EQ(a.partyTaxNumber, "3100");
    EXPECT_EQ(a.returnReason, "منتج معيب");
    EXPECT_EQ(rows->at(0).itemsCount, 0);
    EXPECT_TRUE(rows->at(0).partyName.isNull()) << "an invoice without a customer has no party line";
    EXPECT_FALSE(rows->at(2).originalInvoiceNumber.has_value());
    // The party's key in the map depends on the side: "customer_name" for sales and
    // "supplier_name" for purchases, both filled from partyName.
    EXPECT_EQ(a.toMap(ReturnSide::Sales).value("customer_name").toString(), "عميل");

    // The purchases side names the supplier.
    const qint64 supplier = addSupplier(0);
    invoiceNumbered(ReturnSide::Purchases, 40, 300, supplier);
    addReturn(ReturnSide::Purchases, {40, "2025-03-03T08:00:00", "Cash", 30, {}, 2});
    const auto bought = ReturnsRegisterRows::readAll(ReturnSide::Purchases);
    ASSERT_TRUE(bought && bought->size() == 1);
    EXPECT_EQ(bought->at(0).partyName, "مورد");
    EXPECT_EQ(bought->at(0).itemsCount, 2);
    EXPECT_EQ(bought->at(0).toMap(ReturnSide::Purchases).value("supplier_name").toString(), "مورد");
}

// Filters work on the loaded rows against a fixed clock; the figures then
// count what is shown.
TEST_F(ReturnsRegisterTest, FiltersKeepWhatEachChoiceSays) {
    // A search for "12" matches anywhere in the number, so it finds 12, 112 and 120 but not 21.
    for (qint64 n : {12, 112, 120, 21}) invoiceNumbered(ReturnSide::Purchases, n);
    // Exactly at the start of the day. A period keeps only times after its start, so "today" drops
    // this return while "week" and "month" keep it.
    const qint64 midnight = addReturn(ReturnSide::Purchases, {21, "2025-03-15T00:00:00.000000", "نقدي", 1});
    const qint64 today = addReturn(ReturnSide::Purchases, {12, "2025-03-15 08:30:00", "Cash", 2});
    // The week starts seven days before kNoon, at 2025-03-08 12:00:00, so this return is inside it
    // by half a second.
    const qint64 week = addReturn(ReturnSide::Purchases, {112, "2025-03-08T12:00:00.5", "تحويل بنكي", 4});
    const qint64 month = addReturn(ReturnSide::Purchases, {120, "2025-03-02T09:00:00", "Customer credit", 8});
    const qint64 older = addReturn(ReturnSide::Purchases, {21, "2025-02-20T09:00:00", "Exchange", 16});
    // Each period keeps a time that does not read, but the today figure never counts it. With no
    // refund method stored, it also drops out as soon as a method is chosen.
    const qint64 unreadable = addReturn(ReturnSide::Purchases, {21, "someday", {}, 32});
    // Periods have no upper end, so a future return passes all of them and counts as today's:
    // "today" with all methods gives 2, this one and the 08:30 one.
    const qint64 future = addReturn(ReturnSide::Purchases, {21, "2030-01-01T00:00:00", "نقدي", 64});

    ReturnsPurchasesInvoiceViewControllerImp c{std::make_unique<LocalReturnsSideStore>(ReturnSide::Purchases)};
    // With the clock at kNoon the periods start at 2025-03-15 00:00, 2025-03-08 12:00 and
    // 2025-03-01 00:00, whatever day the test runs.
    c.setClock([] { return kNoon; });
    c.getData();
    ASSERT_EQ(c.allReturns.size(), 7);

    struct Case {
        const char* period;
        const char* method;
        const char* search;
        QList<qint64> kept;
        qint64 today;
    };
    const Case cases[] = {
        {"today", "all", "", {future, today, unreadable}, 2},
        {"week", "all", "", {future, midnight, today, week, unreadable}, 2},
        {"month", "all", "", {future, midnight, today, week, month, unreadable}, 2},
        {"all", "نقدي", "", {future, midnight, today}, 2},           // "Cash" is the same method
        {"all", "رصيد عميل", "", {month}, 0},
        {"all", "إستبدال", "", {older}, 0},
        {"all", "all", "12", {today, week, month}, 1},                // 12, 112 and 120
        {"today", "نقدي", "12", {today}, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.period) + " / " + k.method + " / " + k.search);
        c.applyFilterChoices(k.period, QString::fromUtf8(k.method), k.search);
        QList<qint64> kept = idsOf(c.filteredReturns);
        // Both lists are sorted by id, so this test compares which returns are kept and not their
        // order.
        std::sort(kept.begin(), kept.end(), std::greater<>());
        QList<qint64> want = k.kept;
        std::sort(want.begin(), want.end(), std::greater<>());
        EXPECT_EQ(kept, want);
        EXPECT_EQ(c.totalReturns, want.size());
        EXPECT_EQ(c.todayReturns, k.today);
    }
    c.clearFilters();
    EXPECT_EQ(c.filteredReturns.size(), 7);
    // The amounts are powers of two, 1 + 2 + 4 + 8 + 16 + 32 + 64 = 127, so a missing return would
    // show in the sum.
    EXPECT_DOUBLE_EQ(c.totalReturnsAmount, 127);
    EXPECT_FALSE(c.hasActiveFilters());
}

// The filters in SQL keep what a read of every return narrowed by the
// register's own rules keeps, in the same order and with the same figures:
// a time near a period's start with its zone, a plain date, and times that
// do not read wherever they sort (before the period too), which every
// period keeps.
TEST_F(ReturnsRegisterTest, FiltersAgreeWithEveryReturnReadAndNarrowed) {
    // Several times sit just beside a period's start. The two with a zone fall on the other side
    // of the month's start once converted: 01:30 at +03:00 on 1 March is 22:30 UTC on 28 February,
    // and 23:30 at -03:00 on 28 February is 02:30 UTC on 1 March. Comparing their text alone would
    // misplace both on a UTC clock.
    const char* const times[] = {
        "2025-03-15T11:59:59.999", "2025-03-15T00:00:00.000", "2025-03-14T23:59:59.999", "2025-03-15 08:30:00",
        "2025-03-08T12:00:01.000", "2025-03-08T11:59:59.000", "2025-03-01T00:00:00.001", "2025-02-28T23:59:59.999",
        "2025-03-01T01:30:00+03:00", "2025-02-28T23:30:00-03:00", "2025-03-02", "2025-02-20T09:00:00",
        "2024-12-31T10:00:00.000", "2030-01-01T00:00:00.000",
        // None of these reads.
        "", "someday", "01/03/2025", "2025-02-30T10:00:00.000", "2025-02-28T24:00:00.000", "0000-03-01T10:00:00.000",
        "2025-13-01T10:00:00.000", "2025-03-0"};
    const char* const methods[] = {"نقدي", "تحويل بنكي"};
    for (const ReturnSide side : {ReturnSide::Sales, ReturnSide::Purchases}) {
        SCOPED_TRACE(side == ReturnSide::Sales ? "sales" : "purchases");
        for (qint64 n : {12, 3}) invoiceNumbered(side, n);
        QList<qint64> unreadable;
        // Serves as the amount and as a running count. The first four times with two methods each
        // take 1 to 8 and go to invoice 3; the later ones go to invoice 12.
        double amount = 1;
        for (const char* at : times) {
            for (const char* method : methods) {
                const qint64 id = addReturn(side, {amount > 8 ? 12 : 3, QString::fromUtf8(at), QString::fromUtf8(method), amount});
                // localKey gives no value for a time that does not read; those ids must turn up in
                // every period checked below.
                if (!ReturnsRegisterRows::localKey(QString::fromUtf8(at))) unreadable.append(id);
                amount += 1;
            }
        }
        // No time at all.
        const qint64 none = addReturn(side, {12, QString(), QStringLiteral("نقدي"), 1000});
        // Sets a real NULL in the column, whatever addReturn stored for the null QString, so that
        // NULL is tried as well as the empty text above.
        run(QStringLiteral("UPDATE %1 SET created_at = NULL WHERE id = ?").arg(ReturnSideNames::of(side).returns),
            {none});
        unreadable.append(none);

        QString why;
        const auto every = ReturnsRegisterRows::readAll(side, &why);
        ASSERT_TRUE(every.has_value()) << why.toStdString();
        const qint64 midnight = ReturnsRegisterRows::localKey(kNoon.date().startOfDay());
        const struct {
            const char* period;
            // The period's start, itself left out: for the month, 2025-03-01T00:00:00.001 stays
            // and midnight exactly would not.
            qint64 after;
        } periods[] = {{"today", midnight},
                       {"week", ReturnsRegisterRows::localKey(kNoon.addDays(-7))},
                       {"month", ReturnsRegisterRows::localKey(QDate(2025, 3, 1).startOfDay())}};
        // Both controllers are built, but only the one for this side is loaded. They are declared
        // outside the period loops so that the reference c stays valid through them.
        ReturnsSalesInvoiceViewControllerImp sales{std::make_unique<LocalReturnsSideStore>(ReturnSide::Sales)};
        ReturnsPurchasesInvoiceViewControllerImp purchases{std::make_unique<LocalReturnsSideStore>(ReturnSide::Purchases)};
        ReturnsRegisterController& c = side == ReturnSide::Sales ? static_cast<ReturnsRegisterController&>(sales)
                                                                 : static_cast<ReturnsRegisterController&>(purchases);
        c.setClock([] { return kNoon; });
        c.getData();
        for (const auto& p : periods) {
            for (const char* method : {"all", "نقدي"}) {
                // "2" is found in invoice number 12 and not in 3, so this search drops the first
                // eight returns.
                for (const char* search : {"", "2"}) {
                    SCOPED_TRACE(std::string(p.period) + " / " + method + " / " + search);
                    QList<qint64> want;
                    double sum = 0;
                    qint64 today = 0;
                    // The expected result is worked out here from the unfiltered read, in its
                    // order, with the three conditions written out one by one.
                    for (const ReturnRegisterRow& r : *every) {
                        const std::optional<qint64> k = ReturnsRegisterRows::localKey(r.createdAt);
                        if (k && *k <= p.after) continue;
                        // Comparing the text directly is enough because only the two Arabic words
                        // were stored; other spellings of a method would need the settlement's
                        // reading.
                        if (method != std::string("all") && r.refundMethod != QString::fromUtf8(method)) continue;
                        if (*search && !(r.originalInvoiceNumber &&
                                         QString::number(*r.originalInvoiceNumber).contains(QLatin1String(search))))
                            continue;
                        want.append(r.id);
                        sum += r.finalReturnAmount;
                        // Counted only among the rows kept so far, so the today figure follows the
                        // method and the search too.
                        if (k && *k > midnight) ++today;
                    }
                    c.applyFilterChoices(p.period, QString::fromUtf8(method), search);
                    // Compared without sorting: the filtered rows must come in the same order as
                    // the full read.
                    EXPECT_EQ(idsOf(c.filteredReturns), want);
                    EXPECT_EQ(c.totalReturns, want.size());
                    EXPECT_DOUBLE_EQ(c.totalReturnsAmount, sum);
                    EXPECT_EQ(c.todayReturns, today);
                    // Checked only when the period alone narrows the list, since the method choice
                    // rightly drops the unreadable times stored as bank transfers.
                    if (method == std::string("all") && !*search) {
                        for (qint64 id : unreadable)
                            EXPECT_TRUE(idsOf(c.filteredReturns).contains(id)) << "a time that does not read stays: " << id;
                    }
                }
            }
        }
    }
}

// What the page says is applied is applied: a reload keeps the filters on
// the new rows, and the figures count the filtered rows.
TEST_F(ReturnsRegisterTest, ARefreshReappliesTheAppliedFilters) {
    invoiceNumbered(ReturnSide::Sales, 5);
    const QDateTime now = AppClock::now();
    // No clock is set on this controller, so the dates are taken relative to the present: a minute
    // ago lies within the last week, the 2020 return does not.
    const qint64 recent = addReturn(ReturnSide::Sales, {5, local(now.addSecs(-60)), "نقدي", 10});
    addReturn(ReturnSide::Sales, {5, "2020-01-01T10:00:00", "نقدي", 20});
    ReturnsSalesInvoiceViewControllerImp c{std::make_unique<LocalReturnsSideStore>(ReturnSide::Sales)};
    c.getData();
    EXPECT_EQ(c.totalReturns, 2);
    c.applyFilterChoices("week", "all", "");
    ASSERT_EQ(idsOf(c.filteredReturns), QList<qint64>{recent});

    const qint64 added = addReturn(ReturnSide::Sales, {5, local(now.addSecs(-30)), "نقدي", 5});
    // The reload has to find the new return and apply "week" again without another
    // applyFilterChoices.
    c.refreshData();
    EXPECT_EQ(c.allReturns.size(), 3);
    EXPECT_EQ(idsOf(c.filteredReturns), (QList<qint64>{added, recent}));
    // The figures cover the filtered rows only: 2 returns and 10 + 5 = 15, while allReturns holds
    // 3 and the 20 from 2020 is left out.
    EXPECT_EQ(c.totalReturns, 2);
    EXPECT_DOUBLE_EQ(c.totalReturnsAmount, 15);
    EXPECT_EQ(c.selectedDateFilter, "week");
}

// The store's today figure is the local calendar date: with the local date
// a day off the UTC date, a return made just now is still today's.
TEST_F(ReturnsRegisterTest, TodaysFigureFromTheStoreFollowsTheLocalDate) {
    const QByteArray savedTz = qgetenv("TZ");
    // qgetenv gives an empty value both for an unset and for an empty variable, so whether it was
    // set is kept apart for the restore.
    const bool hadTz = qEnvironmentVariableIsSet("TZ");
    const int utcHour = AppClock::nowUtc().time().hour();
    // POSIX writes the offset with its sign reversed: "<+14>-14" is 14 hours ahead of UTC and
    // "<-12>+12" is 12 behind. From 10:00 UTC, adding 14 hours reaches the next date; before that,
    // taking 12 away falls back to the previous one. One of the two therefore separates the dates
    // at any hour.
    qputenv("TZ", utcHour >= 10 ? "<+14>-14" : "<-12>+12");
    // The C library takes up the changed variable when tzset runs, so this must come before the
    // local time is read.
    tzset();
    const QDateTime now = AppClock::now();
    ASSERT_NE(now.date(), AppClock::nowUtc().date()) << "the zone must put local and UTC dates apart";

    invoiceNumbered(ReturnSide::Sales, 7);
    addReturn(ReturnSide::Sales, {7, local(now.addSecs(-5)), "نقدي", 10});
    // Two days back keeps this return off both dates. With local the 16th and UTC the 15th it
    // falls on the 14th, while one day back would land on the UTC date.
    addReturn(ReturnSide::Sales, {7, local(now.addDays(-2)), "نقدي", 10});
    const auto stats = ReturnsRegisterRows::statistics(ReturnSide::Sales);
    ReturnsSalesInvoiceViewControllerImp c{std::make_unique<LocalReturnsSideStore>(ReturnSide::Sales)};
    c.getData();

    // The figures are already held in stats and c, so the zone goes back before they are checked.
    if (hadTz) qputenv("TZ", savedTz);
    else qunsetenv("TZ");
    tzset();
    ASSERT_TRUE(stats.has_value());
    EXPECT_EQ(stats->totalReturns, 2);
    EXPECT_DOUBLE_EQ(stats->totalAmount, 20);
    // Both ways to the figure must give 1: the store's own statistics and the count the controller
    // holds after loading.
    EXPECT_EQ(stats->todayReturns, 1);
    EXPECT_EQ(c.todayReturns, 1);
}

TEST_F(ReturnsRegisterTest, AFailedLoadShowsTheErrorAndKeepsTheShownRows) {
    invoiceNumbered(ReturnSide::Sales, 3);
    addReturn(ReturnSide::Sales, {3, "2025-03-01T10:00:00", "نقدي", 10});
    ReturnsSalesInvoiceViewControllerImp c{std::make_unique<LocalReturnsSideStore>(ReturnSide::Sales)};
    c.getData();
    ASSERT_EQ(c.allReturns.size(), 1);
    ASSERT_EQ(dialogs->count(), 0);

    // Dropping only the lines table makes the next read fail while the return itself is still
    // stored.
    run("DROP TABLE returns_sales_invoice_details");
    c.refreshData();
    EXPECT_FALSE(c.isLoading);
    // The rows and the figure from the first load must survive the failed one, so the page does
    // not go empty behind the error.
    EXPECT_EQ(c.allReturns.size(), 1);
    EXPECT_EQ(c.totalReturns, 1);
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().title, txt("105"));
    // The table's name in the message shows that the database's own error text reaches the dialog.
    EXPECT_TRUE(dialogs->lastRequest().message.contains("returns_sales_invoice_details"))
        << dialogs->lastRequest().message.toStdString();
}

TEST_F(ReturnsRegisterTest, DetailsLoadTheReturnItsInvoiceAndLinesOrSayNotFound) {
    invoiceNumbered(ReturnSide::Sales, 12, 150);
    const qint64 id =
        addReturn(ReturnSide::Sales, {12, "2025-03-05T09:07:44.123", "نقدي", 50, {}, 2, "ملاحظة", tea});
    ReturnsSalesInvoiceViewControllerImp c{std::make_unique<LocalReturnsSideStore>(ReturnSide::Sales)};
    // The signal is what opens the dialog, so its count tells a successful load (one more) from a
    // failed one (unchanged).
    QSignalSpy opened(&c, &ReturnsRegisterController::showReturnDetailsDialog);
    c.getReturnDetails(QString::number(id));
    ASSERT_EQ(opened.count(), 1);
    ASSERT_TRUE(c.selectedReturn.has_value());
    EXPECT_EQ(c.selectedReturn->value("original_invoice_number").toLongLong(), 12);
    EXPECT_DOUBLE_EQ(c.selectedReturn->value("original_invoice_amount").toDouble(), 150);
    EXPECT_EQ(c.selectedReturn->value("notes").toString(), "ملاحظة");
    ASSERT_EQ(c.selectedReturnLines.size(), 2);
    EXPECT_EQ(c.selectedReturnLines.at(0).toMap().value("name_en").toString(), "Tea");
    EXPECT_EQ(c.selectedReturnLines.at(0).toMap().value("barcode").toString(), "111");

    // An unknown id: the error, no dialog, the shown return kept.
    c.getReturnDetails("4040");
    EXPECT_EQ(opened.count(), 1);
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().title, txt("105"));
    EXPECT_EQ(dialogs->lastRequest().message, txt("606"));
    // The failed lookup must leave selectedReturn on the return loaded before it.
    EXPECT_EQ(c.selectedReturn->value("id").toLongLong(), id);

    // The purchases side reads its own tables, without the items join.
    invoiceNumbered(ReturnSide::Purchases, 12, 90);
    const qint64 bought = addReturn(ReturnSide::Purchases, {12, "2025-03-05T09:07:44", "Cash", 30, {}, 1});
    const QVariantMap reply = ReturnsRegisterRows::getReturnDetails(ReturnSide::Purchases, QString::number(bought));
    ASSERT_EQ(reply.value("status").toString(), "success");
    // Both sides have an invoice numbered 12, with 150 for sales and 90 for purchases, so the
    // amount shows which side's table was read.
    EXPECT_DOUBLE_EQ(reply.value("return_info").toMap().value("original_invoice_amount").toDouble(), 90);
    EXPECT_FALSE(reply.value("return_details").toList().at(0).toMap().contains("name_en"));
}

TEST(ReturnsRegisterFormats, DetailsDatesPercentagesAndNumbers) {
    const struct {
        QVariant in;
        const char* out;
    } dates[] = {
        {"2025-03-05T09:07:44.123", "5/3/2025 9:07"},
        {"2025-12-31T23:59:00.000", "31/12/2025 23:59"},
        {"2025-01-02 00:05:00", "2/1/2025 0:05"},
        {"2025-03-05", "5/3/2025 0:00"},
        {"2025-03-05T01:30:00+03:00", "4/3/2025 22:30"},
        {"2025-03-05T09:07:44.123456Z", "5/3/2025 9:07"},
        {"free text", "free text"},
    };
    // Day, month and hour carry no leading zero but minutes do, and seconds are dropped: 00:05:00
    // becomes "0:05". A plain date reads as midnight. A time with a zone is converted, so 01:30 at
    // +03:00 comes out as 22:30 the day before. Text that is no date is returned unchanged.
    for (const auto& d : dates) EXPECT_EQ(ReturnDetailsDialog::_formatDate(d.in), QString::fromUtf8(d.out)) << d.out;
    // A null value and an empty text get the placeholder text 457, unlike unreadable text, which
    // is shown as it is.
    EXPECT_EQ(ReturnDetailsDialog::_formatDate(QVariant()), txt("457"));
    EXPECT_EQ(ReturnDetailsDialog::_formatDate(QString("")), txt("457"));

    // 50 of 150 is 33.33…, cut to one decimal, and a whole result has none: "100%". A zero or
    // non-numeric invoice amount gives "0%" instead of a division.
    EXPECT_EQ(ReturnDetailsDialog::returnPercentage(50, 150), "33.3%");
    EXPECT_EQ(ReturnDetailsDialog::returnPercentage(150, 150), "100%");
    EXPECT_EQ(ReturnDetailsDialog::returnPercentage(50, 0), "0%");
    EXPECT_EQ(ReturnDetailsDialog::returnPercentage(50, "x"), "0%");

    EXPECT_EQ(ReturnDetailsDialog::plainNumber(115), "115");
    EXPECT_EQ(ReturnDetailsDialog::plainNumber(12.5), "12.5");
    EXPECT_EQ(ReturnDetailsDialog::plainNumber(2.5), "2.5");

    // The chip keeps the date part alone, whether a "T", a space or nothing follows it; an empty
    // time gives an empty chip.
    EXPECT_EQ(ReturnCardsModel::dateChip("2025-03-01T14:05:09.123456"), "2025-03-01");
    EXPECT_EQ(ReturnCardsModel::dateChip("2025-03-01 14:05:09"), "2025-03-01");
    EXPECT_EQ(ReturnCardsModel::dateChip("2025-03-01"), "2025-03-01");
    EXPECT_EQ(ReturnCardsModel::dateChip(""), "");
}

TEST(ReturnsRegisterFormats, RefundMethodTextAndColourBySideAndLanguage) {
    const struct {
        ReturnSide side;
        // A null text stands for a return with no method. That and a word that names none, such as
        // "credit", both show as unspecified.
        QString stored;
        bool arabic;
        const char* text;
        // Cash has one colour on both sides, while an exchange and an unspecified method have one
        // for each side: an exchange is 0x2D5AA0 for sales and 0xD4B458 for purchases.
        QRgb color;
    } cases[] = {
        {ReturnSide::Sales, "نقدي", false, "Cash", 0x3D6B2A},
        {ReturnSide::Sales, "Cash", false, "Cash", 0x3D6B2A},  // an English word names its method on either side
        {ReturnSide::Purchases, "Cash", true, "نقدي", 0x3D6B2A},
        {ReturnSide::Purchases, "Customer credit", true, "رصيد عميل", 0xC9A84C},
        {ReturnSide::Purchases, "Customer credit", false, "Customer Credit", 0xC9A84C},
        {ReturnSide::Sales, "إستبدال", true, "إستبدال", 0x2D5AA0},
        {ReturnSide::Purchases, "إستبدال", true, "إستبدال", 0xD4B458},
        {ReturnSide::Purchases, QString(), true, "غير محدد", 0x8E8E8E},
        {ReturnSide::Sales, "cash", true, "نقدي", 0x3D6B2A},
        {ReturnSide::Sales, "credit", true, "غير محدد", 0x8A9BB5},
    };
    for (const auto& k : cases) {
        const RefundMethodLook look = RefundMethodLook::of(k.side, k.stored, k.arabic);
        EXPECT_EQ(look.text, QString::fromUtf8(k.text)) << k.stored.toStdString();
        // QColor::rgb() puts the alpha in the top byte, so an opaque 0xFF3D6B2A is masked down to
        // 0x3D6B2A before it is compared.
        EXPECT_EQ(look.color.rgb() & 0xFFFFFF, k.color) << k.stored.toStdString();
    }
}
