/*
 * Runs a save-and-print sale in a child process that is killed at a named point of the printing,
 * then reads the database from this process to see what survived. The parent stores the cart and
 * takes its snapshots first, closes its database for the child's run and compares afterwards. Both
 * kill points lie in the printing, so by then the sale must be complete in stock, ledger, treasury
 * and preferences.
 */
#include "pos_print/pos_print_fixture.h"

#include "support/kill_harness.h"

#include <QJsonObject>
#include <QSettings>

// A sale whose printing is cut off by a killed program is in the file whole
// and once: the printing runs after the commit and writes nothing.
class PosPrintKillTest : public PosPrintTest {
protected:
    KillRun runChild(const QString& point) {
        // This process lets go of the database before the child sells from the same store; the
        // checks after the run need it open again.
        SqliteService::close();
        const KillRun r = KillHarness::run(QStringLiteral("pos_save_and_print"), point,
                                           QJsonObject{{"received", "1000"}, {"tax_percent", "0"}});
        EXPECT_TRUE(SqliteService::db().isOpen()) << SqliteService::lastError().toStdString();
        EXPECT_EQ(KillHarness::integrityCheck(db()), "ok");
        return r;
    }
    static qint64 treasuryId() { return scalar("SELECT id FROM treasuries WHERE is_default = 1").toLongLong(); }
};

TEST_F(PosPrintKillTest, ASaleKilledWhileItsReceiptPrintsIsWholeAndOnce) {
    setRoll(1, true);
    prefs().setBool("auto_print", true);
    prefs().setBool("printer_configured", true);
    for (const char* point : {"receipt_held", "cashier_wait"}) {
        SCOPED_TRACE(point);
        SalesCartController& c = makeCart();
        c.addToCart(itemOf(tea, "شاي", "Tea"), QStringLiteral("علبة"), 2, 10, QList{addonOf("حليب", 2, 1)}, 2);
        c.addToCart(itemOf(cup, "كوب", "Cup"), QStringLiteral("حبة"), 3, 4);
        cart.reset();  // the cart stays in the preferences, as a running till keeps it
        // Taken anew for each kill point, since the first pass leaves its own sale in the same
        // database.
        const StoreSnapshot store = storeSnapshot();
        const LedgerSnapshot ledger = snapshot();
        const double box = treasuryBalance(treasuryId());
        const KillRun r = runChild(point);
        ASSERT_TRUE(r.started) << r.output.toStdString();
        // Without a kill the counts below would only describe an ordinary finished sale.
        ASSERT_TRUE(r.killed) << "the print was never reached (exit " << r.exitCode << "): " << r.output.toStdString();

        const StoreSnapshot s = storeSnapshot();
        EXPECT_EQ(s.invoices, store.invoices + 1);
        EXPECT_EQ(s.lines, store.lines + 2);
        EXPECT_EQ(s.addons, store.addons + 1);
        EXPECT_EQ(s.adjustments, store.adjustments + 2);
        EXPECT_DOUBLE_EQ(s.stockTotal, store.stockTotal - 5);
        const LedgerSnapshot l = snapshot();
        EXPECT_EQ(l.entries, ledger.entries + 1);
        EXPECT_EQ(l.movements, ledger.movements + 1);
        // 34 is 2 x 10 for the tea, 2 for its add-on and 3 x 4 for the cups; the stock above falls
        // by 2 + 3 = 5.
        EXPECT_DOUBLE_EQ(treasuryBalance(treasuryId()), box + 34);
        const QString id = scalar("SELECT MAX(id) FROM sales_invoices").toString();
        EXPECT_EQ(scalar("SELECT journal_posted FROM sales_invoices WHERE id = ?", {id}).toInt(), 1);
        EXPECT_DOUBLE_EQ(scalar("SELECT final_amount FROM sales_invoices WHERE id = ?", {id}).toDouble(), 34);
        // The sold cart left the stored preferences before the printout was built.
        EXPECT_TRUE(QSettings(prefs().filePath(), QSettings::IniFormat)
                        .value(SalesCartController::kCartKey)
                        .toString()
                        .isEmpty());
    }
}
