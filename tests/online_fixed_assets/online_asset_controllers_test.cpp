/*
 * Drives the add and edit controllers for fixed assets against a scripted server and checks the
 * requests they post and the dialogs they show. A test sets replies, switches or holds, gets a
 * loaded controller from filled or editing, and starts a save, often through savedAndDone. The
 * asset is posted first to add.php or edit.php, and its accounting entry follows as a separate
 * post to kSummary. The server's record is shared by the controllers in a test body, so a count
 * covers what was posted since the last clearRequests.
 */
#include "online_fixed_assets/online_assets_fixture.h"
#include "core/functions/app_clock.h"

#include "controller/fixed_assets/fixed_asset_form_controller.h"
#include "data/data_source/remote/fixed_assets/online_fixed_assets_store.h"
#include "controller/fixed_assets/fixed_assets_view_controller.h"
#include "core/services/error_log_service.h"
#include "support/quiet_wait.h"

#include <QDate>
#include <QTest>

namespace {

class OnlineAssetControllersTest : public OnlineAssetsTest {
protected:
    // An add form loaded and filled as a user leaves it.
    std::unique_ptr<FixedAssetsAddControllerImp> filled(const QString& cost) {
        auto c = std::make_unique<FixedAssetsAddControllerImp>(std::make_unique<OnlineFixedAssetsStore>());
        c->onInit();
        // The lists and the number arrive by separate requests, in no fixed order. Waiting for
        // them here means a test starts with the default accounts and treasury chosen and a number
        // in place. The English name is left blank on purpose of the name_en check in the add
        // test.
        EXPECT_TRUE(waitFor([&] {
            return !c->banks.isEmpty() && !c->assetAccounts.isEmpty() && !c->suppliers.isEmpty() &&
                   c->assetNumber.text() == "FA-2026-044";
        }));
        c->nameAr.setText(QStringLiteral("سيارة"));
        c->purchaseCost.setText(cost);
        c->onCategoryChanged(QStringLiteral("building"));
        return c;
    }
    // The save is passed in as a function so that the dialogs can be counted before it runs; a
    // dialog left from an earlier save can't end the wait. Success and Error both count as done,
    // so the caller still has to check which one came. A Warning doesn't count: a save stopped by
    // one gives false after 8 seconds.
    bool savedAndDone(const std::function<void()>& save) {
        const int before = dialogs->count();
        save();
        return waitFor([&] {
            for (int i = before; i < dialogs->count(); ++i)
                if (dialogs->shown()[i].request.kind == DialogPresenter::Kind::Success ||
                    dialogs->shown()[i].request.kind == DialogPresenter::Kind::Error)
                    return true;
            return false;
        }, 8000);
    }
    static FixedAssetModel storedAsset(double cost, bool withAccount = true) {
        QVariantMap m{{"id", 61}, {"asset_number", "FA-2026-044"}, {"name_ar", "سيارة"}, {"name_en", "Car"},
                      {"asset_category", "vehicle"}, {"acquisition_date", "2026-01-10"}, {"purchase_cost", cost},
                      {"salvage_value", 0}, {"useful_life_years", 5}, {"useful_life_months", 0},
                      {"depreciation_method", "straight_line"}, {"depreciation_rate", 0}, {"status", "active"},
                      {"branch_id", "4"}};
        // Without the account the key is missing altogether, not zero; EditCostCases uses this to
        // show that no entry is then posted.
        if (withAccount) m.insert("asset_account_id", 21);
        return FixedAssetModel::fromJson(m);
    }
    std::unique_ptr<FixedAssetsEditControllerImp> editing(double cost, bool withAccount = true) {
        auto c = std::make_unique<FixedAssetsEditControllerImp>(std::make_unique<OnlineFixedAssetsStore>());
        // The stored asset is handed over before onInit. No wait for a generated number is needed
        // as in filled, because the asset brings its own.
        c->startWith(storedAsset(cost, withAccount));
        c->onInit();
        EXPECT_TRUE(waitFor([&] { return !c->banks.isEmpty() && !c->assetAccounts.isEmpty(); }));
        return c;
    }
};

TEST_F(OnlineAssetControllersTest, AddSendsTheTwentyOneFieldsThenTheSummary) {
    auto c = filled(QStringLiteral("1500"));
    // These four values were not set by the test: they are the defaults the controller takes up
    // while loading.
    EXPECT_EQ(c->selectedBranchId().value_or(""), "3");
    EXPECT_EQ(c->assetAccountId.value_or(0), 21);
    EXPECT_EQ(c->accumulatedDepreciationAccountId.value_or(0), 22);
    EXPECT_EQ(c->depreciationExpenseAccountId.value_or(0), 23);
    // Accumulated accounts online follow the name alone.
    EXPECT_EQ(c->accumulatedAccounts.size(), 2);
    ASSERT_TRUE(savedAndDone([&] { c->addAsset(); }));
    const auto add = to("/fixed_assets/add.php").value(0);
    // Comparing whole lists fixes the order of the fields as well as their names, so an added,
    // dropped or moved field fails here.
    EXPECT_EQ(order(add), (QStringList{"branch_id", "asset_number", "name_ar", "name_en", "asset_category", "acquisition_date",
                                       "purchase_cost", "salvage_value", "useful_life_years", "useful_life_months",
                                       "depreciation_method", "depreciation_rate", "accumulated_depreciation", "net_book_value",
                                       "location", "serial_number", "asset_account_id", "depreciation_expense_account_id",
                                       "accumulated_depreciation_account_id", "status", "notes"}));
    // The form's English name was left blank, so the Arabic name is sent in its place.
    EXPECT_EQ(add.form.value("name_en"), QStringLiteral("سيارة"));
    EXPECT_EQ(add.form.value("purchase_cost"), "1500");
    // Nothing has been depreciated on a new asset, so the book value equals the cost of 1500.
    EXPECT_EQ(add.form.value("net_book_value"), "1500");
    EXPECT_EQ(add.form.value("asset_number"), "FA-2026-044");
    EXPECT_EQ(add.form.value("branch_id"), "3");
    const auto summary = to(kSummary).value(0);
    EXPECT_EQ(summary.form.value("entry_type"), "asset_purchase");
    EXPECT_EQ(summary.form.value("reference_id"), "61");
    // The entry carries the amount as a decimal number, 1500.0, whereas the asset's own post
    // carries 1500 as it was typed.
    EXPECT_EQ(summary.form.value("amount"), "1500.0");
    EXPECT_EQ(summary.form.value("description"), QStringLiteral("شراء أصل ثابت: سيارة (FA-2026-044)"));
    EXPECT_EQ(summary.form.value("const_center_id"), "");
    EXPECT_EQ(summary.form.value("payment_method"), "cash");
    EXPECT_EQ(summary.form.value("treasury_id"), "1");
    // With cash the paying account is that of the chosen treasury: treasury 1 gives account 11.
    EXPECT_EQ(summary.form.value("payment_account_id"), "11");
    // The fields of the other payment methods must be missing, not sent empty.
    EXPECT_FALSE(summary.form.contains("bank_id"));
    EXPECT_FALSE(summary.form.contains("supplier_id"));
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Success);
}

