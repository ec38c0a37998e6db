#include "core/functions/app_clock.h"
#include "core/services/sqlite/sql_runner.h"
#include "data/data_source/local/financial_reports/local_financial_reports_data.h"
#include "data/data_source/local/financial_reports/report_sql.h"
#include "support/kill_harness.h"
#include "support/sale_seed_test.h"
#include "core/functions/json_read.h"

#include <QJsonObject>
#include <QSemaphore>
#include <QThread>

namespace {

// A long report read holds its snapshot on a worker's read-only connection
// while another program (the till) completes a sale and dies right after its
// commit: the commit never waits for the reader, the sale is in the file, and
// the report's figures are those of the moment it began.
class ReportReadKillTest : public SaleSeedTest {};

TEST_F(ReportReadKillTest, ASaleCommitsWhileALongReportReadRunsAndTheReportKeepsItsMoment) {
    cartOf100();
    cart.reset();
    const QString today = AppClock::today().toString(QStringLiteral("yyyy-MM-dd"));
    QSemaphore readStarted, saleDone;
    QVariantMap during;
    double before = -1;
    QThread* reader = QThread::create([&] {
        const QSqlDatabase conn = SqliteService::readConnection();
        if (!conn.isOpen()) {
            readStarted.release();
            return;
        }
        ReportSql::Snapshot snapshot(conn);
        before = JsonRead::safeDouble(ReportSql::value(conn, QStringLiteral("SELECT TOTAL(final_amount) FROM sales_invoices")));
        readStarted.release();
        saleDone.acquire();
        during = LocalFinancialReportsData(conn).getSalesReport(today, today);
    });
    reader->start();
    ASSERT_TRUE(readStarted.tryAcquire(1, 5000));
    SqliteService::close();
    const KillRun run = KillHarness::run(QStringLiteral("complete_sale"), QStringLiteral("committed"),
                                         QJsonObject{{"kind", "cash_payment"}, {"received", "100"}, {"tax_percent", "0"}});
    saleDone.release();
    reader->wait();
    delete reader;
    ASSERT_TRUE(run.started) << run.output.toStdString();
    EXPECT_TRUE(run.killed) << run.output.toStdString();
    ASSERT_TRUE(SqliteService::db().isOpen());
    EXPECT_EQ(KillHarness::integrityCheck(db()), "ok");
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM sales_invoices")).toInt(), 1);
    EXPECT_DOUBLE_EQ(before, 0);
    EXPECT_EQ(during.value(QStringLiteral("invoice_count")).toLongLong(), 0);
    const QVariantMap after = LocalFinancialReportsData().getSalesReport(today, today);
    EXPECT_EQ(after.value(QStringLiteral("invoice_count")).toLongLong(), 1);
    EXPECT_DOUBLE_EQ(after.value(QStringLiteral("total_amount")).toDouble(), 100);
}

}  // namespace
