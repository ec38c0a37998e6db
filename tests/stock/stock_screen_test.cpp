#include "stock_fixture.h"

#include "core/localization/my_translation.h"
#include "routes/app_routes.h"
#include "screen/local_screen/stock/local_stock_adjustments_history_view.h"
#include "screen/local_screen/stock/local_stock_view.h"
#include "support/real_screens.h"
#include "support/window_input.h"
#include "widget/general/custom_table_view_screen.h"
#include "widget/general/handling_data_view.h"
#include "widget/stock/stock_stat_card.h"

#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <memory>

class StockScreenTest : public StockTest {
protected:
    void SetUp() override {
        StockTest::SetUp();
        setLanguage(QStringLiteral("en"));
        prefs().setString(QStringLiteral("userType"), QStringLiteral("admin"));
        prefs().setString(QStringLiteral("id"), QStringLiteral("1"));
        const double quantities[] = {0, 3, 5, 6, -2};
        const char* names[] = {"Tea", "Rice", "Sugar", "Salt", "Milk"};
        for (int i = 0; i < 5; ++i) {
            const qint64 id = item(QString::fromLatin1(names[i]) + QStringLiteral(" ar"), QString::fromLatin1(names[i]));
            ids.append(stock(id, i == 2 ? QStringLiteral("KILO") : QStringLiteral("Bag"), quantities[i],
                             QStringLiteral("2024-03-0%1T10:00:00.000").arg(9 - i)));
        }
        adjustment(ids[2], 2, 5, QStringLiteral("purchase"), QStringLiteral("2024-03-07T10:00:00.000"), QStringLiteral("first"));
        prefs().setString(QStringLiteral("lang"), QStringLiteral("en"));
        screens = std::make_unique<RealScreens>(appRoutes());
        setLanguage(QStringLiteral("en"));
        nav = screens->nav();
    }
    void TearDown() override {
        screens.reset();
        StockTest::TearDown();
    }
    template <class W> W* page() const { return qobject_cast<W*>(nav->currentPage()); }
    static QStringList column(CustomDataTable* t, int col) {
        QStringList out;
        for (int r = 0; r < t->rowCount(); ++r) out.append(t->cellText(r, col));
        return out;
    }
    static QStringList stats(const QList<StockStatCard*>& cards) {
        QStringList out;
        for (StockStatCard* s : cards) out.append(s->valueText());
        return out;
    }

    QList<qint64> ids;
    std::unique_ptr<RealScreens> screens;
    AppNavigator* nav = nullptr;
};

