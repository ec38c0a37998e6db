#include "advanced_reports_fixture.h"

#include "controller/local_controller/advanced_reports/cash_flow_controller.h"
#include "helper/local_cash_flow_helper/local_cash_flow_helper.h"

#include <QElapsedTimer>
#include <QTimer>

namespace {

// A long report load runs beside the window: the interface thread keeps its
// timers while the statement is summed on the worker's own connection.
class ReportWorkerTest : public AdvancedReportsTest {
protected:
    // entries × 4 posted lines over 2025, in one transaction.
    static void fillJournal(int entries) {
        QSqlDatabase db = SqliteService::db();
        ASSERT_TRUE(db.transaction());
        const qint64 cash = accountId(QStringLiteral("1111"));
        const qint64 sales = accountId(QStringLiteral("4100"));
        const qint64 customers = accountId(QStringLiteral("1120"));
        const qint64 expenses = accountId(QStringLiteral("5600"));
        QSqlQuery entry(db);
        entry.prepare(QStringLiteral("INSERT INTO journal_entries (entry_number, entry_date, description, reference_type, "
                                     "total_debit, total_credit, is_posted) VALUES (?, ?, '', 'manual', ?, ?, 1)"));
        QSqlQuery line(db);
        line.prepare(QStringLiteral("INSERT INTO journal_entry_lines (journal_entry_id, account_id, debit, credit, description, "
                                    "line_number) VALUES (?, ?, ?, ?, '', ?)"));
        const QDate first(2025, 1, 1);
        for (int e = 1; e <= entries; ++e) {
            entry.bindValue(0, QStringLiteral("W-%1").arg(e));
            entry.bindValue(1, first.addDays(e % 365).toString(Qt::ISODate));
            entry.bindValue(2, 20.0);
            entry.bindValue(3, 20.0);
            ASSERT_TRUE(entry.exec());
            const qint64 id = entry.lastInsertId().toLongLong();
            const QList<std::tuple<qint64, double, double>> lines = {
                {cash, 10, 0}, {customers, 10, 0}, {sales, 0, 15}, {expenses, 0, 5}};
            int n = 0;
            for (const auto& [account, debit, credit] : lines) {
                line.bindValue(0, id);
                line.bindValue(1, account);
                line.bindValue(2, debit);
                line.bindValue(3, credit);
                line.bindValue(4, ++n);
                ASSERT_TRUE(line.exec());
            }
        }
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

    LocalCashFlowControllerImp ctl;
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
