#include "purchases_screens_fixture.h"

#include "support/kill_harness.h"

#include <QJsonObject>
#include <QSettings>

// A purchase killed anywhere inside its save is whole or absent on restart,
// and until it is committed the stored cart still holds its lines.
class PurchaseKillTest : public PurchasesScreensTest {
protected:
    QString savedCartOnDisk() {
        return QSettings(prefs().filePath(), QSettings::IniFormat).value(PurchasesCartController::kCartKey).toString();
    }
    KillRun runChild(const QString& point, const QJsonObject& args) {
        SqliteService::close();
        const KillRun r = KillHarness::run(QStringLiteral("save_purchase"), point, args);
        EXPECT_TRUE(SqliteService::db().isOpen()) << SqliteService::lastError().toStdString();
        EXPECT_EQ(KillHarness::integrityCheck(db()), "ok");
        return r;
    }
};

TEST_F(PurchaseKillTest, APurchaseKilledAnywhereIsWholeOrAbsent) {
    {
        // Two bags of rice at 100 and one salt at 50, rung up and stored.
        auto cart = newCart();
        cart->addToCart(riceItem(), QString("كيس"), 2, 100);
        cart->addToCart(saltItem(), std::nullopt, 1, 50);
    }
    const QString savedCart = savedCartOnDisk();
    ASSERT_FALSE(savedCart.isEmpty());
    const QJsonObject cash{{"method", "cash"}, {"discount_percent", "0"}};
    const PurchaseSnapshot before = purchaseSnapshot();
    for (const char* point : {"invoice_row", "line_stock", "entry", "before_commit"}) {
        SCOPED_TRACE(point);
        const KillRun r = runChild(point, cash);
        ASSERT_TRUE(r.started) << r.output.toStdString();
        EXPECT_TRUE(r.killed) << r.output.toStdString();
        EXPECT_EQ(purchaseSnapshot(), before);
        EXPECT_EQ(savedCartOnDisk(), savedCart);
    }

    // Killed just after the commit: everything of the purchase is there
    // (250 + 15 % = 287.50 out of the box), and the cart not yet emptied.
    const KillRun committed = runChild("after_commit", cash);
    EXPECT_TRUE(committed.killed) << committed.output.toStdString();
    const PurchaseSnapshot after = purchaseSnapshot();
    EXPECT_EQ(after.invoices, 1);
    EXPECT_EQ(after.lines, 2);
    EXPECT_EQ(after.stockMoves, before.stockMoves + 2);
    EXPECT_EQ(after.entries, before.entries + 1);
    EXPECT_EQ(after.boxMoves, before.boxMoves + 1);
    EXPECT_NEAR(after.stockTotal, before.stockTotal + 3, 1e-9);
    EXPECT_NEAR(after.unitsTotal, before.unitsTotal + 2, 1e-9);
    EXPECT_NEAR(after.boxBalances, before.boxBalances - 287.5, 1e-9);
    EXPECT_EQ(savedCartOnDisk(), savedCart);

    // The next run knows that cart as saved: it empties it and enters no
    // second purchase.
    const KillRun whole = runChild("", cash);
    ASSERT_EQ(whole.exitCode, 0) << whole.output.toStdString();
    EXPECT_EQ(purchaseSnapshot().invoices, 1);
    EXPECT_NEAR(purchaseSnapshot().boxBalances, before.boxBalances - 287.5, 1e-9);
    EXPECT_TRUE(savedCartOnDisk().isEmpty());
}
