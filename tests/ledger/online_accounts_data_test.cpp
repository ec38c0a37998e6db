/*
 * Runs the online accounts client against a fake company server and checks both directions: the
 * form fields it sends and what it makes of the replies. A test scripts a reply for a path, sends
 * a request through await, which blocks until the callback has delivered, and then inspects the
 * recorded request and the result. A scripted reply stays in force until the path is scripted
 * again. The API address lives in AppLink, outside the fixture, so it is reset after each test.
 */
#include "core/constant/app_link.h"
#include "data/data_source/remote/accounts/online_accounts_data.h"
#include "support/company_server_session.h"
#include "support/fake_company_server.h"
#include "support/navo_test.h"

#include <QJsonArray>
#include <QJsonObject>

#include <memory>
#include <optional>

namespace {
// Adds and updates share this endpoint; only the id field in the form tells them apart.
const QString kAdd = QStringLiteral("/accounts/add.php");
const QString kDelete = QStringLiteral("/accounts/delete.php");
}  // namespace

// Owns the server, the receiver object handed to each call and the client under test, so every
// test starts with an empty request record.
class OnlineAccountsDataTest : public NavoTest {
protected:
    // The base setup comes first because the server is started with its preferences. A failed
    // assertion here keeps the test body from running.
    void SetUp() override {
        NavoTest::SetUp();
        ASSERT_TRUE(startCompanyServer(server, prefs(), 1500));
    }
    // The address is dropped before the server it may point to is destroyed, so the next test
    // starts without it.
    void TearDown() override {
        AppLink::reset();
        NavoTest::TearDown();
        server.reset();
    }
    // Turns a callback into a return value. T cannot be deduced from send, so the caller names it;
    // send receives the callback and passes it to the client. If nothing arrives in time, a
    // failure is recorded and the optional comes back empty, so callers assert that it has a value
    // before reading it.
    template <typename T, typename Send>
    std::optional<T> await(Send send) {
        std::optional<T> got;
        send([&got](const T& v) { got = v; });
        EXPECT_TRUE(waitFor([&] { return got.has_value(); }, 6000));
        return got;
    }
    // Leaves parentId and level at their defaults, which the client sends as an empty parent and
    // level 0.
    static OnlineAccountsData::AccountFields topAccount() {
        OnlineAccountsData::AccountFields f;
        f.code = "6000";
        f.nameAr = "حساب";
        f.nameEn = "Account";
        f.accountType = "expense";
        f.accountNature = "debit";
        f.description = "";
        return f;
    }
    // The recorded fields of the last request, in the order they were sent.
    QStringList sentOrder() const {
        // Reads the raw body, because looking fields up by name says nothing about their order.
        // Splitting comes before percent decoding, so an encoded '&' inside a value cannot break a
        // pair: a=1%262&b=3 gives a, b.
        QStringList out;
        for (const QString& pair : QString::fromUtf8(server->last().body).split('&'))
            out.append(QUrl::fromPercentEncoding(pair.section('=', 0, 0).toUtf8()));
        return out;
    }
    std::unique_ptr<FakeCompanyServer> server;
    QObject receiver;
    OnlineAccountsData data;
};

