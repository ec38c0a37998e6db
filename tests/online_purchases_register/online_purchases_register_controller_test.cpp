/*
 * Drives the purchase register's controller against scripted server replies. A test scripts the
 * list with serveList(), which also gives each row a detail record, then calls open() for a
 * controller and waits with shows() until an invoice has been read. Changes are judged from three
 * sides: the form fields as sent, the dialogs recorded, and what selectedInvoice and
 * filteredInvoices hold afterwards. Replies and preferences that the first load depends on have to
 * be set before open().
 */
#include "online_purchases_register/online_purchases_register_fixture.h"

#include "core/shared/invoice_register_rules.h"

namespace {

using Fields = QList<QPair<QString, QString>>;

}  // namespace

TEST_F(OnlinePurchasesRegisterTest, ListLoadsInTheServersOrderForTheUsersBranchScope) {
    QJsonObject bare{{"id", 8}, {"created_at", "2024-05-01T07:00:00Z"}};  // no amounts, no supplier, UTC
    serveList({row(5, minutesAgo(10), 50), row(9, minutesAgo(20), 90, "deferred", "Nile"), row(7, minutesAgo(5), 70), bare});
    auto& r = open();
    ASSERT_EQ(r.statusRequest, StatusRequest::success);
    ASSERT_EQ(r.invoices.size(), 4);
    EXPECT_EQ(r.invoices.at(1).id, 9);
    EXPECT_EQ(r.invoices.at(1).supplierName, "Nile");
    EXPECT_EQ(r.invoices.at(3).finalAmount, 0);
    // The stamp stands for local wall time, so a text ending in Z is converted first: at UTC+3,
    // 07:00Z counts as 10:00.
    EXPECT_EQ(store->heldRows().at(3).stamp, InvoiceRegisterRules::wallMs(QDateTime(QDate(2024, 5, 1), QTime(7, 0), Qt::UTC).toLocalTime()));
    ASSERT_TRUE(shows(5)) << "the first of the reply, unsorted";
    // fieldsOf() keeps the order of the request body, so this pins the order of the fields as well
    // as their values.
    EXPECT_EQ(fieldsOf(lastOn(kList)), (Fields{{"user_type", "cashier"}, {"branch_id", "3"}}));
    EXPECT_EQ(lastOn(kDetails).form.value("id"), "5");

    // An administrator is asked for every branch.
    asAdmin();
    // The scope goes out with the list request, so the changed user needs a fresh load. The
    // branch_id field must then be absent, not merely empty.
    open();
    EXPECT_EQ(fieldsOf(lastOn(kList)), (Fields{{"user_type", "admin"}}));
}

TEST_F(OnlinePurchasesRegisterTest, FailedOrUnreadableListsEndInTheirStates) {
    struct Case {
        const char* name;
        std::function<void()> serve;
        StatusRequest status;
    };
    // A well-formed reply with another status, an HTTP error and a body that is not JSON each end
    // in a different state, so the page can tell them apart.
    const QList<Case> cases{
        {"other status", [this] { server->replyJson(kList, {{"status", "empty"}, {"data", QJsonArray{}}}); }, StatusRequest::empty},
        {"server error", [this] { server->replyStatus(kList, 500); }, StatusRequest::serverFailure},
        {"html", [this] { server->replyRaw(kList, "<html>Fatal error</html>"); }, StatusRequest::serverException},
        {"unreadable record",
         [this] {
             // An object where the supplier's text belongs makes this record unreadable. It takes
             // the readable record 1 down with it: the list ends empty rather than half filled.
             QJsonObject bad = row(2, minutesAgo(1), 20);
             bad.insert("supplier_name", QJsonObject{{"x", 1}});
             server->replyJson(kList, {{"status", "success"}, {"data", QJsonArray{row(1, minutesAgo(1), 10), bad}}});
         },
         StatusRequest::empty},
    };
    for (const Case& k : cases) {
        details.clear();
        k.serve();
        auto& r = open();
        EXPECT_EQ(r.statusRequest, k.status) << k.name;
        EXPECT_TRUE(r.invoices.isEmpty()) << k.name;
        EXPECT_FALSE(r.selectedInvoice) << k.name;
        // A failed load must also drop the busy flag, or the register would look as if it were
        // still filtering.
        EXPECT_FALSE(r.isFiltering) << k.name;
    }
}

