#include "online_stock_fixture.h"

#include "core/localization/my_translation.h"
#include "routes/app_routes.h"
#include "screen/online_screen/online_stock/online_stock_view.h"
#include "support/real_screens.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/custom_table_view_screen.h"
#include "widget/online_stock/online_stock_dialogs.h"
#include "widget/stock/stock_stat_card.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

class OnlineStockScreenTest : public OnlineStockTest {
protected:
    void SetUp() override {
        OnlineStockTest::SetUp();
        setLanguage(QStringLiteral("en"));
        stockList({row(1, 1, 10, 3, "شاي", "الرئيسي"), row(2, 1, 11, 40, "أرز", "الرئيسي"),
                   row(3, 2, 10, 5.5, "شاي", "الشمال"), row(4, 2, 12, 0, "سكر", "الشمال")});
        server->replyJson(kEdit, {{"status", "success"}});
    }
    void TearDown() override {
        screens.reset();
        OnlineStockTest::TearDown();
    }
    OnlineStockView* open() {
        prefs().setString(QStringLiteral("lang"), QStringLiteral("en"));
        screens = std::make_unique<RealScreens>(onlineRoutes());
        setLanguage(QStringLiteral("en"));
        screens->nav()->to(QStringLiteral("/onlineStockView"));
        RealScreens::settle();
        auto* view = qobject_cast<OnlineStockView*>(screens->nav()->currentPage());
        if (!view) return nullptr;
        waitFor([&] {
            return server->count(kView) > 0 && server->count(kBranches) > 0 && view->list()->table()->rowCount() > 0;
        });
        RealScreens::settle();
        return view;
    }
    static QStringList column(CustomDataTable* t, int col) {
        QStringList out;
        for (int r = 0; r < t->rowCount(); ++r) out.append(t->cellText(r, col));
        return out;
    }
    static QStringList stats(const OnlineStockView* v) {
        QStringList out;
        for (StockStatCard* s : v->statCards()) out.append(s->valueText());
        return out;
    }

    std::unique_ptr<RealScreens> screens;
};

TEST_F(OnlineStockScreenTest, AdministratorFiltersSearchesAndTransfersOnTheRealScreen) {
    signIn("5", "admin", 1);
    OnlineStockView* view = open();
    ASSERT_NE(view, nullptr);
    CustomDataTable* table = view->list()->table();
    ASSERT_TRUE(waitFor([&] { return table->rowCount() == 4 && view->branchFilter()->count() == 4; }));
    EXPECT_FALSE(view->branchFilter()->isHidden());
    EXPECT_FALSE(view->printButton()->isHidden());
    EXPECT_EQ(view->statisticsLabel()->text(), txt("1447"));
    EXPECT_EQ(column(table, 4), (QStringList{"3.0", "40.0", "5.5", "0.0"}));
    EXPECT_EQ(stats(view), (QStringList{"3", "4", "1", "1"}));

    view->branchFilter()->setCurrentIndex(view->branchFilter()->findData(QStringLiteral("2")));
    Q_EMIT view->branchFilter()->activated(view->branchFilter()->currentIndex());
    RealScreens::settle();
    EXPECT_EQ(column(table, 0), (QStringList{"1", "2"}));
    EXPECT_EQ(view->statisticsLabel()->text(), QStringLiteral("North"));

    QTest::mouseClick(view->lowStockChip(), Qt::LeftButton);
    RealScreens::settle();
    EXPECT_EQ(column(table, 4), (QStringList{"0.0"}));
    EXPECT_EQ(view->statisticsLabel()->text(), QStringLiteral("North • ") + txt("1347"));
    QTest::mouseClick(view->lowStockChip(), Qt::LeftButton);
    view->branchFilter()->setCurrentIndex(0);
    Q_EMIT view->branchFilter()->activated(0);
    // QTest types Latin keys only; the Arabic text goes in as an input method would.
    view->list()->searchField()->insert(QStringLiteral("شاي"));
    RealScreens::settle();
    EXPECT_EQ(column(table, 4), (QStringList{"3.0", "5.5"}));
    EXPECT_EQ(view->statisticsLabel()->text(), txt("553"));

    // Transfer the first shown row (branch 1) to another branch.
    RealScreens::clickAction(table, 0, 8, 1);
    OnlineStockChangeDialog* dialog = view->changeDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitFor([&] { return dialog->isVisible(); }));
    EXPECT_EQ(dialog->kind(), OnlineStockChangeDialog::Kind::Transfer);
    QStringList targets;
    for (int i = 0; i < dialog->choiceBox()->count(); ++i) targets.append(dialog->choiceBox()->itemData(i).toString());
    EXPECT_EQ(targets, (QStringList{"2", "3"}));
    EXPECT_EQ(dialog->choiceBox()->currentIndex(), -1);
    QTest::keyClicks(dialog->quantityField(), QStringLiteral("-2x.5"));
    EXPECT_EQ(dialog->quantityField()->text(), QStringLiteral("2.5")) << "sign and letters are not typed";
    dialog->choiceBox()->setCurrentIndex(1);
    Q_EMIT dialog->choiceBox()->activated(1);
    server->clearRequests();
    QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return server->count(kView) == 1; }));
    ASSERT_TRUE(waitFor([&] { return table->rowCount() == 2; }));
    EXPECT_EQ(view->changeDialog(), nullptr);
    ASSERT_EQ(requestsTo(kEdit).size(), 1);
    EXPECT_EQ(requestsTo(kEdit).first().form,
              (QMap<QString, QString>{{"action", "transfer"}, {"from_branch_id", "1"}, {"to_branch_id", "3"},
                                      {"item_id", "10"}, {"unit_name", "حبة"}, {"quantity", "2.5"}, {"notes", ""},
                                      {"user_id", "5"}}));
    EXPECT_EQ(dialogs->lastRequest().message, txt("1377"));

    // Both logs from the row menu.
    for (const auto& [entry, route] : {std::pair{0, "/online_stock_adjustments_history_view"},
                                       std::pair{1, "/online_stock_transfers_history_view"}}) {
        SCOPED_TRACE(route);
        RealScreens::clickAction(table, 0, 8, 2);
        view->rowMenu()->actions().at(entry)->trigger();
        RealScreens::settle();
        EXPECT_EQ(screens->nav()->currentRoute(), QString::fromLatin1(route));
        screens->nav()->back();
        RealScreens::settle();
    }
}

TEST_F(OnlineStockScreenTest, OtherUsersSeeTheirBranchWithoutActions) {
    signIn("6", "stock", 2);
    OnlineStockView* view = open();
    ASSERT_NE(view, nullptr);
    CustomDataTable* table = view->list()->table();
    ASSERT_TRUE(waitFor([&] { return table->rowCount() == 2; }));
    EXPECT_TRUE(view->branchFilter()->isHidden());
    EXPECT_TRUE(view->printButton()->isHidden());
    EXPECT_EQ(column(table, 8), (QStringList{"", ""}));
    EXPECT_EQ(view->statisticsLabel()->text(), txt("1446"));
    EXPECT_EQ(view->currentBranchLabel()->text(), txt("1444"));
}

}  // namespace
