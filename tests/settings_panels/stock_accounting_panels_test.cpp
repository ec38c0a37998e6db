/*
 * Checks the stock and accounting panels, where a change is on disk at once without Save. Locally
 * the cost center cards read the database; online they ask a fake company server, which has to be
 * started and given its reply before the panel opens. Cards load their lists over time and a
 * choice redraws them, so the tests wait for isLoading() to end and fetch the dropdown again
 * through picker() after each step.
 */
#include "controller/settings/printing_settings_controller.h"
#include "core/localization/my_translation.h"
#include "core/services/sqlite_service.h"
#include "settings_screen_fixture.h"
#include "support/client_replies.h"
#include "support/company_server_session.h"
#include "widget/cost_center/cost_center_field.h"
#include "support/quiet_wait.h"

#include <QComboBox>
#include <QDir>
#include <QJsonArray>
#include <QLineEdit>

namespace {

class StockAccountingPanelsTest : public SettingsScreenFixture {
protected:
    void TearDown() override {
        // The base teardown removes the screens while the server still runs; the server is
        // released after them.
        AppLink::reset();
        SettingsScreenFixture::TearDown();
        server.reset();
    }
    QLineEdit* threshold() { return find<QLineEdit>("lowStockThreshold"); }
    // Null while the tile or its dropdown is not on the panel, so waits that can meet a redraw
    // test for null before they ask isLoading().
    CostCenterDropdown* picker(const QString& key) {
        auto* tile = find<QWidget>("costCenter_" + key);
        return tile ? tile->findChild<CostCenterDropdown*>() : nullptr;
    }
    std::unique_ptr<FakeCompanyServer> server;
};

TEST_F(StockAccountingPanelsTest, TheThresholdStoresWholeNumbersOnlyAndShowsTenWhileUnset) {
    openPanel("/localSettings", 2);
    EXPECT_FALSE(find("switch_allow_negative_stock")->isChecked());
    EXPECT_TRUE(find("switch_low_stock_warning")->isChecked());
    ASSERT_NE(threshold(), nullptr);
    // The 10 is only shown: the first case below finds nothing stored under the key.
    EXPECT_EQ(threshold()->text(), "10");

    struct Case {
        const char* typed;
        QVariant stored;  // invalid: nothing stored
    };
    // The cases run in order on one field, and the stored number carries over: after -5, both
    // "abc" and "" leave -5 in place. Keys arrive one at a time, so "2.5" stores 2 at its first
    // key, and "2." and "2.5", not being whole numbers, change nothing.
    const QList<Case> cases{{"abc", {}}, {"", {}}, {"x1", {}}, {"0", 0}, {"-5", -5}, {"abc", -5}, {"", -5}, {"25", 25}, {"2.5", 2}};
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.typed);
        threshold()->selectAll();
        QTest::keyClick(threshold(), Qt::Key_Backspace);
        QTest::keyClicks(threshold(), QString::fromLatin1(tc.typed));
        if (tc.stored.isValid()) EXPECT_EQ(onDisk("low_stock_threshold").toInt(), tc.stored.toInt());
        else EXPECT_FALSE(onDisk("low_stock_threshold").isValid());
    }

    // Alert off hides the field and keeps the number; on shows it again.
    click("switch_low_stock_warning");
    EXPECT_EQ(threshold(), nullptr);
    click("switch_low_stock_warning");
    ASSERT_NE(threshold(), nullptr);
    // The field is filled from the stored 2, not from the "2.5" typed last.
    EXPECT_EQ(threshold()->text(), "2");
}

TEST_F(StockAccountingPanelsTest, NegativeStockOrBalanceOnWarnsAndStaysOnWhileOffSaysNothing) {
    struct Case {
        int panel;
        const char* key;
        const char* text;
    };
    for (const Case& tc : {Case{2, "allow_negative_stock", "1840"}, Case{3, "allow_negative_balance", "7058"}}) {
        SCOPED_TRACE(tc.key);
        dialogs->clear();
        openPanel("/localSettings", tc.panel);
        const QString name = QStringLiteral("switch_") + tc.key;
        click(name);
        ASSERT_EQ(dialogs->count(), 1);
        EXPECT_EQ(dialogs->lastRequest().title, txt("1839"));
        EXPECT_EQ(dialogs->lastRequest().message, txt(tc.text));
        EXPECT_EQ(dialogs->lastRequest().confirmText, txt("486"));
        // Answering no does not turn the switch back; the value was switched on and stays stored
        // as true.
        dialogs->answer(false);
        settle();
        EXPECT_TRUE(find(name)->isChecked());
        EXPECT_EQ(onDisk(tc.key).toString(), "true");
        click(name);
        // Still the one dialog from switching on, so switching off added none.
        EXPECT_EQ(dialogs->count(), 1);
        EXPECT_EQ(onDisk(tc.key).toString(), "false");
        nav->back();
        settle();
    }
}

