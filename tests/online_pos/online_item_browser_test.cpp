// The online item browser: its three requests by user and branch, the
// search over every item, and a category's items in their two forms.
#include "online_pos/online_pos_fixture.h"

#include "controller/sales/online_till_items.h"
#include "controller/sales/sales_invoice_add_controller.h"
#include "support/held_search.h"

namespace {

// The Arabic name is the English one with a letter added, so a search for English text can match
// both names of one item. Each row says category "1", so what category "4" shows rests on the
// server's answer and not on the rows.
QJsonObject itemRow(const QString& id, const QString& en, const QString& barcode) {
    return {{"items_id", id.toInt()}, {"items_name_ar", en + " ع"}, {"items_name_en", en}, {"items_barcode", barcode},
            {"items_image", ""}, {"items_categories_id", "1"}};
}

class OnlineBrowserTest : public OnlinePosTest {
protected:
    // The three rows are made for the search "ABC": the first has it in lower case in its name,
    // the second inside its barcode "77ABC9", the third nowhere.
    void SetUp() override {
        OnlinePosTest::SetUp();
        server->replyJson("/branches/viewbranches.php",
                          {{"status", "success"}, {"data", QJsonArray{QJsonObject{{"id", 3}, {"name_ar", "ف"}, {"name_en", "B"}}}}});
        server->replyJson("/sales_invoice/viewallinvoiceitems.php",
                          {{"status", "success"},
                           {"data", QJsonArray{itemRow("1", "abc soap", "111"), itemRow("2", "Tea", "77ABC9"),
                                               itemRow("3", "Milk", "123")}}});
        server->replyJson("/sales_invoice/viewinvoicecategories.php",
                          {{"status", "success"},
                           {"categories", QJsonObject{{"data", QJsonArray{QJsonObject{{"id", 4}, {"name_ar", "م"}, {"name_en", "Drinks"}}}}}}});
    }
    // The type goes into both the preferences and the manager's row so that the two agree. The row
    // names branch 3 for an administrator too, so a request without a branch follows from the user
    // type and not from missing data. Call it before started().
    void signIn(const QString& type) {
        prefs().setString("userType", type);
        server->replyJson("/managers/viewmanagers.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 9}, {"name", "Sara"}, {"user_type", type}, {"branch_id", 3}}}}});
    }
    // Returns without waiting for any answer, so callers go through loaded() before they read
    // items or categories.
    std::unique_ptr<SalesInvoiceAddControllerImp> started() {
        auto b = std::make_unique<SalesInvoiceAddControllerImp>(std::make_unique<OnlineTillItems>());
        b->onInit();
        return b;
    }
    // Items and categories arrive by separate requests, so both are checked along with the status.
    // The 3 is the number of rows SetUp serves; change them together, or this waits out its 6000
    // ms and returns false.
    bool loaded(SalesInvoiceAddControllerImp* b) {
        return waitFor([b] { return b->allItems().size() == 3 && !b->categories().isEmpty() &&
                                    b->statusRequest() != StatusRequest::loading; }, 6000);
    }
};

}  // namespace

// An administrator's requests name no branch; a cashier's carry his.
TEST_F(OnlineBrowserTest, RequestsCarryTheBranchOnlyForUsersBoundToOne) {
    for (const QString& type : {QStringLiteral("admin"), QStringLiteral("cashier")}) {
        SCOPED_TRACE(type.toStdString());
        // Drops the administrator's requests before the cashier's round, because first() below
        // would otherwise pick up the earlier round's request.
        server->clearRequests();
        signIn(type);
        auto b = started();
        ASSERT_TRUE(loaded(b.get()));
        for (const QString& path : {QStringLiteral("/sales_invoice/viewallinvoiceitems.php"),
                                    QStringLiteral("/sales_invoice/viewinvoicecategories.php")}) {
            const FakeCompanyServer::Request r = requestsTo(path).first();
            EXPECT_EQ(r.form.value("user_type"), type);
            // Tests that the field is absent, which an empty value would not satisfy.
            EXPECT_EQ(r.form.contains("branch_id"), type == "cashier");
            if (type == "cashier") {
                EXPECT_EQ(r.form.value("branch_id"), "3");
            }
        }
    }
}

// The search lower-cases and runs over both names and the barcode of every
// item, whatever category is shown; "All" clears the category.
TEST_F(OnlineBrowserTest, SearchFindsAcrossCategoriesAndACategoryMayBeOneItem) {
    signIn("cashier");
    auto b = started();
    ASSERT_TRUE(loaded(b.get()));
    // Here "data" is a single object and not an array, and it must still be read as a list of one
    // item.
    server->replyJson("/sales_invoice/viewinvoiceitems.php", {{"status", "success"}, {"data", itemRow("3", "Milk", "123")}});
    b->changeCategories(0, "4");
    // The whole catalogue has three items, so a count of 1 shows that the category's answer is in;
    // a status of success alone could be left from the first load.
    ASSERT_TRUE(waitFor([&b] { return b->statusRequest() == StatusRequest::success && b->filteredCount() == 1; }));
    EXPECT_EQ(b->filteredAt(0).itemsNameEn.value_or(""), "Milk");
    EXPECT_EQ(requestsTo("/sales_invoice/viewinvoiceitems.php").first().form.value("id"), "4");
    EXPECT_EQ(b->selectedCategoryIndex(), std::optional<int>(0));

    // The category is still selected here, yet its only item, Milk, drops out and two items from
    // outside it come in, in the order the server listed them.
    ASSERT_TRUE(searchShown(*b, "ABC", &waitFor));
    ASSERT_EQ(b->filteredCount(), 2);
    EXPECT_EQ(b->filteredAt(0).itemsNameEn.value_or(""), "abc soap");
    EXPECT_EQ(b->filteredAt(1).itemsNameEn.value_or(""), "Tea");
    // An empty search gives all three items, not the category's one.
    ASSERT_TRUE(searchShown(*b, "", &waitFor));
    EXPECT_EQ(b->filteredCount(), 3);

    // Nothing waits between these two calls, so "All" is asked for right after the category. The
    // selection must be cleared by the time showAllItems returns, before its answer is awaited.
    b->changeCategories(0, "4");
    b->showAllItems();
    EXPECT_FALSE(b->selectedCategoryIndex().has_value());
    ASSERT_TRUE(waitFor([&b] { return b->statusRequest() == StatusRequest::success && b->filteredCount() == 3; }));

    // A failed "All" keeps what was shown and says why.
    server->replyStatus("/sales_invoice/viewallinvoiceitems.php", 500);
    b->showAllItems();
    ASSERT_TRUE(waitFor([&b] { return b->statusRequest() == StatusRequest::serverFailure; }));
    EXPECT_EQ(b->allItems().size(), 3);
}

// A catalogue or a category the server answers "empty" holds nothing: the
// panel shows its empty state, never a failure over the items of before.
TEST_F(OnlineBrowserTest, AnEmptyCatalogueOrCategoryIsTheEmptyState) {
    signIn("cashier");
    auto b = started();
    ASSERT_TRUE(loaded(b.get()));

    server->replyJson("/sales_invoice/viewinvoiceitems.php", {{"status", "empty"}});
    b->changeCategories(0, "4");
    // Waiting for any end state lets the next check report a wrong one instead of timing out. It
    // needs the status to be loading already when changeCategories returns.
    ASSERT_TRUE(waitFor([&b] { return b->statusRequest() != StatusRequest::loading; }));
    EXPECT_EQ(statusRequestText(b->statusRequest()), statusRequestText(StatusRequest::empty));
    EXPECT_EQ(b->filteredCount(), 0);

    server->replyJson("/sales_invoice/viewallinvoiceitems.php", {{"status", "empty"}});
    b->showAllItems();
    ASSERT_TRUE(waitFor([&b] { return b->statusRequest() != StatusRequest::loading; }));
    EXPECT_EQ(statusRequestText(b->statusRequest()), statusRequestText(StatusRequest::empty));
    // An empty catalogue clears the full list as well as the shown one.
    EXPECT_TRUE(b->allItems().isEmpty());
    EXPECT_EQ(b->filteredCount(), 0);

    // A refusal is still a failure and keeps what was shown.
    server->replyJson("/sales_invoice/viewallinvoiceitems.php",
                      {{"status", "success"}, {"data", QJsonArray{itemRow("1", "abc soap", "111")}}});
    // Refills the catalogue with one item first, since after an empty list "kept" and "cleared"
    // would both read 0.
    b->showAllItems();
    ASSERT_TRUE(waitFor([&b] { return b->statusRequest() == StatusRequest::success && b->allItems().size() == 1; }));
    server->replyJson("/sales_invoice/viewallinvoiceitems.php", {{"status", "failure"}});
    b->showAllItems();
    ASSERT_TRUE(waitFor([&b] { return b->statusRequest() != StatusRequest::loading; }));
    // A refusal in the answer's body is failure, while the HTTP status 500 in the test above is
    // serverFailure.
    EXPECT_EQ(statusRequestText(b->statusRequest()), statusRequestText(StatusRequest::failure));
    EXPECT_EQ(b->allItems().size(), 1);
}
