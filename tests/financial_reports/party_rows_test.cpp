/*
 * Checks two ways of reading local report rows against plainer ones: the raw statement reader
 * against the Qt SQL driver, cell by cell, and the typed party rows against the maps that the
 * screen cards and the printed document take from them. Both tests run on the fixture's SQLite
 * database and compare kinds, null state and key sets as well as values. The party test loads the
 * customers report again at its end, to show that equality follows the data.
 */
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/financial_reports/report_sql.h"
#include "data/model/report_row.h"
#include "financial_reports/financial_reports_fixture.h"
#include "data/model/financial_reports/report_fields.h"
#include "widget/financial_reports/report_blocks.h"

#include <QSet>

namespace {

class PartyRowsTest : public FinancialReportsTest {};

// The straight read of a statement gives every kind of cell as the Qt
// driver gives it: same kind, same value, same number read from it.
TEST_F(PartyRowsTest, RawCellsReadAsTheDriverGivesThem) {
    QList<ReportSql::Part> parts;
    // SQLite names the column of a bare VALUES list column1. The list mixes integers, reals, text,
    // an empty string, NULL, a blob and a bound value, so each storage class passes through both
    // readers.
    ReportSql::addPart(parts,
                       QStringLiteral("SELECT column1 AS v FROM (VALUES (7), (-3), (2.5), ('abc'), (''), (NULL), "
                                      "(x'0102'), ('نور'), ('12.5'), ('12abc'), (?))"),
                       QStringLiteral("v"));
    const QVariantList values{QStringLiteral("2025-02-01")};
    const QList<QVariantList> driver = ReportSql::parts(SqliteService::db(), QString(), parts, values);
    QVariantList raw;
    QList<double> reals;
    QList<bool> nulls;
    ReportSql::eachRawPartRow(SqliteService::db(), QString(), parts, values, [&](qsizetype part, const ReportSql::RawRow& r) {
        EXPECT_EQ(part, 0);
        // The selected cell is at index 1 of the raw row, not 0.
        raw.append(r.value(1));
        reals.append(r.real(1));
        nulls.append(r.isNull(1));
    });
    ASSERT_EQ(driver.size(), 1);
    ASSERT_EQ(raw.size(), driver.at(0).size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QVariant want = driver.at(0).at(i).toMap().value(QStringLiteral("v"));
        // The kind is compared apart from the value, because QVariant's equality converts between
        // number types: an integer 7 equals a real 7.0.
        EXPECT_EQ(raw.at(i).metaType(), want.metaType()) << i;
        EXPECT_EQ(raw.at(i).isNull(), want.isNull()) << i;
        EXPECT_EQ(raw.at(i), want) << i;
        EXPECT_EQ(nulls.at(i), want.isNull()) << i;
        // The number must follow QVariant's rules, not SQLite's own cast: '12abc' reads as 0 here,
        // where SQLite would take the leading 12. '12.5' reads as 12.5 by both.
        EXPECT_DOUBLE_EQ(reals.at(i), want.toDouble()) << i;
    }

    // A statement that does not prepare fails with SQLite's word for it.
    parts = {};
    // The list was emptied because addPart() adds to it. A leftover first part would still want
    // its bound value, and the error could then come from that.
    ReportSql::addPart(parts, QStringLiteral("SELECT nothing_here AS v FROM customers"), QStringLiteral("v"));
    EXPECT_THROW(ReportSql::eachRawPartRow(SqliteService::db(), QString(), parts, {}, [](qsizetype, const ReportSql::RawRow&) {}),
                 SqlRunner::Error);
}

// The party lists' rows read as the same maps through every reader: the
// variant's own conversion, the screen's cards and the printed document; a
// customer's row in the list and among the balances agree.
TEST_F(PartyRowsTest, PartyRowsReadAsMapsByEveryReader) {
    // The balances 250, 0 and 80 are distinct, so a row can be told by its figure, and 250 is the
    // one followed through the lists below.
    const qint64 owing = customer(QStringLiteral("نور"), 250);
    customer(QStringLiteral("هدى"), 0);
    const qint64 second = customer(QStringLiteral("ليلى"), 80);
    sale({QStringLiteral("2025-02-02 10:00:00"), 100, 0, owing, QStringLiteral("deferred")});
    sale({QStringLiteral("2025-02-03 10:00:00"), 40, 0, second});
    const auto load = [this] {
        return dataOf(reports().getCustomersReport(QDateTime(QDate(2025, 2, 1), QTime(0, 0)),
                                                   QDateTime(QDate(2025, 2, 28), QTime(0, 0))));
    };
    const QVariantMap m = load();

    // The exact key set expected of the rows in each list; an extra key fails the test just as a
    // missing one does.
    const QList<std::pair<const char*, QStringList>> lists = {
        {"customers_report",
         {"customer_id", "customer_name", "phone", "email", "address", "current_balance", "total_invoices",
          "total_purchases", "total_payments", "last_purchase_date", "total_returns", "total_return_amount"}},
        {"customers_with_balances",
         {"customer_name", "phone", "outstanding_balance", "deferred_invoices_count", "total_deferred_amount"}},
        {"top_by_revenue", {"customer_name", "phone", "total_revenue", "invoices_count", "average_invoice_amount"}},
        {"top_by_frequency", {"customer_name", "phone", "total_revenue", "invoices_count", "average_invoice_amount"}},
    };
    for (const auto& [key, names] : lists) {
        SCOPED_TRACE(key);
        const QVariantList rows = m.value(QString::fromLatin1(key)).toList();
        ASSERT_FALSE(rows.isEmpty());
        const QList<QVariantMap> printed = ReportFields::rowsOf(m, key);
        const QList<QVariantMap> shown = FinReport::listOf(m.value(QString::fromLatin1(key)));
        ASSERT_EQ(printed.size(), rows.size());
        ASSERT_EQ(shown.size(), rows.size());
        // The second argument caps the number of rows returned.
        EXPECT_EQ(FinReport::listOf(m.value(QString::fromLatin1(key)), 1).size(), 1);
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const QVariant& row = rows.at(i);
            EXPECT_TRUE(ReportRow::isRow(row));
            EXPECT_TRUE(row.canConvert<QVariantMap>());
            const QVariantMap map = row.toMap();
            const QStringList keys = map.keys();
            // Compared as sets, because QVariantMap hands out its keys sorted while the names
            // above are in another order.
            EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()), QSet<QString>(names.begin(), names.end()));
            EXPECT_EQ(ReportRow::mapOf(row), map);
            EXPECT_EQ(FinReport::mapOf(row), map);
            EXPECT_EQ(printed.at(i), map);
            EXPECT_EQ(shown.at(i), map);
            const ReportRow typed = row.value<ReportRow>();
            for (const QString& name : names) EXPECT_EQ(typed.value(name), map.value(name)) << qPrintable(name);
            // An unknown key gives an invalid QVariant, as QVariantMap::value() does.
            EXPECT_FALSE(typed.value(QStringLiteral("no_such_key")).isValid());
        }
    }

    // The same customer in the list and among the balances: one name, phone
    // and balance; the balances rows count that customer's deferred invoices.
    QVariantMap listed;
    // Found by id, so the order of the list does not matter. If no row matched, listed would stay
    // empty and the checks below would fail.
    for (const QVariant& r : m.value(QStringLiteral("customers_report")).toList())
        if (r.toMap().value(QStringLiteral("customer_id")).toLongLong() == owing) listed = r.toMap();
    // Relies on the balances list beginning with the customer who owes 250, ahead of the one with
    // 80.
    const QVariantMap owed = m.value(QStringLiteral("customers_with_balances")).toList().first().toMap();
    EXPECT_EQ(owed.value(QStringLiteral("customer_name")), listed.value(QStringLiteral("customer_name")));
    EXPECT_EQ(owed.value(QStringLiteral("phone")), listed.value(QStringLiteral("phone")));
    EXPECT_EQ(owed.value(QStringLiteral("outstanding_balance")), listed.value(QStringLiteral("current_balance")));
    EXPECT_EQ(owed.value(QStringLiteral("deferred_invoices_count")).toLongLong(), 1);
    EXPECT_EQ(listed.value(QStringLiteral("total_invoices")).toLongLong(), 1);

    // Two loads of the same moment are equal lists; another figure is not.
    EXPECT_EQ(load(), m);
    // Changing one balance from 250 to 260 shows that the equality above compares figures, and
    // would not hold for just any two loads.
    run(QStringLiteral("UPDATE customers SET balance = 260 WHERE id = ?"), {owing});
    EXPECT_NE(load().value(QStringLiteral("customers_with_balances")), m.value(QStringLiteral("customers_with_balances")));
}

}  // namespace
