/*
 * Exercises the reports controller over the local SQLite store: how period kinds become dates, how
 * a complete load runs on worker threads, and how failed, replaced and concurrent reads leave the
 * report maps. The fixture class hands out controllers with a fixed clock, so the seeded January
 * and February 2025 rows fall in or out of the period predictably. Loads return at once and their
 * answers arrive through the event loop, so the tests start a load, wait on a signal count or the
 * loading flag, and only then look at maps and status. Two tests hook the statement observer to
 * see which threads read. The last one drops below the controller and steps a reader thread
 * against a writer with semaphores.
 */
#include "controller/financial_reports/financial_reports_controller.h"
#include "data/data_source/local/financial_reports/local_financial_reports_store.h"
#include "financial_reports/financial_reports_fixture.h"

#include "core/services/sqlite/unit_of_work.h"
#include "data/data_source/local/financial_reports/report_sql.h"
#include "support/quiet_wait.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QScopeGuard>
#include <QSemaphore>
#include <QThread>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <thread>

namespace {

// One row of the period table: the clock's date, the kind to select, and the first and last day
// expected, both inclusive. For example, 2024-02-10 with "month" must end on the 29th, while
// 2025-02-14 ends on the 28th.
struct PeriodCase {
    QDate today;
    const char* kind;
    QDate from;
    QDate to;
};

TEST(FinancialReportsPeriods, MonthQuarterAndYearFromToday) {
    const QList<PeriodCase> cases = {
        {QDate(2025, 2, 14), "month", QDate(2025, 2, 1), QDate(2025, 2, 28)},
        {QDate(2025, 2, 14), "quarter", QDate(2025, 1, 1), QDate(2025, 3, 31)},
        {QDate(2025, 2, 14), "year", QDate(2025, 1, 1), QDate(2025, 12, 31)},
        {QDate(2024, 2, 10), "month", QDate(2024, 2, 1), QDate(2024, 2, 29)},
        {QDate(2024, 12, 5), "quarter", QDate(2024, 10, 1), QDate(2024, 12, 31)},
        {QDate(2024, 12, 5), "month", QDate(2024, 12, 1), QDate(2024, 12, 31)},
        {QDate(2025, 1, 31), "month", QDate(2025, 1, 1), QDate(2025, 1, 31)},
        {QDate(2025, 4, 30), "quarter", QDate(2025, 4, 1), QDate(2025, 6, 30)},
    };
    for (const PeriodCase& c : cases) {
        FinancialReportsController controller(std::make_unique<LocalFinancialReportsStore>());
        // The date is copied into the closure, so the clock doesn't depend on the loop variable.
        // It must be set before the period, which is worked out from it.
        controller.setClock([today = c.today] { return QDateTime(today, QTime(9, 0)); });
        controller.setPeriod(QString::fromLatin1(c.kind));
        EXPECT_EQ(controller.fromDate(), c.from) << c.kind << " " << c.today.toString().toStdString();
        EXPECT_EQ(controller.toDate(), c.to) << c.kind << " " << c.today.toString().toStdString();
        // Custom and unknown kinds keep the dates.
        controller.setPeriod(QStringLiteral("custom"));
        // The new kind is recorded even though the dates stay as the previous kind left them.
        EXPECT_EQ(controller.selectedPeriod(), QStringLiteral("custom"));
        EXPECT_EQ(controller.toDate(), c.to);
    }
}

class LocalReportsControllerTest : public FinancialReportsTest {
protected:
    // The clock is fixed but no period is chosen, so a test that needs dates must set them itself.
    std::unique_ptr<FinancialReportsController> make() {
        auto c = std::make_unique<FinancialReportsController>(std::make_unique<LocalFinancialReportsStore>());
        c->setClock([] { return fixedNow(); });
        return c;
    }
    // Also true before any load has begun, so waiting on it right after a load call relies on that
    // call having raised the loading flag before it returns.
    static bool idle(const FinancialReportsController& c) { return !c.isLoading(); }
};

TEST_F(LocalReportsControllerTest, CompleteLoadRunsOnAWorkerAndCountsThirteen) {
    const qint64 c = customer(QStringLiteral("نور"));
    // The day cycles from 01 to 28 (i = 27 gives 28, i = 28 gives 01 again), so every sale stays
    // inside February. 200 sales of 10 make the 2000 checked below.
    for (int i = 0; i < 200; ++i) sale({QStringLiteral("2025-02-%1 10:00:00").arg(1 + i % 28, 2, 10, QLatin1Char('0')), 10, 0, c});
    auto controller = make();
    controller->setPeriod(QStringLiteral("month"));
    QSignalSpy finished(controller.get(), &FinancialReportsController::sequenceFinished);
    // Every statement is read away from the interface thread, which the call
    // hands back at once: the answers come through its event loop.
    QThread* const interfaceThread = QThread::currentThread();
    // Atomic because the observer runs on the workers that read, several of them possibly at once.
    std::atomic<int> read{0}, readOnInterfaceThread{0};
    ReportSql::setStatementObserverForTesting([&](const QString&, const QVariantList&) {
        ++read;
        if (QThread::currentThread() == interfaceThread) ++readOnInterfaceThread;
    });
    // The observer holds references to this test's locals and is set statically, so it has to go
    // before they do. Declared after the counters, the guard runs first, also when an ASSERT
    // returns early.
    const auto forgetObserver = qScopeGuard([] { ReportSql::setStatementObserverForTesting({}); });
    controller->loadCompleteReports();
    // The event loop hasn't run since the call, so no answer can have been taken yet.
    EXPECT_EQ(controller->progressDone(), 0) << "a report was read before the call returned";
    EXPECT_EQ(finished.count(), 0);
    ASSERT_TRUE(waitFor([&] { return finished.count() == 1; }, 15000));
    ReportSql::setStatementObserverForTesting({});
    // Without this, the zero below would also hold if the observer had never been called.
    EXPECT_GT(read.load(), 0);
    EXPECT_EQ(readOnInterfaceThread.load(), 0);
    EXPECT_EQ(controller->statusRequest(), StatusRequest::success);
    EXPECT_EQ(controller->progressDone(), 13);
    EXPECT_EQ(controller->progressText(), QStringLiteral("13 من 13"));
    EXPECT_DOUBLE_EQ(controller->salesData().value(QStringLiteral("total_amount")).toDouble(), 2000);
    for (const QString& kind : FinancialReportsController::reportKinds())
        EXPECT_FALSE(controller->report(kind).isEmpty()) << kind.toStdString();
}

TEST_F(LocalReportsControllerTest, AFailedReportKeepsItsMapAndRequiredDatesFail) {
    sale({QStringLiteral("2025-02-03 10:00:00"), 50});
    auto controller = make();
    // No period yet: salaries needs both dates and fails, sales takes the month.
    controller->getSalariesReport();
    ASSERT_TRUE(waitFor([&] { return idle(*controller); }, 8000));
    EXPECT_EQ(controller->statusRequest(), StatusRequest::failure);
    // Nothing was loaded into this map before, so keeping its content means staying empty.
    EXPECT_TRUE(controller->salariesData().isEmpty());
    controller->getSalesReport();
    ASSERT_TRUE(waitFor([&] { return idle(*controller); }, 8000));
    EXPECT_EQ(controller->statusRequest(), StatusRequest::success);
    EXPECT_DOUBLE_EQ(controller->salesData().value(QStringLiteral("total_amount")).toDouble(), 50);

    // The sales query fails ({"error": ...}): the map keeps its content.
    run(QStringLiteral("ALTER TABLE sales_invoices RENAME TO sales_invoices_gone"));
    controller->getSalesReport();
    ASSERT_TRUE(waitFor([&] { return idle(*controller); }, 8000));
    EXPECT_EQ(controller->statusRequest(), StatusRequest::failure);
    // This 50 is left from the successful load above; the failure shows in the status alone.
    EXPECT_DOUBLE_EQ(controller->salesData().value(QStringLiteral("total_amount")).toDouble(), 50);
    run(QStringLiteral("ALTER TABLE sales_invoices_gone RENAME TO sales_invoices"));
}

// The two months carry different totals, 70 for January and 50 for February, so the final sum
// tells which sequence filled the map.
TEST_F(LocalReportsControllerTest, ANewSequenceDropsTheAnswersOfTheOneItReplaces) {
    sale({QStringLiteral("2025-02-03 10:00:00"), 50});
    sale({QStringLiteral("2025-01-03 10:00:00"), 70});
    auto controller = make();
    controller->setCustomDateRange(QDate(2025, 1, 1), QDate(2025, 1, 31));
    QSignalSpy finished(controller.get(), &FinancialReportsController::sequenceFinished);
    QSignalSpy loaded(controller.get(), &FinancialReportsController::reportLoaded);
    controller->loadCompleteReports();
    controller->setPeriod(QStringLiteral("month"));
    // Replaces the January sequence before the event loop has run, so none of its answers has been
    // taken yet.
    controller->loadCompleteReports();
    ASSERT_TRUE(waitFor([&] { return finished.count() >= 1 && idle(*controller); }, 15000));
    // The wait stops at the first finish. Running what is still queued gives a late answer or a
    // second finish the chance to show up in the counts.
    runQueuedWork();
    EXPECT_TRUE(idle(*controller)) << "no second sequence starts";
    EXPECT_EQ(finished.count(), 1);
    // Exactly one sequence's worth: any January answer let through would push the count above 13.
    EXPECT_EQ(loaded.count(), 13);
    EXPECT_DOUBLE_EQ(controller->salesData().value(QStringLiteral("total_amount")).toDouble(), 50);
    controller->onClose();
    EXPECT_TRUE(controller->salesData().isEmpty());
    EXPECT_EQ(controller->statusRequest(), StatusRequest::none);
}

// Side by side on the workers: at least two reports read at once, yet the
// answers are taken in the sequence's order with its "k of 13", and every
// map equals the one a load one report after another gives.
TEST_F(LocalReportsControllerTest, ACompleteLoadReadsSideBySideAndTakesTheAnswersInOrder) {
    const qint64 c = customer(QStringLiteral("نور"), 40);
    // Amounts run from 10 to 69, and every third sale is deferred (i = 0, 3, 6...), giving 20
    // deferred and 40 cash, so the compared maps rest on varied data.
    for (int i = 0; i < 60; ++i)
        sale({QStringLiteral("2025-02-%1 10:00:00").arg(1 + i % 28, 2, 10, QLatin1Char('0')), 10.0 + i, 1, c,
              i % 3 ? QStringLiteral("cash") : QStringLiteral("deferred")});
    postEntry(QStringLiteral("2025-02-03"), {{QStringLiteral("1111"), 300, 0}, {QStringLiteral("4100"), 0, 300}}, true,
              QStringLiteral("sales_invoice"));

    auto oneByOne = make();
    // The reference load must finish before the observer below is installed: with all reads on one
    // thread, its first statement would wait for a second reader that never comes.
    oneByOne->setRunOnInterfaceThreadForTesting(true);
    oneByOne->setPeriod(QStringLiteral("month"));
    oneByOne->loadCompleteReports();
    ASSERT_TRUE(waitFor([&] { return idle(*oneByOne); }, 15000));

    // The first report's reader waits until another worker reads too.
    QMutex lock;
    // Threads that have read at least one statement, guarded by the mutex because the workers
    // insert into it concurrently.
    QSet<QThread*> readers;
    QSemaphore second;
    std::atomic<int> waitedInVain{0};
    ReportSql::setStatementObserverForTesting([&](const QString&, const QVariantList&) {
        bool first = false;
        {
            QMutexLocker l(&lock);
            // Each thread counts once; its later statements pass straight through.
            if (readers.contains(QThread::currentThread())) return;
            first = readers.isEmpty();
            readers.insert(QThread::currentThread());
        }
        // The mutex is already released here. Waiting with it held would keep the second reader
        // from getting in to release the semaphore.
        if (first) {
            // The timeout turns a load that reads one report at a time into a failed check instead
            // of a hang.
            if (!second.tryAcquire(1, 5000)) ++waitedInVain;
        } else {
            second.release();
        }
    });
    auto controller = make();
    controller->setPeriod(QStringLiteral("month"));
    QStringList order;
    QList<int> progress;
    // Progress is sampled inside the signal, which comes before the report itself is counted: the
    // first report sees 0 and the thirteenth sees 12.
    QObject::connect(controller.get(), &FinancialReportsController::reportLoaded, controller.get(), [&](const QString& kind, bool ok) {
        EXPECT_TRUE(ok) << kind.toStdString();
        order.append(kind);
        progress.append(controller->progressDone());
    });
    QSignalSpy finished(controller.get(), &FinancialReportsController::sequenceFinished);
    controller->loadCompleteReports();
    ASSERT_TRUE(waitFor([&] { return finished.count() == 1; }, 15000));
    ReportSql::setStatementObserverForTesting({});
    EXPECT_EQ(waitedInVain.load(), 0) << "the first reader waited for a second one in vain";
    {
        QMutexLocker l(&lock);
        EXPECT_GE(readers.size(), 2);
    }
    // The first reader was held back until another one started, yet the order must still be that
    // of the kinds and not of completion.
    EXPECT_EQ(order, FinancialReportsController::reportKinds());
    for (int i = 0; i < progress.size(); ++i) EXPECT_EQ(progress.at(i), i);
    EXPECT_EQ(controller->progressText(), QStringLiteral("13 من 13"));
    EXPECT_EQ(controller->statusRequest(), StatusRequest::success);
    for (const QString& kind : FinancialReportsController::reportKinds())
        EXPECT_EQ(controller->report(kind), oneByOne->report(kind)) << kind.toStdString();
}

TEST_F(LocalReportsControllerTest, ASaleCommitsWhileAReportReadIsOpenAndTheReportSeesTheFileBeforeIt) {
    sale({QStringLiteral("2025-02-03 10:00:00"), 50});
    ASSERT_TRUE(db().isOpen());
    // The two handshakes fix the order: the reader opens its snapshot, the writer commits, then
    // the reader builds its report.
    QSemaphore readStarted, commitDone;
    QVariantMap report;
    // The report's read transaction on a worker's read-only connection
    // (a joined thread: its answer is read after the join).
    std::thread reader([&] {
        QSqlDatabase conn = SqliteService::readConnection();
        // A failed ASSERT leaves only this lambda. The main thread then notices through its timed
        // wait, since readStarted is never released.
        ASSERT_TRUE(conn.isOpen());
        ReportSql::Snapshot snapshot(conn);
        // SQLite fixes what a deferred read transaction sees at its first read, so this query has
        // to run before the writer is let go.
        const double before = ReportSql::value(conn, QStringLiteral("SELECT SUM(final_amount) FROM sales_invoices")).toDouble();
        readStarted.release();
        commitDone.acquire();
        // Uses the same connection, so the report is read inside the snapshot opened above.
        LocalFinancialReportsData data(conn);
        data.setClock([] { return fixedNow(); });
        report = data.getSalesReport();
        report.insert(QStringLiteral("before"), before);
    });
    // Joined on every way out, a failed check's too.
    const auto joinReader = qScopeGuard([&] {
        // After the normal join at the end there is nothing left to do. Otherwise the reader may
        // still be blocked on commitDone, so it is released first; destroying a joinable
        // std::thread would terminate the program.
        if (!reader.joinable()) return;
        commitDone.release();
        reader.join();
    });
    ASSERT_TRUE(readStarted.tryAcquire(1, 5000));
    // The sale's own commit does not wait for the reader: the reader keeps
    // its read open until the commit is through, so a commit that waited
    // for it would run out of its wait for the lock and fail.
    {
        UnitOfWork work(db());
        ASSERT_TRUE(work.isOpen());
        sale({QStringLiteral("2025-02-04 10:00:00"), 25});
        ASSERT_TRUE(work.commit());
    }
    // Write-ahead logging is what lets a writer commit while another connection keeps a read
    // transaction open.
    EXPECT_EQ(scalar(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
    EXPECT_EQ(scalar(QStringLiteral("PRAGMA synchronous")).toInt(), 2);  // FULL
    commitDone.release();
    reader.join();
    EXPECT_DOUBLE_EQ(report.value(QStringLiteral("before")).toDouble(), 50);
    // Read after the commit, yet still without the new 25, because the snapshot is older.
    EXPECT_DOUBLE_EQ(report.value(QStringLiteral("total_amount")).toDouble(), 50);
    // A fresh read outside the snapshot sees both sales, 50 + 25.
    EXPECT_DOUBLE_EQ(reports().getSalesReport().value(QStringLiteral("total_amount")).toDouble(), 75);
}

}  // namespace