TEST_F(OnlineAccountsDataTest, AddAndUpdateSendTheFormsBodies) {
    // Scripted once, this answers all five requests of the test: three adds and two updates.
    server->replyJson(kAdd, {{"status", "success"}});
    struct Case {
        const char* name;
        QString opening;
        bool journalAuto;
        QString expectedOpening;
        QString expectedJournal;
    };
    // An opening left empty goes out as "0", while typed text such as "250.5" goes out unchanged.
    for (const Case& c : {Case{"empty opening, switch off", "", false, "0", "0"},
                          Case{"typed opening, switch on", "250.5", true, "250.5", "1"},
                          Case{"typed opening, a switch off", "250", false, "250", "0"}}) {
        const auto outcome = await<OnlineAccountsData::Outcome>([&](auto done) {
            data.addAccount(topAccount(), c.opening, "", "", c.journalAuto, &receiver, done);
        });
        ASSERT_TRUE(outcome.has_value()) << c.name;
        EXPECT_TRUE(outcome->ok) << c.name;
        const auto form = server->last().form;
        EXPECT_EQ(server->last().path, kAdd);
        EXPECT_EQ(form.value("opening_balance"), c.expectedOpening) << c.name;
        // A new account has no movements yet, so its current balance is sent equal to its opening
        // balance.
        EXPECT_EQ(form.value("current_balance"), c.expectedOpening) << c.name;
        EXPECT_EQ(form.value("journal_auto"), c.expectedJournal) << c.name;
        EXPECT_EQ(form.value("parent_id"), "") << c.name;
        EXPECT_EQ(form.value("level"), "0") << c.name;
        EXPECT_EQ(form.value("user_id"), "1") << c.name;
        EXPECT_EQ(form.value("is_active"), "1") << c.name;
        EXPECT_EQ(form.value("is_parent"), "0") << c.name;
        // An id here would make the add look like an update to the shared endpoint.
        EXPECT_FALSE(form.contains("id")) << c.name;
    }
    // Comparing whole lists checks the order and also fails on an extra or a missing field. The
    // body is that of the last add in the loop.
    EXPECT_EQ(sentOrder(), (QStringList{"code", "name_ar", "name_en", "parent_id", "level", "account_type",
                                        "account_nature", "is_parent", "is_active", "opening_balance",
                                        "current_balance", "description", "branch_id", "user_id", "journal_auto"}));

    // An update goes to the same endpoint, named by its id; a top account
    // sends an empty parent, a sub-account its parent's id.
    auto sub = topAccount();
    // Only the parent and level differ from the top account, so the second pass shows a real
    // parent id, 17, in the field that the first leaves empty.
    sub.parentId = 17;
    sub.level = 2;
    for (const auto& [fields, parent] : {std::pair{topAccount(), QString()}, std::pair{sub, QString("17")}}) {
        const auto outcome = await<OnlineAccountsData::Outcome>(
            [&](auto done) { data.updateAccount(42, fields, &receiver, done); });
        ASSERT_TRUE(outcome.has_value());
        const auto form = server->last().form;
        EXPECT_EQ(server->last().path, kAdd);
        EXPECT_EQ(form.value("id"), "42");
        EXPECT_EQ(form.value("parent_id"), parent);
        // updateAccount is given no opening balance or journal switch, so these fields must be
        // absent; a default "0" would look like a value the user had entered.
        for (const char* absent : {"opening_balance", "current_balance", "branch_id", "user_id", "journal_auto"})
            EXPECT_FALSE(form.contains(absent)) << absent;
    }
    EXPECT_EQ(sentOrder(), (QStringList{"id", "code", "name_ar", "name_en", "parent_id", "level", "account_type",
                                        "account_nature", "is_parent", "is_active", "description"}));
}

