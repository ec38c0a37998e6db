/*
 * Flips the switches of a settings controller and checks each outcome from outside: the dialog
 * asked for, the signal sent, and the value a separate reader finds in the preferences file. The
 * controller is handed a price check, which decides whether the fixed-price or barcode switch may
 * go on. The first fixture gives it one that reads the SQLite tables, the derived one gives it one
 * that asks a fake HTTP server. Tests store a switch as off first, so that a stored "true" can
 * only come from the call under test.
 */
#include "controller/settings/general_settings_controller.h"
#include "core/constant/app_link.h"
#include "core/localization/my_translation.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/settings/local_price_check_data.h"
#include "data/data_source/remote/settings/online_price_check_data.h"
#include "support/fake_company_server.h"
#include "support/navo_test.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>

#include <memory>

namespace {

// What a fresh reader of the preferences file finds for key.
QVariant switchOnDisk(const QString& path, const QString& key) { return QSettings(path, QSettings::IniFormat).value(key); }

// Store and dialogs come from the base fixture. The helpers fill the tables the local price check
// reads, and must run before the switch is set.
class GeneralSettingsTest : public NavoTest {
protected:
    void TearDown() override {
        // The online fixture loads an address into AppLink, which is static state and would
        // otherwise carry over into the next test.
        AppLink::reset();
        NavoTest::TearDown();
    }
    std::unique_ptr<GeneralSettingsController> localController() {
        return std::make_unique<GeneralSettingsController>(std::make_unique<LocalPriceCheckData>());
    }
    // A failed statement marks the test as failed, but ASSERT_TRUE returns only from this helper,
    // so the test body goes on with whatever rows are there.
    static void exec(const QString& sql) {
        QSqlQuery q(SqliteService::db());
        ASSERT_TRUE(q.exec(sql)) << qPrintable(sql);
    }
    // Items 1..n, in one category.
    static void addItems(const QStringList& names) {
        // The ids are fixed, so call this once per test: a second call would insert category 900
        // and item 1 again.
        exec("INSERT INTO categories (id, name_ar, name_en) VALUES (900, 'ف', 'c')");
        // Ids start at 1 while the list starts at 0: in {"Tea", "Milk"}, Milk is item 2, with the
        // Arabic name "Milk ع". Names are pasted between single quotes and must not contain one.
        for (int i = 0; i < names.size(); ++i)
            exec(QStringLiteral("INSERT INTO items (id, name_ar, name_en, description_ar, description_en, image, "
                                "categories_id, barcode) VALUES (%1, '%2 ع', '%2', '', '', '', 900, '')")
                     .arg(i + 1)
                     .arg(names[i]));
    }
    // The price is pasted unquoted, so "0" and "0.0" reach SQL as an integer and a real zero, and
    // both have to count as no price.
    static void addUnit(int item, const QString& price) {
        exec(QStringLiteral("INSERT INTO items_units (items_id, unit_name_ar, unit_name_en, unit_price) "
                            "VALUES (%1, 'ح', 'pc', %2)")
                 .arg(item)
                 .arg(price));
    }
};

TEST_F(GeneralSettingsTest, EmptyStoreShowsEverySwitchOn) {
    auto c = localController();
    for (const char* key : {"show_images", "use_barcode", "use_units", "use_fixed_price", "use_additions",
                            "use_custom_keyboard", "use_stamp", "use_invoice_barcode"})
        EXPECT_TRUE(c->switchValue(key)) << key;
    EXPECT_TRUE(c->fixedPriceShown());
    EXPECT_TRUE(c->sessionLockEnabled());
    EXPECT_FALSE(c->isAdmin());
}

// Turning units off also hides the fixed-price switch, so each answer is checked on both switches,
// on the file and on the rebuild signal.
TEST_F(GeneralSettingsTest, UnitsOffWritesOnlyAfterContinue) {
    struct Case {
        const char* name;
        std::optional<bool> answer;  // nothing: the dialog is closed without an answer
        bool unitsAfter;
    };
    for (const Case& tc : {Case{"continue", true, false}, Case{"cancel", false, true}, Case{"closed", std::nullopt, true}}) {
        SCOPED_TRACE(tc.name);
        // With the key gone the switch reads as on by default, and finding the key in the file
        // afterwards proves a write. A refused change must leave it absent, not stored as "true".
        prefs().remove("use_units");
        prefs().setBool("use_fixed_price", false);
        // The earlier case's request would otherwise make the count below 2.
        dialogs->clear();
        auto c = localController();
        QSignalSpy rebuilds(c.get(), &GeneralSettingsController::appRebuildRequested);
        c->setUseUnits(false);
        ASSERT_EQ(dialogs->count(), 1);
        EXPECT_EQ(dialogs->lastRequest().title, txt("3020"));
        EXPECT_EQ(dialogs->lastRequest().message, txt("3021"));
        EXPECT_EQ(dialogs->lastRequest().confirmText, QStringLiteral("متابعة"));
        EXPECT_EQ(dialogs->lastRequest().cancelText, QStringLiteral("إلغاء"));
        if (tc.answer) dialogs->answer(*tc.answer);
        EXPECT_EQ(c->switchValue("use_units"), tc.unitsAfter);
        EXPECT_EQ(switchOnDisk(prefs().filePath(), "use_units").isValid(), !tc.unitsAfter);
        EXPECT_EQ(c->fixedPriceShown(), tc.unitsAfter);
        EXPECT_EQ(rebuilds.count(), tc.unitsAfter ? 0 : 1);
        // The hidden fixed-price switch keeps its value.
        EXPECT_EQ(switchOnDisk(prefs().filePath(), "use_fixed_price").toString(), "false");
    }
}

TEST_F(GeneralSettingsTest, LocalFixedPriceCountsUnpricedUnitRows) {
    addItems({"Tea", "Milk"});
    addUnit(1, "0");
    addUnit(1, "0.0");
    addUnit(2, "4.5");
    prefs().setBool("use_fixed_price", false);
    auto c = localController();
    c->setUseFixedPrice(true);
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Warning);
    // The 2 are Tea's two zero rows. Milk has a price, so counting items instead of unit rows
    // would give 1.
    EXPECT_EQ(dialogs->lastRequest().message, QStringLiteral("يوجد 2 صنف بدون سعر ثابت. يرجى إضافة السعر أولاً"));
    EXPECT_EQ(switchOnDisk(prefs().filePath(), "use_fixed_price").toString(), "false");