// Each case changes one condition of an otherwise good add. The paying account follows the method:
// 24 for supplier 7, 12 for the bank, and 4 when the supplier is not chosen or the box has no
// account. The last four cases must save the asset without posting an entry.
TEST_F(OnlineAssetControllersTest, PaymentAccountAndSummaryGates) {
    struct Case {
        const char* what;
        QString cost;
        std::function<void(FixedAssetsAddControllerImp&)> choose;
        std::function<void()> script;
        bool summary;
        QString account;
        QStringList present, absent;
        QString reference;
    };
    const QList<Case> cases = {
        {"credit without supplier", "1500", [](auto& c) { c.onPaymentMethodChanged(QStringLiteral("credit")); }, {}, true, "4",
         {"payment_method"}, {"supplier_id", "treasury_id", "bank_id"}, "61"},
        {"credit with supplier", "1500",
         [](auto& c) { c.onPaymentMethodChanged(QStringLiteral("credit")); c.onSupplierChanged(QStringLiteral("7")); }, {}, true, "24",
         {"supplier_id"}, {"treasury_id", "bank_id"}, "61"},
        {"box without account", "50", [](auto& c) { c.onTreasuryChanged(QStringLiteral("2")); }, {}, true, "4", {"treasury_id"},
         {"bank_id"}, "61"},
        {"bank", "1500", [](auto& c) { c.onPaymentMethodChanged(QStringLiteral("bank")); }, {}, true, "12", {"bank_id"},
         {"treasury_id"}, "61"},
        // A success that names no asset is a reply not read: no summary
        // without its asset (the next try looks for the asset on the list).
        {"success without asset_id", "1500", [](auto&) {},
         [this] { server->replyJson("/fixed_assets/add.php", {{"status", "success"}}); }, false, {}, {}, {}, {}},
        {"cost 0", "0", [](auto&) {}, {}, false, {}, {}, {}, {}},
        {"switch off", "1500", [](auto&) {}, [this] { prefs().setBool("journal_auto_assets", false); }, false, {}, {}, {}, {}},
        {"master switch off", "1500", [](auto&) {}, [this] { prefs().setBool("journal_auto_enabled", false); }, false, {}, {}, {}, {}},
    };
    for (const Case& k : cases) {
        // The reply and both switches are put back on every pass, since a script may have changed
        // them. Otherwise "cost 0" would inherit the reply without asset_id and pass for the wrong
        // reason.
        server->replyJson("/fixed_assets/add.php", {{"status", "success"}, {"asset_id", 61}});
        prefs().setBool("journal_auto_assets", true);
        prefs().setBool("journal_auto_enabled", true);
        // The script runs before the controller is built, so its reply or switch is in place from
        // the start; choose runs after loading, when the lists it picks from are there.
        if (k.script) k.script();
        auto c = filled(k.cost);
        k.choose(*c);
        // Drops the loading requests and the previous case's posts, so the counts below belong to
        // this one save.
        server->clearRequests();
        ASSERT_TRUE(savedAndDone([&] { c->addAsset(); })) << k.what;
        EXPECT_EQ(to("/fixed_assets/add.php").size(), 1) << k.what;
        EXPECT_EQ(to(kSummary).size(), k.summary ? 1 : 0) << k.what;
        if (!k.summary) continue;
        const auto s = to(kSummary).value(0);
        EXPECT_EQ(s.form.value("payment_account_id"), k.account) << k.what;
        EXPECT_EQ(s.form.value("reference_id"), k.reference) << k.what;
        for (const QString& f : k.present) EXPECT_TRUE(s.form.contains(f)) << k.what << " " << f.toStdString();
        for (const QString& f : k.absent) EXPECT_FALSE(s.form.contains(f)) << k.what << " " << f.toStdString();
    }
}

