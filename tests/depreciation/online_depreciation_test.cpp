#include "data/data_source/remote/fixed_assets/online_depreciation_store.h"
#include "online_fixed_assets/online_assets_fixture.h"
#include "core/functions/app_clock.h"

#include "controller/depreciation/depreciation_calculate_controller.h"
#include "core/services/error_log_service.h"

#include <QCoreApplication>
#include <QDate>
#include <QJsonArray>
#include <QSet>
#include <QJsonDocument>

#include <memory>

namespace {

class OnlineDepreciationTest : public OnlineAssetsTest {
protected:
    static inline const QString kCalculate = QStringLiteral("/depreciation/calculate.php");
    static inline const QString kPost = QStringLiteral("/depreciation/post.php");
    static inline const QString kAssets = QStringLiteral("/fixed_assets/view.php");

    void SetUp() override {
        OnlineAssetsTest::SetUp();
        prefs().setBool(QStringLiteral("journal_auto_depreciation"), true);
        server->replyJson(kPost, {{"status", "success"}});
        // The branch's assets with their accounts.
        server->replyJson(kAssets, {{"status", "success"},
                                    {"data", QJsonArray{asset(11, "سيارة", 23, 22), asset(12, "مبنى", "33", "32"),
                                                        asset(13, "مكتب", 43, 42)}}});
    }
    static QJsonObject asset(int id, const char* name, const QJsonValue& expense, const QJsonValue& accumulated) {
        return {{"id", id}, {"name_ar", QString::fromUtf8(name)}, {"asset_number", QStringLiteral("FA-%1").arg(id)},
                {"depreciation_expense_account_id", expense}, {"accumulated_depreciation_account_id", accumulated},
                {"status", "active"}};
    }
    static QJsonObject record(const QJsonValue& assetId, const char* name, const QJsonValue& amount) {
        return {{"asset_id", assetId}, {"asset_name", QString::fromUtf8(name)}, {"asset_number", "FA-1"},
                {"depreciation_amount", amount}, {"accumulated", 100}, {"net_book_value", 900}, {"period_date", "2026-05"}};
    }
    void calculateReply(const QJsonArray& entries, const QJsonValue& total) {
        server->replyJson(kCalculate, {{"status", "success"}, {"data", QJsonObject{{"entries", entries}, {"total_depreciation", total}}}});
    }
    std::unique_ptr<DepreciationCalculateControllerImp> controller() {
        auto c = std::make_unique<DepreciationCalculateControllerImp>(std::make_unique<OnlineDepreciationStore>());
        c->onInit();
        EXPECT_TRUE(waitFor([&] { return c->branches().isBranchesLoaded(); }));
        return c;
    }
    bool calculate(DepreciationCalculateControllerImp& c) {
        dialogs->clear();
        c.calculateDepreciation();
        return waitFor([&] { return !c.isRunning(); });
    }
    bool post(DepreciationCalculateControllerImp& c) {
        dialogs->clear();
        c.postDepreciationEntries();
        if (!dialogs->answer(true)) return false;
        return waitFor([&] { return !c.isRunning(); }, 8000);
    }
    // What was shown, the confirmations left out.
    QStringList messages() const {
        QStringList out;
        for (const auto& s : dialogs->shown())
            if (s.request.kind != DialogPresenter::Kind::Confirm) out << s.request.title + QStringLiteral(" | ") + s.request.message;
        return out;
    }
};

}  // namespace

TEST_F(OnlineDepreciationTest, CalculateSendsBranchAndMonthAndReadsTheReply) {
    setLanguage(QStringLiteral("en"));
    calculateReply(QJsonArray{record(11, "سيارة", "12.5"), record(12, "مبنى", 20)}, "99.5");
    auto c = controller();
    EXPECT_EQ(c->periodDate.text(), AppClock::today().toString(Qt::ISODate).left(7));
    ASSERT_TRUE(calculate(*c));
    const auto sent = to(kCalculate);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(order(sent[0]), (QStringList{"branch_id", "period_date"}));
    EXPECT_EQ(sent[0].form.value("period_date"), c->periodDate.text());
    EXPECT_EQ(sent[0].form.value("branch_id"), c->branchId());
    ASSERT_EQ(c->entries.size(), 2);
    EXPECT_DOUBLE_EQ(c->entries[0].depreciationAmount.value_or(0), 12.5);
    EXPECT_DOUBLE_EQ(c->totalDepreciation, 99.5);  // the server's, not the sum
    EXPECT_EQ(c->statusRequest, StatusRequest::success);
    EXPECT_EQ(messages(), QStringList{"Success | Depreciation calculated for 2 assets"});
}

