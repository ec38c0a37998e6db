/*
 * Runs the online purchase-order form against a fake company server and checks what it sends and
 * how it takes the replies. SetUp() plants the replies the form loads from; a test that needs
 * another one replaces it before opening the page. openLoaded() opens the form and waits for its
 * loads, then the test saves through the controller and reads the recorded requests and dialogs.
 * Requests pile up for the whole test, so one that opens several pages must choose between the
 * first and the last entry.
 */
#include "po_form_fixture.h"

#include "core/constant/app_link.h"
#include "support/company_server_session.h"
#include "support/fake_company_server.h"
#include "support/sent_once_table.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

namespace {

// The paths serve twice: to plant a reply on the server and to pick the matching requests out
// again.
const QString kAdd = QStringLiteral("/purchase_orders/add_purchase_order.php");
const QString kEdit = QStringLiteral("/purchase_orders/edit_purchase_order.php");
const QString kItems = QStringLiteral("/items/viewitems.php");
const QString kSuppliers = QStringLiteral("/supplier/viewsupplier.php");

class OnlineFormTest : public PoFormTest {
protected:
    void SetUp() override {
        PoFormTest::SetUp();
        // A fatal failure inside the base SetUp() leaves just that function, so it is checked for
        // here before going on.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(startCompanyServer(server, prefs(), 1500));
        setLanguage("en");
        // The same id as the row that manager() serves; it also comes back as created_by in a sent
        // order.
        prefs().setString("id", "4");
        manager("admin");
        // The order of the two branches matters: with none chosen, the tests expect the first one,
        // 7.
        server->replyJson("/branches/viewbranches.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 7}, {"name_ar", "الرئيسي"}, {"name_en", "Main"}},
                                               QJsonObject{{"id", 8}, {"name_ar", "فرع"}, {"name_en", "Other"}}}}});
        server->replyJson(kSuppliers, {{"status", "success"},
                                       {"data", QJsonArray{QJsonObject{{"id", 3}, {"name", "Supplier A"}}}}});
        server->replyJson(kItems,
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"items_id", 11}, {"items_name_ar", "أرز"}, {"items_name_en", "Rice"},
                                                           {"units", QJsonArray{QJsonObject{{"unit_name_ar", "كيس"}}}}}}}});
    }
    void TearDown() override {
        // The base goes first because it destroys the screens. The server goes last, so no page
        // outlives it.
        PoFormTest::TearDown();
        AppLink::reset();
        server.reset();
    }
    // Called again by a test, before it opens a page, to act as another type of user.
    void manager(const QString& type) {
        server->replyJson("/managers/viewmanagers.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 4}, {"user_name", "u"}, {"name", "M"}, {"user_type", type}}}}});
    }
    // Copies the matching requests in the order they are listed. The list is empty if there were
    // none, so first() and last() need a request to have been made.
    QList<FakeCompanyServer::Request> requestsTo(const QString& path) const {
        QList<FakeCompanyServer::Request> out;
        for (const auto& r : server->requests())
            if (r.path == path) out.append(r);
        return out;
    }
    static QStringList fieldOrder(const FakeCompanyServer::Request& r) {
        // Reads the raw body, because looking up a field in form by its name does not tell in
        // which order the fields were sent.
        QStringList keys;
        for (const auto& [k, v] : QUrlQuery(QString::fromUtf8(r.body)).queryItems()) keys.append(k);
        return keys;
    }
    PurchaseOrderFormController* openLoaded(const char* route, const QVariant& args = {}) {
        PurchaseOrderFormPage* p = open(route, args);
        if (!p) return nullptr;
        auto* c = qobject_cast<PurchaseOrderFormController*>(p->formController());
        // On a second opening in the same test this passes at once, since the requests of the
        // first are still listed. The wait further down is then the one that counts.
        if (!waitFor([&] { return !requestsTo(kItems).isEmpty() && !requestsTo(kSuppliers).isEmpty(); }, 5000))
            return nullptr;
        RealScreens::settle();
        // The result is not asserted: a test whose loads are refused still gets its controller,
        // after 2 s at the latest.
        waitFor([&] { return c->statusRequest == StatusRequest::none && !c->suppliers.isEmpty(); }, 2000);
        return c;
    }

    std::unique_ptr<FakeCompanyServer> server;
};

