/*
 * Runs the register controller against a real store: searching by number, stepping, filtering, and
 * changing invoice lines. Rows go in first, then open() loads them newest first, and the tests
 * read the controller's public lists and current invoice. Changes to lines are checked in the
 * database, in the current invoice and in the lists, while refused changes are checked by
 * comparing purchase snapshots and the recorded dialogs.
 */
#include "purchases_register/purchases_register_fixture.h"
#include "core/functions/app_clock.h"

#include <QStringList>

TEST_F(PurchasesRegisterTest, NumberSearchIsExactAndEmptyBringsBackTheNewest) {
    // One shared time for all three rows, so the expected order 70, 17, 7 follows the id and not
    // the date.
    const QString t = isoAt(AppClock::now().addSecs(-600));
    for (qint64 id : {7, 17, 70}) bareInvoice(id, t, 10);
    open();
    EXPECT_EQ(c->statusRequest, StatusRequest::success);
    EXPECT_EQ(idsOf(c->filteredInvoices), QStringList({"70", "17", "7"}));
    const struct {
        QString text;
        QStringList ids;
    } cases[] = {{"7", {"7"}}, {"07", {}}, {"7 ", {}}, {"1", {}}, {"", {"70", "17", "7"}}};
    // The text is matched as typed: "07" and "7 " do not find invoice 7, and "1" does not find 17.
    // Empty text brings back the full list.
    for (const auto& k : cases) {
        c->filterByInvoiceNumber(k.text);
        EXPECT_EQ(idsOf(c->filteredInvoices), k.ids) << k.text.toStdString();
        // A search also moves the current invoice: to the first hit, or to none when nothing
        // matches.
        ASSERT_EQ(c->currentInvoice.has_value(), !k.ids.isEmpty()) << k.text.toStdString();
        if (!k.ids.isEmpty()) {
            EXPECT_EQ(QString::number(c->currentInvoice->id.value_or(0)), k.ids.first());
        }
        // A number search does not count as a filter, so the flag stays off even while the list is
        // narrowed.
        EXPECT_FALSE(c->isFilterActive);
    }
}

TEST_F(PurchasesRegisterTest, EmptyRegisterLoadsWithNothingToStepTo) {
    open();
    EXPECT_EQ(c->statusRequest, StatusRequest::success);
    EXPECT_TRUE(c->allInvoices.isEmpty());
    EXPECT_FALSE(c->currentInvoice.has_value());
    c->nextInvoice();
    c->previousInvoice();
    c->firstInvoice();
    c->lastInvoice();
    EXPECT_FALSE(c->currentInvoice.has_value());
    // The entry page reloads the register by name after a save.
    bareInvoice(1, isoAt(AppClock::now()), 10);
    // The call goes by name, so renaming getData or making it non-invokable would still compile
    // and fail here at run time with false.
    ASSERT_TRUE(QMetaObject::invokeMethod(c.get(), "getData"));
    ASSERT_TRUE(c->currentInvoice.has_value());
    EXPECT_EQ(c->currentInvoice->id.value_or(0), 1);
}

TEST_F(PurchasesRegisterTest, StepsAreBoundedAndFirstIsTheOldest) {
    const QString t = isoAt(AppClock::now().addSecs(-600));
    for (qint64 id : {1, 2, 3}) bareInvoice(id, t, 10);
    open();
    // Gives -1 when there is no current invoice, a value that no row here has as its id.
    const auto shown = [this] { return c->currentInvoice ? c->currentInvoice->id.value_or(0) : -1; };
    c->nextInvoice();  // already the newest
    EXPECT_EQ(shown(), 3);
    c->previousInvoice();
    EXPECT_EQ(shown(), 2);
    c->firstInvoice();
    EXPECT_EQ(shown(), 1);
    // Index 0 is the newest invoice, so the oldest of three is at index 2 and stepping back raises
    // the index.
    EXPECT_EQ(c->currentIndex, 2);
    c->previousInvoice();  // already the oldest
    EXPECT_EQ(shown(), 1);
    c->lastInvoice();
    EXPECT_EQ(shown(), 3);
}