TEST_F(OnlineDepreciationTest, CalculateRepliesThatAreNotRecords) {
    setLanguage(QStringLiteral("en"));
    struct Case {
        const char* label;
        std::function<void()> script;
        StatusRequest status;
        QStringList shown;
    };
    const QList<Case> cases = {
        {"success without entries", [&] { server->replyJson(kCalculate, {{"status", "success"}, {"data", QJsonObject{}}}); },
         StatusRequest::empty, {}},
        {"another status", [&] { server->replyJson(kCalculate, {{"status", "failure"}}); }, StatusRequest::empty,
         {"Warning | No assets need depreciation or all are already posted for this period"}},
        {"asset id as text", [&] { calculateReply(QJsonArray{record("7", "x", 5)}, 5); }, StatusRequest::failure,
         {"Error | \"asset_id\" must be an integer"}},
        {"no data", [&] { server->replyJson(kCalculate, {{"status", "success"}}); }, StatusRequest::failure,
         {"Error | the reply has no \"data\""}},
        {"an entry that is no object", [&] { calculateReply(QJsonArray{5}, 5); }, StatusRequest::failure,
         {"Error | an element of \"entries\" is not an object"}},
        {"an HTML page", [&] { server->replyRaw(kCalculate, "<html><body>Maintenance</body></html>", 200); },
         StatusRequest::failure, {}},
        {"HTTP 500", [&] { server->replyStatus(kCalculate, 500); }, StatusRequest::serverFailure, {}},
    };
    auto c = controller();
    for (const Case& k : cases) {
        k.script();
        ASSERT_TRUE(calculate(*c)) << k.label;
        EXPECT_EQ(c->statusRequest, k.status) << k.label;
        EXPECT_TRUE(c->entries.isEmpty()) << k.label;
        EXPECT_EQ(messages(), k.shown) << k.label;
    }
}

TEST_F(OnlineDepreciationTest, PostSendsRecordsAsTextsAndTheSignedInUser) {
    setLanguage(QStringLiteral("en"));
    prefs().setString(QStringLiteral("user_id"), QStringLiteral("5"));  // never written by sign-in; must not be used
    calculateReply(QJsonArray{record(11, "سيارة", 5), record(12, "مبنى", "2.25")}, 7.25);
    auto c = controller();
    ASSERT_TRUE(calculate(*c));
    ASSERT_TRUE(post(*c));
    const auto sent = to(kPost);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(order(sent[0]), (QStringList{"entries", "period_date", "branch_id", "user_id"}));
    EXPECT_EQ(sent[0].form.value("user_id"), QStringLiteral("9"));
    EXPECT_EQ(sent[0].form.value("entries"),
              QStringLiteral("[{\"asset_id\":\"11\",\"depreciation_amount\":\"5.0\",\"accumulated\":\"100.0\",\"net_book_value\":\"900.0\"},"
                             "{\"asset_id\":\"12\",\"depreciation_amount\":\"2.25\",\"accumulated\":\"100.0\",\"net_book_value\":\"900.0\"}]"));
    EXPECT_TRUE(QJsonDocument::fromJson(sent[0].form.value("entries").toUtf8()).isArray());
    EXPECT_EQ(messages(), (QStringList{"Success | Depreciation entries posted successfully"}));
    EXPECT_TRUE(c->entries.isEmpty());
    EXPECT_DOUBLE_EQ(c->totalDepreciation, 0);

    // Without a signed-in id the post goes as user 1.
    prefs().remove(QStringLiteral("id"));
    calculateReply(QJsonArray{record(11, "سيارة", 5)}, 5);
    ASSERT_TRUE(calculate(*c));
    ASSERT_TRUE(post(*c));
    EXPECT_EQ(to(kPost).last().form.value("user_id"), QStringLiteral("1"));
}