TEST_F(OnlinePurchasesRegisterTest, FilterPassKeepsWholeDaysExactSuppliersAndSortsHighestFirst) {
    // The rows sit on the edges of the filters: midnight of the first day and one second later,
    // the last second of May and the first moment of June, a date that cannot be read, and
    // supplier names that differ from "ABC" by a suffix or by case.
    serveList({row(1, "2024-05-01T00:00:00", 10, "cash", "ABC"), row(2, "2024-05-01T00:00:01", 20, "cash", "ABC"),
               row(3, "2024-05-31T23:59:59", 30, "deferred", "ABC Trading"), row(4, "2024-06-01T00:00:00", 40, "cash", "abc"),
               row(5, "yesterday", 50, "cash", "ABC", "4"), row(6, "2024-05-15T12:00:00", 60, "deferred", "ABC", "4")});
    auto& r = open();
    const auto numbers = [&r] {
        QList<qint64> out;
        for (const PurchaseRegisterRow& i : r.filteredInvoices) out << i.id;
        return out;
    };
    r.fromDate = QDateTime(QDate(2024, 5, 1), QTime(0, 0));
    r.toDate = QDateTime(QDate(2024, 5, 31), QTime(0, 0));
    filterNow();
    // Row 2 is one second into 1 May and row 3 is the last second of 31 May, though toDate itself
    // says 00:00 of that day. Row 1 at exactly midnight, row 4 in June and the undated row 5 drop
    // out. The order is by number, highest first, not the reply's.
    EXPECT_EQ(numbers(), (QList<qint64>{6, 3, 2}));
    EXPECT_TRUE(r.hasActiveFilters);
    ASSERT_TRUE(shows(6));

    r.supplierFilter = "ABC";
    filterNow();
    EXPECT_EQ(numbers(), (QList<qint64>{6, 2})) << "neither \"ABC Trading\" nor \"abc\"";
    r.paymentFilter = "deferred";
    filterNow();
    // Filters add up: of rows 6 and 2, which passed the dates and the supplier, row 2 was paid in
    // cash and goes.
    EXPECT_EQ(numbers(), (QList<qint64>{6}));

    // Clearing keeps walking the last result; the branch alone is a filter.
    r.clearAllFilters();
    // Clearing resets the criteria but runs no new pass, so the flag falls while the single result
    // stays in place for stepping.
    EXPECT_FALSE(r.hasActiveFilters);
    EXPECT_EQ(numbers(), (QList<qint64>{6}));
    r.applyBranchFilter("4");
    ASSERT_TRUE(waitFor([&] { return !r.isFiltering; }));
    repliesTakenIn();
    // Row 5 is back because no date bound is set any more; its unreadable date counted against it
    // only while there was one.
    EXPECT_EQ(numbers(), (QList<qint64>{6, 5}));
    EXPECT_TRUE(r.hasActiveFilters);
    r.applyBranchFilter("all");
    ASSERT_TRUE(waitFor([&] { return !r.isFiltering; }));
    repliesTakenIn();
    EXPECT_FALSE(r.hasActiveFilters);
    // "all" lifts the branch filter yet still runs a pass, which is why the whole list now appears
    // highest first instead of in the reply's order.
    EXPECT_EQ(numbers(), (QList<qint64>{6, 5, 4, 3, 2, 1}));
}

TEST_F(OnlinePurchasesRegisterTest, NumberSearchIsExactAndStepsStopAtTheEnds) {
    serveList({row(120, minutesAgo(1), 1), row(12, minutesAgo(1), 2), row(112, minutesAgo(1), 3)});
    auto& r = open();
    // Both 120 and 112 contain "12", so a search by substring would find three rows here.
    r.filterByInvoiceNumber("12");
    ASSERT_TRUE(shows(12));
    ASSERT_EQ(r.filteredInvoices.size(), 1);
    r.filterByInvoiceNumber("");
    ASSERT_TRUE(shows(120));
    EXPECT_EQ(r.filteredInvoices.at(2).id, 112) << "the reply's order";

    // The steps run against the list's index: next moves towards 0 and previous towards the end.
    // Hence firstInvoice() lands on 112 at index 2 and lastInvoice() on 120 at index 0.
    r.nextInvoice();  // at 0: nothing
    repliesTakenIn();
    EXPECT_EQ(r.currentIndex, 0);
    r.previousInvoice();
    ASSERT_TRUE(shows(12));
    r.firstInvoice();
    ASSERT_TRUE(shows(112));
    r.previousInvoice();  // at the last: nothing
    repliesTakenIn();
    EXPECT_EQ(r.currentIndex, 2);
    r.lastInvoice();
    ASSERT_TRUE(shows(120));

    // No row has this number, so the selection is emptied. Each of the four steps must then cope
    // with an empty result and leave it unselected.
    r.filterByInvoiceNumber("7");
    repliesTakenIn();
    EXPECT_FALSE(r.selectedInvoice);
    for (auto step : {&PurchasesInvoiceViewControllerImp::nextInvoice, &PurchasesInvoiceViewControllerImp::previousInvoice,
                      &PurchasesInvoiceViewControllerImp::firstInvoice, &PurchasesInvoiceViewControllerImp::lastInvoice})
        (r.*step)();
    repliesTakenIn();
    EXPECT_FALSE(r.selectedInvoice);
}