    setLanguage("en");
    c->setUseFixedPrice(true);
    EXPECT_EQ(dialogs->lastRequest().title, "Warning");
    EXPECT_EQ(dialogs->lastRequest().message, "There are 2 items without fixed price. Please add prices first");

    exec("UPDATE items_units SET unit_price = 3 WHERE unit_price = 0 OR unit_price IS NULL");
    c->setUseFixedPrice(true);
    // Still the two earlier warnings: with each row priced, the switch is written without a
    // dialog.
    EXPECT_EQ(dialogs->count(), 2);
    EXPECT_EQ(switchOnDisk(prefs().filePath(), "use_fixed_price").toString(), "true");
}

TEST_F(GeneralSettingsTest, LocalBarcodeListsItemsWithAnUnpricedUnitInIdOrder) {
    addItems({"Tea", "Milk", "Rice", "Salt"});
    addUnit(3, "0");
    addUnit(1, "0");
    addUnit(1, "0");
    addUnit(2, "0.0");
    addUnit(4, "2");
    prefs().setBool("use_barcode", false);
    auto c = localController();
    QSignalSpy found(c.get(), &GeneralSettingsController::itemsWithoutPriceFound);
    c->setUseBarcode(true);
    ASSERT_EQ(found.count(), 1);
    const QVariantList items = found.at(0).at(0).toList();
    // Four zero rows give three items, as Tea's two rows list it once. Salt, priced at 2, is left
    // out. Rice's unit went in first, so the expected 1, 2, 3 is not the order of insertion.
    ASSERT_EQ(items.size(), 3);
    QStringList ids;
    for (const QVariant& v : items) ids << v.toMap().value("id").toString();
    EXPECT_EQ(ids, QStringList({"1", "2", "3"}));
    EXPECT_EQ(items[1].toMap().value("name_en").toString(), "Milk");
    EXPECT_EQ(items[1].toMap().value("name_ar").toString(), QStringLiteral("Milk ع"));
    EXPECT_EQ(switchOnDisk(prefs().filePath(), "use_barcode").toString(), "false");

    exec("UPDATE items_units SET unit_price = 1");
    c->setUseBarcode(true);
    EXPECT_EQ(found.count(), 1);
    EXPECT_EQ(switchOnDisk(prefs().filePath(), "use_barcode").toString(), "true");
}

// Runs the same controller over HTTP, where the answer comes later, so tests wait for a signal, a
// dialog or a write before they check.
class OnlinePriceCheckTest : public GeneralSettingsTest {
protected:
    void SetUp() override {
        GeneralSettingsTest::SetUp();
        server = std::make_unique<FakeCompanyServer>();
        ASSERT_TRUE(server->listen());
        prefs().setString("api_url", server->baseUrl());
        // Has to follow the line above, since it takes the address from the preferences.
        AppLink::loadApiUrl();
        auto check = std::make_unique<OnlinePriceCheckData>();
        // Short enough for a reply that never comes to run out within a test's wait.
        check->setTimeoutMs(400);
        controller = std::make_unique<GeneralSettingsController>(std::move(check));
    }
    void TearDown() override {
        // The controller goes first, so that its price check is gone before the server it talks
        // to.
        controller.reset();
        server.reset();
        GeneralSettingsTest::TearDown();
    }
    std::unique_ptr<FakeCompanyServer> server;
    std::unique_ptr<GeneralSettingsController> controller;
};