TEST_F(OnlineDepreciationTest, SummariesCarryTheAssetsOwnAccountsOneAfterAnother) {
    calculateReply(QJsonArray{record(11, "سيارة", 5), record(13, "مكتب", 0), record(12, "مبنى", "7.5")}, 12.5);
    auto c = controller();
    ASSERT_TRUE(calculate(*c));
    const QString month = c->entries[0].periodDate.value_or(QString());
    ASSERT_TRUE(post(*c));
    const auto lists = to(kAssets);
    ASSERT_EQ(lists.size(), 1);
    EXPECT_EQ(lists[0].form.value("category"), QString());
    EXPECT_EQ(lists[0].form.value("status"), QString());
    const auto summaries = to(kSummary);
    ASSERT_EQ(summaries.size(), 2);  // none for the amount of 0
    struct Want {
        const char* asset;
        const char* name;
        const char* expense;
        const char* accumulated;
        const char* amount;
    };
    const Want wants[] = {{"11", "سيارة", "23", "22", "5.0"}, {"12", "مبنى", "33", "32", "7.5"}};
    for (int i = 0; i < 2; ++i) {
        const auto& f = summaries[i].form;
        EXPECT_EQ(f.value("reference_id"), QString::fromLatin1(wants[i].asset));
        EXPECT_EQ(f.value("depreciation_expense_account_id"), QString::fromLatin1(wants[i].expense));
        EXPECT_EQ(f.value("accumulated_depreciation_account_id"), QString::fromLatin1(wants[i].accumulated));
        EXPECT_EQ(f.value("amount"), QString::fromLatin1(wants[i].amount));
        EXPECT_EQ(f.value("description"), "إهلاك شهري: " + QString::fromUtf8(wants[i].name) + " - فترة " + month);
        EXPECT_EQ(f.value("entry_date"), month + "-01");
        EXPECT_EQ(f.value("user_id"), QStringLiteral("9"));
    }
    EXPECT_EQ(messages(), QStringList{"نجاح | تم ترحيل قيود الإهلاك بنجاح"});
}

TEST_F(OnlineDepreciationTest, MissingAssetsAndFailedSummariesAreNamedAfterTheSuccess) {
    setLanguage(QStringLiteral("en"));
    calculateReply(QJsonArray{record(11, "سيارة", 5), record(99, "مفقود", 4), record(12, "مبنى", 3)}, 12);
    ErrorLogService::clear();
    server->replyRaw(kSummary, "<html><body>Fatal error</body></html>", 200);
    auto c = controller();
    ASSERT_TRUE(calculate(*c));
    ASSERT_TRUE(post(*c));
    // The missing asset gets none; an unread reply is looked for on the
    // entries' list, and the summary sent again.
    QSet<QString> sent;
    for (const auto& r : to(kSummary)) sent.insert(r.form.value("reference_id"));
    EXPECT_EQ(sent, (QSet<QString>{"11", "12"}));
    const QStringList shown = messages();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0], QStringLiteral("Success | Depreciation entries posted successfully"));
    EXPECT_TRUE(shown[1].startsWith(QStringLiteral("Warning | "))) << shown[1].toStdString();
    for (const char* named : {"(11)", "(99)", "(12)"}) EXPECT_TRUE(shown[1].contains(QString::fromLatin1(named))) << shown[1].toStdString();
    const QString log = ErrorLogService::getEntries().join(u'\n');
    EXPECT_TRUE(log.contains(QStringLiteral("depreciation #11"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("depreciation #99"))) << log.toStdString();
}

TEST_F(OnlineDepreciationTest, RefusedOrDisabledPostKeepsTheList) {
    setLanguage(QStringLiteral("en"));
    calculateReply(QJsonArray{record(11, "سيارة", 5)}, 5);
    auto c = controller();
    ASSERT_TRUE(calculate(*c));

    server->replyJson(kPost, {{"status", "error"}});
    ASSERT_TRUE(post(*c));
    EXPECT_EQ(messages().last(), QStringLiteral("Error | Posting failed"));
    server->replyJson(kPost, {{"status", "error"}, {"message", "Period closed"}});
    ASSERT_TRUE(post(*c));
    EXPECT_EQ(messages().last(), QStringLiteral("Error | Period closed"));
    EXPECT_EQ(c->statusRequest, StatusRequest::failure);
    EXPECT_EQ(c->entries.size(), 1);
    EXPECT_TRUE(to(kSummary).isEmpty());

    const qsizetype posts = to(kPost).size();
    prefs().setBool(QStringLiteral("journal_auto_depreciation"), false);
    dialogs->clear();
    c->postDepreciationEntries();
    EXPECT_EQ(messages(), QStringList{"Notice | Automatic journal entries are disabled in settings"});
    QCoreApplication::processEvents();
    EXPECT_EQ(to(kPost).size(), posts);

    prefs().setBool(QStringLiteral("journal_auto_depreciation"), true);
    dialogs->clear();
    c->postDepreciationEntries();
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().title, QStringLiteral("Confirm Posting"));
    EXPECT_EQ(dialogs->lastRequest().message,
              QStringLiteral("Do you want to post depreciation entries?\n\nEntries count: 1\nTotal amount: 5.00 "));
    dialogs->answer(false);
}