TEST_F(StockScreenTest, ChipSearchAndEditOnTheRealScreen) {
    nav->to(QStringLiteral("/localStockView"));
    RealScreens::settle();
    LocalStockView* view = page<LocalStockView>();
    ASSERT_NE(view, nullptr);
    CustomDataTable* table = view->list()->table();
    EXPECT_EQ(column(table, 2), (QStringList{"Tea", "Rice", "Sugar", "Salt", "Milk"}));
    EXPECT_EQ(column(table, 4), (QStringList{"0.0", "3.0", "5.0", "6.0", "-2.0"}));
    EXPECT_EQ(stats(view->statCards()), (QStringList{"5", "5", "2", "1"}));
    EXPECT_EQ(view->statisticsLabel()->text(), txt("1447"));
    if (qEnvironmentVariableIsSet("NAVO_SHOTS")) {
        QDir().mkpath(QStringLiteral("/tmp/kit_shots"));
        screens->stack()->grab().save(QStringLiteral("/tmp/kit_shots/local_stock_view.png"));
    }

    QTest::mouseClick(view->lowStockChip(), Qt::LeftButton);
    RealScreens::settle();
    EXPECT_EQ(column(table, 2), (QStringList{"Tea", "Rice", "Sugar", "Milk"}));
    EXPECT_EQ(stats(view->statCards()), (QStringList{"4", "4", "2", "1"}));
    EXPECT_EQ(view->statisticsLabel()->text(), txt("1347"));

    QTest::keyClicks(view->list()->searchField(), QStringLiteral("kilo"));
    RealScreens::settle();
    EXPECT_EQ(column(table, 2), (QStringList{"Sugar"}));
    EXPECT_EQ(view->statisticsLabel()->text(), txt("1347") + QStringLiteral(" • ") + txt("553"));

    // Edit the one row shown: quantity, reason, Update.
    RealScreens::clickAction(table, 0, 8, 0);
    StockUpdateDialog* dialog = view->updateDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitFor([&] { return dialog->isVisible(); }));
    EXPECT_EQ(dialog->quantityField()->text(), QStringLiteral("5.0"));
    // The manual reasons in their order; one store has no transfers between branches.
    QStringList reasons;
    for (int i = 0; i < dialog->reasonBox()->count(); ++i) reasons.append(dialog->reasonBox()->itemData(i).toString());
    EXPECT_EQ(reasons, (QStringList{"manual_adjustment", "found", "correction", "inventory_count", "production", "damage",
                                    "expired", "lost", "theft", "sample", "internal_use", "waste", "quality_issue"}));
    EXPECT_EQ(dialog->reasonBox()->currentData().toString(), QStringLiteral("manual_adjustment"));
    dialog->quantityField()->selectAll();
    QTest::keyClicks(dialog->quantityField(), QStringLiteral("-4"));
    QTest::mouseClick(dialog->updateButton(), Qt::LeftButton);
    RealScreens::settle();
    EXPECT_EQ(dialogs->lastRequest().message, txt("632"));
    EXPECT_NE(view->updateDialog(), nullptr) << "a refused quantity keeps the dialog";
    EXPECT_DOUBLE_EQ(stockQuantity(ids[2]), 5);

    dialog->quantityField()->selectAll();
    QTest::keyClicks(dialog->quantityField(), QStringLiteral("25"));
    dialog->reasonBox()->setCurrentIndex(dialog->reasonBox()->findData(QStringLiteral("found")));
    Q_EMIT dialog->reasonBox()->activated(dialog->reasonBox()->currentIndex());
    QTest::mouseClick(dialog->updateButton(), Qt::LeftButton);
    RealScreens::settle();
    EXPECT_EQ(view->updateDialog(), nullptr);
    EXPECT_DOUBLE_EQ(stockQuantity(ids[2]), 25);
    EXPECT_EQ(scalar(QStringLiteral("SELECT reason FROM stock_adjustments ORDER BY id DESC LIMIT 1")).toString(),
              QStringLiteral("found"));
    // 25 is no longer low: the filtered, searched table is empty; the search stays.
    EXPECT_EQ(table->rowCount(), 0);
    QTest::mouseClick(view->lowStockChip(), Qt::LeftButton);
    RealScreens::settle();
    EXPECT_EQ(column(table, 4), (QStringList{"25.0"}));
    EXPECT_EQ(column(table, 0), (QStringList{"1"}));
    EXPECT_EQ(stats(view->statCards()), (QStringList{"1", "1", "0", "0"}));
}

