/*
 * Drives the real asset register controller and its online store against a scripted server, and
 * checks both the requests that go out and the list the controller ends up showing. A test first
 * sets the server's answers, then builds the controller through opened(), which runs its start-up
 * load, and after that calls filters, reloads or disposals. Results come back later, so a test
 * waits on the controller's status, a request count or a dialog count before it checks anything.
 * The server's request log is shared by the whole test, so counts such as 1, 2, 3 tell which
 * action caused a request.
 */
#include "online_fixed_assets/online_assets_fixture.h"
#include "core/functions/app_clock.h"

#include "controller/fixed_assets/fixed_assets_view_controller.h"
#include "data/data_source/remote/fixed_assets/online_fixed_assets_store.h"
#include "data/data_source/remote/sent_once/sent_once_kind.h"

#include <QDate>

#include <functional>

namespace {

// The four assets cover the branch cases the filters must tell apart: 1 has branch 3, 2 has branch
// 4, 3 has an empty text and 4 has no branch field.
class OnlineAssetRegisterTest : public OnlineAssetsTest {
protected:
    void SetUp() override {
        OnlineAssetsTest::SetUp();
        server->replyJson("/fixed_assets/view.php",
                          {{"status", "success"},
                           {"data", QJsonArray{asset(1, "vehicle", "3"), asset(2, "building", "4"), asset(3, "vehicle", ""),
                                               asset(4, "computer", nullptr)}}});
    }
    // The branch has three forms: nullptr leaves the field out, "" inserts an empty text, and
    // digits are inserted as a JSON number, so "3" is sent as 3.
    static QJsonObject asset(int id, const char* category, const char* branch) {
        QJsonObject o{{"id", id}, {"asset_number", QStringLiteral("FA-%1").arg(id)}, {"name_ar", "أصل"},
                      {"asset_category", category}, {"status", "active"}, {"purchase_cost", "100"}};
        if (branch) o.insert("branch_id", *branch ? QJsonValue(QString::fromLatin1(branch).toInt()) : QJsonValue(""));
        return o;
    }
    // Waits for the banks as well as the list, because the two arrive separately and
    // disposalStart() is expected to offer a bank. A failed wait is recorded but the controller is
    // still returned.
    std::unique_ptr<FixedAssetsViewControllerImp> opened() {
        auto c = std::make_unique<FixedAssetsViewControllerImp>(std::make_unique<OnlineFixedAssetsStore>());
        c->onInit();
        EXPECT_TRUE(waitFor([&] { return c->statusRequest == StatusRequest::success && !c->banks.isEmpty(); }));
        return c;
    }
    // Keeps the list's order, so comparing the result checks order as well as content. An asset
    // without an id shows up as "0".
    static QStringList ids(const QList<FixedAssetModel>& list) {
        QStringList out;
        for (const auto& a : list) out << QString::number(a.id.value_or(0));
        return out;
    }
};

TEST_F(OnlineAssetRegisterTest, ListRequestAndFilters) {
    auto c = opened();
    const auto list = to("/fixed_assets/view.php");
    ASSERT_EQ(list.size(), 1);
    // The order of the fields is part of the check, not just their presence.
    EXPECT_EQ(order(list[0]), (QStringList{"user_type", "branch_id", "category", "status"}));
    EXPECT_EQ(list[0].form.value("user_type"), "admin");
    EXPECT_EQ(list[0].form.value("branch_id"), "3");
    EXPECT_EQ(list[0].form.value("category"), "");
    EXPECT_EQ(list[0].form.value("status"), "active");
    // All four are shown although the request named branch 3: the branch sent with the request
    // does not make the register drop asset 2, which belongs to branch 4.
    EXPECT_EQ(ids(c->shownAssets), (QStringList{"1", "2", "3", "4"}));

    // A branch only narrows what was loaded, and keeps assets without one.
    c->filterByBranch(QStringLiteral("4"));
    // Asset 1 is on branch 3 and drops out; 2 matches, and 3 and 4 have no branch.
    EXPECT_EQ(ids(c->shownAssets), (QStringList{"2", "3", "4"}));
    EXPECT_EQ(to("/fixed_assets/view.php").size(), 1);

    // A category asks the server again; the branch filter still holds.
    c->filterByCategory(QStringLiteral("vehicle"));
    // The request count is needed beside the status: the status may still be the success of the
    // first load, while a second request shows that the new load has begun.
    ASSERT_TRUE(waitFor([&] { return to("/fixed_assets/view.php").size() == 2 && c->statusRequest == StatusRequest::success; }));
    EXPECT_EQ(to("/fixed_assets/view.php")[1].form.value("category"), "vehicle");
    // The scripted answer still holds all four assets, so the register has to narrow by category
    // itself: vehicles are 1 and 3, and the branch filter "4" then removes 1.
    EXPECT_EQ(ids(c->shownAssets), (QStringList{"3"}));
    // "all" is the screen's word for no filter; the server gets an empty status for it.
    c->filterByStatus(QStringLiteral("all"));
    ASSERT_TRUE(waitFor([&] { return to("/fixed_assets/view.php").size() == 3 && c->statusRequest == StatusRequest::success; }));
    EXPECT_EQ(to("/fixed_assets/view.php")[2].form.value("status"), "");
}

// Every filter shows what a plain reading of the server's answer shows once
// narrowed by the register's rules: the chosen category and status, and the
// chosen branch with the assets that have none, in the answer's order. The
// answer mixes what servers send: branches as numbers and as text, empty,
// null or missing values, and texts that differ from a filter only in case.
TEST_F(OnlineAssetRegisterTest, FiltersShowThePlainReadingOfTheAnswer) {
    // An undefined value stands for a field that is left out altogether, unlike a null that is
    // sent.
    const QJsonValue missing(QJsonValue::Undefined);
    const QJsonValue categories[] = {"vehicle", "building", "Vehicle", "", QJsonValue::Null, missing, "computer"};
    const QJsonValue statuses[] = {"active", "disposed", "", missing};
    const QJsonValue branches[] = {3, "3", 4, "4", "", QJsonValue::Null, missing};
    QJsonArray data;
    for (int id = 1; id <= 60; ++id) {
        QJsonObject o{{"id", id}, {"asset_number", QStringLiteral("FA-%1").arg(id)}, {"purchase_cost", "100"}};
        // Skips undefined values, so the key is absent from the object.
        const auto put = [&o](const char* key, const QJsonValue& v) { if (!v.isUndefined()) o.insert(QLatin1String(key), v); };
        // The strides differ so that the values mix: 7 and 4 share no factor, so 28 ids in a row
        // meet every pair of category and status, and the branch moves on only at every second id.
        // Id 14, for example, gets "vehicle", an empty status and the number 3 as branch.
        put("asset_category", categories[id % 7]);
        put("status", statuses[id % 4]);
        put("branch_id", branches[(id / 2) % 7]);
        data.append(o);
    }
    // Replaces the four assets from SetUp, and has to come before opened(), which does the first
    // load.
    server->replyJson("/fixed_assets/view.php", {{"status", "success"}, {"data", data}});
    // The expected result, worked out from the raw JSON without the controller's code, so that a
    // mistake there cannot hide in both sides of the comparison.
    const auto plain = [&data](const QString& category, const QString& status, const QString& branch) {
        // Brings a branch sent as 3 and one sent as "3" to the same text. Null and absent values
        // both become an empty text.
        const auto text = [](const QJsonValue& v) { return v.isDouble() ? QString::number(v.toInteger()) : v.toString(); };
        QStringList out;
        for (const QJsonValue& v : data) {
            const QJsonObject o = v.toObject();
            if (category != "all" && text(o.value("asset_category")) != category) continue;
            if (status != "all" && text(o.value("status")) != status) continue;
            const QString own = text(o.value("branch_id"));
            // An empty filter lets all branches through, and an asset without a branch passes
            // whatever branch is chosen.
            if (!branch.isEmpty() && !own.isEmpty() && own != branch) continue;
            out << QString::number(o.value("id").toInt());
        }
        return out;
    };

    auto c = opened();
    // Runs a change that asks the server again and waits for the load to succeed. The branch
    // filter needs no such wait, since it works on the loaded list.
    const auto reload = [&](const std::function<void()>& change) {
        change();
        return waitFor([&] { return c->statusRequest == StatusRequest::success; });
    };
    // "boat" matches no asset, so its lists are empty, and branch "9" matches none either, which
    // leaves just the assets without a branch. Filters carry over from the round before, so
    // nothing is compared until all three are set.
    for (const QString category : {"all", "vehicle", "building", "boat"}) {
        ASSERT_TRUE(reload([&] { c->filterByCategory(category); }));
        for (const QString status : {"all", "active", "disposed"}) {
            ASSERT_TRUE(reload([&] { c->filterByStatus(status); }));
            for (const QString branch : {"", "3", "4", "9"}) {
                // Names the combination in a failure message, for example "vehicle/active/3".
                SCOPED_TRACE((QStringList{category, status, branch}).join('/').toStdString());
                c->filterByBranch(branch);
                EXPECT_EQ(ids(c->shownAssets), plain(category, status, branch));
            }
        }
    }
}

TEST_F(OnlineAssetRegisterTest, FailuresShowTheirOwnStatus) {
    auto c = opened();
    // The first load has succeeded by now, so this failure meets a register that already holds
    // assets.
    server->replyStatus("/fixed_assets/view.php", 500);
    c->getData();
    // Waits for the end of loading rather than for success, which would not come here. This counts
    // on getData() setting the loading status before it returns; otherwise the earlier success
    // would end the wait at once.
    ASSERT_TRUE(waitFor([&] { return c->statusRequest != StatusRequest::loading; }));
    EXPECT_EQ(c->statusRequest, StatusRequest::serverFailure);
    server->replyJson("/fixed_assets/view.php", {{"status", "error"}});
    c->getData();
    ASSERT_TRUE(waitFor([&] { return c->statusRequest != StatusRequest::loading; }));
    // A readable answer whose status is not "success" counts as an empty list, not as a server
    // failure, and the assets shown before are gone.
    EXPECT_EQ(c->statusRequest, StatusRequest::empty);
    EXPECT_TRUE(c->shownAssets.isEmpty());
}

TEST_F(OnlineAssetRegisterTest, UntouchedDisposalAndTheAssetsOwnBranch) {
    auto c = opened();
    // The choices a disposal dialog opens with; sending them unchanged is what a user does who
    // only confirms.
    const DisposalChoice start = c->disposalStart();
    EXPECT_EQ(start.date, AppClock::today().toString(Qt::ISODate));
    EXPECT_EQ(start.treasuryId.value_or(""), "1");
    EXPECT_EQ(start.bankId.value_or(""), "5");
    c->confirmDisposal(c->shownAssets[1], start);  // branch 4, register on 3
    ASSERT_TRUE(waitFor([&] { return dialogs->count() == 1; }));
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Success);
    const auto sent = to("/fixed_assets/dispose.php").value(0);
    // Both the treasury and the bank id are sent although the method is cash; payment_method tells
    // which applies.
    EXPECT_EQ(order(sent), (QStringList{"asset_id", "disposal_date", "disposal_amount", "disposal_type", "user_id", "branch_id",
                                        "payment_method", "treasury_id", "bank_id", "journal_auto"}));
    EXPECT_EQ(sent.form.value("asset_id"), "2");
    EXPECT_EQ(sent.form.value("disposal_amount"), "0.0");
    EXPECT_EQ(sent.form.value("disposal_type"), "sold");
    EXPECT_EQ(sent.form.value("payment_method"), "cash");
    EXPECT_EQ(sent.form.value("treasury_id"), "1");
    // The asset's own branch wins over the register's branch 3.
    EXPECT_EQ(sent.form.value("branch_id"), "4");
    EXPECT_EQ(sent.form.value("journal_auto"), "1");
    // A successful disposal loads the list again. The wait matters because the next step picks an
    // asset by its index in loadedAssets.
    ASSERT_TRUE(waitFor([&] { return to("/fixed_assets/view.php").size() == 2 && c->statusRequest == StatusRequest::success; }));
    ASSERT_EQ(c->loadedAssets.size(), 4);

