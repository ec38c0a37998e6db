/*
 * Drives the sales register's controller against a real store and compares what the page shows
 * with what the database holds. Tests write their invoices first and then call open(), so the page
 * starts from them. A refused change is proved by equal store snapshots before and after, together
 * with the dialogs shown or their absence. An accepted change is read back from the shown invoice,
 * which must carry the stored totals without another open().
 */
#include "sales_register/register_fixture.h"
#include "core/functions/app_clock.h"

#include <QStringList>

namespace {

// Keeps the order of the list, so comparing the result checks the sorting as well as which
// invoices are there.
QStringList idsOf(const QList<SalesRegisterRow>& list) {
    QStringList out;
    for (const SalesRegisterRow& m : list) out << QString::number(m.id);
    return out;
}

}  // namespace

// The window closes at 24 hours exactly: 86340 seconds of age is still open, 86400 is locked. A
// creation time that cannot be read leaves the invoice open.
TEST_F(RegisterTest, EditWindowIsWholeMinutesAndAClosureLocksTheLinesOnly) {
    const struct {
        const char* name;
        qint64 ageSeconds;  // -1: created_at unreadable
        bool locked;
    } cases[] = {{"23 h 59 min", 23 * 3600 + 59 * 60, false}, {"24 h 0 min", 24 * 3600, true}, {"unreadable", -1, false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        const qint64 id = sellOk({line(tea, "شاي", 2, 10, "علبة"), line(cup, "كوب", 1, 3, "حبة")});
        if (k.ageSeconds < 0) run("UPDATE sales_invoices SET created_at = 'yesterday-ish' WHERE id = ?", {id});
        else setCreatedAt(id, clock.addSecs(-k.ageSeconds));
        open();
        ASSERT_TRUE(c->currentInvoice.has_value());
        // In the second pass this invoice is a minute older than the one from the first, yet it
        // must be the one shown: the register puts the highest id first, whatever the creation
        // time.
        ASSERT_EQ(c->currentInvoice->id.value_or(0), id);
        EXPECT_EQ(c->isInvoiceLocked, k.locked);
        EXPECT_EQ(c->currentLinesLocked(), k.locked);
        if (!k.locked) continue;
        // Locked: the three line changes do nothing at all.
        dialogs->clear();
        const StoreSnapshot before = storeSnapshot();
        const qint64 lineId = firstLineOf(id);
        // The values are valid in themselves, so only the lock can be what stops these calls. It
        // stops them without a dialog.
        c->updateInvoiceDetail(lineId, 5, 10);
        c->deleteInvoiceDetail(lineId);
        c->addNewItemToInvoice({}, id, tea, "شاي", "علبة", 0, 1, 10, 10);
        EXPECT_EQ(storeSnapshot(), before);
        EXPECT_EQ(dialogs->count(), 0) << dialogTexts().join("\n").toStdString();
    }
    // A closed cashier shift locks a young invoice's lines on the page.
    const qint64 young = sellOk({line(tea, "شاي", 1, 10, "علبة")});
    run("UPDATE sales_invoices SET closure_id = 3 WHERE id = ?", {young});
    open();
    ASSERT_EQ(c->currentInvoice->id.value_or(0), young);
    // Two separate answers: isInvoiceLocked follows the age alone, while currentLinesLocked() is
    // also true once a closure holds the invoice.
    EXPECT_FALSE(c->isInvoiceLocked);
    EXPECT_TRUE(c->currentLinesLocked());
}

// The lock flag is worked out when the invoice is shown and goes stale if it ages on the screen.
// The edit then gets past the page, and the store's own check has to refuse it.
TEST_F(RegisterTest, WindowPassedWhileShownEndsInTheStoresRefusal) {
    const qint64 id = sellOk({line(tea, "شاي", 2, 10, "علبة"), line(cup, "كوب", 1, 3, "حبة")});
    open();
    ASSERT_FALSE(c->isInvoiceLocked);
    // The invoice ages past its window while it is on the screen.
    setCreatedAt(id, AppClock::now().addSecs(-24 * 3600 - 60));
    dialogs->clear();
    const StoreSnapshot before = storeSnapshot();
    // The invoice is now 24 hours and one minute old. Unlike the silent lock on the page, a
    // refusal by the store is told to the user in a dialog.
    c->updateInvoiceDetail(firstLineOf(id), 3, 10);
    EXPECT_EQ(storeSnapshot(), before);
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->shown().first().request.title, txt("105"));
    EXPECT_EQ(dialogs->shown().first().request.message, txt("244"));
}

