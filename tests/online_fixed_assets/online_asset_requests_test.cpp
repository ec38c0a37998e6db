/*
 * Checks the fixed asset requests below the screens: the asset number, the list's filter fields,
 * and the journal summaries for purchase, edit and depreciation. The fixture turns callback calls
 * into plain ones: numberFor() and purchase() start a request, wait for the callback and return
 * what it got. Tests then compare that result with the form the server recorded. Field order and
 * number format are checked too, and failures are expected to end in a callback as well, since the
 * helpers would otherwise wait in vain.
 */
#include "online_fixed_assets/online_assets_fixture.h"
#include "core/functions/app_clock.h"

#include "core/services/error_log_service.h"
#include "data/data_source/remote/fixed_assets/online_fixed_assets_data.h"
#include "data/data_source/remote/journal_summary/online_asset_journal_helper.h"
#include "support/quiet_wait.h"

#include <QDate>
#include <QTest>

namespace {

using Helper = OnlineAssetJournalHelper;

// GoogleTest builds a new object for every test, so the receiver is not shared between tests.
class OnlineAssetRequestsTest : public OnlineAssetsTest {
protected:
    // The data object is a temporary that is gone at the end of its statement, before the wait
    // starts, so the callback has to work without it. If no answer comes in 8 seconds, the check
    // fails and an empty text is returned.
    QString numberFor(const std::optional<QString>& branch) {
        std::optional<QString> got;
        OnlineFixedAssetsData(Crud::get()).generateAssetNumber(branch, &receiver, [&](const QString& n) { got = n; });
        EXPECT_TRUE(waitFor([&] { return got.has_value(); }, 8000));
        return got.value_or(QString());
    }
    // Returns a default Outcome when the callback does not come, after recording the failure, so
    // the caller's own checks still run.
    Helper::Outcome purchase(const Helper::Purchase& p) {
        std::optional<Helper::Outcome> got;
        Helper::createPurchaseEntry(p, &receiver, [&](const Helper::Outcome& o) { got = o; });
        EXPECT_TRUE(waitFor([&] { return got.has_value(); }, 8000));
        return got.value_or(Helper::Outcome{});
    }
    // A complete purchase paid from a treasury. Tests change single fields of their copy, and the
    // id 61, the name and the number come back in the expected log line and description.
    static Helper::Purchase cashPurchase() {
        Helper::Purchase p;
        p.entryDate = QStringLiteral("2026-02-01");
        p.assetAccountId = QStringLiteral("21");
        p.assetId = QStringLiteral("61");
        p.assetName = QStringLiteral("Van");
        p.assetNumber = QStringLiteral("FA-2026-044");
        p.amount = 1500;
        p.branchId = QStringLiteral("3");
        p.paymentAccountId = QStringLiteral("11");
        p.paymentMethod = QStringLiteral("cash");
        p.treasuryId = QStringLiteral("1");
        p.userId = QStringLiteral("9");
        return p;
    }

