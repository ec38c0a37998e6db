/*
 * Drives the sales register's controller against a scripted company server and checks both the
 * forms it sends and the state it is left in. A typical test sets the list with serveList, gets
 * the controller from open(), calls it, then reads the recorded request through lastOn or looks at
 * the controller's own fields. The fixture's details, clock, dialogs and store are shared with the
 * controller, so they are changed before the call that should notice them. Answers arrive
 * asynchronously, which is why waitFor, shows, lineAnswer or repliesTakenIn stand between an
 * action and its check. The closing tests use no controller: they compare the invoice read from
 * raw reply bytes with the one built from the decoded map.
 */
#include "online_sales_register/online_register_fixture.h"
#include "core/functions/app_clock.h"

#include "core/shared/invoice_register_rules.h"

namespace {

using Rules = InvoiceRegisterRules::Step;

// The ids are served as 3, 5, 7, 9, 8, 6, sorted neither by number nor by date, so any sorting on
// the way into the list would break the expected order.
TEST_F(OnlineRegisterTest, ListRequestKeepsTheServersOrderAndReadsEveryRowShape) {
    // With no stored userType the list request has to fall back to "user", as the form check below
    // expects.
    prefs().remove("userType");
    QJsonObject textAmounts = row(5, "2024-05-01 10:00:00", 0, "deferred", "Ali Hassan");
    // Amounts and ids may come as text: "115.50" has to read as 115.5 and "5" as the number 5.
    textAmounts["final_amount"] = "115.50";
    textAmounts["id"] = "5";
    QJsonObject noDate = row(7, "", 20);
    QJsonObject badDate = row(9, "yesterday", 30);
    QJsonObject closed = row(8, "2024-05-01T09:00:00", 40);
    closed["closure_id"] = "12";
    QJsonObject openClosure = row(6, "2024-05-01T09:00:00", 50);
    openClosure["closure_id"] = "null";
    serveList({row(3, "2024-05-01T08:00:00", 10), textAmounts, noDate, badDate, closed, openClosure});
    auto& r = open();

    const auto list = lastOn(kList);
    EXPECT_EQ(fieldOrder(list), QStringList({"user_type", "branch_id"}));
    EXPECT_EQ(list.form.value("user_type"), "user");
    EXPECT_EQ(list.form.value("branch_id"), "3");
    QList<qint64> order;
    for (const SalesRegisterRow& i : r.filteredInvoices) order << i.id;
    EXPECT_EQ(order, QList<qint64>({3, 5, 7, 9, 8, 6}));
    EXPECT_DOUBLE_EQ(r.invoices.at(1).finalAmount, 115.5);
    // The row wrote its date with a blank instead of a T; its stamp must still equal that of local
    // 10:00 on that day.
    EXPECT_EQ(store->heldRows().at(1).stamp, InvoiceRegisterRules::wallMs(QDateTime(QDate(2024, 5, 1), QTime(10, 0))));
    // Positions 2 and 3 are invoices 7 and 9, with an empty and an unreadable date. They stay in
    // the list but carry no stamp.
    EXPECT_FALSE(store->heldRows().at(2).stamp.has_value());
    EXPECT_FALSE(store->heldRows().at(3).stamp.has_value());
    ASSERT_TRUE(shows(3));
    EXPECT_EQ(r.currentIndex, 0);
    const auto detail = lastOn(kDetails);
    EXPECT_EQ(detail.form.value("id"), "3");
    EXPECT_TRUE(detail.header("content-type").startsWith("application/x-www-form-urlencoded")) << detail.header("content-type").toStdString();

    // closure_id "null" is no closure; a set one locks a 3-hour-old invoice.
    clock = AppClock::now();
    // Three hours is 180 of the 1440 minutes allowed, so age cannot be what locks either invoice;
    // only closure_id is left to tell them apart.
    details[6]["created_at"] = clock.addSecs(-3 * 3600).toString(Qt::ISODate);
    details[8]["created_at"] = clock.addSecs(-3 * 3600).toString(Qt::ISODate);
    r.invoiceSearchController.setText("6");
    r.filterByInvoiceNumber("6");
    ASSERT_TRUE(shows(6));
    EXPECT_FALSE(r.currentLinesLocked());
    r.filterByInvoiceNumber("8");
    ASSERT_TRUE(shows(8));
    EXPECT_FALSE(r.isPastEditWindow);
    EXPECT_TRUE(r.currentLinesLocked());
    // Earlier traffic is wiped so that the counts below cover these three calls alone. A zero
    // means something only after pending replies were taken in.
    server->clearRequests();
    r.updateInvoiceDetail(80, 2, 5);
    r.deleteInvoiceDetail(80);
    r.addNewItemToInvoice({}, 8, 1, "Tea", "Cup", 0, 1, 5, 5);
    repliesTakenIn();
    EXPECT_EQ(server->count(kUpdate) + server->count(kDelete) + server->count(kAdd), 0);
}

// The bound is inclusive: 1439 * 60 + 59 = 86399 seconds after creation is still open, 86400 is
// locked.
TEST_F(OnlineRegisterTest, EditWindowEndsAtExactly1440Minutes) {
    const QDateTime created(QDate(2024, 5, 1), QTime(10, 0));
    // One reading of created_at, the time passed since then, and whether the invoice must be
    // locked. Empty or unreadable dates never lock, even after 100000 minutes.
    struct Case {
        QString createdAt;
        qint64 secondsLater;
        bool locked;
    } cases[] = {
        {created.toString(Qt::ISODate), 1439 * 60 + 59, false},
        {created.toString(Qt::ISODate), 1440 * 60, true},
        {created.toUTC().toString(Qt::ISODate), 1440 * 60, true},  // a UTC stamp read in local time
        {created.toString("yyyy-MM-dd HH:mm:ss"), 1439 * 60 + 59, false},
        {"", 100000 * 60, false},
        {"not a date", 100000 * 60, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.createdAt.toStdString() + " +" + std::to_string(k.secondsLater));
        EXPECT_EQ(InvoiceRegisterRules::pastEditWindow(k.createdAt, created.addSecs(k.secondsLater)), k.locked);
    }
    // The list's one-number reading of created_at agrees with the full reader.
    for (const QString& text : {QString("2024-05-01T10:00:00"), QString("2024-05-01 10:00:00"), QString("2024-05-01T10:00:00.250"),
                                QString("2024-05-01 10:00:00.5"), QString("2024-05-01T07:00:00Z"),
                                QString("2024-05-01T12:00:00+02:00"), QString(" 2024-12-31T23:59:59 "),
                                QString("2024-02-30T10:00:00"), QString("2024-05-01T25:00:00"), QString("2024-05-01"),
                                QString(""), QString("soon")}) {
        SCOPED_TRACE(text.toStdString());
        const QDateTime full = InvoiceRegisterRules::readCreatedAt(text);
        const std::optional<qint64> wall = InvoiceRegisterRules::wallMs(text);
        // Both readers must agree on which texts are dates at all; samples such as 30 February or
        // hour 25 are not given a verdict here, only compared. Where both succeed, the
        // milliseconds must match too.
        ASSERT_EQ(wall.has_value(), full.isValid());
        if (wall) {
            EXPECT_EQ(*wall, InvoiceRegisterRules::wallMs(full));
        }
    }
    // The controller measures on its clock.
    serveList({row(1, created.toString(Qt::ISODate), 10)});
    // The clock is set before open(), because the lock is already checked on the first invoice
    // loaded.
    clock = created.addSecs(1440 * 60);
    auto& r = open();
    EXPECT_TRUE(r.isPastEditWindow);
    server->clearRequests();
    r.updateInvoiceDetail(10, 2, 5);
    repliesTakenIn();
    EXPECT_EQ(server->count(kUpdate), 0);
    clock = created.addSecs(1439 * 60 + 59);
    // The invoice is loaded again after the clock moves back one second, to 86399, and the lock is
    // awaited because the detail answer comes later.
    r.loadInvoiceDetails(1);
    ASSERT_TRUE(waitFor([&] { return !r.isPastEditWindow; }));
}

TEST_F(OnlineRegisterTest, FiltersByWholeDaysExactCustomerPaymentAndBranchThenNumberSearch) {
    // Invoices 1 to 4 sit on the edges of 1 May, 5 has no date, and 12, 112 and 120 share digits
    // for the number search at the end.
    serveList({row(1, "2024-05-01T00:00:00", 10, "cash", "Ali"),
               row(2, "2024-05-01T00:00:01", 10, "cash", "Ali Hassan"),
               row(3, "2024-05-01T23:59:59", 10, "deferred", "Ali Hassan", "4"),
               row(4, "2024-05-02T00:00:00", 10, "cash", "Ali Hassan"),
               row(5, "", 10, "cash", "Ali Hassan"),
               row(12, "2024-04-01T10:00:00", 10), row(112, "2024-04-01T10:00:00", 10), row(120, "2024-04-01T10:00:00", 10)});
    auto& r = open();
    // The lambda holds the controller by reference, so each call reads the list as it is then.
    const auto ids = [&r] {
        QList<qint64> out;
        for (const SalesRegisterRow& i : r.filteredInvoices) out << i.id;
        return out;
    };
    // Both bounds name the same day. Of the rows around it, 00:00:01 and 23:59:59 stay, while the
    // one at exactly 00:00:00 and the one at the next midnight drop out.
    r.fromDate = QDateTime(QDate(2024, 5, 1), QTime(0, 0));
    r.toDate = QDateTime(QDate(2024, 5, 1), QTime(0, 0));
    filterNow();
    EXPECT_EQ(ids(), QList<qint64>({3, 2}));  // highest first
    EXPECT_TRUE(r.hasActiveFilters);
    ASSERT_TRUE(shows(3));

    r.fromDate.reset();  // the date-less invoice is dropped by the to bound alone
    filterNow();
    EXPECT_FALSE(ids().contains(5));
    r.toDate.reset();
    r.customerFilter = "Ali";  // a first word matches nothing but "Ali" itself
    filterNow();
    EXPECT_EQ(ids(), QList<qint64>({1}));
    // Each filter is lifted before the next is set, so every expected list is down to a single
    // filter.
    r.customerFilter.reset();
    r.paymentFilter = "deferred";
    filterNow();
    EXPECT_EQ(ids(), QList<qint64>({3}));
    r.paymentFilter.reset();
    // The branch filter runs asynchronously, unlike the fields set directly before filterNow, so
    // the test waits for isFiltering to fall before reading the result.
    r.applyBranchFilter("4");
    ASSERT_TRUE(waitFor([&] { return !r.isFiltering; }));
    repliesTakenIn();
    EXPECT_EQ(ids(), QList<qint64>({3}));
    EXPECT_TRUE(r.hasActiveFilters);

    // "Clear All" keeps walking the last result.
    r.clearAllFilters();
    EXPECT_FALSE(r.hasActiveFilters);
    EXPECT_EQ(r.branchFilter, "all");
    EXPECT_EQ(ids(), QList<qint64>({3}));

    // The search looks through the whole register, not the one invoice left from the branch
    // filter, and matches the full number: 12 is found, 112 and 120 are not.
    r.filterByInvoiceNumber("12");
    EXPECT_EQ(ids(), QList<qint64>({12}));
    ASSERT_TRUE(shows(12));
    r.filterByInvoiceNumber("");
    // An empty search brings back all eight rows in served order, 1 first, and not highest first
    // as the date filter gave them.
    EXPECT_EQ(ids().size(), 8);
    EXPECT_EQ(ids().first(), 1);  // the server's order again
}

// Position 0 holds the newest invoice, so previousInvoice raises the index and nextInvoice lowers
// it; firstInvoice goes to the oldest, here position 2, and lastInvoice back to 0.
TEST_F(OnlineRegisterTest, StepsWalkTheWorkingListAndStopAtItsEnds) {
    serveList({row(30, "2024-05-01T10:00:00", 10), row(20, "2024-05-01T10:00:00", 10), row(10, "2024-05-01T10:00:00", 10)});
    auto& r = open();
    ASSERT_TRUE(shows(30));
    r.nextInvoice();  // at the newest: nothing
    // Waiting first gives a wrongly started load the chance to show itself in the index.
    repliesTakenIn();
    EXPECT_EQ(r.currentIndex, 0);
    r.previousInvoice();
    ASSERT_TRUE(shows(20));
    r.firstInvoice();
    ASSERT_TRUE(shows(10));
    r.previousInvoice();
    repliesTakenIn();
    EXPECT_EQ(r.currentIndex, 2);
    r.nextInvoice();
    ASSERT_TRUE(shows(20));
    r.lastInvoice();
    ASSERT_TRUE(shows(30));
    EXPECT_EQ(InvoiceRegisterRules::step(Rules::First, 0, 0), std::nullopt);
    EXPECT_EQ(InvoiceRegisterRules::step(Rules::Last, 2, 0), std::nullopt);
}

// A search that finds nothing empties the card; the answer for the invoice
// asked for before it, arriving late, must not bring a card back.
TEST_F(OnlineRegisterTest, ALateDetailAnswerShowsNothingOnceTheSearchFindsNoInvoice) {
    serveList({row(30, "2024-05-01T10:00:00", 10), row(20, "2024-05-01T10:00:00", 10)});
    auto& r = open();
    ASSERT_TRUE(shows(30));
    // Keeps the callback of the detail request, so the test alone decides when the answer arrives.
    OnlineSalesInvoiceData::DetailDone held;
    // Swapped in only after invoice 30 was loaded in the normal way; from here on detail loads are
    // held back.
    store->setDetailLoaderForTesting([&held](qint64, QObject*, OnlineSalesInvoiceData::DetailDone done) { held = std::move(done); });
    r.previousInvoice();
    // Stops the test if no load was asked for, since the callback is called further down.
    ASSERT_TRUE(held);
    // 99 matches neither 30 nor 20, so the working list and the current invoice are both emptied
    // while the load of 20 is still open.
    r.filterByInvoiceNumber(QStringLiteral("99"));
    ASSERT_TRUE(r.filteredInvoices.isEmpty());
    ASSERT_FALSE(r.currentInvoice.has_value());
    OnlineSalesInvoiceData::DetailReply late;
    // The late answer is a complete success for invoice 20. Nothing in it gives a reason to drop
    // it, so the controller has to notice that it is no longer wanted.
    late.httpStatus = 200;
    late.status = QStringLiteral("success");
    late.invoice = SalesInvoiceModel::fromJson(details.value(20).toVariantMap());
    held(late);
    EXPECT_FALSE(r.currentInvoice.has_value());
    EXPECT_FALSE(r.isPastEditWindow);
}

TEST_F(OnlineRegisterTest, LineRequestsSendTheServersFieldsInOrder) {
    prefs().setBool("journal_on_invoice", false);
    // Created now, so the edit window is open and line changes are really sent.
    serveList({row(1, AppClock::now().toString(Qt::ISODate), 10)});
    server->replyJson(kUpdate, {{"status", "success"}});
    server->replyJson(kAdd, {{"status", "success"}});
    server->replyJson(kDelete, {{"status", "success"}});
    auto& r = open();
    ASSERT_TRUE(lineAnswer([&] { r.updateInvoiceDetail(10, 2, 5); }));
    auto u = lastOn(kUpdate);
    EXPECT_EQ(fieldOrder(u), QStringList({"detailId", "quantity", "unitPrice", "allow_negative_stock", "user_id",
                                          "journal_mode", "cost_center_id"}));
    // Whole numbers go out with a decimal place: 2 is sent as "2.0".
    EXPECT_EQ(u.form.value("quantity"), "2.0");
    EXPECT_EQ(u.form.value("unitPrice"), "5.0");
    EXPECT_EQ(u.form.value("allow_negative_stock"), "false");
    EXPECT_EQ(u.form.value("user_id"), "9");
    EXPECT_EQ(u.form.value("journal_mode"), "deferred");
    // With no cost center chosen the field is still sent, holding the text "null".
    EXPECT_EQ(u.form.value("cost_center_id"), "null");

    // A line kept at a finer price than the dialog shows (3 x 33.695652...
    // kept as 101.08): its price, unchanged as shown, goes as kept, with the
    // quantity as it is or changed; a changed price goes as typed.
    details[1]["details"] = QJsonArray{QJsonObject{{"id", 11}, {"product_name", "Tea"}, {"quantity", 3},
                                                   {"unit_price", 38.75 / 1.15}, {"addons_price", 0},
                                                   {"total_price", 101.08}, {"unit", "Cup"}}};
    r.loadInvoiceDetails(1);
    // value(0) gives a default line while the list is empty, so the condition can be tested at any
    // moment of the reload.
    ASSERT_TRUE(waitFor([&] { return r.currentInvoice && r.currentInvoice->details.value(0).id == 11; }));
    for (const double q : {3.0, 4.0}) {
        ASSERT_TRUE(lineAnswer([&] { r.updateInvoiceDetail(11, q, 33.70); }));
        // 38.75 / 1.15 is 33.6956..., shown as 33.70. Typing 33.70 therefore counts as unchanged
        // and the kept price goes out; the tolerance is far below the 0.0043 between the two.
        EXPECT_NEAR(lastOn(kUpdate).form.value("unitPrice").toDouble(), 38.75 / 1.15, 1e-9) << q;
    }
    ASSERT_TRUE(lineAnswer([&] { r.updateInvoiceDetail(11, 3, 33.75); }));
    EXPECT_EQ(lastOn(kUpdate).form.value("unitPrice"), "33.75");

    ASSERT_TRUE(lineAnswer([&] {
        // The argument order differs from the form's: addons price 2, quantity 2.5, total 14.5,
        // and the unit price 5 last. The total is 2.5 * 5 + 2.
        r.addNewItemToInvoice({QVariantMap{{"addons_name", "Milk"}, {"addons_quantity", 1}, {"addons_price", 2.0}}}, 1, 7,
                              "Tea", "Cup", 2, 2.5, 14.5, 5);
    }));
    auto a = lastOn(kAdd);
    EXPECT_EQ(fieldOrder(a), QStringList({"invoice_id", "product_id", "product_name", "quantity", "unit_price", "addons_price",
                                          "total_price", "unit", "addons", "allow_negative_stock", "user_id", "journal_mode",
                                          "cost_center_id"}));
    EXPECT_EQ(a.form.value("quantity"), "2.5");
    EXPECT_EQ(a.form.value("unit_price"), "5.0");
    // The addons travel as JSON text inside one form field, so they are parsed back before the
    // name is compared.
    EXPECT_EQ(QJsonDocument::fromJson(a.form.value("addons").toUtf8()).array().first()["addons_name"].toString(), "Milk");

    ASSERT_TRUE(lineAnswer([&] { r.deleteInvoiceDetail(10); }));
    EXPECT_EQ(fieldOrder(lastOn(kDelete)), QStringList({"detailId", "user_id", "journal_mode", "cost_center_id"}));

    // The cost center is read once, when the data source is made; the mode follows the switch.
    prefs().setString("default_sales_cost_center", "14");
    prefs().setBool("journal_on_invoice", true);
    // No client is needed because only the form fields are built here and nothing is sent.
    OnlineSalesInvoiceData fresh(nullptr);
    const Crud::FormFields f = fresh.deleteInvoiceDetailFields(3);
    EXPECT_EQ(f.last().second, "14");
    // Position 2 is journal_mode and the last field cost_center_id, by the delete order checked
    // above.
    EXPECT_EQ(f.at(2).second, "immediate");
}

TEST_F(OnlineRegisterTest, ChangedLineShowsTheServersTotalsNeverAClientRecompute) {
    const QString now = AppClock::now().toString(Qt::ISODate);
    QJsonObject inv = row(1, now, 62.10);
    // The server takes tax after the discount: 60 - 6 = 54, 15% of that is 8.10, giving 62.10.
    // Taxing the full 60 would give 9 and a total of 63.00, so a recompute that way would show.
    inv["tax_percent"] = 15;
    inv["discount_percent"] = 10;
    inv["total_amount"] = 60;
    inv["tax_amount"] = 8.10;
    inv["discount_amount"] = 6;
    inv["details"] = QJsonArray{line(11, "A", 1, 10), line(12, "B", 1, 20), line(13, "C", 1, 30)};
    details[1] = inv;
    serveList({row(1, now, 62.10)});
    auto& r = open();
    ASSERT_TRUE(shows(1));

    // A failing answer to an update and the text the user must see. The server's message is used
    // when there is one, otherwise a fixed sentence.
    struct Case {
        const char* name;
        FakeCompanyServer::Reply reply;
        QString message;  // empty: success
    } cases[] = {
        {"refused with a message", {200, R"({"status":"error","message":"Not enough stock"})"}, "Not enough stock"},
        {"refused without one", {200, R"({"status":"error"})"}, "The line could not be changed"},
        {"an HTML page", {200, "<html><body>Fatal error</body></html>", "text/html"}, "The line could not be changed"},
        {"silence past the limit", {200, {}, "application/json", true}, "The line could not be changed"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // dialogTexts is compared as a whole list, so dialogs from the previous case must be gone.
        dialogs->clear();
        server->setReply(kUpdate, k.reply);
        ASSERT_TRUE(lineAnswer([&] { r.updateInvoiceDetail(11, 2, 5); }));
        EXPECT_EQ(dialogTexts(), QStringList({"❌ Error | " + k.message}));
        EXPECT_DOUBLE_EQ(r.currentInvoice->details.first().quantity.value_or(0), 1);  // the line stays
    }

    // Accepted: the server's record comes back (its 62.10, not 63.00).
    dialogs->clear();
    server->replyJson(kUpdate, {{"status", "success"}});
    inv["details"] = QJsonArray{line(11, "A", 2, 5), line(12, "B", 1, 20), line(13, "C", 1, 30)};
    // The server's record is changed before the update is sent, because the accepted answer is
    // followed by a reload of this record.
    details[1] = inv;
    // Counted beforehand so that the wait below is met by a new detail request and not by the one
    // from opening.
    const int before = server->count(kDetails);
    ASSERT_TRUE(lineAnswer([&] { r.updateInvoiceDetail(11, 2, 5); }));
    ASSERT_TRUE(waitFor([&] { return server->count(kDetails) > before && r.currentInvoice->details.first().quantity == 2.0; }));
    EXPECT_DOUBLE_EQ(r.currentInvoice->finalAmount.value_or(0), 62.10);
    // An accepted change is silent; only failures raise a dialog.
    EXPECT_TRUE(dialogTexts().isEmpty());
}

TEST_F(OnlineRegisterTest, DeleteReloadsTheNamedInvoiceOrShowsTheServersRefusal) {
    const QString now = AppClock::now().toString(Qt::ISODate);
    serveList({row(1, now, 10), row(2, now, 20)});
    auto& r = open();
    ASSERT_TRUE(shows(1));

    server->replyJson(kDelete, {{"status", "error"}, {"message", "Cannot delete the last line"}});
    ASSERT_TRUE(lineAnswer([&] { r.deleteInvoiceDetail(10); }));
    EXPECT_EQ(dialogTexts(), QStringList({"❌ Error | Cannot delete the last line"}));
    EXPECT_EQ(r.currentInvoice->details.size(), 1);
    // A refusal without a message, an unknown status and an HTTP 500 page all end in the same
    // fixed text.
    for (const auto& reply : {FakeCompanyServer::Reply{200, R"({"status":"error"})"},
                              FakeCompanyServer::Reply{200, R"({"status":"odd"})"},
                              FakeCompanyServer::Reply{500, "<html>down</html>", "text/html"}}) {
        dialogs->clear();
        server->setReply(kDelete, reply);
        ASSERT_TRUE(lineAnswer([&] { r.deleteInvoiceDetail(10); }));
        EXPECT_EQ(dialogTexts(), QStringList({"❌ Error | " + txt("266")}));
    }

    dialogs->clear();
    // The answer names invoice 2 while 1 is on show, which proves that the reload follows the
    // answer's invoice_id and not the current invoice.
    server->replyJson(kDelete, {{"status", "success"}, {"invoice_id", 2}});
    ASSERT_TRUE(lineAnswer([&] { r.deleteInvoiceDetail(10); }));
    ASSERT_TRUE(shows(2));
    EXPECT_EQ(dialogTexts(), QStringList({txt("127") + " | " + txt("265")}));
}

TEST_F(OnlineRegisterTest, AddedLineReloadsAndAnUnansweredAddSaysToCheckFirst) {
    const QString now = AppClock::now().toString(Qt::ISODate);
    serveList({row(1, now, 10)});
    auto& r = open();
    ASSERT_TRUE(shows(1));
    const auto add = [&r] { r.addNewItemToInvoice({}, 1, 7, "Cake", "Piece", 0, 1, 8, 8); };

    server->replyJson(kAdd, {{"status", "success"}});
    // The second line is put into the server's record first, so the reload after the add can bring
    // it back.
    details[1]["details"] = QJsonArray{line(10, "Tea", 1, 10), line(11, "Cake", 1, 8)};
    ASSERT_TRUE(lineAnswer(add));
    ASSERT_TRUE(waitFor([&] { return r.currentInvoice->details.size() == 2; }));
    EXPECT_EQ(dialogTexts(), QStringList({txt("24") + " | " + txt("237")}));

    dialogs->clear();
    server->replyJson(kAdd, {{"status", "error"}, {"message", "x"}});
    ASSERT_TRUE(lineAnswer(add));
    // Unlike update and delete, a refused add does not show the server's own message "x" but a
    // fixed text.
    EXPECT_EQ(dialogTexts(), QStringList({"❌ Error | " + txt("238")}));

    dialogs->clear();
    // Without an answer nobody knows whether the line was stored, and adding again could double
    // it. The dialog therefore asks for a check, and the invoice is reloaded to make that
    // possible.
    server->replyNever(kAdd);
    const int before = server->count(kDetails);
    ASSERT_TRUE(lineAnswer(add));
    EXPECT_EQ(dialogTexts(), QStringList({"❌ Error | The server did not answer; check the lines before adding again"}));
    ASSERT_TRUE(waitFor([&] { return server->count(kDetails) > before; }));
}

TEST_F(OnlineRegisterTest, AdministratorsListNamesTheFirstBranchAndAFailedLoadIsAFailure) {
    // Set before open(), which sends the list request that has to carry the administrator's type.
    asAdmin();
    serveList({row(1, "2024-05-01T10:00:00", 10)});
    auto& r = open();
    EXPECT_EQ(lastOn(kList).form.value("user_type"), "admin");
    EXPECT_EQ(lastOn(kList).form.value("branch_id"), "3");
    ASSERT_TRUE(r.companyKnown());

    server->replyHtmlError(kList);
    r.getData();
    ASSERT_TRUE(waitFor([&] { return r.statusRequest != StatusRequest::loading; }));
    // A broken answer must look neither like a loaded list nor like a register without invoices.
    EXPECT_NE(r.statusRequest, StatusRequest::success);
    EXPECT_NE(r.statusRequest, StatusRequest::empty);
    // Status "failure" in well-formed JSON is different: it is read as no invoices, so the state
    // becomes empty.
    server->replyJson(kList, {{"status", "failure"}});
    r.getData();
    ASSERT_TRUE(waitFor([&] { return r.statusRequest == StatusRequest::empty; }));
}

}  // namespace

namespace {

// The body starts with a stray notice before the JSON, which the byte reader has to skip.
TEST(OnlineRegisterDetailReply, ReadsTheRecordFromTheBytesAsTheDecodedReplyWouldGiveIt) {
    const QByteArray body =
        R"(Notice: x {"status":"success","message":"ok","data":{"id":7,"final_amount":"62.10","closure_id":null,)"
        R"("details":[{"id":1,"product_name":"Tea","quantity":2.5,"unit_price":8,"addons_price":3,"total_price":23,)"
        R"("unit":"Cup","addons":[{"addons_name":"Milk","addons_price":1.5,"addons_quantity":2}]}],"payments":[]}})";
    const OnlineSalesInvoiceData::DetailReply r = OnlineSalesInvoiceData::readDetailReply(body, 200);
    EXPECT_EQ(r.status, "success");
    EXPECT_EQ(r.message, "ok");
    ASSERT_TRUE(r.invoice.has_value());
    // QJsonDocument refuses leading text, so the comparison copy is cut at the first brace.
    const QByteArray json = body.mid(body.indexOf('{'));
    // The same invoice as the decoded reply gives.
    EXPECT_EQ(r.invoice->toJson(),
              SalesInvoiceModel::fromJson(QJsonDocument::fromJson(json).object().value("data").toObject().toVariantMap())
                  .toJson());
    const SalesInvoiceModel m = *r.invoice;
    EXPECT_EQ(m.id, 7);
    EXPECT_DOUBLE_EQ(m.finalAmount.value_or(0), 62.10);
    ASSERT_EQ(m.details.size(), 1);
    EXPECT_DOUBLE_EQ(m.details.first().quantity.value_or(0), 2.5);
    ASSERT_TRUE(m.details.first().addons.has_value());
    EXPECT_EQ(m.details.first().addons->first().addonsName, "Milk");

    // A page without JSON and a reply cut off halfway both have to report an error and hold no
    // record, although the HTTP status passed in is 200.
    for (const QByteArray& bad : {QByteArray("<html>Fatal error</html>"), QByteArray(R"({"status":"success","data":{"id":)")}) {
        const OnlineSalesInvoiceData::DetailReply b = OnlineSalesInvoiceData::readDetailReply(bad, 200);
        EXPECT_FALSE(b.error.isEmpty());
        EXPECT_FALSE(b.hasData());
    }
    // A well-formed refusal keeps its status and simply has no record.
    const OnlineSalesInvoiceData::DetailReply refused =
        OnlineSalesInvoiceData::readDetailReply(R"({"status":"error","message":"none"})", 200);
    EXPECT_EQ(refused.status, "error");
    EXPECT_FALSE(refused.hasData());
}

// The invoice read from the bytes is the one the decoded map gives, and a
// record the invoice's rules refuse is refused with the same reason.
TEST(OnlineRegisterDetailReply, ReadsAndRefusesRecordsAsTheDecodedMapDoes) {
    const QByteArray line = R"({"id":1,"product_name":"Tea","quantity":2,"unit_price":"8","unit":"Cup",)"
                            R"("addons":[{"id":3,"addons_name":"Milk","addons_price":1.5,"addons_quantity":2}]})";
    // Accepted and refused records are mixed on purpose and carry no verdict:
    // SalesInvoiceModel::fromJson decides for each. The double id 7 and 8, for example, must come
    // out as the decoded map has it, whichever one a byte reader meets first.
    const QList<QByteArray> records = {
        R"({"id":7,"branch_id":2,"customer_name":"Ali","final_amount":"62.10","tax_amount":"x","closure_id":"null",)"
        R"("details":[)" + line + "," + line + R"(],"payments":[{"id":1,"paid_amount":"5.5","payment_method":"cash"}]})",
        R"({"id":7,"details":null,"payments":null,"closure_id":4})",
        R"({"id":7,"id":8,"customer_name":null})",
        R"({"id":7,"details":[{"id":1,"addons":null,"quantity":null}]})",
        R"({"id":"7"})",
        R"({"id":7,"customer_name":5})",
        R"({"id":7,"details":"none"})",
        R"({"id":7,"details":[)" + line + R"(,3]})",
        R"({"id":7,"payments":[{"id":1.5}]})",
        R"({"id":7,"details":[{"id":1,"quantity":"2"}]})",
        R"({"id":7,"details":[{"id":1,"addons":[{"addons_name":"Milk","addons_price":1}]}]})",
        R"({"id":7,"details":[{"id":1,"addons":{"addons_name":"Milk"}}]})",
    };
    for (const QByteArray& record : records) {
        SCOPED_TRACE(record.toStdString());
        const QByteArray body = R"({"status":"success","data":)" + record + "}";
        const OnlineSalesInvoiceData::DetailReply r = OnlineSalesInvoiceData::readDetailReply(body, 200);
        // error is for replies that cannot be read. A record that breaks the invoice's rules is
        // still data, and its reason goes into refusal instead.
        ASSERT_TRUE(r.error.isEmpty());
        ASSERT_TRUE(r.hasData());
        const QVariantMap decoded = QJsonDocument::fromJson(body).object().value("data").toObject().toVariantMap();
        QString refusal;
        std::optional<SalesInvoiceModel> expected;
        // fromJson throws on a record it refuses. The text is kept for comparison and stays empty
        // for an accepted record, so one check on refusal covers both outcomes.
        try {
            expected = SalesInvoiceModel::fromJson(decoded);
        } catch (const std::exception& e) {
            refusal = QString::fromUtf8(e.what());
        }
        EXPECT_EQ(r.refusal, refusal);
        // Must stop the test on a mismatch, because r.invoice is dereferenced below on the
        // strength of expected alone.
        ASSERT_EQ(r.invoice.has_value(), expected.has_value());
        if (expected) {
            EXPECT_EQ(r.invoice->toJson(), expected->toJson());
        }
    }
}

}  // namespace
