/*
 * Checks the cost center picker at three levels: the flattening of a parent-linked list, the
 * dropdown filled from the seeded local database, and the online list read from a fake company
 * server. The flattening test works on plain models and needs neither database nor server. The
 * online test has to start the server before it calls online(), which scripts one reply, sends the
 * request and waits for the callback. The dropdown test changes rows first, because the field
 * loads its list as soon as it is built.
 */
#include "data/services/cost_center_service.h"
#include "core/services/my_services.h"
#include "core/services/sqlite_service.h"
#include "support/company_server_session.h"
#include "support/navo_test.h"
#include "widget/cost_center/cost_center_field.h"

#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTest>

#include <optional>

namespace {

class CostCenterPickerTest : public NavoTest {
protected:
    // The server is released last, so it still exists while the base fixture tears down. In a test
    // that started none, the pointer is null and the reset does nothing.
    void TearDown() override {
        AppLink::reset();
        NavoTest::TearDown();
        server.reset();
    }
    static CostCenterModel center(qint64 id, const char* code, std::optional<qint64> parent) {
        CostCenterModel c;
        c.id = id;
        c.code = QString::fromLatin1(code);
        c.name_ar = QStringLiteral("مركز ") + c.code;
        c.parent_id = parent;
        return c;
    }
    // `got` starts unset, so a callback with an empty list is told apart from no callback: the
    // first passes the wait, the second fails the expectation and then also returns an empty list.
    QList<CostCenterModel> online(const QByteArray& body, int status = 200) {
        server->replyRaw("/cost_centers/view.php", body, status, "application/json");
        std::optional<QList<CostCenterModel>> got;
        QObject receiver;
        CostCenterService::getOnlineActiveCostCenters(AppLink::costCentersView(), std::nullopt, &receiver,
                                                      [&](const QList<CostCenterModel>& l) { got = l; });
        EXPECT_TRUE(waitFor([&] { return got.has_value(); }));
        return got.value_or(QList<CostCenterModel>{});
    }
    std::unique_ptr<FakeCompanyServer> server;
};

TEST_F(CostCenterPickerTest, TheTreeIsFlattenedDepthFirstAndOrphansAreLeftOut) {
    // 7's parent (6) is not in the list, as an inactive parent would not be.
    const QList<CostCenterModel> centers{center(1, "A", {}), center(4, "A2", 1), center(2, "B", {}),
                                         center(3, "A1", 1), center(5, "A2x", 4), center(7, "Lost", 6)};
    // Siblings keep their input order, not the order of id or code: A2 (id 4) comes before A1 (id
    // 3), and A2's own child A2x is listed before A1 has its turn.
    QStringList shown;
    for (const FlatCostCenter& f : CostCenterService::buildFlatList(centers))
        shown << f.center.code + ":" + QString::number(f.depth);
    EXPECT_EQ(shown, QStringList({"A:0", "A2:1", "A2x:2", "A1:1", "B:0"}));
}

TEST_F(CostCenterPickerTest, TheSeededCentersListTheRootUnselectableAndItsChildrenIndented) {
    SqliteService::db();
    QSqlQuery q(SqliteService::db());
    // A center whose only child is inactive is a leaf again.
    ASSERT_TRUE(q.exec("UPDATE cost_centers SET is_active = 0 WHERE code IN ('CC-301', 'CC-302', 'CC-303')"));
    std::optional<CostCenterModel> picked = center(0, "unset", {});
    int calls = 0;
    CostCenterField field(std::nullopt, [&](const std::optional<CostCenterModel>& c) {
        picked = c;
        ++calls;
    });
    EXPECT_TRUE(field.dropdown()->isLoading());
    field.show();
    // Loading finishes later than construction, so the rows are read only once isLoading() has
    // turned false.
    ASSERT_TRUE(waitFor([&] { return !field.dropdown()->isLoading(); }));
    QComboBox* combo = field.dropdown()->comboBox();
    auto* model = qobject_cast<QStandardItemModel*>(combo->model());
    ASSERT_NE(model, nullptr);
    // Row 0 stands for no cost center; the nine rows after it are the active centers, without the
    // three switched off above.
    ASSERT_EQ(model->rowCount(), 1 + 9);
    EXPECT_EQ(model->item(0)->text(), QStringLiteral("— بدون مركز تكلفة —"));
    const QStringList codes{"CC-100", "CC-101", "CC-102", "CC-103", "CC-200", "CC-201", "CC-202", "CC-203", "CC-300"};
    for (int i = 0; i < codes.size(); ++i) {
        SCOPED_TRACE(codes[i].toStdString());
        QStandardItem* item = model->item(i + 1);
        EXPECT_TRUE(item->text().startsWith(codes[i] + " - ")) << qPrintable(item->text());
        // Codes ending in 00 are the roots here, at depth 0. CC-100 and CC-200 have active
        // children and are disabled, while CC-300 has lost its children and can be picked.
        const bool root = codes[i].endsWith("00");
        EXPECT_EQ(item->data(CostCenterDropdown::kDepthRole).toInt(), root ? 0 : 1);
        const bool selectable = item->flags().testFlag(Qt::ItemIsEnabled);
        EXPECT_EQ(selectable, codes[i] == "CC-300" || !root);
    }
    EXPECT_EQ(combo->currentIndex(), 0);

    // Row 0 is the empty choice, then come CC-100, CC-101 and CC-102, hence 3.
    const int cc102 = 3;
    combo->setCurrentIndex(cc102);
    // Qt emits activated for a user's choice and not for setCurrentIndex, so it is sent by hand.
    // The final count of 2 also shows that setCurrentIndex alone reports nothing.
    Q_EMIT combo->activated(cc102);
    ASSERT_TRUE(picked.has_value());
    EXPECT_EQ(picked->code, "CC-102");
    Q_EMIT combo->activated(0);
    EXPECT_FALSE(picked.has_value());
    EXPECT_EQ(calls, 2);
}

TEST_F(CostCenterPickerTest, OnlineListsOnlyFromASuccessfulAnswerWithNumbersAsNumbers) {
    ASSERT_TRUE(startCompanyServer(server, prefs(), 3000));
    const QByteArray good =
        R"({"status":"success","data":[{"id":5,"branch_id":2,"code":"S-1","name_ar":"م","name_en":null,"parent_id":null,"level":0,"is_active":1}]})";
    const QList<CostCenterModel> ok = online(good);
    ASSERT_EQ(ok.size(), 1);
    EXPECT_EQ(ok[0].id, std::optional<qint64>(5));
    // The branch arrives as the number 2 and is kept as text, while the id stays a number.
    EXPECT_EQ(ok[0].branch_id, std::optional<QString>("2"));
    const FakeCompanyServer::Request sent = server->last();
    // The std::nullopt branch passed by online() goes out as an empty form field.
    EXPECT_EQ(sent.form.value("branch_id"), "");
    EXPECT_EQ(sent.form.value("user_type"), "user");
    EXPECT_EQ(sent.form.value("is_active"), "1");

    struct Case {
        const char* name;
        QByteArray body;
        int status;
    };
    // The 201 and 500 cases reuse the good body, so the status code alone empties the list. In "id
    // as text" the status is fine and the quoted "5" is what rejects the answer.
    const QList<Case> empties{
        {"created, not ok", good, 201},
        {"status empty", R"({"status":"empty","data":[]})", 200},
        {"id as text", R"({"status":"success","data":[{"id":"5","code":"S-1","name_ar":"م"}]})", 200},
        {"not json", "<html>down</html>", 200},
        {"server error", good, 500},
    };
    for (const Case& tc : empties) {
        SCOPED_TRACE(tc.name);
        EXPECT_TRUE(online(tc.body, tc.status).isEmpty());
    }
}

}  // namespace