TEST_F(RegisterTest, NumberSearchIsAnExactMatchAndEmptyRestoresTheNewest) {
    const QDateTime t = clock.addSecs(-600);
    // All three share one creation time, so the expected order 120, 12, 7 comes from the ids
    // alone.
    for (qint64 id : {7, 12, 120}) bareInvoice(id, t, 10);
    open();
    EXPECT_EQ(idsOf(c->filteredInvoices), QStringList({"120", "12", "7"}));
    const struct {
        QString text;
        QStringList ids;
    } cases[] = {{"12", {"12"}}, {" 12", {}}, {"1", {}}, {"", {"120", "12", "7"}}};
    // The text is compared as typed: 12 does not find 120, 1 finds nothing, and a leading space is
    // not trimmed away.
    for (const auto& k : cases) {
        c->filterByInvoiceNumber(k.text);
        EXPECT_EQ(idsOf(c->filteredInvoices), k.ids) << k.text.toStdString();
        // A search without a match must also clear the shown invoice, or the page would offer one
        // that is not in its list.
        EXPECT_EQ(c->currentInvoice.has_value(), !k.ids.isEmpty()) << k.text.toStdString();
        if (!k.ids.isEmpty()) {
            EXPECT_EQ(QString::number(c->currentInvoice->id.value_or(0)), k.ids.first());
        }
    }
    EXPECT_FALSE(c->hasActiveFilters);
}

