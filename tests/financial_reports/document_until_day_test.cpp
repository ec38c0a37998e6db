#include "data/domain/document_time/document_time.h"
#include "financial_reports/financial_reports_fixture.h"
#include "support/test_zone.h"

#include "core/services/sqlite_service.h"

#include <QSqlQuery>

namespace {

// A cut-off as of a day in SQL takes a stored time exactly when its shop
// day is that day or before, as DocumentTime::inDays decides with no first
// day, whatever form the time was stored in, and finds the rows through the
// column's index.
class DocumentUntilDay : public FinancialReportsTest {
protected:
    static bool takenInSql(const QString& stored, const QDate& to) {
        QSqlQuery q(SqliteService::db());
        EXPECT_TRUE(q.prepare(QStringLiteral("SELECT COUNT(*) FROM (SELECT ? AS at) WHERE ") +
                              DocumentTime::untilDaySql(QStringLiteral("at"))));
        q.addBindValue(stored);
        for (const QVariant& v : DocumentTime::untilDayValues(to)) q.addBindValue(v);
        EXPECT_TRUE(q.exec());
        return q.next() && q.value(0).toInt() == 1;
    }
};

TEST_F(DocumentUntilDay, TakesATimeByItsShopDayInEveryStoredForm) {
    const QStringList stored = {
        QStringLiteral("2025-03-31T22:30:00Z"),      QStringLiteral("2025-03-31 22:30:00Z"),
        QStringLiteral("2025-03-31T23:30:00+00:00"), QStringLiteral("2025-04-01T01:30:00+03:00"),
        QStringLiteral("2025-04-01T00:30:00+05:00"), QStringLiteral("2025-03-31T20:00:00-05:00"),
        QStringLiteral("2025-03-31T23:59:59.999"),   QStringLiteral("2025-04-01 00:00:00"),
        QStringLiteral("2025-03-31"),                QStringLiteral("2025-04-01"),
        QStringLiteral("2025-03-30T23:00:00Z"),      QStringLiteral("2025-04-02T00:30:00+03:00"),
    };
    for (const char* zone : {"Asia/Riyadh", "UTC", "America/New_York"}) {
        const TestZone shop(zone);
        for (const QDate& to : {QDate(2025, 3, 30), QDate(2025, 3, 31), QDate(2025, 4, 1), QDate(2025, 4, 2)})
            for (const QString& at : stored) {
                SCOPED_TRACE(testing::Message() << zone << ", " << at.toStdString() << " until "
                                                << to.toString(Qt::ISODate).toStdString());
                EXPECT_EQ(takenInSql(at, to), DocumentTime::inDays(at, QDate(), to));
            }
        // A day given as text is the same day; no day bounds nothing.
        EXPECT_EQ(DocumentTime::untilDayValues(QStringLiteral("2025-03-31")), DocumentTime::untilDayValues(QDate(2025, 3, 31)));
        EXPECT_TRUE(takenInSql(QStringLiteral("2099-12-31T23:00:00Z"), QDate()));
    }
}

TEST_F(DocumentUntilDay, ReadsTheRowsThroughTheColumnsIndex) {
    run(QStringLiteral("CREATE INDEX IF NOT EXISTS test_until_day_at ON sales_invoices (created_at)"));
    QSqlQuery q(SqliteService::db());
    ASSERT_TRUE(q.prepare(QStringLiteral("EXPLAIN QUERY PLAN SELECT COUNT(*) FROM sales_invoices WHERE ") +
                          DocumentTime::untilDaySql(QStringLiteral("created_at"))));
    for (const QVariant& v : DocumentTime::untilDayValues(QDate(2025, 3, 31))) q.addBindValue(v);
    ASSERT_TRUE(q.exec());
    QStringList plan;
    while (q.next()) plan << q.value(3).toString();
    EXPECT_TRUE(plan.join(QLatin1Char(' ')).contains(QStringLiteral("created_at<?"))) << plan.join(QLatin1Char(' ')).toStdString();
}

}  // namespace
