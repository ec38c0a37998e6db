#include "advanced_reports_fixture.h"
#include "data/data_source/local/advanced_reports/local_advanced_reports_store.h"

#include "controller/advanced_reports/cash_flow_controller.h"
#include "data/domain/local_cash_flow_helper/local_cash_flow_helper.h"

#include <QElapsedTimer>
#include <QSqlError>
#include <QTimer>

namespace {

// A long report load runs beside the window: the interface thread keeps its
// timers while the statement is summed on the worker's own connection.
class ReportWorkerTest : public AdvancedReportsTest {
protected:
    // entries × 4 posted lines over 2025, in one transaction. Two statements
    // write them all: a statement per row costs each its own statement
    // journal, which under ThreadSanitizer took longer than the test's limit.
    static void fillJournal(int entries) {
        QSqlDatabase db = SqliteService::db();
        ASSERT_TRUE(db.transaction());
        QSqlQuery entry(db);
        entry.prepare(QStringLiteral(
            "WITH RECURSIVE n(e) AS (SELECT 1 UNION ALL SELECT e + 1 FROM n WHERE e < ?) "
            "INSERT INTO journal_entries (entry_number, entry_date, description, reference_type, total_debit, "
            "total_credit, is_posted) SELECT 'W-' || e, date('2025-01-01', '+' || (e % 365) || ' days'), '', "
            "'manual', 20.0, 20.0, 1 FROM n"));
        entry.addBindValue(entries);
        ASSERT_TRUE(entry.exec()) << entry.lastError().text().toStdString();
        QSqlQuery line(db);
        line.prepare(QStringLiteral(
            "INSERT INTO journal_entry_lines (journal_entry_id, account_id, debit, credit, description, line_number) "
            "SELECT j.id, l.column1, l.column2, l.column3, '', l.column4 FROM journal_entries j "
            "CROSS JOIN (VALUES (?, 10.0, 0.0, 1), (?, 10.0, 0.0, 2), (?, 0.0, 15.0, 3), (?, 0.0, 5.0, 4)) l "
            "WHERE j.entry_number LIKE 'W-%' ORDER BY j.id, l.column4"));
        for (const char* code : {"1111", "1120", "4100", "5600"}) line.addBindValue(accountId(QString::fromLatin1(code)));
        ASSERT_TRUE(line.exec()) << line.lastError().text().toStdString();
        ASSERT_TRUE(db.commit());
    }
};

TEST_F(ReportWorkerTest, TheWindowsTimersKeepTheirPaceWhileTheStatementIsSummed) {
    fillJournal(60000);
    QElapsedTimer here;
    here.start();
    const QVariantMap onThisThread = read([](QSqlDatabase& db) {
                                         return QVariant(LocalCashFlowHelper::calculateCashFlow(db, QStringLiteral("2025-01-01"),
                                                                                                QStringLiteral("2025-12-31")));
                                     }).toMap();
    const qint64 sumMs = here.elapsed();

    CashFlowController ctl(std::make_unique<LocalAdvancedReportsStore>());
    ctl.setDateRange(QStringLiteral("2025-01-01"), QStringLiteral("2025-12-31"));
    qint64 longest = 0;
    QElapsedTimer gap;
    QTimer tick;
    tick.setInterval(10);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longest = std::max(longest, gap.restart());
    });
    gap.start();
    tick.start();
    ctl.getCashFlow();
    EXPECT_EQ(ctl.statusRequest(), StatusRequest::loading) << "the load shows its state at once";
    ASSERT_TRUE(waitFor([&] { return ctl.statusRequest() == StatusRequest::success; }, 20000));
    tick.stop();
    EXPECT_EQ(ctl.cashFlowData(), onThisThread) << "the worker's figures are the same";
    EXPECT_DOUBLE_EQ(ctl.cashFlowData().value(QStringLiteral("net_income")).toDouble(), 60000 * 20.0) << "15 of sales and 5 taken off expenses";
    // Summed on this thread the statement holds the thread for sumMs; on the
    // worker no timer waits near that long.
    EXPECT_LT(longest, std::max<qint64>(100, sumMs / 2)) << "summing took " << sumMs << " ms here";
    RecordProperty("summing_ms", int(sumMs));
    RecordProperty("longest_timer_gap_ms", int(longest));
}

}  // namespace