TEST_F(StockScreenTest, RowMenuOpensTheAdjustmentLogOfThatRow) {
    nav->to(QStringLiteral("/localStockView"));
    RealScreens::settle();
    LocalStockView* view = page<LocalStockView>();
    ASSERT_NE(view, nullptr);
    CustomDataTable* table = view->list()->table();
    ASSERT_EQ(table->cellText(2, 2), QStringLiteral("Sugar"));
    QCursor::setPos(screens->stack()->mapToGlobal(QPoint(2, 300)));  // at the window's edge
    WindowInput::clickAction(table, 2, 8, 1);
    ASSERT_TRUE(waitFor([&] { return view->rowMenu()->isVisible(); }));
    {
        const QRect window(screens->stack()->mapToGlobal(QPoint(0, 0)), screens->stack()->size());
        EXPECT_TRUE(window.contains(view->rowMenu()->geometry()))
            << view->rowMenu()->geometry().x() << "," << view->rowMenu()->geometry().width();
    }
    ASSERT_EQ(view->rowMenu()->actions().size(), 1);
    EXPECT_EQ(view->rowMenu()->actions().first()->text(), txt("1422"));
    view->rowMenu()->actions().first()->trigger();
    view->rowMenu()->close();
    RealScreens::settle();

    auto* history = page<LocalStockAdjustmentsHistoryView>();
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(nav->currentRoute(), QStringLiteral("/local_stock_adjustments_history_view"));
    EXPECT_EQ(history->property("stock_id").toString(), QString::number(ids[2]));
    EXPECT_EQ(history->title(), txt("1421") + QStringLiteral("Sugar"));
    CustomDataTable* log = history->list()->table();
    ASSERT_EQ(log->rowCount(), 1);
    EXPECT_EQ(log->cellText(0, 4), QStringLiteral("+3.00"));
    EXPECT_EQ(log->cellText(0, 5), QStringLiteral("Purchases"));
    EXPECT_EQ(log->cellText(0, 7), txt("457"));
    EXPECT_EQ(log->cellText(0, 8), QStringLiteral("07/03/2024 10:00"));
    EXPECT_EQ(history->statCards().at(3)->valueText(), QStringLiteral("1"));
    if (qEnvironmentVariableIsSet("NAVO_SHOTS")) screens->stack()->grab().save(QStringLiteral("/tmp/kit_shots/local_stock_history.png"));

    QComboBox* type = history->typeBox();
    type->setCurrentIndex(type->findData(QStringLiteral("decrease")));
    Q_EMIT type->activated(type->currentIndex());
    RealScreens::settle();
    EXPECT_EQ(log->rowCount(), 0);
    EXPECT_EQ(history->statCards().at(0)->valueText(), QStringLiteral("0"));
    QTest::mouseClick(history->resetButton(), Qt::LeftButton);
    RealScreens::settle();
    EXPECT_EQ(log->rowCount(), 1);
    EXPECT_EQ(type->currentData().toString(), QStringLiteral("all"));

    // Leaving the log drops its controller; the next opening starts afresh.
    nav->back();
    RealScreens::settle();
    EXPECT_FALSE(Services::isRegisteredNamed(QStringLiteral("StockAdjustmentsHistoryController")));
    nav->to(QStringLiteral("/local_stock_adjustments_history_view"), QVariantMap{{"stock_id", QString::number(ids[0])}});
    RealScreens::settle();
    auto* other = page<LocalStockAdjustmentsHistoryView>();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->title(), txt("1422"));
    EXPECT_EQ(other->list()->table()->rowCount(), 0);
    EXPECT_EQ(other->statusView()->statusRequest(), StatusRequest::empty);
}

namespace {

// Grey pixels of the no-results text in the middle of the table.
int noResultsInk(CustomDataTable* table) {
    const QImage shot = table->viewport()->grab().toImage();
    int ink = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            ink += qAbs(c.red() - 0x8A) < 30 && qAbs(c.green() - 0x9B) < 30 && qAbs(c.blue() - 0xB5) < 30;
        }
    return ink;
}

TEST_F(StockScreenTest, ASearchThatFindsNothingSaysSo) {
    nav->to(QStringLiteral("/localStockView"));
    RealScreens::settle();
    LocalStockView* view = page<LocalStockView>();
    ASSERT_NE(view, nullptr);
    CustomDataTable* table = view->list()->table();
    ASSERT_GT(table->rowCount(), 0);
    EXPECT_FALSE(table->showsNoResults());
    WindowInput::typeInto(view->list()->searchField(), QStringLiteral("zzzz"));
    RealScreens::settle();
    EXPECT_EQ(table->rowCount(), 0);
    EXPECT_TRUE(table->showsNoResults());
    EXPECT_EQ(table->noResultsText(), txt("6002"));
    EXPECT_GT(noResultsInk(table), 50);  // no row left: the ink is the state's
}

}  // namespace
