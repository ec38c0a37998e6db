/*
 * Runs a BranchesMixin attached to a BranchHost against the fixture's test server and checks which
 * manager, branch list and selected branch come out of initialisation. A test first signs a
 * session in and sets the server's replies, because init() sends the requests at once and the
 * outcome rests on both. The mixin asks for the user list and then for the branch list, and
 * reports through the host's changed signal. Refused, malformed and unreachable replies are told
 * apart, as they leave different state behind although loading ends in each case.
 */
#include "branches_fixture.h"

#include "core/localization/my_translation.h"
#include "controller/branches/branches_mixin.h"
#include "support/client_replies.h"

#include <QSignalSpy>
#include <QTest>

namespace {

class BranchesMixinTest : public BranchesTest {
protected:
    // Runs one initialisation to its end.
    void init(BranchesMixin& m) {
        // The callback may come long after the call returns, so the helper polls for the flag. A
        // fatal assertion here ends only this helper, and the calling test still goes on to its
        // own checks.
        bool done = false;
        m.ensureBranchesInitialized([&] { done = true; });
        ASSERT_TRUE(waitFor([&] { return done; }));
    }
};

// For the exact type "admin" a non-empty preset stays, otherwise the first listed branch is taken.
// For other types the user's own branch wins over the preset, which survives only where the user
// has no branch.
TEST_F(BranchesMixinTest, SelectionFollowsTheUserAndThePreset) {
    struct Case {
        const char* what;
        QString userType;
        // A JSON value rather than a string, so that a row can send a number, a text or null. A
        // default QJsonValue is null.
        QJsonValue branchId;
        // No preset and an empty preset are different inputs here, and both must lead an
        // administrator to the first branch.
        std::optional<QString> preset;
        std::optional<QString> expected;
        bool admin;
    };
    const QList<Case> cases = {
        {"administrator, nothing preset: first branch", "admin", QJsonValue(), std::nullopt, QString("7"), true},
        {"administrator keeps a preset branch", "admin", QJsonValue(), QString("8"), QString("8"), true},
        {"administrator keeps all branches", "admin", QJsonValue(), QString("all"), QString("all"), true},
        {"administrator with an empty preset: first branch", "admin", QJsonValue(), QString(""), QString("7"), true},
        {"cashier, numeric branch 3", "cashier", QJsonValue(3), std::nullopt, QString("3"), false},
        {"cashier, branch as text replaces a preset", "cashier", QJsonValue("3"), QString("8"), QString("3"), false},
        {"cashier without a branch keeps the preset", "cashier", QJsonValue(QJsonValue::Null), QString("8"),
         QString("8"), false},
        {"capital Admin is no administrator", "Admin", QJsonValue(5), std::nullopt, QString("5"), false},
        {"stock is no administrator", "stock", QJsonValue(5), std::nullopt, QString("5"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        signIn("4", c.userType);
        // User 99 stands ahead of the signed-in user 4, so taking the first element instead of
        // matching the session's id would fail the check for "4" below.
        usersReply({user(99, "admin", 1), user(4, c.userType, c.branchId)});
        // Branches 3 and 5 are not in this list, yet cashier and stock rows expect them: a user's
        // own branch is not checked against the list.
        branchesReply({branch(7, "أول", "First"), branch(8, "ثاني", "Second")});
        BranchHost host;
        BranchesMixin m(&host);
        // The preset has to be in place before init(), which decides whether to keep or replace
        // it.
        m.setSelectedBranchId(c.preset);
        init(m);
        EXPECT_TRUE(m.isBranchesLoaded());
        EXPECT_EQ(m.canViewAllBranches(), c.admin);
        EXPECT_EQ(m.selectedBranchId(), c.expected);
        // Guards the dereference on the next line, since reading an empty optional is undefined.
        ASSERT_TRUE(m.currentManager().has_value());
        EXPECT_EQ(m.currentManager()->id, QString("4"));
        EXPECT_EQ(m.branches().size(), 2);
    }
}

// A failed connection does not use the cached session: cashier "Cached" with branch 6 is
// available, yet neither the user nor the branch is taken from it.
TEST_F(BranchesMixinTest, UnreachableServerGivesNoUserAndNoFallbackYetLoads) {
    signIn("4", "cashier", "Cached", "6");
    prefs().setString("api_url", "http://127.0.0.1:1");  // nothing listens there
    // The stored address is loaded again before the mixin is made, so that its requests go to the
    // dead port.
    AppLink::loadApiUrl();
    BranchHost host;
    BranchesMixin m(&host);
    init(m);
    // Failure still counts as loaded. The completion callback must run as well, or init() would
    // fail while waiting.
    EXPECT_TRUE(m.isBranchesLoaded());
    EXPECT_FALSE(m.isLoadingBranches());
    EXPECT_FALSE(m.currentManager().has_value());
    EXPECT_FALSE(m.selectedBranchId().has_value());
    EXPECT_TRUE(m.branches().isEmpty());
}

// A reply with status success but unreadable data makes the mixin build the manager from the
// session, unlike a refusal or a lost connection.
TEST_F(BranchesMixinTest, MalformedUserListFallsBackToTheSession) {
    struct Case {
        const char* what;
        QJsonObject reply;
        QString userType;
        QString branchId;
        bool userExpected;
        std::optional<QString> expected;
    };
    const QList<Case> cases = {
        {"data null", {{"status", "success"}, {"data", QJsonValue::Null}}, "cashier", "6", true, QString("6")},
        {"data not a list", {{"status", "success"}, {"data", "x"}}, "accountant", "6", true, QString("6")},
        {"an element not an object", {{"status", "success"}, {"data", QJsonArray{1}}}, "cashier", "6", true,
         QString("6")},
        {"empty branch_id selects nothing", {{"status", "success"}, {"data", QJsonValue::Null}}, "cashier", "", true,
         std::nullopt},
        {"cached administrator: first branch", {{"status", "success"}, {"data", QJsonValue::Null}}, "admin", "6", true,
         QString("7")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        signIn("4", c.userType, "Cached", c.branchId);
        server->replyJson("/managers/viewmanagers.php", c.reply);
        // The branch list stays readable in each row, so the cached administrator gets "7" from it
        // and not the session's "6".
        branchesReply({branch(7, "أول", "First")});
        BranchHost host;
        BranchesMixin m(&host);
        init(m);
        ASSERT_EQ(m.currentManager().has_value(), c.userExpected);
        // This name exists only in the session, which proves where the user came from.
        EXPECT_EQ(m.currentManager()->name, QString("Cached"));
        EXPECT_EQ(m.currentManager()->userType, c.userType);
        // The cached user gets its type's defaults, not the session's flags.
        EXPECT_EQ(m.currentManager()->can("can_view_prices"), c.userType != "warehouse");
        EXPECT_EQ(m.selectedBranchId(), c.expected);
    }
    // No user type in the session: nobody.
    prefs().remove("userType");
    // The last row had the same reply and the same sign-in, so the removed user type alone decides
    // that there is no manager.
    server->replyJson("/managers/viewmanagers.php", {{"status", "success"}, {"data", QJsonValue::Null}});
    BranchHost host;
    BranchesMixin m(&host);
    init(m);
    EXPECT_FALSE(m.currentManager().has_value());
}

// A status other than success is an answer and not a broken reply, so the session is not
// consulted. Initialisation is still finished, and a second call asks nothing.
TEST_F(BranchesMixinTest, RefusedListsChangeNothingAndSecondCallIsSilent) {
    signIn("4", "admin");
    server->replyJson("/managers/viewmanagers.php", {{"status", "fail"}});
    server->replyJson("/branches/viewbranches.php", {{"status", "empty"}});
    BranchHost host;
    QList<bool> loadingSeen;
    BranchesMixin m(&host);
    // Connected before init() so that the first notification is seen as well. The flag is sampled
    // inside the signal, so it has to be updated before the signal goes out.
    QObject::connect(&host, &Controller::changed, [&] { loadingSeen.append(m.isLoadingBranches()); });
    init(m);
    EXPECT_EQ(loadingSeen, (QList<bool>{true, false}));
    EXPECT_FALSE(m.currentManager().has_value());  // no fallback on a refusal
    EXPECT_TRUE(m.branches().isEmpty());
    EXPECT_FALSE(m.selectedBranchId().has_value());

    // Drops the requests of the first run, so the count below covers the second call alone.
    server->clearRequests();
    bool again = false;
    m.ensureBranchesInitialized([&] { again = true; });
    EXPECT_TRUE(again);  // at once
    // Waits for requests under way, as one sent by the second call could otherwise reach the
    // server after the count.
    EXPECT_TRUE(waitFor([] { return ClientReplies::noneInFlight(); }));
    EXPECT_EQ(server->requests().size(), 0);
    EXPECT_EQ(loadingSeen.size(), 2);
}

TEST_F(BranchesMixinTest, MalformedBranchListKeepsTheEarlierList) {
    signIn("4", "admin");
    usersReply({user(4, "admin", QJsonValue())});
    // The second element cannot be read (a name that is no text).
    branchesReply({branch(7, "أول", "First"), QJsonObject{{"id", 8}, {"name_ar", 5}}});
    BranchHost host;
    BranchesMixin m(&host);
    init(m);
    // Branch 7 is readable but is not kept either: one bad element rejects the whole list, and the
    // earlier one, here still empty, stays.
    EXPECT_TRUE(m.branches().isEmpty());
    EXPECT_FALSE(m.selectedBranchId().has_value());
    EXPECT_TRUE(m.isBranchesLoaded());
}

TEST_F(BranchesMixinTest, RequestsCarryNoFields) {
    signIn("4", "admin");
    usersReply({user(4, "admin", QJsonValue())});
    branchesReply({branch(7, "أول", "First")});
    BranchHost host;
    BranchesMixin m(&host);
    init(m);
    // Stops before at(0) and at(1) would index past the end. Their fixed positions also check that
    // users are asked for before branches.
    ASSERT_EQ(server->requests().size(), 2);
    EXPECT_EQ(server->requests().at(0).path, "/managers/viewmanagers.php");
    EXPECT_EQ(server->requests().at(1).path, "/branches/viewbranches.php");
    for (const auto& r : server->requests()) {
        EXPECT_EQ(r.method, "POST");
        EXPECT_TRUE(r.form.isEmpty());
    }
}

TEST_F(BranchesMixinTest, ChoiceChangesAndNamesForPrint) {
    signIn("4", "admin");
    usersReply({user(4, "admin", QJsonValue())});
    // Branch 8 has no English name, which the last row of the table below uses.
    branchesReply({branch(7, "الرئيسي", "Main"), QJsonObject{{"id", 8}, {"name_ar", "فرعي"}}});
    BranchHost host;
    BranchesMixin m(&host);
    init(m);
    // Created after init(), so the two loading notifications are not counted and each choice must
    // account for exactly one.
    QSignalSpy spy(&host, &Controller::changed);
    m.onBranchChanged(QString("all"));
    EXPECT_EQ(m.selectedBranchId(), QString("all"));
    m.onBranchChanged(std::nullopt);
    EXPECT_FALSE(m.selectedBranchId().has_value());
    EXPECT_EQ(spy.count(), 2);

    // Null, empty and "all" give the text for all branches, an unknown id is returned as it
    // stands, and a known one gives its name in the current language. Without an English name,
    // branch 8 prints as "8" and not by its Arabic name.
    struct Case {
        std::optional<QString> id;
        QString lang;
        QString expected;
    };
    const QString all = txt("1349");
    for (const Case& c : QList<Case>{{std::nullopt, "ar", all},
                                     {QString(""), "ar", all},
                                     {QString("all"), "ar", all},
                                     {QString("9"), "ar", "9"},
                                     {QString("7"), "ar", "الرئيسي"},
                                     {QString("7"), "en", "Main"},
                                     {QString("8"), "en", "8"}}) {
        SCOPED_TRACE(c.id.value_or("null").toStdString() + " " + c.lang.toStdString());
        // The language is changed after the branches were loaded, so the name must be picked at
        // the call and not at loading.
        prefs().setString("lang", c.lang);
        EXPECT_EQ(m.getBranchNameForPDF(c.id), c.expected);
    }
    // An empty list names every branch by its id.
    BranchHost bare;
    BranchesMixin empty(&bare);
    EXPECT_EQ(empty.getBranchNameForPDF(QString("9")), "9");
}

}  // namespace