    // An asset without a branch goes with the register's; the switch off says "0".
    prefs().setBool(QStringLiteral("journal_auto_assets"), false);
    DisposalChoice bank = c->disposalStart();
    bank.method = QStringLiteral("bank");
    // Text that is not a number is sent as an amount of 0.0, checked below.
    bank.amountText = QStringLiteral("abc");
    c->confirmDisposal(c->loadedAssets[2], bank);
    ASSERT_TRUE(waitFor([&] { return to("/fixed_assets/dispose.php").size() == 2; }));
    const auto second = to("/fixed_assets/dispose.php")[1];
    EXPECT_EQ(second.form.value("branch_id"), "3");
    EXPECT_EQ(second.form.value("journal_auto"), "0");
    EXPECT_EQ(second.form.value("disposal_amount"), "0.0");
    // The method chosen stays for the next dialog.
    EXPECT_EQ(c->disposalStart().method, "bank");
}

TEST_F(OnlineAssetRegisterTest, RefusedDisposalKeepsTheList) {
    setLanguage(QStringLiteral("en"));
    auto c = opened();
    // Set after opened(), so only the disposal meets the refusal.
    server->replyJson("/fixed_assets/dispose.php", {{"status", "error"}});
    c->confirmDisposal(c->shownAssets[0], c->disposalStart());
    ASSERT_TRUE(waitFor([&] { return dialogs->count() == 1; }));
    EXPECT_EQ(dialogs->lastRequest().message, "Failed to dispose asset");
    // The refusal reaches the user as a dialog alone: the register keeps its success status and
    // does not ask for the list again.
    EXPECT_EQ(c->statusRequest, StatusRequest::success);
    EXPECT_EQ(to("/fixed_assets/view.php").size(), 1);
    // No date: the warning, nothing sent.
    DisposalChoice none = c->disposalStart();
    none.date.clear();
    c->confirmDisposal(c->shownAssets[0], none);
    // Checked without a wait, so the warning has to be raised inside the call itself.
    EXPECT_EQ(dialogs->lastRequest().message, "Please specify a disposal date");
    EXPECT_EQ(to("/fixed_assets/dispose.php").size(), 1);
}


