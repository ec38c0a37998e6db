/*
 * Opens the real stock page through the app's routes and works it as a user would, with the fake
 * server supplying the data. SetUp() scripts four stock rows in two branches, and a test signs in
 * before open(), since the user's rights and branch decide what the page shows. The
 * administrator's test walks one long path, from filters and search through a transfer to both
 * history pages, so its later steps depend on the state left by earlier ones. The second test
 * checks what a user tied to one branch is not given.
 */
#include "online_stock_fixture.h"

#include "core/localization/my_translation.h"
#include "routes/app_routes.h"
#include "screen/online_screen/online_stock/online_stock_adjustments_history_view.h"
#include "screen/online_screen/online_stock/online_stock_transfers_history_view.h"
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
    // The pages are destroyed first, while the services that the base fixture takes down are still
    // there for them.
    void TearDown() override {
        screens.reset();
        OnlineStockTest::TearDown();
    }
    // Gives null when the route did not lead to the stock page. The result of the wait is not
    // checked, so a caller has to wait for the rows it expects.
    OnlineStockView* open() {
        prefs().setString(QStringLiteral("lang"), QStringLiteral("en"));
        screens = std::make_unique<RealScreens>(onlineRoutes());
        // The language is stored before the screens are built and set again afterwards, so the
        // page is created in English whichever of the two it follows.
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
    // Reads the cells as displayed, from top to bottom, so one comparison covers the number of
    // rows, their order and their formatting.
    static QStringList column(CustomDataTable* t, int col) {
        QStringList out;
        for (int r = 0; r < t->rowCount(); ++r) out.append(t->cellText(r, col));
        return out;
    }
    static QStringList stats(const OnlineStockView* v) { return stats(v->statCards()); }
    static QStringList stats(const QList<StockStatCard*>& cards) {
        QStringList out;
        for (StockStatCard* s : cards) out.append(s->valueText());
        return out;
    }

    std::unique_ptr<RealScreens> screens;
};

