/*
 * Kills a store write at named points and checks that the reopened database is exactly as it was,
 * for three writes in turn: adding an asset with its purchase, editing its cost, and disposing of
 * it. A one-line digest of the tables, taken before the kills, is compared after each one. Then
 * the same write runs to its end and must change the digest. The writes build on each other, so
 * each starts from the books the previous one left, and their order can't be changed.
 */
#include "fixed_assets/fixed_assets_fixture.h"

#include "support/kill_harness.h"

#include <QJsonObject>

namespace {

// A store write killed at each of its points leaves all of it or none of it
// on reopen; run to its end it leaves the books balanced.
class FixedAssetsKillTest : public FixedAssetsTest {
protected:
    // What any of the three writes changes, in one line.
    QString state(qint64 box, qint64 supplier) const {
        // COUNT(refunded_by) skips NULLs, so 'payments/refunded' reads 1/0 after a purchase and
        // shows a refund as soon as one is recorded. On an empty fixed_assets table GROUP_CONCAT
        // gives NULL, which makes that whole first part empty; it still differs from the part for
        // one asset.
        return QStringList{scalar("SELECT COUNT(*) || '/' || COALESCE(SUM(purchase_cost), 0) || '/' || "
                                  "GROUP_CONCAT(status) FROM fixed_assets").toString(),
                           scalar("SELECT COUNT(*) FROM journal_entries").toString(),
                           scalar("SELECT COUNT(*) FROM journal_entry_lines").toString(),
                           scalar("SELECT COUNT(*) FROM treasury_transactions").toString(),
                           scalar("SELECT COUNT(*) || '/' || COUNT(refunded_by) FROM ext_asset_purchase_payments").toString(),
                           QString::number(balance(CashKind::Treasury, box)),
                           QString::number(supplierBalance(supplier)),
                           scalar("SELECT GROUP_CONCAT(current_balance) FROM accounts WHERE code IN ('1111', '1220', '2100', '7100')")
                               .toString()}
            .join(u'|');
    }
    // Kills the operation at every point; the file is as before each time.
    void killAtEveryPoint(const QString& operation, const QStringList& points, const QJsonObject& args, qint64 box,
                          qint64 supplier) {
        // Taken once: no killed run may leave a trace, so the same digest has to hold after all of
        // them.
        const QString before = state(box, supplier);
        for (const QString& point : points) {
            // The test lets go of its own connection before the harness runs the write, and looks
            // at the file afresh through db() afterwards.
            SqliteService::close();
            const KillRun r = KillHarness::run(operation, point, args);
            // Without this a misspelt point, which never fires, would let the write finish and the
            // loop would check the wrong thing.
            ASSERT_TRUE(r.killed) << operation.toStdString() << " " << point.toStdString() << " " << r.output.toStdString();
            ASSERT_TRUE(SqliteService::db().isOpen());
            EXPECT_EQ(KillHarness::integrityCheck(SqliteService::db()), "ok");
            EXPECT_EQ(state(box, supplier), before) << operation.toStdString() << " killed at " << point.toStdString();
        }
        SqliteService::close();
        // An empty point means no kill. The write then has to report success itself, since an
        // unchanged digest alone can't tell a refusal from a rollback.
        const KillRun done = KillHarness::run(operation, QString(), args);
        ASSERT_FALSE(done.killed);
        EXPECT_TRUE(done.output.contains(QStringLiteral("\"status\":\"success\""))) << done.output.toStdString();
        ASSERT_TRUE(SqliteService::db().isOpen());
        EXPECT_NE(state(box, supplier), before);
        expectBooksBalance();
    }
    // The amount must match the purchase_cost in the row sent beside it; the money comes from the
    // box linked to account 1111.
    QJsonObject purchaseArgs(double amount, qint64 box) const {
        return {{"entry_date", "2026-01-31"}, {"asset_account_id", accountId("1220")}, {"name", "Van"},
                {"number", "FA-2026-001"},  {"amount", amount},                        {"payment_account_id", accountId("1111")},
                {"method", "cash"},         {"treasury_id", QString::number(box)}};
    }
};

}  // namespace

TEST_F(FixedAssetsKillTest, AddCostEditAndDisposalAreAllOrNothing) {
    const qint64 box = addLinkedCash(CashKind::Treasury, QStringLiteral("Main"), QStringLiteral("20000"), QStringLiteral("1111"));
    // The supplier takes no part in these cash writes; the balance of 100 is in the digest so that
    // a half-done write touching it would show.
    const qint64 supplier = addSupplier(QStringLiteral("Builder"), 100);
    QJsonObject row = QJsonObject::fromVariantMap(assetRow(QStringLiteral("FA-2026-001"), QStringLiteral("Van"), 1000));
    killAtEveryPoint(QStringLiteral("asset_add"),
                     {"asset_row", "purchase_entry", "purchase_money", "purchase_link", "before_commit"},
                     {{"row", row}, {"purchase", purchaseArgs(1000, box)}}, box, supplier);
    // 20,000 less 1,000. The killed runs before it took nothing, or the box would be lower.
    EXPECT_DOUBLE_EQ(balance(CashKind::Treasury, box), 19000);

    QJsonObject edit = QJsonObject::fromVariantMap(editRow(1, QStringLiteral("FA-2026-001"), QStringLiteral("Van"), 1500));
    // An edit passes through more points than an add: the old purchase is reversed, entry and
    // money, before the new one is posted.
    killAtEveryPoint(QStringLiteral("asset_cost_edit"),
                     {"asset_row", "reversal_entry", "reversal_money", "purchase_entry", "purchase_money", "purchase_link",
                      "before_commit"},
                     {{"row", edit}, {"old_cost", 1000}, {"purchase", purchaseArgs(1500, box)}}, box, supplier);
    // 19,000 + 1,000 refunded - 1,500 paid = 18,500.
    EXPECT_DOUBLE_EQ(balance(CashKind::Treasury, box), 18500);

    // The cost is the edited 1,500, not the 1,000 the asset was added with.
    const QJsonObject disposal{{"accumulated_account_id", accountId("1221")}, {"asset_account_id", accountId("1220")},
                               {"name", "Van"}, {"number", "FA-2026-001"}, {"accumulated", 0}, {"proceeds", 2000},
                               {"cost", 1500}, {"method", "cash"}, {"treasury_id", QString::number(box)},
                               {"proceeds_account_id", accountId("1111")}};
    killAtEveryPoint(QStringLiteral("asset_dispose"), {"asset_row", "disposal_entry", "disposal_money", "before_commit"},
                     {{"id", 1}, {"date", "2026-06-30"}, {"type", "sold"}, {"disposal", disposal}}, box, supplier);
    EXPECT_DOUBLE_EQ(balance(CashKind::Treasury, box), 20500);
    // Proceeds 2,000 against a book value of 1,500 - 0 leave a gain of 500.
    EXPECT_DOUBLE_EQ(accountBalance(QStringLiteral("7100")), 500);
}