TEST_F(OnlinePurchasesRegisterTest, TheDayWindowLocksAtFourteenFortyMinutesAndLockedLinesSendNothing) {
    // This is the same moment as row 2's, 1440 minutes ago, but written in UTC. Reading it as
    // local time would shift its age by the zone's offset and could change the lock.
    const QString utc = clock.addSecs(-1440 * 60).toUTC().toString(Qt::ISODate);  // "…Z": read as UTC
    serveList({row(1, minutesAgo(1439), 10), row(2, minutesAgo(1440), 20), row(3, "31/12/2024", 30), row(4, utc, 40)});
    auto& r = open();
    // At 1439 minutes the invoice is open, at 1440 it is locked. Row 3's date cannot be read, so
    // it has no age and stays open.
    const QList<std::pair<qint64, bool>> expected{{1, false}, {2, true}, {3, false}, {4, true}};
    for (int i = 0; i < expected.size(); ++i) {
        // loadInvoiceDetails() is given just the number, so the index is moved along with it to
        // keep the two in step.
        r.currentIndex = i;
        r.loadInvoiceDetails(expected.at(i).first);
        ASSERT_TRUE(shows(expected.at(i).first));
        EXPECT_EQ(r.isInvoiceLocked, expected.at(i).second) << expected.at(i).first;
    }
    // Invoice 4 is shown and locked: nothing goes out.
    r.updateInvoiceDetail(40, 2, 3);
    r.deleteInvoiceDetail(40);
    r.addNewItemToInvoice(4, 1, "Rice", "Bag", 1, 5, 5);
    repliesTakenIn();
    // The controller drops changes to a locked invoice silently. The warning the user sees comes
    // from the page, whose tests check it.
    EXPECT_EQ(server->count(kUpdate) + server->count(kDelete) + server->count(kAdd), 0);
    EXPECT_TRUE(dialogs->shown().isEmpty());
}