    // Passed as the receiver to the asynchronous calls.
    QObject receiver;
};

TEST_F(OnlineAssetRequestsTest, NumberRequestSendsTheBranchAndFallsBackOnEveryOddReply) {
    // No branch is still sent as an empty branch_id; the field is not left out.
    EXPECT_EQ(numberFor(std::nullopt), "FA-2026-044");
    EXPECT_EQ(order(server->last()), QStringList{"branch_id"});
    EXPECT_EQ(server->last().form.value("branch_id"), "");
    EXPECT_EQ(numberFor(QStringLiteral("4")), "FA-2026-044");
    EXPECT_EQ(server->last().form.value("branch_id"), "4");

    const QString path = QStringLiteral("/fixed_assets/generate_number.php");
    // Each script sets one unusable reply. The third carries a number, yet its status is not
    // "success", so the number must be ignored; the second has 44 as a JSON number, which is not
    // accepted as text.
    const QList<std::pair<const char*, std::function<void()>>> odd = {
        {"success without the number", [&] { server->replyJson(path, {{"status", "success"}}); }},
        {"a number in place of the text", [&] { server->replyJson(path, {{"status", "success"}, {"asset_number", 44}}); }},
        {"another status", [&] { server->replyJson(path, {{"status", "error"}, {"asset_number", "FA-9"}}); }},
        {"an HTML page", [&] { server->replyHtmlError(path); }},
        {"HTTP 500", [&] { server->replyStatus(path, 500); }},
    };
    for (const auto& [what, script] : odd) {
        // Replaces the reply of the round before, since all scripts answer on the same path.
        script();
        EXPECT_EQ(numberFor(QStringLiteral("3")), OnlineFixedAssetsData::kFallbackNumber) << what;
    }
    // No server at all.
    server.reset();
    // Runs last because the server object no longer exists: a failed connection must give the
    // fallback just like a bad reply.
    EXPECT_EQ(numberFor(QStringLiteral("3")), OnlineFixedAssetsData::kFallbackNumber);
}

TEST_F(OnlineAssetRequestsTest, ListRequestEmptiesTheAllFilters) {
    // "all" becomes an empty text while the field itself stays, so the form has the same four
    // fields whatever the filter.
    const auto f = OnlineFixedAssetsData::listFields("admin", "", "all", "all");
    ASSERT_EQ(f.size(), 4);
    EXPECT_EQ(f[0].first, "user_type");
    EXPECT_EQ(f[1].first, "branch_id");
    EXPECT_EQ(f[2], (std::pair<QString, QVariant>{"category", QString()}));
    EXPECT_EQ(f[3], (std::pair<QString, QVariant>{"status", QString()}));
    // Any real filter value passes through unchanged.
    const auto g = OnlineFixedAssetsData::listFields("admin", "3", "vehicle", "active");
    EXPECT_EQ(g[2].second.toString(), "vehicle");
    EXPECT_EQ(g[3].second.toString(), "active");
}

TEST_F(OnlineAssetRequestsTest, PurchaseSummaryFieldsByPaymentSource) {
    struct Case {
        const char* what;
        std::function<void(Helper::Purchase&)> change;
        QStringList fields;
    };
    // These fields are sent in every case below, const_center_id included, even though the base
    // purchase sets no cost center.
    const QStringList head{"entry_type", "reference_id", "amount", "asset_account_id", "payment_account_id", "description",
                           "entry_date", "user_id", "branch_id", "const_center_id"};
    // The bank and credit cases reset the treasury that the base purchase carries, so one source
    // id is left in each. In the last case an empty method and an empty treasury id are dropped
    // like absent ones, which leaves the common fields alone.
    const QList<Case> cases = {
        {"cash", [](Helper::Purchase&) {}, head + QStringList{"payment_method", "treasury_id"}},
        {"bank", [](Helper::Purchase& p) { p.paymentMethod = "bank"; p.treasuryId.reset(); p.bankId = "5"; },
         head + QStringList{"payment_method", "bank_id"}},
        {"credit with a supplier", [](Helper::Purchase& p) { p.paymentMethod = "credit"; p.treasuryId.reset(); p.supplierId = "7"; },
         head + QStringList{"payment_method", "supplier_id"}},
        {"no method, empty ids", [](Helper::Purchase& p) { p.paymentMethod.clear(); p.treasuryId = ""; }, head},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so one case's change does not reach the next.
        Helper::Purchase p = cashPurchase();
        c.change(p);
        EXPECT_EQ(Helper::purchaseFields(p).size(), c.fields.size()) << c.what;
        // The names are compared in order, which the size check alone would not do.
        QStringList names;
        for (const auto& [k, v] : Helper::purchaseFields(p)) names << k;
        EXPECT_EQ(names, c.fields) << c.what;
    }
    Helper::Purchase p = cashPurchase();
    // The cost center goes out under the name const_center_id; the last check makes sure the other
    // spelling is not sent.
    p.costCenterId = 8;
    const Helper::Outcome o = purchase(p);
    EXPECT_TRUE(o.sent);
    EXPECT_TRUE(o.ok);
    const auto sent = server->last();
    EXPECT_EQ(sent.path, kSummary);
    EXPECT_EQ(sent.form.value("entry_type"), "asset_purchase");
    // A whole amount keeps one decimal: 1500 is sent as "1500.0".
    EXPECT_EQ(sent.form.value("amount"), "1500.0");
    EXPECT_EQ(sent.form.value("description"), QStringLiteral("شراء أصل ثابت: Van (FA-2026-044)"));
    EXPECT_EQ(sent.form.value("const_center_id"), "8");
    EXPECT_FALSE(sent.form.contains("cost_center_id"));
}

TEST_F(OnlineAssetRequestsTest, NothingIsSentForAZeroAmount) {
    Helper::Purchase p = cashPurchase();
    p.amount = 0;
    // The callback still runs for a zero amount, with sent set to false; otherwise purchase()
    // would wait out its 8 seconds and record a failure.
    const Helper::Outcome o = purchase(p);
    EXPECT_FALSE(o.sent);
    // Starts false and turns true only when the callback has run and reports that nothing was
    // sent. It is read without a wait, so that callback must run within the call.
    bool depDone = false;
    Helper::createDepreciationEntry("22", "61", "Van", "3", "23", "2026-03", 0, "9", &receiver,
                                    [&](const Helper::Outcome& d) { depDone = !d.sent; });
    EXPECT_TRUE(depDone);
    EXPECT_EQ(server->count(kSummary), 0);
}

TEST_F(OnlineAssetRequestsTest, FailedSummaryIsLoggedWithItsKindAndAsset) {
    // Two readable refusals, with and without a message, and two replies that hold no JSON. All
    // four must give a non-empty error text.
    const QList<std::pair<const char*, std::function<void()>>> failures = {
        {"another status with a message", [&] { server->replyJson(kSummary, {{"status", "error"}, {"message", "closed period"}}); }},
        {"another status without a message", [&] { server->replyJson(kSummary, {{"status", "fail"}}); }},
        {"an HTML page", [&] { server->replyHtmlError(kSummary); }},
        {"HTTP 500 with no JSON", [&] { server->replyStatus(kSummary, 500); }},
    };
    for (const auto& [what, script] : failures) {
        // Empties the log so that the first entry belongs to this round's failure.
        ErrorLogService::clear();
        script();
        const Helper::Outcome o = purchase(cashPurchase());
        // Here sent is true and ok is false: the request went out and failed, unlike the zero
        // amount, where nothing goes out at all.
        EXPECT_TRUE(o.sent) << what;
        EXPECT_FALSE(o.ok) << what;
        EXPECT_FALSE(o.error.isEmpty()) << what;
        const QStringList log = ErrorLogService::getEntries();
        ASSERT_FALSE(log.isEmpty()) << what;
        // The entry names the entry type and the asset id, so a maintainer can find which purchase
        // has no summary.
        EXPECT_TRUE(log.first().contains("asset_purchase #61")) << what << " " << log.first().toStdString();
    }
}

TEST_F(OnlineAssetRequestsTest, ASummaryThatNeverAnswersEndsAsAFailure) {
    // Far shorter than the 8 seconds purchase() waits, so the request's own timeout ends the call
    // first.
    Crud::get()->setTimeoutMs(300);
    server->replyNever(kSummary);
    const Helper::Outcome o = purchase(cashPurchase());
    EXPECT_TRUE(o.sent);
    EXPECT_FALSE(o.ok);
}

TEST_F(OnlineAssetRequestsTest, EditCorrectionSendsTheReversalFirstAndWaitsForIt) {
    Helper::Purchase p = cashPurchase();
    p.amount = 1200;
    // Keeps the reversal unanswered, which is the only way to see whether the purchase is sent too
    // early.
    server->hold(kSummary);
    std::optional<Helper::Outcome> got;
    Helper::updateOnEdit(p, 1000, &receiver, [&](const Helper::Outcome& o) { got = o; });
    ASSERT_TRUE(waitFor([&] { return server->heldCount(kSummary) == 1; }));
    // Gives a purchase that did not wait the time to arrive; without this pause the count could be
    // 1 merely because it was read too soon.
    waitForNothing(100);
    // The purchase waits for the reversal's answer.
    EXPECT_EQ(server->heldCount(kSummary), 1);
    server->release(kSummary);
    ASSERT_TRUE(waitFor([&] { return got.has_value(); }, 8000));
    EXPECT_TRUE(got->ok);
    const auto sent = to(kSummary);
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(order(sent[0]), (QStringList{"entry_type", "reference_id", "description", "entry_date", "user_id", "branch_id"}));
    // The correction undoes the old entry and books the new amount in full: going from 1000 to
    // 1200 sends 1200, not the difference of 200. The reversal carries no amount, only the
    // reference.
    EXPECT_EQ(sent[0].form.value("entry_type"), "reverse_asset_purchase");
    // The reversal is dated today, while the new purchase entry keeps the purchase's own date.
    EXPECT_EQ(sent[0].form.value("entry_date"), AppClock::today().toString(Qt::ISODate));
    EXPECT_EQ(sent[1].form.value("entry_type"), "asset_purchase");
    EXPECT_EQ(sent[1].form.value("entry_date"), "2026-02-01");
    EXPECT_EQ(sent[1].form.value("amount"), "1200.0");

    // Down to zero: the reversal alone; unchanged: nothing.
    server->clearRequests();
    // Without this reset the next wait would end at once on the outcome of the first correction.
    got.reset();
    p.amount = 0;
    Helper::updateOnEdit(p, 1200, &receiver, [&](const Helper::Outcome& o) { got = o; });
    ASSERT_TRUE(waitFor([&] { return got.has_value(); }, 8000));
    ASSERT_EQ(to(kSummary).size(), 1);
    EXPECT_EQ(to(kSummary)[0].form.value("entry_type"), "reverse_asset_purchase");
    got.reset();
    // Old and new amount are both 0 here, so nothing has changed. The outcome is read right away,
    // without a wait, because no request stands between the call and its callback.
    Helper::updateOnEdit(p, 0, &receiver, [&](const Helper::Outcome& o) { got = o; });
    ASSERT_TRUE(got.has_value());
    EXPECT_FALSE(got->sent);
}

TEST_F(OnlineAssetRequestsTest, DepreciationSummaryIsDatedTheFirstOfItsMonth) {
    std::optional<Helper::Outcome> got;
    // The period is a month without a day, "2026-03"; the entry date is made from it by adding the
    // first day, and the description keeps the period as given.
    Helper::createDepreciationEntry("22", "61", "Van", "3", "23", "2026-03", 25, "9", &receiver,
                                    [&](const Helper::Outcome& o) { got = o; });
    ASSERT_TRUE(waitFor([&] { return got.has_value(); }, 8000));
    const auto sent = server->last();
    // No payment, treasury or cost center fields here: a depreciation entry names its two accounts
    // and no source of money.
    EXPECT_EQ(order(sent), (QStringList{"entry_type", "reference_id", "amount", "depreciation_expense_account_id",
                                        "accumulated_depreciation_account_id", "description", "entry_date", "user_id",
                                        "branch_id"}));
    EXPECT_EQ(sent.form.value("entry_date"), "2026-03-01");
    EXPECT_EQ(sent.form.value("amount"), "25.0");
    EXPECT_EQ(sent.form.value("description"), QStringLiteral("إهلاك شهري: Van - فترة 2026-03"));
}

}  // namespace
