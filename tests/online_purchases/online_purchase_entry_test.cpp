/*
 * Exercises the purchase entry controller with the online item source behind it, and the cart's
 * warning when the device has no branch. The item rules are tested by handing reply bytes straight
 * to the source, with no request made; the category test goes through the fake server and so has
 * to wait for its replies. Searches are waited for as well, since their result need not be there
 * when the call returns.
 */
#include "online_purchases_fixture.h"
#include "controller/purchases/online_purchase_items.h"
#include "support/held_search.h"

namespace {

QJsonObject entryItem(int id, const QString& en, const QString& barcode) {
    // The barcode goes in untouched, so a test can pass one with spaces around it.
    return {{"items_id", id}, {"items_name_ar", en + " ع"}, {"items_name_en", en}, {"items_barcode", barcode},
            {"items_image", ""}, {"items_categories_id", "1"}};
}

CrudResult allReply(const QJsonObject& reply) {
    CrudResult r;
    // This is the status of the transfer alone; the "status" inside the body is judged separately,
    // so a body saying "failure" still ends as a failure.
    r.status = StatusRequest::success;
    r.body = QJsonDocument(reply).toJson(QJsonDocument::Compact);
    return r;
}

}  // namespace

// "All" read from its bytes: the barcode rules (the first item of a code,
// trimmed codes, letter case kept), the search, and what a reply that is no
// list leaves.
TEST_F(OnlinePurchasesTest, TheEntryControllerReadsAllItemsAndFindsCodes) {
    PurchasesInvoiceAddControllerImp entry{std::make_unique<OnlinePurchaseItems>()};
    entry.browse<OnlinePurchaseItems>()->takeAllItemsReply(allReply({{"status", "success"},
                                      {"data", QJsonArray{entryItem(1, "Tea", " 123 "), entryItem(2, "Cup", "123"),
                                                          entryItem(3, "Salt", "AbC")}}}));
    EXPECT_EQ(entry.statusRequest(), StatusRequest::success);
    ASSERT_EQ(entry.allItems().size(), 3);
    // Items 1 and 2 both come down to "123" once " 123 " is trimmed; the earlier one wins.
    EXPECT_EQ(entry.itemWithBarcode("123")->itemsId.value_or(""), "1");
    EXPECT_EQ(entry.itemWithBarcode("  123")->itemsId.value_or(""), "1");
    EXPECT_TRUE(entry.itemWithBarcode("AbC").has_value());
    EXPECT_FALSE(entry.itemWithBarcode("abc").has_value());
    ASSERT_TRUE(searchShown(entry, "SAL", &waitFor));
    ASSERT_EQ(entry.filteredItems().size(), 1) << "the query is lower-cased, the names too";
    ASSERT_TRUE(searchShown(entry, " sal", &waitFor));
    EXPECT_EQ(entry.filteredItems().size(), 0) << "the query is not trimmed";
    // The same text found nothing as a scanned code above: the exact lookup keeps case, the search
    // does not.
    ASSERT_TRUE(searchShown(entry, "abc", &waitFor));
    EXPECT_EQ(entry.filteredItems().size(), 1) << "barcodes are searched lower-cased";
    ASSERT_TRUE(searchShown(entry, "", &waitFor));
    EXPECT_EQ(entry.filteredItems().size(), 3);

    // An object under "data" is refused here, though a category's reply may carry one; the three
    // items read before must not stay on show.
    entry.browse<OnlinePurchaseItems>()->takeAllItemsReply(allReply({{"status", "success"}, {"data", QJsonObject{}}}));
    EXPECT_EQ(entry.statusRequest(), StatusRequest::failure);
    EXPECT_TRUE(entry.allItems().isEmpty());
    entry.browse<OnlinePurchaseItems>()->takeAllItemsReply(allReply({{"status", "failure"}}));
    EXPECT_EQ(entry.statusRequest(), StatusRequest::failure);
}

// A category's reply may carry one object under "data"; the request names
// the user's type and the category; the categories come from "categories".
TEST_F(OnlinePurchasesTest, TheEntryControllerLoadsCategoriesAndOneCategory) {
    server->replyJson(kCategories, {{"status", "success"},
                                    {"categories", QJsonObject{{"data", QJsonArray{QJsonObject{{"id", 4}, {"name_en", "Drinks"}}}}}}});
    server->replyJson("/purchases_invoice/viewinvoiceitems.php", {{"status", "success"}, {"data", entryItem(5, "Juice", "")}});
    PurchasesInvoiceAddControllerImp entry{std::make_unique<OnlinePurchaseItems>()};
    entry.getCategories();
    ASSERT_TRUE(waitFor([&] { return entry.categories().size() == 1; }));
    entry.changeCategories(0, "4");
    // Waiting for the item as well as the status keeps a success that came before the items from
    // ending the wait early.
    ASSERT_TRUE(waitFor([&] { return entry.statusRequest() == StatusRequest::success && entry.filteredItems().size() == 1; }));
    EXPECT_EQ(entry.filteredItems().first().itemsNameEn.value_or(""), "Juice");
    EXPECT_EQ(entry.selectedCategoryIndex(), 0);
    const FakeCompanyServer::Request r = requestsTo("/purchases_invoice/viewinvoiceitems.php").first();
    EXPECT_EQ(r.form.value("user_type"), "user");
    EXPECT_EQ(r.form.value("id"), "4");
}

// Opening the entry page's cart without a branch on this device warns and
// leads home.
TEST_F(OnlinePurchasesTest, ACartWithoutABranchWarns) {
    // Removed before the cart is made, because the cart looks for its branch while it starts.
    prefs().remove("selected_branch_id");
    makeCart();
    ASSERT_TRUE(waitFor([this] { return shownId("purchasesCartNoBranch"); }));
    EXPECT_EQ(dialogs->lastRequest().message, txt("1352"));
}