TEST_F(OnlinePriceCheckTest, BarcodeCheckFollowsTheServersCount) {
    // One id is a number and one is text, and the second item has no English name: both ids must
    // be readable as text and the missing name as empty.
    const QByteArray items = R"([{"id":7,"name_ar":"شاي","name_en":"Tea"},{"id":"9","name_ar":"أرز"}])";
    struct Case {
        const char* name;
        FakeCompanyServer::Reply reply;
        bool blocked;
        int listed;
    };
    auto json = [](const QByteArray& body) { return FakeCompanyServer::Reply{200, body, "application/json", false}; };
    // The count alone decides. Above zero it blocks, even with no items, and a count of 1 still
    // passes on both items listed. Zero or missing lets the switch on although items are listed,
    // and so do an unreadable reply and silence.
    const QList<Case> cases{
        {"count as number", json(R"({"count":2,"items":)" + items + "}"), true, 2},
        {"count as digit text", json(R"({"count":"2","items":)" + items + "}"), true, 2},
        {"text before the JSON", json("Notice: x in y.php\n" R"({"count":1,"items":)" + items + "}"), true, 2},
        {"items missing", json(R"({"count":3})"), true, 0},
        {"count zero", json(R"({"count":0,"items":)" + items + "}"), false, 0},
        {"count missing", json(R"({"items":)" + items + "}"), false, 0},
        {"not JSON", FakeCompanyServer::Reply{500, "<html>error</html>", "text/html", false}, false, 0},
        {"never answers", FakeCompanyServer::Reply{200, {}, "application/json", true}, false, 0},
    };
    prefs().setString("branch_id", "3");
    prefs().setString("userType", "cashier");
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        prefs().setBool("use_barcode", false);
        server->setReply("/items/check_prices.php", tc.reply);
        server->clearRequests();
        QSignalSpy found(controller.get(), &GeneralSettingsController::itemsWithoutPriceFound);
        controller->setUseBarcode(true);
        // Either outcome ends the wait: a blocked switch sends the signal, an allowed one reaches
        // the file. Waiting for one alone would time out in the other cases.
        ASSERT_TRUE(waitFor([&] {
            return found.count() > 0 || switchOnDisk(prefs().filePath(), "use_barcode").toString() == "true";
        }));
        ASSERT_EQ(server->count("/items/check_prices.php"), 1);
        EXPECT_EQ(server->last().method, "POST");
        EXPECT_EQ(server->last().form.value("branch_id"), "3");
        EXPECT_EQ(server->last().form.value("user_type"), "cashier");
        EXPECT_EQ(found.count(), tc.blocked ? 1 : 0);
        if (tc.blocked) {
            const QVariantList got = found.at(0).at(0).toList();
            ASSERT_EQ(got.size(), tc.listed);
            if (tc.listed) {
                EXPECT_EQ(got[0].toMap().value("id").toString(), "7");
                EXPECT_EQ(got[1].toMap().value("name_en").toString(), "");
            }
            EXPECT_EQ(switchOnDisk(prefs().filePath(), "use_barcode").toString(), "false");
        }
    }
}

TEST_F(OnlinePriceCheckTest, FixedPriceWarnsOnACountAndGoesOnWhenTheServerIsSilentOrAway) {
    server->replyJson("/items/check_prices.php", QJsonObject{{"count", "5"}});
    prefs().setBool("use_fixed_price", false);
    controller->setUseFixedPrice(true);
    ASSERT_TRUE(waitFor([&] { return dialogs->count() == 1; }));
    EXPECT_EQ(dialogs->lastRequest().message, QStringLiteral("يوجد 5 صنف بدون سعر ثابت. يرجى إضافة السعر أولاً"));
    // Unlike the barcode check above, which posts the branch and user type, this request arrives
    // without form fields.
    EXPECT_TRUE(server->last().form.isEmpty());
    EXPECT_EQ(switchOnDisk(prefs().filePath(), "use_fixed_price").toString(), "false");

    server->replyNever("/items/check_prices.php");
    QElapsedTimer t;
    t.start();
    controller->setUseFixedPrice(true);
    ASSERT_TRUE(waitFor([&] { return switchOnDisk(prefs().filePath(), "use_fixed_price").toString() == "true"; }));
    // The limit is 400 ms; 350 leaves room for timer coarseness and still shows that the switch
    // waited for the limit instead of being written at once.
    EXPECT_GE(t.elapsed(), 350);

    // Nobody listening at the address at all.
    prefs().setBool("use_fixed_price", false);
    // Read before the reset, which destroys the server and leaves the pointer null.
    const QString away = server->baseUrl();
    server.reset();
    prefs().setString("api_url", away);
    AppLink::loadApiUrl();
    controller->setUseFixedPrice(true);
    ASSERT_TRUE(waitFor([&] { return switchOnDisk(prefs().filePath(), "use_fixed_price").toString() == "true"; }));
    // Only the warning for the count of 5: neither silence nor a refused connection adds a dialog.
    EXPECT_EQ(dialogs->count(), 1);
}

// Needs no fixture, and guards the default that the online fixture replaces with 400 ms.
TEST(OnlinePriceCheckLimit, WaitsTenSecondsByDefault) {
    EXPECT_EQ(OnlinePriceCheckData().timeoutMs(), 10000);
}

}  // namespace