TEST_F(OnlineFormTest, AddSendsTheFieldsInOrderWithTheLinesAsJson) {
    auto* c = openLoaded("/online-purchase-orders_add");
    ASSERT_NE(c, nullptr);
    // No branch chosen: the first branch is taken before the loads.
    EXPECT_EQ(c->branchesMixin().selectedBranchId().value_or(""), "7");
    // An administrator's catalogue is every branch's.
    EXPECT_FALSE(requestsTo(kItems).first().form.contains("branch_id"));
    ASSERT_EQ(c->allItems.size(), 1);
    server->replyJson(kAdd, {{"status", "success"}, {"order_number", "PO-77"}});
    c->toggleTaxInclusive(true);
    c->setDiscountPercent(0);
    PurchaseOrderItemModel l = line("أرز", 2, 5, 11, "كيس");
    c->addItem(l);
    dialogs->clear();
    c->save();
    ASSERT_TRUE(waitFor([&] { return dialogs->count() > 0; }, 5000));
    EXPECT_EQ(dialogs->lastRequest().message, "Purchase order: PO-77");
    const auto sent = requestsTo(kAdd);
    ASSERT_EQ(sent.size(), 1);
    // No supplier and no delivery date are chosen here. Their fields are still sent, as empty
    // strings, and keep their places in the order.
    EXPECT_EQ(fieldOrder(sent[0]), QStringList({"branch_id", "supplier_name", "order_date", "expected_delivery_date",
                                                "tax_percent", "discount_percent", "tax_inclusive", "notes",
                                                "created_by", "items"}));
    EXPECT_EQ(sent[0].form["branch_id"], "7");
    EXPECT_EQ(sent[0].form["supplier_name"], "");
    EXPECT_EQ(sent[0].form["expected_delivery_date"], "");
    // Whole percents are sent with a decimal: 15 as "15.0" and 0 as "0.0".
    EXPECT_EQ(sent[0].form["tax_percent"], "15.0");
    EXPECT_EQ(sent[0].form["discount_percent"], "0.0");
    EXPECT_EQ(sent[0].form["tax_inclusive"], "1");
    EXPECT_EQ(sent[0].form["created_by"], "4");
    const QString items = sent[0].form["items"];
    // Compared as text, because QJsonObject sorts its keys and parsing would lose the order in
    // which they were written.
    EXPECT_TRUE(items.startsWith(R"([{"id":null,"order_id":null,"product_id":11,"product_name":"أرز","unit":"كيس",)"))
        << items.toStdString();
    const QJsonObject first = QJsonDocument::fromJson(items.toUtf8()).array().first().toObject();
    // The count includes the keys that hold null. isNull() is false for a missing key, so the two
    // checks below also prove that those keys were sent.
    EXPECT_EQ(first.keys().size(), 10);
    EXPECT_TRUE(first["received_quantity"].isNull());
    EXPECT_TRUE(first["notes"].isNull());
    EXPECT_EQ(first["total_price"].toDouble(), 10);
}

TEST_F(OnlineFormTest, RefusalsKeepTheFormUsableWithItsData) {
    struct Case {
        bool edit;
        QJsonObject reply;
        QString message;
    };
    // Without a message from the server the form shows its own text, which differs between add and
    // edit. With one, the server's text takes its place.
    const QList<Case> cases = {{false, {{"status", "failure"}}, "Save failed"},
                               {false, {{"status", "failure"}, {"message", "Duplicate"}}, "Duplicate"},
                               {true, {{"status", "failure"}}, "Update failed"}};
    PurchaseOrderModel order;
    order.id = 5;
    // Supplier 3 is the one SetUp() serves.
    order.supplierId = "3";
    order.supplierName = "Supplier A";
    order.taxPercent = 15;
    order.taxInclusive = true;
    order.items = {line("أرز", 1, 10, 11)};
    for (const Case& k : cases) {
        server->replyJson(k.edit ? kEdit : kAdd, k.reply);
        auto* c = k.edit ? openLoaded("/online-purchase-orders_edit", QVariantMap{{"order", QVariant::fromValue(order)}})
                         : openLoaded("/online-purchase-orders_add");
        ASSERT_NE(c, nullptr);
        if (k.edit) {
            EXPECT_TRUE(c->isTaxInclusive);
        }
        // The edited order brings its own line. The add form starts empty and would be refused for
        // that before anything was sent.
        if (!k.edit) c->addItem(line("أرز", 1, 10, 11));
        dialogs->clear();
        c->save();
        ASSERT_TRUE(waitFor([&] { return dialogs->count() > 0; }, 5000));
        EXPECT_EQ(dialogs->lastRequest().message, k.message);
        EXPECT_EQ(c->statusRequest, StatusRequest::failure);
        // The line is still there and the button works, so the user can simply save again.
        EXPECT_EQ(c->items.size(), 1);
        auto* page = qobject_cast<PurchaseOrderFormPage*>(screens->nav()->currentPage());
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->saveButton()->isEnabled());
        if (k.edit) {
            // An edit names the order by its id and leaves out the branch and the creator, which
            // an add does send.
            const auto sent = requestsTo(kEdit).last();
            EXPECT_EQ(sent.form["id"], "5");
            EXPECT_EQ(sent.form["supplier_id"], "3");
            EXPECT_FALSE(sent.form.contains("branch_id"));
            EXPECT_FALSE(sent.form.contains("created_by"));
        }
        // Leaves the refused form, so that the next case opens a new page.
        screens->nav()->back();
        RealScreens::settle();
    }
}