// A failed entry doesn't undo the asset: the user sees the success first and then a warning.
TEST_F(OnlineAssetControllersTest, FailedSummaryWarnsAfterTheSuccessAndIsLogged) {
    server->replyHtmlError(kSummary);
    // Emptied beforehand so that the first entry read below comes from this save.
    ErrorLogService::clear();
    auto c = filled(QStringLiteral("1500"));
    c->addAsset();
    ASSERT_TRUE(waitFor([&] { return dialogs->count() >= 2; }, 8000));
    EXPECT_EQ(dialogs->shown()[dialogs->count() - 2].request.kind, DialogPresenter::Kind::Success);
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Warning);
    EXPECT_FALSE(ErrorLogService::getEntries().isEmpty());
    // The log line names the entry type and the asset id, which is what is needed to find the
    // asset left without its entry.
    EXPECT_TRUE(ErrorLogService::getEntries().first().contains("asset_purchase #61"));
}

TEST_F(OnlineAssetControllersTest, AddWaitsForItsSummaryAndASecondPressDoesNothing) {
    // Holding the entry's answer freezes the save halfway: the asset is stored, but the controller
    // is not finished.
    server->hold(kSummary);
    auto c = filled(QStringLiteral("1500"));
    c->addAsset();
    ASSERT_TRUE(waitFor([&] { return server->heldCount(kSummary) == 1; }));
    c->addAsset();
    // A second post would need a moment to show up, so the test gives it 100 ms before counting.
    waitForNothing(100);
    EXPECT_EQ(to("/fixed_assets/add.php").size(), 1);
    EXPECT_EQ(dialogs->count(), 0);  // no success before the summary's answer
    server->release(kSummary);
    ASSERT_TRUE(waitFor([&] { return dialogs->count() == 1; }, 8000));
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Success);
}

