/*
 * Checks the e-invoice counts and money totals of ZatcaInvoicesQuery in two ways: how much work
 * SQLite does for them, and whether they are right. SqliteSteps measures the work through SQLite's
 * progress handler while the figures are read from 20000 invoices. For correctness, fullCounts()
 * and fullTotals() work out the same figures with plain queries over the table. The two sides are
 * compared for a set of filters, then again after invoices have been changed.
 */
#include "shop_decade/shop_decade_fixture.h"

#include "core/functions/money.h"
#include "core/services/sqlite/bound_query.h"
#include "zatca_settings/services/zatca_invoices_query.h"

#include <QSqlDriver>

#include <sqlite3.h>

namespace {

// Counts the virtual machine's steps (in hundreds) SQLite takes on the
// service's connection while it lives: the work a read did, rows it only
// looked at included.
class SqliteSteps {
public:
    SqliteSteps() {
        // For Qt's SQLite driver the handle variant holds a sqlite3*, and constData() points at
        // that stored pointer, hence the extra dereference.
        const QVariant v = SqliteService::db().driver()->handle();
        m_handle = *static_cast<sqlite3* const*>(v.constData());
        // A connection has one progress handler, and setting another replaces it, so two of these
        // counters cannot work on the same connection at once.
        sqlite3_progress_handler(
            m_handle, 100,
            [](void* self) {
                ++static_cast<SqliteSteps*>(self)->hundreds;
                // Zero lets the statement go on; any other value would interrupt it.
                return 0;
            },
            this);
    }
    // The handler holds a pointer to this object and must be off the connection before the object
    // is gone.
    ~SqliteSteps() { sqlite3_progress_handler(m_handle, 0, nullptr, nullptr); }
    // A copy would switch off the handler when it died, while the original was still counting.
    SqliteSteps(const SqliteSteps&) = delete;
    SqliteSteps& operator=(const SqliteSteps&) = delete;
    qint64 hundreds = 0;

private:
    sqlite3* m_handle = nullptr;
};

// Passed in as today's date, so that results do not hang on the day the tests run.
const QDate kToday(2026, 12, 16);

// E-invoices over about three years, sent, pending and failed, their times
// written as the program and the database's default write them.
void fillInvoices(int count) {
    // Invoice 7 is sent, with net 17, VAT 2.55 and total 19.55, created at 2024-01-01T08:17:00 and
    // sent at 08:47. Every fourth invoice has a space in place of the T. Pending and failed ones
    // have no sentAt, so a date filter has to fall back on createdAt for them.
    ShopDecade::bulk({QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
        "INSERT INTO zatca_invoices (invoiceId, invoiceType, uuid, icv, netAmount, vatAmount, totalAmount, status, "
        "createdAt, sentAt) SELECT 'INV-' || i, 'simplified', 'u-' || i, i, 10 + i % 90, (10 + i % 90) * 0.15, "
        "(10 + i % 90) * 1.15, CASE i % 10 WHEN 0 THEN 'failed' WHEN 1 THEN 'pending' ELSE 'sent' END, "
        "CASE WHEN i % 4 = 0 THEN strftime('%Y-%m-%d %H:%M:%S', '2024-01-01', '+' || (i * 71) || ' minutes') "
        "ELSE strftime('%Y-%m-%dT%H:%M:%S', '2024-01-01', '+' || (i * 71) || ' minutes') END, "
        "CASE WHEN i % 10 > 1 THEN strftime('%Y-%m-%dT%H:%M:%S', '2024-01-01', '+' || (i * 71 + 30) || ' minutes') END "
        "FROM n")
                          .arg(count)});
}

// The figures as they were read: counted and summed over every row.
ZatcaStatusCounts fullCounts() {
    ZatcaStatusCounts c;
    // A status without invoices gives no row here, so its count keeps its starting value. The sum
    // in `all` also takes in statuses that have no field of their own.
    QSqlQuery q = SqlRunner::forwardQuery(SqliteService::db(), QStringLiteral("SELECT status, COUNT(*) FROM zatca_invoices GROUP BY status"));
    while (q.next()) {
        c.all += q.value(1).toLongLong();
        if (q.value(0).toString() == QLatin1String("sent")) c.sent = q.value(1).toLongLong();
        if (q.value(0).toString() == QLatin1String("pending")) c.pending = q.value(1).toLongLong();
        if (q.value(0).toString() == QLatin1String("failed")) c.failed = q.value(1).toLongLong();
    }
    return c;
}

ZatcaInvoiceTotals fullTotals(const ZatcaInvoiceFilter& f) {
    // TOTAL gives 0.0 when no row matches, where SUM would give NULL. WHERE 1 lets each condition
    // below be added with AND.
    QString sql = QStringLiteral("SELECT COUNT(*), TOTAL(netAmount), TOTAL(vatAmount), TOTAL(totalAmount) FROM zatca_invoices WHERE 1");
    QVariantList values;
    // The comma keeps both steps under the if. Values must be added in the order of their question
    // marks.
    if (f.status != QLatin1String("all")) sql += QStringLiteral(" AND status = ?"), values << f.status;
    if (const auto r = ZatcaInvoicesQuery::dayRange(f, kToday)) {
        // Times are compared as text against the first day and the day after the last. For
        // 2024-05-05 alone that is from '2024-05-05' up to but not including '2024-05-06', which
        // takes in '2024-05-05 00:10:00' and '2024-05-05T23:59:00' alike.
        sql += QStringLiteral(" AND COALESCE(sentAt, createdAt) >= ? AND COALESCE(sentAt, createdAt) < ?");
        values << r->first.toString(Qt::ISODate) << r->second.addDays(1).toString(Qt::ISODate);
    }
    if (!f.search.isEmpty()) {
        // instr looks for the text as it stands, so % and _ are no wildcards. INV-12 finds 12, 120
        // to 129 and 1200 to 1299: 111 of 5000 invoices.
        sql += QStringLiteral(" AND (instr(lower(invoiceId), ?) > 0 OR instr(lower(uuid), ?) > 0)");
        values << f.search.toLower() << f.search.toLower();
    }
    QSqlQuery q = SqlRunner::forwardQuery(SqliteService::db(), sql, values);
    // An aggregate without GROUP BY gives exactly one row, even when nothing matches.
    q.next();
    return {q.value(0).toLongLong(), q.value(1).toDouble(), q.value(2).toDouble(), q.value(3).toDouble()};
}