// Only "success" is a success; anything else keeps the form with the
// server's message or the operation's own fallback.
TEST_F(OnlineAccountsDataTest, OnlySuccessSucceedsAndRefusalsFallBackToTheirText) {
    // One reply, three expected messages: the server's own text is the same for all operations,
    // but the fallback names the one that failed.
    struct Reply {
        const char* name;
        QJsonObject body;
        bool ok;
        QString addMessage;
        QString updateMessage;
        QString deleteMessage;
    };
    const QList<Reply> replies = {
        {"success", {{"status", "success"}}, true, "", "", ""},
        {"error with a message", {{"status", "error"}, {"message", "الرمز مستخدم"}}, false, "الرمز مستخدم",
         "الرمز مستخدم", "الرمز مستخدم"},
        {"error without a message", {{"status", "error"}}, false, "فشل إضافة الحساب", "فشل تعديل الحساب",
         "فشل حذف الحساب"},
        {"another status", {{"status", "failure"}}, false, "فشل إضافة الحساب", "فشل تعديل الحساب", "فشل حذف الحساب"},
    };
    // Both paths are scripted anew in each round, or the previous round's reply would still
    // answer.
    for (const Reply& r : replies) {
        server->replyJson(kAdd, r.body);
        server->replyJson(kDelete, r.body);
        const auto added = await<OnlineAccountsData::Outcome>(
            [&](auto done) { data.addAccount(topAccount(), "", "3", "7", true, &receiver, done); });
        const auto updated =
            await<OnlineAccountsData::Outcome>([&](auto done) { data.updateAccount(5, topAccount(), &receiver, done); });
        const auto deleted = await<OnlineAccountsData::Outcome>([&](auto done) { data.deleteAccount("5", &receiver, done); });
        // Guards the dereferences below: an optional left empty by a timeout ends the test here
        // with the reply's name.
        ASSERT_TRUE(added && updated && deleted) << r.name;
        EXPECT_EQ(added->ok, r.ok) << r.name;
        EXPECT_EQ(updated->ok, r.ok) << r.name;
        EXPECT_EQ(deleted->ok, r.ok) << r.name;
        EXPECT_EQ(added->message, r.addMessage) << r.name;
        EXPECT_EQ(updated->message, r.updateMessage) << r.name;
        EXPECT_EQ(deleted->message, r.deleteMessage) << r.name;
        // The delete was sent last, so this is the id of its form, not the update's.
        EXPECT_EQ(server->last().form.value("id"), "5");
    }
    // The fallback follows the current language: the same failed update gave Arabic text above and
    // must give English now. The 500 status shows that an HTTP failure takes the same path as a
    // refusal.
    setLanguage("en");
    server->replyStatus(kAdd, 500);
    const auto failed =
        await<OnlineAccountsData::Outcome>([&](auto done) { data.updateAccount(5, topAccount(), &receiver, done); });
    ASSERT_TRUE(failed.has_value());
    EXPECT_FALSE(failed->ok);
    EXPECT_EQ(failed->message, "Failed to update account");
}

TEST_F(OnlineAccountsDataTest, EntryNumberAndExpenseAccountsFallBackOnAnyFailure) {
    const QString numberPath = "/journal_entries/generate_entry_number.php";
    const QString expensesPath = "/expenses/get_expense_accounts.php";
    // Sets the replies of both paths, since either one left alone would keep the answer of the
    // case before.
    struct Case {
        const char* name;
        std::function<void()> script;
        QString number;
        int expenses;
    };
    const QList<Case> cases = {
        {"answers",
         [&] {
             server->replyJson(numberPath, {{"status", "success"}, {"entry_number", "JE-000044"}});
             server->replyJson(expensesPath, {{"status", "success"},
                                              {"data", QJsonArray{QJsonObject{{"id", 1}, {"code", "5300"}},
                                                                  QJsonObject{{"id", 2}, {"code", "5400"}}}}});
         },
         "JE-000044", 2},
        {"success without the fields",
         [&] {
             server->replyJson(numberPath, {{"status", "success"}});
             // The data field is text where a list is expected; it must read as an empty list.
             server->replyJson(expensesPath, {{"status", "success"}, {"data", "none"}});
         },
         "JE-000001", 0},
        {"refusals",
         [&] {
             // The refusal carries a usable number on purpose: getting JE-000001 shows that the
             // status is checked before the field is read.
             server->replyJson(numberPath, {{"status", "error"}, {"entry_number", "JE-000044"}});
             server->replyJson(expensesPath, {{"status", "error"}});
         },
         "JE-000001", 0},
        {"broken replies",
         [&] {
             // An HTML error page under one path and a 500 status under the other: neither gives
             // the client a usable answer, yet both callbacks must still fire with the fallbacks.
             server->replyHtmlError(numberPath);
             server->replyStatus(expensesPath, 500);
         },
         "JE-000001", 0},
    };
    for (const Case& c : cases) {
        c.script();
        const auto number =
            await<QString>([&](auto done) { data.generateEntryNumber("3", &receiver, done); });
        const auto expenses =
            await<QVariantList>([&](auto done) { data.getExpenseAccounts("", &receiver, done); });
        ASSERT_TRUE(number && expenses) << c.name;
        EXPECT_EQ(*number, c.number) << c.name;
        EXPECT_EQ(expenses->size(), c.expenses) << c.name;
    }
    EXPECT_EQ(server->last().form.value("branch_id"), "");
    // The number request was sent before the expenses request and each was awaited, so it is the
    // last but one in the record.
    EXPECT_EQ(server->requests().at(server->requests().size() - 2).form.value("branch_id"), "3");

    // An unreachable server gives the first number too.
    prefs().setString("api_url", "http://127.0.0.1:1");
    // The changed preference takes effect only once it is loaded; without this call the request
    // would still go to the fake server.
    AppLink::loadApiUrl();
    const auto number = await<QString>([&](auto done) { data.generateEntryNumber("", &receiver, done); });
    ASSERT_TRUE(number.has_value());
    EXPECT_EQ(*number, "JE-000001");
}

