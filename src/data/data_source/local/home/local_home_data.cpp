#include "data/data_source/local/home/local_home_data.h"

#include "core/services/sqlite/bound_query.h"
#include "core/services/sqlite/schema_additions.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite_service.h"
#include "core/functions/json_read.h"
#include "data/domain/document_time/document_time.h"

#include <QSqlQuery>

// The day's sales: a range of one day (DocumentTime::inDaysSql), so only
// that day's rows and one day either side are read through the index of
// created_at; the document's day then decides.
const QString LocalHomeData::kTodaySalesSql =
    QStringLiteral("SELECT COALESCE(SUM(final_amount), 0) AS total FROM sales_invoices WHERE %1")
        .arg(DocumentTime::inDaysSql(QStringLiteral("created_at")));
// The deferred sales are counted by the tally their triggers keep, not by
// reading every deferred invoice of the shop's history.
const QString LocalHomeData::kDeferredInvoicesSql =
    SchemaAdditions::oneRowCountSql(SchemaAdditions::kDeferredSalesCountTable);
// purchases_invoices has no index on created_at: the plain text comparison
// (from the day before the month, for the zones) turns away older rows
// before the document's day has to be read (the range's lower half, as
// DocumentTime::appendInDays writes it).
const QString LocalHomeData::kMonthPurchasesSql =
    QStringLiteral("SELECT COALESCE(SUM(final_amount), 0) AS total FROM purchases_invoices "
                   "WHERE created_at >= ? AND %1 >= ?")
        .arg(DocumentTime::daySql(QStringLiteral("created_at")));
const QString LocalHomeData::kLowStockSql = QStringLiteral(
    "SELECT COUNT(DISTINCT items_id) AS cnt FROM stock WHERE quantity <= ? AND quantity >= 0");
const QString LocalHomeData::kTreasurySql =
    QStringLiteral("SELECT COALESCE(SUM(current_balance), 0) AS total FROM treasuries WHERE is_active = 1");

namespace {

QString homeDayText(const QDate& d) { return d.toString(QStringLiteral("yyyy-MM-dd")); }

std::optional<double> homeParseDouble(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    return JsonRead::safeDouble(*text);
}

std::optional<qint64> homeParseCount(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    bool ok = false;
    const qint64 v = text->toLongLong(&ok);
    return ok ? v : 0;
}

}  // namespace

QVariantList LocalHomeData::todaySalesArgs(const QDate& today) {
    return DocumentTime::daysValues(today, today);
}

QVariantList LocalHomeData::monthPurchasesArgs(const QDate& today) {
    const QDate first(today.year(), today.month(), 1);
    return {homeDayText(first.addDays(-1)), homeDayText(first)};
}

std::optional<QString> LocalHomeData::firstValue(const QString& sql, const QVariantList& args) {
    QSqlDatabase db = SqliteService::db();
    if (!db.isOpen()) return std::nullopt;
    std::optional<QSqlQuery> q = SqlRunner::tryForwardQuery(db, sql, args);
    if (!q) return std::nullopt;
    // An answer without a row or with NULL reads as 0, as an empty table does.
    if (!q->next() || q->value(0).isNull()) return QStringLiteral("0");
    return q->value(0).toString();
}

std::optional<double> LocalHomeData::todaySales(const QDate& today) const {
    return homeParseDouble(firstValue(kTodaySalesSql, todaySalesArgs(today)));
}

std::optional<qint64> LocalHomeData::deferredInvoicesCount() const {
    return homeParseCount(firstValue(kDeferredInvoicesSql, {}));
}

std::optional<double> LocalHomeData::monthPurchases(const QDate& today) const {
    return homeParseDouble(firstValue(kMonthPurchasesSql, monthPurchasesArgs(today)));
}

std::optional<qint64> LocalHomeData::lowStockCount(int threshold) const {
    return homeParseCount(firstValue(kLowStockSql, {threshold}));
}

std::optional<double> LocalHomeData::treasuryBalance() const {
    return homeParseDouble(firstValue(kTreasurySql, {}));
}
