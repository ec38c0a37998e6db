/*
 * Runs the online dashboard against a fake company server and checks both what it asks for and
 * what it makes of the answers. A test signs a user in, sets the replies, starts the controller
 * with OnlineHomeStore, and then reads the recorded requests, the figures and the tiles. The
 * checks follow startController without a wait of their own, so the replies must be in place
 * before it. The last test calls the list reader directly, without the controller.
 */
#include "home_fixture.h"

#include "data/data_source/remote/home/online_home_kpi_reader.h"
#include "core/functions/json_read.h"

namespace {

const QString kSalesPath = QStringLiteral("/sales_invoice/view_all_invoices.php");
const QString kPurchasesPath = QStringLiteral("/purchases_invoice/view_all_invoices.php");
const QString kStockPath = QStringLiteral("/stock/viewstock.php");
const QString kTreasuryPath = QStringLiteral("/treasury_and_bank/view_treasuries.php");

class OnlineHomeTest : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its server.
        ASSERT_TRUE(startCompanyServer(server, prefs(), 800));
    }
    // The signed-in user on the server (branch 3) and two branches (7, 8).
    void serverKnows(const QString& userType) {
        // The same type goes to the local sign-in and to the server's list of managers, so the two
        // agree. The user's own branch 3 is not among the listed branches 7 and 8, which lets a
        // test tell a branch taken from the list from the user's own.
        signIn(userType);
        server->replyJson("/managers/viewmanagers.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 4}, {"user_name", "h"}, {"name", "Huda"},
                                                           {"user_type", userType}, {"branch_id", 3}}}}});
        server->replyJson("/branches/viewbranches.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 7}, {"name_ar", "أ"}, {"name_en", "A"}},
                                               QJsonObject{{"id", 8}, {"name_ar", "ب"}, {"name_en", "B"}}}}});
    }
    // Leaves out the sign-in and branch lookups and keeps the order of arrival, which matters
    // because the paths are later compared as an ordered list.
    QList<FakeCompanyServer::Request> kpiRequests() const {
        QList<FakeCompanyServer::Request> out;
        for (const auto& r : server->requests())
            if (QStringList{kSalesPath, kPurchasesPath, kStockPath, kTreasuryPath}.contains(r.path)) out.append(r);
        return out;
    }
};