// The checks run in turn: category, accounts, then treasury balance. Each step mends the previous
// fault so that the next check is reached. The dialogs are read straight after addAsset, so these
// refusals must come without waiting for the server.
TEST_F(OnlineAssetControllersTest, AddChecksStopBeforeAnyRequest) {
    setLanguage(QStringLiteral("en"));
    auto c = filled(QStringLiteral("1500"));
    c->assetCategory.reset();
    c->addAsset();
    EXPECT_EQ(dialogs->lastRequest().title, "Warning");
    EXPECT_EQ(dialogs->lastRequest().message, "Please select an asset category");
    c->onCategoryChanged(QStringLiteral("land"));
    c->setAccumulatedDepreciationAccountId(std::nullopt);
    c->addAsset();
    EXPECT_EQ(dialogs->lastRequest().title, "Warning");
    EXPECT_EQ(dialogs->lastRequest().message, "Please select all accounting accounts");
    c->setAccumulatedDepreciationAccountId(22);
    // One hundredth above the treasury's 5000.00, so a comparison that rounds to whole units would
    // let it through.
    c->purchaseCost.setText(QStringLiteral("5000.01"));
    c->addAsset();
    EXPECT_EQ(dialogs->lastRequest().title, "Insufficient Balance");
    EXPECT_EQ(dialogs->lastRequest().message, "Current treasury balance: 5000.00\nRequired amount: 5000.01");
    EXPECT_EQ(to("/fixed_assets/add.php").size(), 0);
}

TEST_F(OnlineAssetControllersTest, RefusalsWithoutMessageShowTheirOwnText) {
    setLanguage(QStringLiteral("en"));
    server->replyJson("/fixed_assets/add.php", {{"status", "error"}});
    server->replyJson("/fixed_assets/edit.php", {{"status", "error"}});
    auto a = filled(QStringLiteral("10"));
    ASSERT_TRUE(savedAndDone([&] { a->addAsset(); }));
    EXPECT_EQ(dialogs->lastRequest().message, "Failed to add asset");
    EXPECT_EQ(a->nameAr.text(), QStringLiteral("سيارة"));  // the form keeps its values
    auto e = editing(1000);
    ASSERT_TRUE(savedAndDone([&] { e->editAsset(); }));
    EXPECT_EQ(dialogs->lastRequest().message, "Failed to update asset");
    // The same form is saved again, which also shows that a refusal leaves the controller ready
    // for another try. The server's own message now replaces the fallback text.
    server->replyJson("/fixed_assets/add.php", {{"status", "error"}, {"message", "duplicate number"}});
    ASSERT_TRUE(savedAndDone([&] { a->addAsset(); }));
    EXPECT_EQ(dialogs->lastRequest().message, "duplicate number");
    EXPECT_EQ(to(kSummary).size(), 0);
}

TEST_F(OnlineAssetControllersTest, AdministratorBranchChangeReloadsEverythingAndClearsChoices) {
    auto c = filled(QStringLiteral("10"));
    ASSERT_EQ(c->selectedTreasuryId.value_or(""), "1");
    boxes(QJsonArray{QJsonObject{{"id", 30}, {"name_ar", "خ30"}, {"name_en", "B30"}, {"current_balance", 70}}});
    server->replyJson("/fixed_assets/generate_number.php", {{"status", "success"}, {"asset_number", "FA-B-001"}});
    // Forgets the first load, so exactly one request per address below means one reload for the
    // new branch.
    server->clearRequests();
    c->onBranchChanged(QStringLiteral("4"));
    // Read before any reply can be awaited: the old branch's choices must go at once, not when the
    // new lists arrive, or a quick save could mix two branches.
    EXPECT_FALSE(c->selectedTreasuryId.has_value());
    EXPECT_FALSE(c->assetAccountId.has_value());
    ASSERT_TRUE(waitFor([&] {
        // Box 30 is the one box in the new reply, and it becomes the chosen treasury without the
        // user picking it.
        return c->selectedTreasuryId == QStringLiteral("30") && c->assetNumber.text() == "FA-B-001" &&
               !to("/treasury_and_bank/view_banks.php").isEmpty() && !c->banks.isEmpty();
    }));
    for (const char* path : {"/fixed_assets/generate_number.php", "/accounts/view_final.php",
                                "/treasury_and_bank/view_treasuries.php", "/treasury_and_bank/view_banks.php",
                                "/supplier/viewsupplier.php"}) {
        ASSERT_EQ(to(QString::fromLatin1(path)).size(), 1) << path;
        EXPECT_EQ(to(QString::fromLatin1(path))[0].form.value("branch_id"), "4") << path;
    }
}