TEST_F(OnlinePurchasesRegisterTest, AnUpdateSendsItsFieldsAndShowsOnlyWhatTheServerHolds) {
    serveList({row(7, minutesAgo(5), 150)});
    details[7]["details"] = QJsonArray{line(70, "Rice", 1, 100), line(71, "Salt", 1, 50)};
    auto& r = open();
    ASSERT_TRUE(shows(7));

    // Refusals leave the line; each says why.
    struct Refusal {
        const char* name;
        std::function<void()> serve;
        QString message;
    };
    const QString fallback = "The line could not be changed";
    // An update passes the server's own message on when there is one. A bare error, a body that is
    // not JSON and a missing answer all fall back to the same text.
    const QList<Refusal> refusals{
        {"error with message", [this] { server->replyJson(kUpdate, {{"status", "error"}, {"message", "Stock too low"}}); }, "Stock too low"},
        {"error bare", [this] { server->replyJson(kUpdate, {{"status", "error"}}); }, fallback},
        {"html", [this] { server->replyRaw(kUpdate, "<b>Warning</b>"); }, fallback},
        {"silence", [this] { server->replyNever(kUpdate); }, fallback},
    };
    for (const Refusal& k : refusals) {
        k.serve();
        dialogs->clear();
        ASSERT_TRUE(lineAnswer([&] { r.updateInvoiceDetail(70, 2.5, 12); })) << k.name;
        EXPECT_EQ(dialogTexts(), QStringList({txt("105") + " | " + k.message})) << k.name;
        // The new quantity must not appear before the server has accepted it, so after each
        // refusal the line still reads 1 and the total 150.
        EXPECT_DOUBLE_EQ(r.selectedInvoice->details.first().quantity.value_or(0), 1) << k.name;
        EXPECT_DOUBLE_EQ(r.selectedInvoice->finalAmount.value_or(0), 150) << k.name;
    }
    // Whole numbers go out with a decimal, 12 as "12.0", and without a default cost center the
    // field carries the word "null" instead of being left out.
    EXPECT_EQ(fieldsOf(lastOn(kUpdate)),
              (Fields{{"detailId", "70"}, {"user_id", "9"}, {"quantity", "2.5"}, {"unitPrice", "12.0"}, {"cost_center_id", "null"}}));

    // "success": the invoice is read again and shows the server's figures.
    server->replyJson(kUpdate, {{"status", "success"}});
    details[7]["details"] = QJsonArray{line(70, "Rice", 2.5, 12), line(71, "Salt", 1, 50)};
    // The lines add up to 2.5 × 12 + 50 = 80. The extra half shows whether the total was taken
    // from the server or summed on this side.
    details[7]["final_amount"] = 80.5;
    const int reads = server->count(kDetails);
    dialogs->clear();
    ASSERT_TRUE(lineAnswer([&] { r.updateInvoiceDetail(70, 2.5, 12); }));
    ASSERT_TRUE(waitFor([&] { return server->count(kDetails) > reads && r.selectedInvoice->finalAmount.value_or(0) == 80.5; }));
    EXPECT_DOUBLE_EQ(r.selectedInvoice->details.first().quantity.value_or(0), 2.5);
    EXPECT_TRUE(dialogs->shown().isEmpty());
}

TEST_F(OnlinePurchasesRegisterTest, ADeleteReloadsTheServersTotalsAndARefusalKeepsTheLine) {
    prefs().setString("default_purchases_cost_center", "4");
    serveList({row(7, minutesAgo(5), 155.25)});
    // A reference into details: later changes through d alter what the next read of invoice 7
    // returns.
    QJsonObject& d = details[7];
    d["details"] = QJsonArray{line(70, "Rice", 1, 100), line(71, "Salt", 1, 50)};
    d["tax_percent"] = 15;
    d["discount_percent"] = 10;
    auto& r = open();
    ASSERT_TRUE(shows(7));

    server->replyJson(kDelete, {{"status", "error"}, {"message", "last line"}});
    ASSERT_TRUE(lineAnswer([&] { r.deleteInvoiceDetail(71); }));
    // Unlike an update, a refused delete shows a fixed message and not the server's "last line".
    EXPECT_EQ(dialogTexts(), QStringList({txt("105") + " | " + txt("266")}));
    EXPECT_EQ(r.selectedInvoice->details.size(), 2);
    EXPECT_EQ(fieldsOf(lastOn(kDelete)), (Fields{{"detailId", "71"}, {"user_id", "9"}, {"cost_center_id", "4"}}));

    // The figures are the server's as stored (a sum of our own would say 105 here).
    server->replyJson(kDelete, {{"status", "success"}});
    d["details"] = QJsonArray{line(70, "Rice", 1, 100)};
    // A sum from the percentages would be 100 - 10 + 15 = 105, so 103.25 can only have come from
    // the stored record.
    d["total_amount"] = 100;
    d["final_amount"] = 103.25;
    dialogs->clear();
    ASSERT_TRUE(lineAnswer([&] { r.deleteInvoiceDetail(71); }));
    ASSERT_TRUE(waitFor([&] { return r.selectedInvoice->details.size() == 1; }));
    EXPECT_DOUBLE_EQ(r.selectedInvoice->finalAmount.value_or(0), 103.25);
    EXPECT_DOUBLE_EQ(r.filteredInvoices.first().finalAmount, 103.25) << "the row follows the stored invoice";
    EXPECT_EQ(dialogTexts(), QStringList({txt("127") + " | " + txt("265")}));
}