TEST_F(OnlineStockScreenTest, AdministratorFiltersSearchesAndTransfersOnTheRealScreen) {
    signIn("5", "admin", 1);
    OnlineStockView* view = open();
    ASSERT_NE(view, nullptr);
    CustomDataTable* table = view->list()->table();
    // The filter has one entry more than there are branches: index 0 stands for all of them,
    // followed by branches 1, 2 and 3.
    ASSERT_TRUE(waitFor([&] { return table->rowCount() == 4 && view->branchFilter()->count() == 4; }));
    EXPECT_FALSE(view->branchFilter()->isHidden());
    EXPECT_FALSE(view->printButton()->isHidden());
    EXPECT_EQ(view->statisticsLabel()->text(), txt("1447"));
    EXPECT_EQ(column(table, 4), (QStringList{"3.0", "40.0", "5.5", "0.0"}));
    EXPECT_EQ(stats(view), (QStringList{"3", "4", "1", "1"}));

    view->branchFilter()->setCurrentIndex(view->branchFilter()->findData(QStringLiteral("2")));
    // Qt emits activated() for a user's choice and not for setCurrentIndex(), so the signal is
    // sent by hand to make the page react.
    Q_EMIT view->branchFilter()->activated(view->branchFilter()->currentIndex());
    RealScreens::settle();
    // The first column is a running number for the rows shown, not the stock id: the rows of
    // branch 2 have the ids 3 and 4.
    EXPECT_EQ(column(table, 0), (QStringList{"1", "2"}));
    EXPECT_EQ(view->statisticsLabel()->text(), QStringLiteral("North"));

    QTest::mouseClick(view->lowStockChip(), Qt::LeftButton);
    RealScreens::settle();
    // The chip narrows the branch already chosen. Of its quantities 5.5 and 0, just the 0 is low.
    EXPECT_EQ(column(table, 4), (QStringList{"0.0"}));
    EXPECT_EQ(view->statisticsLabel()->text(), QStringLiteral("North • ") + txt("1347"));
    // A second click switches the chip off, and index 0 lifts the branch filter, so the search
    // below runs over the four rows and finds tea in both branches.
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
    // Column 8 holds the row's actions: 1 opened this dialog, and 2 opens the row menu used
    // further down.
    OnlineStockChangeDialog* dialog = view->changeDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitFor([&] { return dialog->isVisible(); }));
    EXPECT_EQ(dialog->kind(), OnlineStockChangeDialog::Kind::Transfer);
    QStringList targets;
    for (int i = 0; i < dialog->choiceBox()->count(); ++i) targets.append(dialog->choiceBox()->itemData(i).toString());
    // The source branch 1 is not offered as a target, and nothing is preselected, so the user has
    // to choose one.
    EXPECT_EQ(targets, (QStringList{"2", "3"}));
    EXPECT_EQ(dialog->choiceBox()->currentIndex(), -1);
    QTest::keyClicks(dialog->quantityField(), QStringLiteral("-2x.5"));
    EXPECT_EQ(dialog->quantityField()->text(), QStringLiteral("2.5")) << "sign and letters are not typed";
    // Index 1 of the targets is branch 3, which the request below must name in to_branch_id.
    dialog->choiceBox()->setCurrentIndex(1);
    Q_EMIT dialog->choiceBox()->activated(1);
    // Emptied right before confirming, so the one list request counted next is the reload that
    // follows the transfer.
    server->clearRequests();
    QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return server->count(kView) == 1; }));
    // The search for tea outlives the reload: two rows come back, not four.
    ASSERT_TRUE(waitFor([&] { return table->rowCount() == 2; }));
    EXPECT_EQ(view->changeDialog(), nullptr);
    ASSERT_EQ(requestsTo(kEdit).size(), 1);
    // Branch and item come from the row, the quantity is sent as typed, an empty note is sent too,
    // and user_id is that of the signed-in administrator.
    EXPECT_EQ(requestsTo(kEdit).first().form,
              (QMap<QString, QString>{{"action", "transfer"}, {"from_branch_id", "1"}, {"to_branch_id", "3"},
                                      {"item_id", "10"}, {"unit_name", "حبة"}, {"quantity", "2.5"}, {"notes", ""},
                                      {"user_id", "5"}}));
    EXPECT_EQ(dialogs->lastRequest().message, txt("1377"));

    // Both logs from the row menu, on their real pages.
    server->replyJsonFor(
        kView, QStringLiteral("adjustments_history"),
        {{"status", "success"},
         {"data", QJsonArray{QJsonObject{{"old_quantity", "5"}, {"new_quantity", 3}, {"difference", -2},
                                         {"reason", "transfer_out"}, {"created_at", "2024-03-05 07:08:00"},
                                         {"item_name_en", "Tea"}, {"branch_name_ar", "الرئيسي"}, {"branch_name_en", "Main"}},
                             QJsonObject{{"old_quantity", 3}, {"new_quantity", "4.5"}, {"difference", "1.5"},
                                         {"reason", "recount"}, {"notes", "shelf"}, {"user_name", "Sara"},
                                         {"created_at", "2024-03-06T10:00:00"}, {"item_name_en", "Tea"},
                                         {"branch_name_en", "North"}}}}});
    // Branch 2 appears as "2" in one transfer and as 2 in the other, and the first transfer has
    // neither notes nor a user name, which tests the placeholders.
    server->replyJsonFor(
        kView, QStringLiteral("transfers_history"),
        {{"status", "success"},
         {"data", QJsonArray{QJsonObject{{"from_branch_id", 1}, {"to_branch_id", "2"}, {"from_branch_name_en", "Main"},
                                         {"to_branch_name_en", "North"}, {"item_name_en", "Tea"}, {"unit_name", "حبة"},
                                         {"quantity", 2.5}, {"created_at", "2024-03-05 07:08:00"}},
                             QJsonObject{{"from_branch_id", 2}, {"to_branch_id", 3}, {"from_branch_name_en", "North"},
                                         {"to_branch_name_en", "South"}, {"item_name_en", "Tea"}, {"unit_name", "كرتون"},
                                         {"quantity", "1.4"}, {"notes", "urgent"}, {"user_name", "Omar"},
                                         {"created_at", "2024-03-06 10:00:00"}}}}});
    server->clearRequests();
    RealScreens::clickAction(table, 0, 8, 2);
    view->rowMenu()->actions().at(0)->trigger();
    RealScreens::settle();
    EXPECT_EQ(screens->nav()->currentRoute(), QStringLiteral("/online_stock_adjustments_history_view"));
    auto* adjustments = qobject_cast<OnlineStockAdjustmentsHistoryView*>(screens->nav()->currentPage());
    ASSERT_NE(adjustments, nullptr);
    CustomDataTable* log = adjustments->list()->table();
    ASSERT_TRUE(waitFor([&] { return log->rowCount() == 2; }));
    // The adjustment log is requested by the id of the stock row, 1, while the transfer log below
    // is requested by the item id, 10.
    EXPECT_EQ(requestsTo(kView).last().form, (QMap<QString, QString>{{"action", "adjustments_history"}, {"stock_id", "1"}}));
    // The log rows name the item Tea but the title ends in Item, so the title is not taken from
    // the log's reply.
    EXPECT_EQ(adjustments->title(), txt("1421") + QStringLiteral("Item"));
    ASSERT_EQ(log->columns().size(), 10);
    EXPECT_EQ(log->columns().at(2), txt("95"));
    EXPECT_EQ(log->cellText(0, 2), QStringLiteral("Main"));
    // Differences are shown with a sign and two decimals, whether they arrive as the number -2 or
    // as the string "1.5".
    EXPECT_EQ(log->cellText(0, 5), QStringLiteral("-2.00"));
    EXPECT_EQ(log->cellText(1, 5), QStringLiteral("+1.50"));
    EXPECT_EQ(log->cellText(0, 6), txt("1400"));
    EXPECT_EQ(log->rowAt(0)->cells.at(6).foreground, QColor(0x2D5AA0));
    EXPECT_EQ(log->cellText(1, 6), QStringLiteral("recount")) << "an unknown reason shows its key";
    EXPECT_EQ(log->rowAt(1)->cells.at(6).foreground, QColor(0x8E8E8E));
    // The first entry came without notes and user name, so placeholders fill those cells. The date
    // is shown day first and without seconds.
    EXPECT_EQ((QStringList{log->cellText(0, 7), log->cellText(0, 8), log->cellText(0, 9)}),
              (QStringList{"-", txt("457"), "05/03/2024 07:08"}));
    // Total, increases, decreases, purchases and sales: a transfer_out counts as a decrease but
    // not as a sale.
    EXPECT_EQ(stats(adjustments->statCards()), (QStringList{"2", "1", "1", "0", "0"}));
    screens->nav()->back();
    RealScreens::settle();

    RealScreens::clickAction(table, 0, 8, 2);
    view->rowMenu()->actions().at(1)->trigger();
    RealScreens::settle();
    EXPECT_EQ(screens->nav()->currentRoute(), QStringLiteral("/online_stock_transfers_history_view"));
    auto* transfers = qobject_cast<OnlineStockTransfersHistoryView*>(screens->nav()->currentPage());
    ASSERT_NE(transfers, nullptr);
    // The variable is pointed at the new page's table; the former one belongs to the page that was
    // just left.
    log = transfers->list()->table();
    ASSERT_TRUE(waitFor([&] { return log->rowCount() == 2; }));
    EXPECT_EQ(requestsTo(kView).last().form, (QMap<QString, QString>{{"action", "transfers_history"}, {"item_id", "10"}}));
    EXPECT_EQ(transfers->title(), txt("1440") + QStringLiteral("Item"));
    EXPECT_EQ(column(log, 5), (QStringList{"2.50", "1.40"}));
    EXPECT_EQ(column(log, 2), (QStringList{"Main", "North"}));
    EXPECT_EQ((QStringList{log->cellText(0, 6), log->cellText(0, 7), log->cellText(1, 6), log->cellText(1, 7)}),
              (QStringList{"-", txt("457"), "urgent", "Omar"}));
    EXPECT_EQ(stats(transfers->statCards()), (QStringList{"2", "4", "3"})) << "2.5 + 1.4 shows as a whole 4";
    transfers->list()->searchField()->insert(QStringLiteral("urgent"));
    RealScreens::settle();
    EXPECT_EQ(log->rowCount(), 1);
    // The cards follow the search: one transfer, 1.4 shown as 1, and the two branches 2 and 3.
    EXPECT_EQ(stats(transfers->statCards()), (QStringList{"1", "1", "2"}));
    screens->nav()->back();
    RealScreens::settle();
}

TEST_F(OnlineStockScreenTest, OtherUsersSeeTheirBranchWithoutActions) {
    signIn("6", "stock", 2);
    OnlineStockView* view = open();
    ASSERT_NE(view, nullptr);
    CustomDataTable* table = view->list()->table();
    // Four rows are scripted, but a user tied to branch 2 gets just two of them.
    ASSERT_TRUE(waitFor([&] { return table->rowCount() == 2; }));
    // isHidden() reports that the widget itself was hidden, whatever the state of its parents, so
    // it does not depend on the window being on screen.
    EXPECT_TRUE(view->branchFilter()->isHidden());
    EXPECT_TRUE(view->printButton()->isHidden());
    // The cells of the action column are still there but empty, so this user has no way to a
    // change or a log from the row.
    EXPECT_EQ(column(table, 8), (QStringList{"", ""}));
    EXPECT_EQ(view->statisticsLabel()->text(), txt("1446"));
    EXPECT_EQ(view->currentBranchLabel()->text(), txt("1444"));
}

}  // namespace
