// A document time's statements are prepared once: the shift's summary runs
// on every visit of the closure screen with a new "now", a report with each
// new range, and a statement that SQLite must prepare again for each new
// bound value costs as much as the sums themselves.
#include "cashier_closure/closure_fixture.h"

#include "core/services/sqlite_service.h"
#include "data/domain/document_time/document_time.h"

#include <sqlite3.h>

namespace {

class TimeStatementsPreparedOnce : public ClosureTest {};

// Runs `sql` with each row of values on one prepared statement; how many
// times SQLite prepared it again, and the first column of each run.
std::pair<int, QList<qint64>> runEach(const QString& sql, const QList<QVariantList>& runs) {
    sqlite3* h = SqliteService::rawHandle(SqliteService::db());
    sqlite3_stmt* st = nullptr;
    const QByteArray text = sql.toUtf8();
    if (!h || sqlite3_prepare_v2(h, text.constData(), int(text.size()), &st, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << (h ? sqlite3_errmsg(h) : "no handle") << " in " << sql.toStdString();
        return {-1, {}};
    }
    QList<qint64> firsts;
    for (const QVariantList& values : runs) {
        for (int i = 0; i < values.size(); ++i) {
            const QVariant& v = values.at(i);
            if (v.typeId() == QMetaType::QString) {
                const QByteArray b = v.toString().toUtf8();
                sqlite3_bind_text(st, i + 1, b.constData(), int(b.size()), SQLITE_TRANSIENT);
            } else {
                sqlite3_bind_int64(st, i + 1, v.toLongLong());
            }
        }
        firsts.append(sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int64(st, 0) : -1);
        sqlite3_reset(st);
    }
    const int again = sqlite3_stmt_status(st, SQLITE_STMTSTATUS_REPREPARE, 0);
    sqlite3_finalize(st);
    return {again, firsts};
}

TEST_F(TimeStatementsPreparedOnce, EveryFormOverTheSalesAndTheReturns) {
    const QSqlDatabase db = SqliteService::db();
    // A sale and a return of the open shift, an hour and two ago.
    const qint64 sold = sale({.amount = 10, .minutesAgo = 60});
    run("INSERT INTO returns_sales_invoices (original_invoice_id, total_return_amount, tax_return_percent, "
        "final_return_amount, refund_method, created_at, user_id, journal_posted) VALUES (?, 10, 15, 11.5, 'نقدي', ?, "
        "7, 0)",
        {sold, ago(120)});
    const QString open = QStringLiteral("user_id = 7 AND ") + LocalCashierClosureData::openCondition();
    // Each run a screen's visit: the window ends a minute later each time.
    const QList<QVariantList> windows{DocumentTime::windowValues(ago(600), ago(0)),
                                      DocumentTime::windowValues(ago(601), ago(-1)),
                                      DocumentTime::windowValues(ago(602), ago(-2))};
    // And a start a day later each time: the documents stay before its bound.
    const QList<QVariantList> befores{{DocumentTime::beforeValue(ago(0))},
                                      {DocumentTime::beforeValue(ago(-1440))},
                                      {DocumentTime::beforeValue(ago(-2880))}};
    // And a report's range of days, both ends or one, that ends a day later each time.
    const QDate today = AppClock::now().date();
    const QList<QVariantList> ranges{DocumentTime::daysValues(today.addDays(-3), today),
                                     DocumentTime::daysValues(today.addDays(-3), today.addDays(1)),
                                     DocumentTime::daysValues(today.addDays(-3), today.addDays(2))};
    const auto upTo = [](const QDate& to) {
        QStringList where;
        QVariantList values;
        DocumentTime::appendInDays(where, values, QStringLiteral("created_at"), {}, to);
        return std::pair{where.join(QStringLiteral(" AND ")), values};
    };
    const QList<QVariantList> ends{upTo(today).second, upTo(today.addDays(1)).second, upTo(today.addDays(2)).second};
    // And an aging's cut-off as of a day, a day later each time.
    const QList<QVariantList> untils{DocumentTime::untilDayValues(today), DocumentTime::untilDayValues(today.addDays(1)),
                                     DocumentTime::untilDayValues(today.addDays(2))};
    for (const char* table : {"sales_invoices", "returns_sales_invoices"}) {
        SCOPED_TRACE(table);
        const QString t = QLatin1String(table);
        const struct {
            const char* form;
            QString where;
            QList<QVariantList> runs;
        } forms[] = {
            {"a shift's window", DocumentTime::inWindowSql(db, QStringLiteral("created_at")), windows},
            {"a range of days", DocumentTime::inDaysSql(QStringLiteral("created_at")), ranges},
            {"up to a day", upTo(today).first, ends},
            {"as of a day", DocumentTime::untilDaySql(QStringLiteral("created_at")), untils},
        };
        for (const auto& f : forms) {
            SCOPED_TRACE(f.form);
            const auto [again, counts] =
                runEach(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 AND %3").arg(t, open, f.where), f.runs);
            EXPECT_EQ(again, 0);
            EXPECT_EQ(counts, (QList<qint64>{1, 1, 1}));
        }
        const auto [earliestAgain, earliest] = runEach(
            QStringLiteral("SELECT %1 IS NOT NULL")
                .arg(DocumentTime::earliestWallBeforeSql(db, t, QStringLiteral("created_at"), open)),
            befores);
        EXPECT_EQ(earliestAgain, 0);
        EXPECT_EQ(earliest, (QList<qint64>{1, 1, 1}));
    }
}

}  // namespace