ZatcaInvoiceFilter filter(const char* status, const char* dates, std::optional<QDate> from = {}, std::optional<QDate> to = {},
                          const char* search = "") {
    ZatcaInvoiceFilter f;
    f.status = QLatin1String(status);
    f.dateFilter = QLatin1String(dates);
    f.customStart = from;
    f.customEnd = to;
    f.search = QLatin1String(search);
    return f;
}

}  // namespace

TEST_F(ShopDecade, TheEInvoiceFiguresReadAFewRowsNotTheTable) {
    fillInvoices(20000);
    // Made after the filling, so the inserts are not counted.
    SqliteSteps steps;
    const ZatcaStatusCounts c = ZatcaInvoicesQuery::counts(SqliteService::db());
    const ZatcaInvoiceTotals t = ZatcaInvoicesQuery::totals(SqliteService::db(), filter("all", "all"), kToday);
    EXPECT_EQ(c.all, 20000);
    EXPECT_EQ(t.count, 20000);
    // A walk over the table takes several steps a row: 20,000 rows, hundreds of thousands.
    EXPECT_LT(steps.hundreds, 100) << "hundreds of steps to count and sum the screen's figures";
}

TEST_F(ShopDecade, TheEInvoiceFiguresAgreeWithTheFullRead) {
    fillInvoices(5000);
    const struct {
        const char* name;
        ZatcaInvoiceFilter f;
    } cases[] = {
        {"everything", filter("all", "all")},
        {"sent", filter("sent", "all")},
        {"failed", filter("failed", "all")},
        {"a status no invoice has", filter("cancelled", "all")},
        {"a custom range", filter("all", "custom", QDate(2024, 3, 1), QDate(2024, 4, 15))},
        {"pending in a range", filter("pending", "custom", QDate(2024, 2, 1), QDate(2024, 2, 29))},
        {"one day", filter("all", "custom", QDate(2024, 5, 5), QDate(2024, 5, 5))},
        {"a range that ends before it starts", filter("all", "custom", QDate(2024, 3, 2), QDate(2024, 3, 1))},
        {"a search", filter("all", "all", {}, {}, "INV-12")},
        {"a search in a range", filter("sent", "custom", QDate(2024, 1, 1), QDate(2024, 6, 30), "u-3")},
    };
    const auto checkAll = [&] {
        // The full figures are read anew each round, since the table changes in between.
        const ZatcaStatusCounts full = fullCounts(), c = ZatcaInvoicesQuery::counts(SqliteService::db());
        EXPECT_EQ(c.all, full.all);
        EXPECT_EQ(c.sent, full.sent);
        EXPECT_EQ(c.pending, full.pending);
        EXPECT_EQ(c.failed, full.failed);
        for (const auto& k : cases) {
            SCOPED_TRACE(k.name);
            const ZatcaInvoiceTotals expected = fullTotals(k.f), t = ZatcaInvoicesQuery::totals(SqliteService::db(), k.f, kToday);
            EXPECT_EQ(t.count, expected.count);
            // Multiples of 0.15 are not exact in binary, so sums are compared as written money and
            // not bit by bit.
            EXPECT_EQ(Money::text(t.net), Money::text(expected.net));
            EXPECT_EQ(Money::text(t.vat), Money::text(expected.vat));
            EXPECT_EQ(Money::text(t.total), Money::text(expected.total));
        }
    };
    checkAll();
    // Invoices added, sent, failed, re-summed, replaced and deleted: the
    // figures follow them.
    ShopDecade::bulk({QStringLiteral("INSERT INTO zatca_invoices (invoiceId, invoiceType, uuid, icv, netAmount, vatAmount, "
                                     "totalAmount, status, createdAt) VALUES ('NEW-1', 'simplified', 'u-new', 9, 100, 15, "
                                     "115, 'pending', '2024-03-10T10:00:00')"),
                      QStringLiteral("UPDATE zatca_invoices SET status = 'sent', sentAt = '2024-04-01T09:00:00' WHERE id = 11"),
                      QStringLiteral("UPDATE zatca_invoices SET status = 'failed', netAmount = 1, totalAmount = 1.15 WHERE id = 12"),
                      QStringLiteral("INSERT OR REPLACE INTO zatca_invoices (id, invoiceId, invoiceType, uuid, icv, netAmount, "
                                     "vatAmount, totalAmount, status, createdAt) VALUES (13, 'INV-13', 'simplified', 'u-13', 13, "
                                     "2, 0.3, 2.3, 'pending', '2024-03-20 08:00:00')"),
                      QStringLiteral("DELETE FROM zatca_invoices WHERE id IN (14, 15, 16)")});
    SCOPED_TRACE("after adding, sending, failing, replacing and deleting invoices");
    checkAll();
}