TEST_F(RegisterTest, FiltersCountTheWholeToDayAndCompareWholeValues) {
    const QDate day(2026, 3, 10);
    // One name begins with the other, so a filter that matched part of a name would let Alia's
    // invoice into Ali's list.
    const qint64 ali = namedCustomer("Ali");
    const qint64 alia = namedCustomer("Alia");
    // The four times sit on the edges of the day: the evening before, one second after midnight,
    // 23:59, and midnight of the next day. An upper bound of this day keeps the third and drops
    // the fourth; a lower bound of 00:00:01 drops the second, which equals it.
    bareInvoice(1, QDateTime(day.addDays(-1), QTime(23, 0)), 5, "cash", ali);
    bareInvoice(2, QDateTime(day, QTime(0, 0, 1)), 10, "deferred", ali);
    bareInvoice(3, QDateTime(day, QTime(23, 59)), 20, "cash", alia);
    bareInvoice(4, QDateTime(day.addDays(1), QTime(0, 0)), 30, "cash", ali);
    run("INSERT INTO sales_invoices (id, total_amount, tax_amount, discount_amount, final_amount, selected_payment_method, "
        "selected_network_or_cash_payment, created_at) VALUES (5, 1, 0, 0, 1, 'cash', 'cash_payment', 'not a date')");
    // Invoice 5 has a date that cannot be read. It is listed while no date bound is set and drops
    // out as soon as there is one.
    open();
    struct Case {
        const char* name;
        std::optional<QDateTime> from, to;
        std::optional<QString> customer, payment;
        QStringList ids;
        bool active;
    };
    // The last case narrows step by step: the dates leave 3, 2 and 1, Ali leaves 2 and 1, and cash
    // leaves 1.
    const QList<Case> cases{
        {"none", {}, {}, {}, {}, {"5", "4", "3", "2", "1"}, false},
        {"to day counts whole", {}, QDateTime(day, QTime(0, 0)), {}, {}, {"3", "2", "1"}, true},
        {"from is strictly after", QDateTime(day, QTime(0, 0, 1)), {}, {}, {}, {"4", "3"}, true},
        {"customer whole name", {}, {}, QString("Ali"), {}, {"4", "2", "1"}, true},
        {"payment", {}, {}, {}, QString("deferred"), {"2"}, true},
        {"all four", QDateTime(day.addDays(-2), QTime(0, 0)), QDateTime(day, QTime(0, 0)), QString("Ali"), QString("cash"), {"1"}, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // All four are assigned in each pass, empty ones included, so no filter carries over from
        // the case before.
        c->fromDate = k.from;
        c->toDate = k.to;
        c->customerFilter = k.customer;
        c->paymentFilter = k.payment;
        filterNow();
        EXPECT_EQ(idsOf(c->filteredInvoices), k.ids);
        EXPECT_EQ(c->hasActiveFilters, k.active);
        EXPECT_FALSE(c->isFiltering);
        EXPECT_EQ(c->currentIndex, 0);
    }
    // Clearing keeps the last result on the screen until the next pass.
    c->clearAllFilters();
    // The flag falls at once, but the list still holds the single invoice of the last case,
    // because clearing does not filter again.
    EXPECT_FALSE(c->hasActiveFilters);
    EXPECT_EQ(idsOf(c->filteredInvoices), QStringList({"1"}));
}

TEST_F(RegisterTest, SteppingWalksTheWorkingListAndStopsAtItsEnds) {
    for (qint64 id : {3, 5, 9}) bareInvoice(id, clock.addSecs(-60), 10);
    open();
    // Gives -1 when no invoice is shown, which no id in this test can equal.
    const auto shown = [this] { return c->currentInvoice ? c->currentInvoice->id.value_or(0) : -1; };
    EXPECT_EQ(shown(), 9);
    // The list runs from newest to oldest, here 9, 5, 3: next moves towards newer invoices and
    // previous towards older ones. Stepping past an end stays put instead of wrapping round.
    c->nextInvoice();  // already the newest
    EXPECT_EQ(shown(), 9);
    c->previousInvoice();
    EXPECT_EQ(shown(), 5);
    c->firstInvoice();  // the oldest
    EXPECT_EQ(shown(), 3);
    c->previousInvoice();
    EXPECT_EQ(shown(), 3);
    c->lastInvoice();
    EXPECT_EQ(shown(), 9);
    c->filterByInvoiceNumber("5");
    // The search leaves a list of one, so both steps have nowhere to go even though 9 and 3 are
    // still in the store.
    c->nextInvoice();
    c->previousInvoice();
    EXPECT_EQ(shown(), 5);
    EXPECT_EQ(c->currentIndex, 0);
}

TEST_F(RegisterTest, AddAsksTheEditRightAndShowsTheStoredLineWithItsAddOns) {
    const qint64 id = sellOk({line(tea, "شاي", 2, 10, "علبة")});
    open();
    const QVariantList addons{QVariantMap{{"addons_name", "حليب"}, {"addons_quantity", 2}, {"addons_price", 1.5}}};

    // A user without the right: refused, nothing written.
    prefs().setString("userType", "cashier");
    prefs().setBool("can_edit_invoice", false);
    const StoreSnapshot before = storeSnapshot();
    dialogs->clear();
    // The same call is made again below once the right is granted, so the permission is the only
    // difference between the two outcomes.
    c->addNewItemToInvoice(addons, id, cup, "كوب", "حبة", 3, 3, 33, 10);
    EXPECT_EQ(storeSnapshot(), before);
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->shown().first().request.kind, DialogPresenter::Kind::PermissionDenied) << dialogTexts().join("\n").toStdString();

    prefs().setBool("can_edit_invoice", true);
    dialogs->clear();
    // The line total is 3 cups at 10 plus add-ons of 2 x 1.5 = 3, so 33; with the 20 of tea
    // already on the invoice the final amount becomes 53.
    c->addNewItemToInvoice(addons, id, cup, "كوب", "حبة", 3, 3, 33, 10);
    ASSERT_EQ(dialogTexts(), QList<QString>({txt("24") + " | " + txt("237")}));
    ASSERT_EQ(c->currentInvoice->details.size(), 2);
    const SalesInvoiceDetailModel& added = c->currentInvoice->details.last();
    EXPECT_DOUBLE_EQ(added.totalPrice.value_or(0), 33);
    EXPECT_DOUBLE_EQ(added.addonsPrice.value_or(0), 3);
    ASSERT_TRUE(added.addons && added.addons->size() == 1);
    EXPECT_DOUBLE_EQ(added.addons->first().addonsQuantity, 2);
    EXPECT_DOUBLE_EQ(c->currentInvoice->finalAmount.value_or(0), 53);
    // The row in the list must follow the change too, or it would show the old 20 beside an open
    // invoice of 53.
    EXPECT_DOUBLE_EQ(c->filteredInvoices.first().finalAmount, 53);
    EXPECT_DOUBLE_EQ(stockOf(cup, "حبة"), 17);
}