TEST_F(OnlineHomeTest, EachUserTypeAsksForItsListsWithBranchUserAndType) {
    struct Case {
        QString userType;
        QStringList paths;
        QString branch;
    };
    const QStringList all{kSalesPath, kPurchasesPath, kStockPath, kTreasuryPath};
    // The admin starts on 7, the first branch of the server's list, while the others stay on their
    // own branch 3. The type is matched with its case: "Admin" and an empty type ask for no list
    // at all.
    const QList<Case> cases = {
        {"cashier", {kSalesPath}, "3"},
        {"stock", {kPurchasesPath, kStockPath}, "3"},
        {"warehouse", {kPurchasesPath, kStockPath}, "3"},
        {"admin", all, "7"},
        {"accountant", all, "3"},
        {"Admin", {}, "3"},
        {"", {}, "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.userType.toStdString());
        // One server serves all the cases, so without this the requests of the user before would
        // be counted for this one.
        server->clearRequests();
        serverKnows(c.userType);
        auto* home = startController<OnlineHomeStore>();
        EXPECT_EQ(home->branches().selectedBranchId(), c.branch);
        QStringList paths;
        for (const auto& r : kpiRequests()) {
            paths.append(r.path);
            // The whole body is compared, so the order of the fields counts too. For the admin it
            // reads branch_id=7&user_id=4&user_type=admin.
            EXPECT_EQ(QString::fromUtf8(r.body),
                      QString("branch_id=%1&user_id=4&user_type=%2").arg(c.branch, c.userType));
        }
        EXPECT_EQ(paths, c.paths);
        // A user who asks for no list gets no tiles, rather than tiles with zeros.
        EXPECT_EQ(home->kpiTiles().isEmpty(), c.paths.isEmpty());
        // The controller belongs to this case's user. It has to go before the next case signs in
        // another one and starts its own.
        Services::remove<HomeDashboardController>(true);
    }
}

TEST_F(OnlineHomeTest, FiguresComeFromTheListsWhateverTheirJsonTypes) {
    serverKnows("accountant");
    // With 15 May 2024 as today, the sales are 100.75 plus the text "200", and the 999 of the
    // evening before stays out. The deferred count has no such limit: the invoice of 2023 is one
    // of the two.
    server->replyJson(kSalesPath,
                      {{"status", "success"},
                       {"data", QJsonArray{
                                    QJsonObject{{"final_amount", 100.75}, {"created_at", "2024-05-15T08:00:00"},
                                                {"selected_payment_method", "cash"}},
                                    QJsonObject{{"final_amount", "200"}, {"created_at", "2024-05-15 23:59:59"},
                                                {"selected_payment_method", "deferred"}},
                                    QJsonObject{{"final_amount", 999}, {"created_at", "2024-05-14T23:59:00"},
                                                {"selected_payment_method", "cash"}},
                                    QJsonObject{{"final_amount", 5}, {"created_at", "2023-01-01"},
                                                {"selected_payment_method", "deferred"}},
                                }}});
    // No "data": the named member is read.
    server->replyJson(kPurchasesPath,
                      {{"status", "success"},
                       {"invoices", QJsonArray{
                                        QJsonObject{{"final_amount", "50.25"}, {"created_at", "2024-05-01T00:00:00"}},
                                        QJsonObject{{"final_amount", 70}, {"created_at", "2024-04-30T23:59:59"}},
                                        QJsonObject{{"final_amount", 1000}},
                                        QJsonObject{{"final_amount", "abc"}, {"created_at", "2024-05-02"}},
                                    }}});
    // Four of the five quantities count as low: 2, "5", "0" and -3. The limit therefore takes in 5
    // and leaves out 6, and zero or negative stock is low here too. This reply carries neither
    // "status" nor "data", and its list is still read.
    server->replyJson(kStockPath, {{"stock", QJsonArray{QJsonObject{{"quantity", 2}}, QJsonObject{{"quantity", "5"}},
                                                        QJsonObject{{"quantity", 6}}, QJsonObject{{"quantity", "0"}},
                                                        QJsonObject{{"quantity", -3}}}}});
    // The balance is 100 plus 250.5. The inactive treasury's 999 is left out, an active flag may
    // be a number or a text, and the balance that is no number adds nothing.
    server->replyJson(kTreasuryPath,
                      {{"status", "success"},
                       {"treasuries", QJsonArray{QJsonObject{{"current_balance", 100}, {"is_active", 1}},
                                                 QJsonObject{{"current_balance", "250.5"}, {"is_active", "1"}},
                                                 QJsonObject{{"current_balance", 999}, {"is_active", 0}},
                                                 QJsonObject{{"current_balance", "n/a"}, {"is_active", 1}}}}});
    auto* home = startController<OnlineHomeStore>();
    const HomeKpiFigures& f = home->figures();
    // The amounts are whole quarters, which a double holds exactly, so comparing them with plain
    // equality is sound.
    EXPECT_EQ(f.todaySales, 300.75);
    EXPECT_EQ(f.deferredInvoicesCount, 2);
    // Only the 50.25 of 1 May counts: the 70 falls on the last second of April, the 1000 has no
    // date to place it, and "abc" adds nothing.
    EXPECT_EQ(f.monthPurchases, 50.25);
    EXPECT_EQ(f.lowStockCount, 4);
    EXPECT_EQ(f.treasuryBalance, 350.5);
    EXPECT_EQ(tileOf(*home, HomeKpi::TodaySales).value, QString("300.75"));
    EXPECT_EQ(tileOf(*home, HomeKpi::TodaySales).route, QString("/onlineSalesInvoiceView"));
    EXPECT_EQ(tileOf(*home, HomeKpi::Treasury).value, QString("350.50"));
    EXPECT_EQ(tileOf(*home, HomeKpi::LowStock).value, QString("4"));
}

TEST_F(OnlineHomeTest, FailedOrUnreadableRepliesShowDashesAndTheLoadEnds) {
    serverKnows("admin");
    server->replyHtmlError(kSalesPath);
    // Here "data" is present but is no list, and in the stock reply below it is a list whose
    // entries are no objects. Both count as unreadable, not as empty.
    server->replyJson(kPurchasesPath, {{"status", "success"}, {"data", "x"}});
    server->replyJson(kStockPath, {{"status", "success"}, {"data", QJsonArray{1, 2}}});
    server->replyJson(kTreasuryPath, {{"status", "failure"}});  // no list at all: an empty one
    auto* home = startController<OnlineHomeStore>();
    // Three bad replies give four dashes, since today's sales and the deferred count are both
    // worked out from the sales list.
    for (HomeKpi k : {HomeKpi::TodaySales, HomeKpi::DeferredInvoices, HomeKpi::MonthPurchases, HomeKpi::LowStock}) {
        const HomeKpiTile t = tileOf(*home, k);
        SCOPED_TRACE(t.label.toStdString());
        EXPECT_TRUE(t.failed);
        EXPECT_EQ(t.value, QString("—"));
    }
    EXPECT_NE(tileOf(*home, HomeKpi::LowStock).color, QColor(0x3D, 0x6B, 0x2A));
    // A reply that parses but holds no list is read as no treasuries, so this tile shows a real
    // zero instead of a dash.
    EXPECT_EQ(tileOf(*home, HomeKpi::Treasury).value, QString("0.00"));
    EXPECT_EQ(kpiRequests().size(), 4);  // one bad reply does not stop the others
}

TEST_F(OnlineHomeTest, UnreachableServerEndsTheLoadWithDashes) {
    serverKnows("cashier");
    // Writing the preference comes first, because loadApiUrl is what takes the new address up. It
    // points at a local port where no server is expected to answer.
    prefs().setString("api_url", "http://127.0.0.1:1");
    AppLink::loadApiUrl();
    auto* home = startController<OnlineHomeStore>();
    // The load has to count as finished even though no list came back, or the dashboard would go
    // on waiting.
    EXPECT_TRUE(home->kpiLoaded());
    EXPECT_EQ(tileOf(*home, HomeKpi::TodaySales).value, QString("—"));
    EXPECT_EQ(tileOf(*home, HomeKpi::DeferredInvoices).value, QString("—"));
}

TEST_F(OnlineHomeTest, ListReaderTakesDataThenTheNamedMember) {
    using OnlineHomeKpiReader::listOf;
    const QJsonArray a{QJsonObject{{"x", 1}}};
    const QJsonArray b{QJsonObject{{"y", 2}}, QJsonObject{{"y", 3}}};
    // "data" wins when both members are there. A null "data" counts as absent and lets the named
    // member in, and with neither the result is an empty list.
    EXPECT_EQ(listOf({{"data", a}, {"stock", b}}, "stock"), a);
    EXPECT_EQ(listOf({{"data", QJsonValue::Null}, {"stock", b}}, "stock"), b);
    EXPECT_EQ(listOf({{"status", "success"}}, "stock"), QJsonArray());
    // A "data" of the wrong kind throws instead of falling back to the named member, so a
    // malformed reply is not taken for an empty list.
    EXPECT_THROW(listOf({{"data", QJsonObject{}}}, "stock"), JsonRead::RecordReadError);
    EXPECT_THROW(listOf({{"stock", QJsonArray{"a"}}}, "stock"), JsonRead::RecordReadError);
}

}  // namespace
