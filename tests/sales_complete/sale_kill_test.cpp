#include "sale_complete_fixture.h"

#include "support/kill_harness.h"

#include <QJsonObject>
#include <QSettings>

// The sale and its journal entry reach the file together or not at all,
// wherever the program dies; while the invoice is missing the cart still
// holds the sale for the next start.
class SaleKillTest : public SaleCompleteTest {
protected:
    // The store's and the ledger's state as one comparable text.
    static QString fileState() {
        const StoreSnapshot s = storeSnapshot();
        const LedgerSnapshot l = snapshot();
        return QStringLiteral("%1/%2/%3/%4/%5/%6|%7/%8/%9/%10")
            .arg(s.invoices)
            .arg(s.lines)
            .arg(s.adjustments)
            .arg(s.stockTotal)
            .arg(s.unitsTotal)
            .arg(scalar("SELECT TOTAL(journal_posted) FROM sales_invoices").toDouble())
            .arg(l.entries)
            .arg(l.lines)
            .arg(l.movements)
            .arg(l.liquidTotal);
    }
    // The cart as the next start reads it from the file.
    QString savedCartOnDisk() {
        return QSettings(prefs().filePath(), QSettings::IniFormat).value(SalesCartController::kCartKey).toString();
    }
    KillRun runChild(const QString& point, const QJsonObject& args) {
        SqliteService::close();
        const KillRun r = KillHarness::run(QStringLiteral("complete_sale"), point, args);
        EXPECT_TRUE(SqliteService::db().isOpen()) << SqliteService::lastError().toStdString();
        EXPECT_EQ(KillHarness::integrityCheck(db()), "ok");
        return r;
    }
};

TEST_F(SaleKillTest, ASaleKilledAnywhereIsWholeOrAbsentAndTheCartHoldsItUntilTheCommit) {
    // The cart of the point of sale, saved to the preferences as it is rung up.
    cartOf100();
    cart.reset();
    const QString savedCart = savedCartOnDisk();
    ASSERT_FALSE(savedCart.isEmpty());
    const QJsonObject cashSale{{"kind", "cash_payment"}, {"received", "100"}, {"tax_percent", "0"}};
    const QString before = fileState();
    for (const char* point : {"invoice_row", "line_stock", "before_commit", "entry_written", "posted_mark"}) {
        SCOPED_TRACE(point);
        const KillRun r = runChild(point, cashSale);
        ASSERT_TRUE(r.started) << r.output.toStdString();
        EXPECT_TRUE(r.killed) << r.output.toStdString();
        EXPECT_EQ(fileState(), before);
        EXPECT_EQ(savedCartOnDisk(), savedCart);
    }

    // Killed right after the commit: the sale is whole, posted and moved the
    // cash box; the cart, not yet emptied, is what a restart shows.
    const KillRun committed = runChild("committed", cashSale);
    EXPECT_TRUE(committed.killed) << committed.output.toStdString();
    EXPECT_EQ(count("sales_invoices"), 1);
    EXPECT_EQ(scalar("SELECT journal_posted FROM sales_invoices").toInt(), 1);
    EXPECT_DOUBLE_EQ(treasuryBalance(treasury), 600);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM journal_entries WHERE reference_type = 'sales_invoice'").toInt(), 1);

    // Left to run, the sale lands whole and the cart is emptied on disk (a
    // new cart: the one sold above is not restored again).
    cartOf100();
    cart.reset();
    const KillRun whole = runChild("", cashSale);
    ASSERT_EQ(whole.exitCode, 0) << whole.output.toStdString();
    EXPECT_TRUE(whole.output.contains("\"status\":\"success\"")) << whole.output.toStdString();
    EXPECT_EQ(count("sales_invoices"), 2);
    EXPECT_EQ(scalar("SELECT TOTAL(journal_posted) FROM sales_invoices").toInt(), 2);
    EXPECT_DOUBLE_EQ(treasuryBalance(treasury), 700);
    EXPECT_TRUE(savedCartOnDisk().isEmpty());
}