TEST_F(PurchasesRegisterTest, FiltersKeepWholeDaysWholeNamesAndTheMethod) {
    const qint64 twoWords = namedSupplier("Nile Traders");
    bareInvoice(1, "2024-05-01T00:00:00.000", 10, "cash", twoWords);
    bareInvoice(2, "2024-05-01T08:00:00.000", 10, "deferred", twoWords);
    bareInvoice(3, "2024-05-03T23:59:00.000", 10, "cash", twoWords);
    bareInvoice(4, "2024-05-04T00:00:00.000", 10, "cash", supplier);
    // Text that is no date drops out of every case with a date bound but stays in those by name or
    // method.
    bareInvoice(5, "not a date", 10, "cash", twoWords);
    // A space in place of the "T" is still read as a date, so this row is expected within the May
    // 1 to 3 range.
    bareInvoice(6, "2024-05-02 12:00:00", 10, "deferred", supplier);
    open();
    // Both bounds are given as midnight. The to date covers its whole day, so 23:59 on May 3 is in
    // and May 4 00:00 is out. The row at exactly May 1 00:00 is not expected with May 1 as the
    // from date, but is with May 1 as the to date.
    const QDateTime may1(QDate(2024, 5, 1), QTime(0, 0));
    const QDateTime may3(QDate(2024, 5, 3), QTime(0, 0));
    const struct {
        const char* name;
        std::optional<QDateTime> from, to;
        std::optional<QString> supplierName, method;
        QStringList ids;
    } cases[] = {
        {"whole days", may1, may3, {}, {}, {"6", "3", "2"}},
        {"from only", may3, {}, {}, {}, {"4", "3"}},
        {"to only", {}, may1, {}, {}, {"2", "1"}},
        {"whole name", {}, {}, QString("Nile Traders"), {}, {"5", "3", "2", "1"}},
        {"first word", {}, {}, QString("Nile"), {}, {}},
        {"method", {}, {}, {}, QString("deferred"), {"6", "2"}},
        {"name and method", {}, {}, QString("Nile Traders"), QString("cash"), {"5", "3", "1"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // All four filters are written on every pass, so nothing carries over from the case
        // before.
        c->fromDate = k.from;
        c->toDate = k.to;
        c->supplierFilter = k.supplierName;
        c->paymentFilter = k.method;
        filterNow();
        EXPECT_EQ(idsOf(c->filteredInvoices), k.ids);
        EXPECT_TRUE(c->isFilterActive);
        EXPECT_FALSE(c->isFiltering);
        EXPECT_EQ(c->currentInvoice.has_value(), !k.ids.isEmpty());
    }
    // Clearing keeps the working list until the next pass.
    c->clearAllFilters();
    EXPECT_FALSE(c->isFilterActive);
    // These are still the rows of the last case, "name and method".
    EXPECT_EQ(idsOf(c->filteredInvoices), QStringList({"5", "3", "1"}));
    filterNow();
    EXPECT_FALSE(c->isFilterActive);
    EXPECT_EQ(c->filteredInvoices.size(), 6);
}

TEST_F(PurchasesRegisterTest, ALineChangeReachesTheStoreTheCardAndEveryList) {
    // Tax-inclusive 15 %, discount 10 %: lines of 230 give 200 / 30 / 23 / 207.
    const qint64 other = storeOk({line(salt, "Salt", 1, 50, "")}, "cash");
    // Starts at 2.75 × 32 + 120 = 208, so the price change to 40 has to alter every amount of the
    // invoice.
    const qint64 id = storeOk({line(rice, "Rice", 2.75, 32, "كيس"), line(salt, "Salt", 1, 120, "")}, "deferred", 15, 10, true);
    open();
    ASSERT_EQ(c->currentInvoice->id.value_or(0), id);
    const qint64 riceLine = firstLineOf(id);
    const double finalBefore = scalar("SELECT final_amount FROM purchases_invoices WHERE id = ?", {id}).toDouble();
    const double balanceBefore = supplierBalance(supplier);
    // A price-only change keeps the fraction: 2.75 × 40 + 120 = 230.
    c->updateInvoiceDetail(riceLine, 2.75, 40);
    EXPECT_DOUBLE_EQ(scalar("SELECT quantity FROM purchases_invoice_details WHERE id = ?", {riceLine}).toDouble(), 2.75);
    ASSERT_TRUE(c->currentInvoice.has_value());
    // Refers into the optional itself, so it must not be used after the search below replaces the
    // current invoice.
    const PurchaseInvoiceModel& inv = *c->currentInvoice;
    // 230 / 1.15 = 200 net and 30 tax; the discount is 10 % of 230 = 23, which leaves 230 − 23 =
    // 207.
    EXPECT_NEAR(inv.totalAmount.value_or(0), 200, 1e-9);
    EXPECT_NEAR(inv.taxAmount.value_or(0), 30, 1e-9);
    EXPECT_NEAR(inv.discountAmount.value_or(0), 23, 1e-9);
    EXPECT_NEAR(inv.finalAmount.value_or(0), 207, 1e-9);
    EXPECT_NEAR(inv.details.first().quantity.value_or(0), 2.75, 1e-9);
    EXPECT_NEAR(scalar("SELECT final_amount FROM purchases_invoices WHERE id = ?", {id}).toDouble(), 207, 1e-9);
    // The invoice is deferred, so the supplier's balance moves by the difference between the new
    // and the old final amount, not by the full 207.
    EXPECT_NEAR(supplierBalance(supplier) - balanceBefore, 207 - finalBefore, 1e-6);
    // Every list the register holds carries the new total: a search and a
    // filter pass start from the whole list.
    EXPECT_NEAR(c->allInvoices.first().finalAmount, 207, 1e-9);
    // Narrows the list to the cash invoice first. If the filter pass worked on that result and not
    // on the whole list, it would find no deferred invoice.
    c->filterByInvoiceNumber(QString::number(other));
    c->paymentFilter = QStringLiteral("deferred");
    filterNow();
    ASSERT_EQ(idsOf(c->filteredInvoices), QStringList({QString::number(id)}));
    EXPECT_NEAR(c->filteredInvoices.first().finalAmount, 207, 1e-9);
}

TEST_F(PurchasesRegisterTest, RefusalsReachTheUserAndChangeNothing) {
    const qint64 single = storeOk({line(rice, "Rice", 2, 10, "كيس")}, "cash");
    open();
    ASSERT_EQ(c->currentInvoice->id.value_or(0), single);
    const qint64 lineId = firstLineOf(single);
    const struct {
        // The last three arguments of an added line are quantity, line total and price, as in 1.5,
        // 7.5, 5 further down, where 1.5 × 5 = 7.5.
        const char* name;
        std::function<void()> act;
        QString shown;
    } cases[] = {
        {"last line", [&] { c->deleteInvoiceDetail(lineId); }, txt("105") + " | " + txt("266")},
        {"add at 0", [&] { c->addNewItemToInvoice(single, salt, "Salt", "", 0, 0, 5); }, txt("105") + " | " + txt("238")},
        {"add for no invoice", [&] { c->addNewItemToInvoice(9999, salt, "Salt", "", 1, 5, 5); },
         txt("105") + " | " + txt("238")},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        dialogs->clear();
        // Taken right before the action, so the comparison shows that the refusal wrote nothing to
        // what the snapshot covers.
        const PurchaseSnapshot before = purchaseSnapshot();
        k.act();
        EXPECT_EQ(purchaseSnapshot(), before);
        EXPECT_EQ(dialogTexts(), QStringList({k.shown}));
        EXPECT_EQ(c->currentInvoice->details.size(), 1);
    }
    // A line that took the unit's stock past what is left: "325".
    run("UPDATE items_units SET quantity = 1 WHERE items_id = ? AND unit_name_ar = 'كيس'", {rice});
    const qint64 two = storeOk({line(rice, "Rice", 3, 10, "كيس"), line(salt, "Salt", 1, 5, "")}, "cash");
    // Set down again after the purchase: taking back a line of 3 from a stock of 1 is what must be
    // refused.
    run("UPDATE items_units SET quantity = 1 WHERE items_id = ? AND unit_name_ar = 'كيس'", {rice});
    // The invoice was stored behind the controller's back, so the list has to be loaded again to
    // make it the current one.
    c->getData();
    ASSERT_EQ(c->currentInvoice->id.value_or(0), two);
    dialogs->clear();
    c->deleteInvoiceDetail(firstLineOf(two));
    EXPECT_EQ(dialogTexts(), QStringList({txt("105") + " | " + txt("325")}));

    // An added line: stored, shown, and told.
    dialogs->clear();
    c->addNewItemToInvoice(two, salt, "Salt", "", 1.5, 7.5, 5);
    EXPECT_EQ(dialogTexts(), QStringList({txt("24") + " | " + txt("237")}));
    // Two stored lines and the new one. The count also shows that the refused delete left its line
    // in place.
    EXPECT_EQ(c->currentInvoice->details.size(), 3);
    EXPECT_NEAR(c->currentInvoice->details.last().quantity.value_or(0), 1.5, 1e-9);
}

TEST_F(PurchasesRegisterTest, ClosedWindowAndMissingPermissionsStopLineChanges) {
    const qint64 id = storeOk({line(rice, "Rice", 2, 10, "كيس"), line(salt, "Salt", 1, 5, "")}, "cash");
    // The window for changes is 24 hours, and this puts the invoice one minute past it.
    setCreatedAt(id, isoAt(AppClock::now().addSecs(-24 * 3600 - 60)));
    open();
    EXPECT_TRUE(c->isExpired);
    const qint64 lineId = firstLineOf(id);
    const auto tryAll = [&] {
        c->updateInvoiceDetail(lineId, 3, 10);
        c->deleteInvoiceDetail(lineId);
        c->addNewItemToInvoice(id, salt, "Salt", "", 1, 5, 5);
    };
    dialogs->clear();
    PurchaseSnapshot before = purchaseSnapshot();
    tryAll();
    EXPECT_EQ(purchaseSnapshot(), before);
    // Past the window the three calls do nothing and say nothing.
    EXPECT_EQ(dialogs->count(), 0) << dialogTexts().join("\n").toStdString();

    // Open window, a cashier without the rights: the permission dialog each time.
    setCreatedAt(id, isoAt(AppClock::now().addSecs(-60)));
    // Loading the details works out isExpired again; changing the row alone would leave the old
    // answer in the controller.
    c->loadInvoiceDetails(id);
    EXPECT_FALSE(c->isExpired);
    // The role changes while the controller is alive, and the actions below must already follow
    // the new one.
    prefs().setString(QStringLiteral("userType"), QStringLiteral("cashier"));
    dialogs->clear();
    before = purchaseSnapshot();
    tryAll();
    c->goToAddInvoice();
    EXPECT_EQ(purchaseSnapshot(), before);
    // Three line changes and the move to the entry page, with one refusal for each.
    ASSERT_EQ(dialogs->count(), 4);
    for (const auto& s : dialogs->shown()) EXPECT_EQ(s.request.kind, DialogPresenter::Kind::PermissionDenied);
}