TEST_F(OnlinePurchasesRegisterTest, AnAddSendsTheInstallationsBranchAndAnswersEachOutcome) {
    serveList({row(7, minutesAgo(5), 10)});
    auto& r = open();
    ASSERT_TRUE(shows(7));

    server->replyJson(kAdd, {{"status", "success"}});
    details[7]["details"] = QJsonArray{line(70, "Rice", 1, 10), line(72, "Oil", 1.5, 8)};
    // The last two arguments are the line's total and then its unit price: 1.5 × 8 = 12. Swapping
    // them would send a wrong price without any error.
    ASSERT_TRUE(lineAnswer([&] { r.addNewItemToInvoice(7, 33, "Oil", "Can", 1.5, 12, 8); }));
    ASSERT_TRUE(waitFor([&] { return r.selectedInvoice->details.size() == 2; }));
    EXPECT_EQ(dialogTexts(), QStringList({txt("24") + " | " + txt("237")}));
    EXPECT_EQ(fieldsOf(lastOn(kAdd)),
              (Fields{{"invoice_id", "7"}, {"branch_id", "3"}, {"user_id", "9"}, {"product_id", "33"}, {"product_name", "Oil"},
                      {"quantity", "1.5"}, {"unit_price", "8.0"}, {"total_price", "12.0"}, {"unit", "Can"}, {"cost_center_id", "null"}}));

    server->replyJson(kAdd, {{"status", "error"}});
    dialogs->clear();
    ASSERT_TRUE(lineAnswer([&] { r.addNewItemToInvoice(7, 33, "Oil", "Can", 1, 8, 8); }));
    EXPECT_EQ(dialogTexts(), QStringList({txt("105") + " | " + txt("238")}));

    // No answer: the invoice is read again, and the user is asked to look first.
    server->replyNever(kAdd);
    const int reads = server->count(kDetails);
    dialogs->clear();
    ASSERT_TRUE(lineAnswer([&] { r.addNewItemToInvoice(7, 33, "Oil", "Can", 1, 8, 8); }));
    // Without an answer nobody knows whether the line was stored, and a second try could add it
    // twice. That is why this case has its own message and a reload.
    EXPECT_EQ(dialogTexts(), QStringList({txt("105") + " | The server did not answer; check the lines before adding again"}));
    EXPECT_TRUE(waitFor([&] { return server->count(kDetails) > reads; }));

    // No branch on this device: "1351", nothing sent.
    prefs().remove("selected_branch_id");
    // The branch is looked up at the moment of adding, so removing it after the register has
    // opened still stops the request.
    const int adds = server->count(kAdd);
    dialogs->clear();
    r.addNewItemToInvoice(7, 33, "Oil", "Can", 1, 8, 8);
    repliesTakenIn();
    EXPECT_EQ(dialogTexts(), QStringList({txt("105") + " | " + txt("1351")}));
    EXPECT_EQ(server->count(kAdd), adds);
}

TEST_F(OnlinePurchasesRegisterTest, WithoutTheRightTheChangesAndTheAddPageAreRefusedUnsent) {
    serveList({row(7, minutesAgo(5), 10)});
    // Both rights are taken away before the register opens, and each of the four calls below must
    // answer with its own dialog.
    prefs().setBool("can_edit_invoice", false);
    prefs().setBool("can_delete_invoice", false);
    auto& r = open();
    ASSERT_TRUE(shows(7));
    dialogs->clear();
    r.updateInvoiceDetail(70, 2, 2);
    r.addNewItemToInvoice(7, 1, "Rice", "Bag", 1, 1, 1);
    r.deleteInvoiceDetail(70);
    r.goToAddInvoice();
    repliesTakenIn();
    ASSERT_EQ(dialogs->shown().size(), 4);
    for (const auto& s : dialogs->shown()) EXPECT_EQ(s.request.message, "You do not have permission to perform this action");
    EXPECT_EQ(server->count(kUpdate) + server->count(kDelete) + server->count(kAdd), 0);
}

TEST_F(OnlinePurchasesRegisterTest, ADeviceWithoutABranchIsWarnedAndTheListLoadsAllTheSame) {
    prefs().remove("selected_branch_id");
    serveList({row(3, minutesAgo(5), 10)});
    auto& r = open();
    EXPECT_EQ(r.statusRequest, StatusRequest::success);
    ASSERT_TRUE(shows(3));
    // The warning does not hold up the list, so it is waited for on its own and not assumed to be
    // there once the invoice shows.
    ASSERT_TRUE(waitFor([&] { return !dialogs->shown().isEmpty(); }));
    EXPECT_EQ(dialogTexts(), QStringList({txt("483") + " | " + txt("1352")}));
    EXPECT_TRUE(dialogs->shown().first().request.answerRequired);
}