TEST_F(RegisterTest, DeletingTheOnlyLineIsRefusedAndADeleteShowsTheStoredTotals) {
    const qint64 single = sellOk({line(tea, "شاي", 1, 10, "علبة")});
    open();
    dialogs->clear();
    // An invoice may not lose its last line, so the refusal leaves the line both on the page and
    // in the store.
    c->deleteInvoiceDetail(firstLineOf(single));
    EXPECT_EQ(dialogTexts(), QList<QString>({txt("105") + " | " + txt("266")}));
    EXPECT_EQ(c->currentInvoice->details.size(), 1);
    EXPECT_EQ(count("sales_invoice_details"), 1);

    // 15 % inclusive, 10 % discount: the stored totals come back at once.
    const qint64 id = sellTaxed({line(tea, "شاي", 1, 115, "علبة"), line(cup, "كوب", 1, 23, "حبة")}, 120, 18, 15, 13.8, 10,
                                124.2, "cash", "cash_payment", true);
    open();
    ASSERT_EQ(c->currentInvoice->id.value_or(0), id);
    dialogs->clear();
    // The two lines were stored one after the other, so the second has the next id: the cup at 23.
    c->deleteInvoiceDetail(firstLineOf(id) + 1);
    EXPECT_EQ(dialogTexts(), QList<QString>({txt("127") + " | " + txt("265")}));
    const SalesInvoiceModel& inv = *c->currentInvoice;
    EXPECT_EQ(inv.details.size(), 1);
    // Before the delete, 115 + 23 = 138 with tax was 120 + 18, less 13.8. With 115 left, the net
    // is 115 / 1.15 = 100, the tax 15, the discount 10 % of 115 = 11.5 and the final amount 103.5.
    EXPECT_NEAR(inv.totalAmount.value_or(0), 100, 0.005);
    EXPECT_NEAR(inv.taxAmount.value_or(0), 15, 0.005);
    EXPECT_NEAR(inv.discountAmount.value_or(0), 11.5, 0.005);
    EXPECT_NEAR(inv.finalAmount.value_or(0), 103.5, 0.005);
}

TEST_F(RegisterTest, EditKeepsFractionsRefusesBoundsAndShowsTheStoredTotals) {
    // Two at 50 make 100 with the tax inside: 100 / 1.15 = 86.96 net and 13.04 tax, and the 10 %
    // discount leaves 90.
    const qint64 id = sellTaxed({line(tea, "شاي", 2, 50, "علبة")}, 86.96, 13.04, 15, 10, 10, 90, "cash", "cash_payment", true);
    open();
    const qint64 lineId = firstLineOf(id);
    const struct {
        // Each pair breaks one bound and keeps the other value valid, so zero and negative are
        // tested for quantity and price separately.
        double quantity, price;
    } refused[] = {{0, 10}, {-1, 10}, {2, 0}, {2, -5}};
    for (const auto& k : refused) {
        dialogs->clear();
        const StoreSnapshot before = storeSnapshot();
        c->updateInvoiceDetail(lineId, k.quantity, k.price);
        EXPECT_EQ(storeSnapshot(), before);
        EXPECT_EQ(dialogTexts(), QList<QString>({txt("105") + " | " + txt("106")})) << k.quantity << " " << k.price;
    }
    dialogs->clear();
    // One at 115 replaces two at 50. A successful edit shows no dialog, and the 10 % discount is
    // worked out anew on 115 rather than kept at 10.
    c->updateInvoiceDetail(lineId, 1, 115);
    EXPECT_EQ(dialogs->count(), 0) << dialogTexts().join("\n").toStdString();
    const SalesInvoiceModel& inv = *c->currentInvoice;
    EXPECT_NEAR(inv.totalAmount.value_or(0), 100, 0.005);
    EXPECT_NEAR(inv.taxAmount.value_or(0), 15, 0.005);
    EXPECT_NEAR(inv.discountAmount.value_or(0), 11.5, 0.005);
    EXPECT_NEAR(inv.finalAmount.value_or(0), 103.5, 0.005);

    // An unchanged edit of a 2.5 line keeps 2.5.
    c->updateInvoiceDetail(lineId, 2.5, 8);
    // Both the stored column and the shown line are read, since rounding to a whole number could
    // happen on either side.
    EXPECT_DOUBLE_EQ(scalar("SELECT quantity FROM sales_invoice_details WHERE id = ?", {lineId}).toDouble(), 2.5);
    EXPECT_DOUBLE_EQ(c->currentInvoice->details.first().quantity.value_or(0), 2.5);
}