// Straight from the bytes: text before the JSON, escaped texts, the total as text.
TEST(OnlineDepreciationReply, ReadsEscapedTextsAndTheServersTotal) {
    const QByteArray body =
        R"(Notice: x{"status":"success","data":{"entries":[{"asset_id":3,"asset_name":"Van \"A\" \u0633","asset_number":"FA-3",)"
        R"("depreciation_amount":"2.5","accumulated":10}],"total_depreciation":"7"}})";
    const auto reply = OnlineDepreciationStore::readCalculateReply(body);
    ASSERT_TRUE(reply.readable) << reply.error.toStdString();
    EXPECT_EQ(reply.status, QStringLiteral("success"));
    ASSERT_EQ(reply.entries.size(), 1);
    EXPECT_EQ(reply.entries[0].asset->nameAr, QString::fromUtf8("Van \"A\" س"));
    EXPECT_EQ(reply.entries[0].asset->assetNumber, QStringLiteral("FA-3"));
    EXPECT_DOUBLE_EQ(reply.entries[0].depreciationAmount.value_or(0), 2.5);
    EXPECT_DOUBLE_EQ(reply.entries[0].accumulatedDepreciation.value_or(0), 10);
    EXPECT_DOUBLE_EQ(reply.total, 7);
    EXPECT_FALSE(OnlineDepreciationStore::readCalculateReply("<html>down</html>").readable);
}

// The records are read in one pass, before a status that comes after them:
// they count only for a "success"; amounts as text read as the number
// (exponents and blanks too), anything else leaves the amount empty.
TEST(OnlineDepreciationReply, RecordsCountOnlyForASuccessAndAmountsReadAsNumbers) {
    const auto failed = OnlineDepreciationStore::readCalculateReply(
        R"({"data":{"entries":[{"asset_id":"7"}],"total_depreciation":"9"},"status":"failure"})");
    ASSERT_TRUE(failed.readable) << failed.error.toStdString();
    EXPECT_EQ(failed.status, QStringLiteral("failure"));
    EXPECT_TRUE(failed.entries.isEmpty());
    EXPECT_DOUBLE_EQ(failed.total, 0);

    const auto broken = OnlineDepreciationStore::readCalculateReply(
        R"({"status":"success","data":{"entries":[{"asset_id":1},{"asset_id":2,]}})");
    EXPECT_FALSE(broken.readable);
    EXPECT_TRUE(broken.entries.isEmpty());

    struct Amount {
        const char* text;
        std::optional<double> want;
    };
    const Amount amounts[] = {{"12.50", 12.5}, {"-3", -3.0},  {"0.1", 0.1},          {"1e2", 100.0},
                              {" 7 ", 7.0},    {"+4", 4.0},    {"1.2.3", std::nullopt}, {"-", std::nullopt},
                              {"x", std::nullopt}};
    QByteArray body = R"({"data":{"entries":[)";
    for (qsizetype i = 0; i < qsizetype(std::size(amounts)); ++i)
        body += (i ? "," : "") + QByteArray(R"({"asset_id":)") + QByteArray::number(i + 1) +
                R"(,"depreciation_amount":")" + amounts[i].text + R"("})";
    body += R"(]},"status":"success"})";
    const auto reply = OnlineDepreciationStore::readCalculateReply(body);
    ASSERT_TRUE(reply.readable) << reply.error.toStdString();
    ASSERT_EQ(reply.entries.size(), qsizetype(std::size(amounts)));
    for (qsizetype i = 0; i < reply.entries.size(); ++i) {
        EXPECT_EQ(reply.entries[i].assetId, i + 1) << amounts[i].text;
        EXPECT_EQ(reply.entries[i].depreciationAmount, amounts[i].want) << amounts[i].text;
    }
}