TEST_F(OnlineAssetControllersTest, EditSendsFifteenFieldsAndCorrectsOnlyACostChange) {
    auto c = editing(1000);
    c->nameAr.setText(QStringLiteral("سيارة نقل"));
    ASSERT_TRUE(savedAndDone([&] { c->editAsset(); }));
    const auto edit = to("/fixed_assets/edit.php").value(0);
    // Unlike the add post, this one carries no branch, account, status or depreciation total.
    EXPECT_EQ(order(edit), (QStringList{"id", "asset_number", "name_ar", "name_en", "asset_category", "acquisition_date",
                                        "purchase_cost", "salvage_value", "useful_life_years", "useful_life_months",
                                        "depreciation_method", "depreciation_rate", "location", "serial_number", "notes"}));
    EXPECT_EQ(edit.form.value("purchase_cost"), "1000.0");
    // The name changed but the cost stayed at 1000, so the books need no correction.
    EXPECT_EQ(to(kSummary).size(), 0);

    setLanguage(QStringLiteral("en"));
    server->clearRequests();
    // With answers held, the number of waiting posts shows whether the two entries go one after
    // the other or together.
    server->hold(kSummary);
    auto d = editing(1000);
    d->purchaseCost.setText(QStringLiteral("1200"));
    d->editAsset();
    ASSERT_TRUE(waitFor([&] { return server->heldCount(kSummary) == 1; }));
    waitForNothing(100);
    EXPECT_EQ(server->heldCount(kSummary), 1);  // the purchase waits for the reversal's answer
    server->release(kSummary);
    ASSERT_TRUE(waitFor([&] { return to(kSummary).size() == 2 && dialogs->lastRequest().kind == DialogPresenter::Kind::Success; }, 8000));
    const auto s = to(kSummary);
    EXPECT_EQ(s[0].form.value("entry_type"), "reverse_asset_purchase");
    // The reversal is dated today, while the new purchase entry keeps the acquisition date of
    // 2026-01-10.
    EXPECT_EQ(s[0].form.value("entry_date"), AppClock::today().toString(Qt::ISODate));
    EXPECT_EQ(s[0].form.value("description"), QStringLiteral("عكس قيد شراء أصل محذوف: سيارة (Edit)"));
    EXPECT_EQ(s[1].form.value("entry_type"), "asset_purchase");
    EXPECT_EQ(s[1].form.value("entry_date"), "2026-01-10");
    // The old entry is reversed as a whole, so the new one carries the full 1200 and not the
    // difference of 200.
    EXPECT_EQ(s[1].form.value("amount"), "1200.0");
    EXPECT_EQ(s[1].form.value("asset_account_id"), "21");
}

// Three cost edits that depart from the usual pair of reversal and new purchase.
TEST_F(OnlineAssetControllersTest, EditCostCases) {
    // To zero: the reversal alone.
    auto c = editing(1000);
    // Going from 1000 to 0 cancels the old entry, and a purchase of zero has nothing to post.
    c->purchaseCost.setText(QStringLiteral("0"));
    ASSERT_TRUE(savedAndDone([&] { c->editAsset(); }));
    ASSERT_TRUE(waitFor([&] { return to(kSummary).size() == 1; }));
    EXPECT_EQ(to(kSummary)[0].form.value("entry_type"), "reverse_asset_purchase");
    // No asset account: nothing.
    server->clearRequests();
    // The cost does change here, from 1000 to 1200, so the missing account is what keeps the
    // entries back; the edit itself is still sent.
    auto n = editing(1000, false);
    n->purchaseCost.setText(QStringLiteral("1200"));
    ASSERT_TRUE(savedAndDone([&] { n->editAsset(); }));
    EXPECT_EQ(to("/fixed_assets/edit.php").size(), 1);
    EXPECT_EQ(to(kSummary).size(), 0);
    // Not a number: the error, nothing sent.
    server->clearRequests();
    setLanguage(QStringLiteral("en"));
    auto x = editing(1000);
    // Cleared again after loading, so what is recorded from here on comes from the save.
    server->clearRequests();
    x->purchaseCost.setText(QStringLiteral("abc"));
    x->editAsset();
    // Read without a wait, so the text must be rejected inside editAsset itself, before anything
    // is posted.
    EXPECT_EQ(dialogs->lastRequest().title, "Error");
    EXPECT_EQ(to("/fixed_assets/edit.php").size(), 0);
}

}  // namespace
