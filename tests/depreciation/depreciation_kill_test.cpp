/*
 * Kills a depreciation run at successive points inside one record's posting and checks what the
 * books hold after each. The test closes its database, lets the harness run the posting, then
 * reads every asset's trace from the reopened file. The assets and the file carry over from one
 * kill to the next, so each run starts from what the last one left. A final run without a kill
 * point must finish the remaining records.
 */
#include "depreciation/depreciation_fixture.h"

#include "support/kill_harness.h"

#include <QJsonObject>

namespace {

class DepreciationKillTest : public DepreciationTest {
protected:
    // One asset's whole trace: its row, entry, lines, totals and mark.
    QString traceOf(qint64 asset) const {
        // The journal entry counts only when it and the depreciation row point at each other.
        // COALESCE matters because SUM over no rows is NULL, which would turn the whole
        // "count/posted" text into NULL. The third asset once posted reads "1/1|1|2|30", an
        // untouched one "0/0|0|0|0".
        return QStringList{
            scalar("SELECT COUNT(*) || '/' || COALESCE(SUM(is_posted), 0) FROM depreciation_entries WHERE fixed_asset_id = ?", {asset})
                .toString(),
            scalar("SELECT COUNT(*) FROM journal_entries e JOIN depreciation_entries d ON e.reference_type = 'depreciation' "
                   "AND e.reference_id = d.id AND d.journal_entry_id = e.id WHERE d.fixed_asset_id = ?",
                   {asset})
                .toString(),
            scalar("SELECT COUNT(*) FROM journal_entry_lines l JOIN depreciation_entries d ON l.journal_entry_id = d.journal_entry_id "
                   "WHERE d.fixed_asset_id = ?",
                   {asset})
                .toString(),
            scalar("SELECT accumulated_depreciation FROM fixed_assets WHERE id = ?", {asset}).toString()}
            .join(u'|');
    }
};

}  // namespace

// Twenty records, killed inside the seventh's transaction: the first six
// stay whole, the seventh leaves nothing; the next run posts 7 to 20 only.
TEST_F(DepreciationKillTest, KilledRunKeepsWholeRecordsAndTheNextPostsTheRest) {
    QList<qint64> assets;
    // With no salvage and 120 months of life, asset i loses 1200 * i / 120 = 10 * i a month, so a
    // posting mixed up between assets shows in the totals.
    for (int i = 1; i <= 20; ++i) assets << addAsset({QStringLiteral("Asset%1").arg(i), 1200.0 * i});
    const double expense = accountBalance("5700");
    const QJsonObject args{{"month", month()}};
    // The first run dies in the seventh record; later runs start at the
    // seventh asset (the six posted are not calculated again), so theirs is
    // the first record.
    int attempt = 0;
    for (const char* name : {"entry", "record_row", "asset_totals", "posted_mark", "before_commit"}) {
        const QString point = QString::fromLatin1(name) + (attempt++ == 0 ? QStringLiteral("#7") : QStringLiteral("#1"));
        SqliteService::close();
        const KillRun r = KillHarness::run(QStringLiteral("depreciation_post"), point, args);
        ASSERT_TRUE(r.killed) << point.toStdString() << " " << r.output.toStdString();
        ASSERT_TRUE(SqliteService::db().isOpen());
        EXPECT_EQ(KillHarness::integrityCheck(SqliteService::db()), "ok");
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(traceOf(assets[i]), QStringLiteral("1/1|1|2|%1").arg(10 * (i + 1))) << point.toStdString() << " record " << i + 1;
        for (int i = 6; i < 20; ++i) EXPECT_EQ(traceOf(assets[i]), QStringLiteral("0/0|0|0|0")) << point.toStdString() << " record " << i + 1;
        // The six whole records add 10 * 21 = 210 to the expense, and repeated runs must not add
        // it again.
        EXPECT_DOUBLE_EQ(accountBalance("5700"), expense + 10 * (1 + 2 + 3 + 4 + 5 + 6)) << point.toStdString();
        expectBooksBalance();
    }
    // Read after the last kill, so higher ids belong to the final run alone.
    const qint64 lastBefore = scalar("SELECT MAX(id) FROM journal_entries").toLongLong();
    SqliteService::close();
    const KillRun done = KillHarness::run(QStringLiteral("depreciation_post"), QString(), args);
    ASSERT_FALSE(done.killed) << done.output.toStdString();
    EXPECT_TRUE(done.output.contains(QStringLiteral("\"written\":14"))) << done.output.toStdString();
    ASSERT_TRUE(SqliteService::db().isOpen());
    for (int i = 0; i < 20; ++i) EXPECT_EQ(traceOf(assets[i]), QStringLiteral("1/1|1|2|%1").arg(10 * (i + 1))) << i + 1;
    EXPECT_EQ(rows("SELECT COUNT(*) FROM journal_entries WHERE id > ?", {lastBefore}), 14);
    // Equal counts mean no entry number was used twice across the killed and finished runs.
    EXPECT_EQ(rows("SELECT COUNT(DISTINCT entry_number) FROM journal_entries"), rows("SELECT COUNT(*) FROM journal_entries"));
    EXPECT_DOUBLE_EQ(accountBalance("5700"), expense + 10 * 210);
    expectBooksBalance();
}