TEST_F(StockAccountingPanelsTest, TheMasterJournalSwitchLeavesTheInvoiceSwitchAlone) {
    openPanel("/localSettings", 3);
    click("switch_journal_auto_enabled");
    EXPECT_EQ(onDisk("journal_auto_enabled").toString(), "false");
    // The invoice switch has no stored value of its own, and it goes on showing its default, on.
    EXPECT_FALSE(onDisk("journal_on_invoice").isValid());
    ASSERT_NE(find("switch_journal_on_invoice"), nullptr);
    EXPECT_TRUE(find("switch_journal_on_invoice")->isChecked());
}

TEST_F(StockAccountingPanelsTest, NoCostCenterStoresZeroAndAChosenCenterItsId) {
    SqliteService::db();
    openPanel("/localSettings", 3);
    CostCenterDropdown* sales = picker("default_sales_cost_center");
    ASSERT_NE(sales, nullptr);
    ASSERT_TRUE(waitFor([&] { return !picker("default_sales_cost_center")->isLoading(); }));
    sales = picker("default_sales_cost_center");
    // The flat list has no row for the empty choice, so its index is one less than the combo's:
    // CC-101 is 1 here and row 2 in the activated call below.
    const FlatCostCenter cc101 = sales->flatList().at(1);
    ASSERT_EQ(cc101.center.code, "CC-101");
    Q_EMIT sales->comboBox()->activated(2);
    settle();
    EXPECT_EQ(onDisk("default_sales_cost_center").toInt(), int(*cc101.center.id));
    // The choice redraws the panel, so the dropdown may be absent or loading for a moment before
    // it shows row 2 again.
    ASSERT_TRUE(waitFor([&] { return picker("default_sales_cost_center") && !picker("default_sales_cost_center")->isLoading(); }));
    EXPECT_EQ(picker("default_sales_cost_center")->comboBox()->currentIndex(), 2);

    Q_EMIT picker("default_sales_cost_center")->comboBox()->activated(0);
    settle();
    // Compared as text because toInt() would also give 0 for a missing key, and the empty choice
    // has to be written, not left out. The purchases key, which was not touched, stays missing.
    EXPECT_EQ(onDisk("default_sales_cost_center").toString(), "0");
    ASSERT_TRUE(waitFor([&] { return !picker("default_sales_cost_center")->isLoading(); }));
    EXPECT_EQ(picker("default_sales_cost_center")->comboBox()->currentIndex(), 0);
    EXPECT_FALSE(onDisk("default_purchases_cost_center").isValid());
    if (qEnvironmentVariableIsSet("NAVO_SHOTS")) {
        QDir().mkpath("/tmp/kit_shots");
        view()->grab().save("/tmp/kit_shots/settings_accounting.png");
    }
}

TEST_F(StockAccountingPanelsTest, OnlineCardsAskTheServerOncePerCardForTheScreensBranch) {
    ASSERT_TRUE(startCompanyServer(server, prefs(), 3000));
    // Scripted before the panel opens, as the cards send their requests when they appear.
    server->replyJson("/cost_centers/view.php",
                      QJsonObject{{"status", "success"},
                                  {"data", QJsonArray{QJsonObject{{"id", 9}, {"code", "S-9"}, {"name_ar", "م"}}}}});
    nav->to("/localHome");
    nav->to("/onlineSettings");
    ASSERT_NE(view(), nullptr);
    ASSERT_TRUE(view()->isOnline());
    // Counted from here, so requests made before the panel opened do not matter. The three cards
    // bring the difference to 3, and the same 3 is expected again after the choice.
    const int before = server->count("/cost_centers/view.php");
    click("sidebarItem_3");
    ASSERT_TRUE(waitFor([&] { return server->count("/cost_centers/view.php") - before == 3; }));
    ASSERT_TRUE(waitFor([&] { return picker("default_salary_cost_center") && !picker("default_salary_cost_center")->isLoading(); }));
    EXPECT_EQ(server->last().form.value("branch_id"), "");
    // Row 1 is the first center after the empty choice, the one the server sent with id 9.
    Q_EMIT picker("default_salary_cost_center")->comboBox()->activated(1);
    settle();
    EXPECT_EQ(onDisk("default_salary_cost_center").toInt(), 9);
    // The redraw after the choice keeps the lists the cards loaded: a new
    // load would be a request out or work queued.
    runQueuedWork();
    EXPECT_TRUE(waitFor([] { return ClientReplies::noneInFlight(); }));
    EXPECT_EQ(server->count("/cost_centers/view.php") - before, 3);
}

}  // namespace