// Lists come back as the server sent them; balances read as numbers whether
// they came as numbers or as text.
TEST_F(OnlineAccountsDataTest, ListsPassThroughAndBalancesReadAsNumbersOrText) {
    // The same balance once as a JSON number and once as text, so a reader that handles only one
    // form fails on the other row.
    const QJsonArray accounts{QJsonObject{{"id", 1}, {"code", "1111"}, {"current_balance", 12.5}},
                              QJsonObject{{"id", 2}, {"code", "1112"}, {"current_balance", "12.5"}}};
    struct Case {
        const char* path;
        // Wraps each call behind the same signature, so one loop can drive four methods and supply
        // the callback itself.
        std::function<void(Crud::Callback)> send;
    };
    const QList<Case> cases = {
        {"/accounts/view.php", [&](Crud::Callback d) { data.getData({{"user_type", "admin"}}, &receiver, d); }},
        {"/accounts/view_final.php", [&](Crud::Callback d) { data.getFinalAccounts({{"user_type", "admin"}}, &receiver, d); }},
        {"/reports/trial_balance.php", [&](Crud::Callback d) { data.getTrialBalance({{"user_type", "admin"}}, &receiver, d); }},
        {"/journal_entries/view.php", [&](Crud::Callback d) { data.getJournalEntries({{"user_type", "admin"}}, &receiver, d); }},
    };
    for (const Case& c : cases) {
        // Every path answers with the same two rows, so the row checks hold for all four lists.
        server->replyJson(c.path, {{"status", "success"}, {"data", accounts}});
        const auto got = await<CrudResult>([&](auto done) { c.send(done); });
        ASSERT_TRUE(got.has_value()) << c.path;
        EXPECT_EQ(server->last().path, c.path);
        EXPECT_EQ(server->last().form.value("user_type"), "admin");
        ASSERT_TRUE(got->isSuccess()) << c.path;
        // The rows are taken from the reply as it came; turning the balance into a number is left
        // to AccountModel.
        const QJsonArray rows = got->data.value("data").toArray();
        ASSERT_EQ(rows.size(), 2) << c.path;
        // A balance that could not be read becomes 0 through value_or and fails against 12.5.
        for (const QJsonValue& row : rows)
            EXPECT_DOUBLE_EQ(AccountModel::fromJson(row.toObject().toVariantMap()).currentBalance.value_or(0), 12.5);
    }
    // Replaces the success scripted for this path in the loop. The failure must reach the caller
    // as an unsuccessful result, not as a callback that never comes.
    server->replyStatus("/accounts/view.php", 500);
    const auto failed = await<CrudResult>([&](auto done) { data.getData({}, &receiver, done); });
    ASSERT_TRUE(failed.has_value());
    EXPECT_FALSE(failed->isSuccess());
}