TEST_F(OnlineFormTest, CatalogueLoadsAndTheBranchOfTheItemsRequest) {
    // A user who is no administrator asks for the chosen branch's items.
    manager("user");
    // "empty" is an ordinary answer: the catalogue is empty and no dialog appears. The "failure"
    // planted further down gives the same empty catalogue, but with a message.
    server->replyJson(kItems, {{"status", "empty"}});
    auto* c = openLoaded("/online-purchase-orders_add");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(requestsTo(kItems).last().form.value("branch_id"), "7");
    EXPECT_TRUE(c->allItems.isEmpty());
    EXPECT_EQ(dialogs->count(), 0);
    screens->nav()->back();
    RealScreens::settle();
    server->replyJson(kItems, {{"status", "failure"}});
    c = openLoaded("/online-purchase-orders_add");
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(waitFor([&] { return dialogs->count() > 0; }));
    EXPECT_EQ(dialogs->lastRequest().message, txt("217"));
    EXPECT_TRUE(c->allItems.isEmpty());
    dialogs->clear();
    // Refused on the spot for having no lines, so the dialog is read without a wait and no add
    // request exists.
    c->save();
    EXPECT_EQ(dialogs->lastRequest().title, "Warning");
    EXPECT_EQ(dialogs->lastRequest().message, "Please add items to the order");
    EXPECT_TRUE(requestsTo(kAdd).isEmpty());
}

// A purchase order whose add lost its reply, saved again from its page as
// the user would: the server keeps the order once, whatever its clock.
class SentOnceOrders : public OnlineFormTest {};

TEST_F(SentOnceOrders, AnOrderWhoseAddLostItsReplyIsKeptOnce) {
    dialogs->setAutoAnswer(true);
    // The server numbers its orders as it numbers their rows.
    qint64 first = 400;
    // Counts the orders numbered since first last changed. numberedFrom starts at -1, which
    // differs from 400, so the first call begins a new count.
    qint64 numbered = 0;
    qint64 numberedFrom = -1;
    // Builds the server's row for a request. With first at 400 the orders become "400", "401" and
    // so on; if first moves to 500, the next one is "500". The counters are captured by reference
    // and must live until runSentOnce() returns.
    const auto face = [&](const FakeCompanyServer::Request& r) {
        if (numberedFrom != first) {
            numberedFrom = first;
            numbered = 0;
        }
        QJsonObject row{{"order_number", QString::number(first + numbered++)}};
        for (const char* key : {"supplier_name", "order_date", "expected_delivery_date", "notes", "branch_id"})
            row.insert(key, r.form.value(key));
        return row;
    };
    PurchaseOrderFormController* c = nullptr;
    int shownBefore = 0;
    // Looks just at dialogs shown since shownBefore, so a success from an earlier save is not
    // taken for this one.
    const auto shownSince = [&](DialogPresenter::Kind kind) {
        for (int i = shownBefore; i < dialogs->count(); ++i)
            if (dialogs->shown()[i].request.kind == kind) return true;
        return false;
    };
    // The steps follow in order: open and fill the form, save it, tell whether the save is over,
    // tell whether it succeeded. They share c and shownBefore, and c is replaced whenever the form
    // is opened again.
    const SentOnceDoc doc{
        "purchase order",
        {kAdd, QStringLiteral("/purchase_orders/get_purchase_orders.php"), QStringLiteral("order_number"), QString(), {},
         face},
        [&] {
            c = openLoaded("/online-purchase-orders_add");
            ASSERT_NE(c, nullptr);
            c->notesCtrl.setText(QStringLiteral("weekly rice"));
            c->addItem(line("أرز", 2, 5, 11, "كيس"));
        },
        [&] {
            // Taken before save(), since a dialog shown during the call would otherwise count as
            // an old one.
            shownBefore = dialogs->count();
            c->save();
        },
        [&] { return c->statusRequest != StatusRequest::loading && dialogs->count() > shownBefore; },
        [&] { return shownSince(DialogPresenter::Kind::Success); }};
    runSentOnce(doc, *server, *dialogs, first, [](const std::function<bool()>& w, int ms) { return waitFor(w, ms); });
}

}  // namespace