// A disposal whose reply was lost after the server kept it: the register
// says it may already be saved, and the next disposal asks, with no
// default, before anything is sent; a cancel sends nothing.
class SentOnceDisposal : public OnlineAssetRegisterTest {};

TEST_F(SentOnceDisposal, ADisposalWhoseReplyWasLostIsAskedAboutBeforeItIsSentAgain) {
    setLanguage(QStringLiteral("en"));
    auto c = opened();
    const QString dispose = QStringLiteral("/fixed_assets/dispose.php");
    // The server reads the request and then drops the connection, so the client cannot know
    // whether the disposal was kept.
    server->dropAfterReading(dispose);
    c->confirmDisposal(c->shownAssets[0], c->disposalStart());
    ASSERT_TRUE(waitFor([&] { return dialogs->count() == 1; }, 8000));
    EXPECT_EQ(dialogs->lastRequest().message, SentOnceKinds::fixedAssetDispose().unreadText(OnlineSaleGuard::Outcome{}));
    ASSERT_EQ(to(dispose).size(), 1);
    dialogs->answer(true);

    // From here the server would accept a disposal, so a request count that stays at 1 shows the
    // question held it back, not a broken connection.
    server->replyJson(dispose, {{"status", "success"}});
    c->confirmDisposal(c->shownAssets[0], c->disposalStart());
    ASSERT_TRUE(waitFor([&] { return dialogs->count() == 2; }));
    const DialogPresenter::Request asked = dialogs->lastRequest();
    EXPECT_EQ(asked.id, QStringLiteral("sale_retry_unchecked"));
    // Without a default button, a stray Enter cannot send the disposal a second time.
    EXPECT_TRUE(asked.noDefault);
    ASSERT_TRUE(dialogs->answer(false));
    // Lets the cancelled disposal finish before the requests are counted.
    ASSERT_TRUE(waitFor([&] { return c->statusRequest != StatusRequest::loading; }));
    EXPECT_EQ(to(dispose).size(), 1);
}

}  // namespace
