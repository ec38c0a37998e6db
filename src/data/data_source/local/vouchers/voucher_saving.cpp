#include "data/data_source/local/vouchers/voucher_saving.h"

#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite/statement_cache.h"
#include "core/services/sqlite/unit_of_work.h"
#include "core/services/sqlite_service.h"

#include <exception>

#include <optional>

namespace VoucherSaving {

double amountOf(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return 0;
    bool ok = false;
    const double v = value.toString().trimmed().toDouble(&ok);
    return ok ? v : 0;
}

bool isBlank(const QVariant& value) {
    return !value.isValid() || value.isNull() || value.toString().isEmpty();
}

std::optional<qint64> idOf(const QVariant& value) {
    if (isBlank(value)) return std::nullopt;
    bool ok = false;
    const qint64 id = value.toString().toLongLong(&ok);
    return ok ? std::optional<qint64>(id) : std::nullopt;
}

QSqlQuery& run(const QSqlDatabase& db, const QString& sql, const QVariantList& values) {
    static SqlStatementCache cache;
    return cache.run(db, sql, values);
}

namespace {

qint64 firstNumberOf(QSqlQuery& q) {
    const qint64 n = q.next() && !q.value(0).isNull() ? q.value(0).toLongLong() : 0;
    q.finish();
    return n;
}

}  // namespace

QString padded(qint64 number) { return QStringLiteral("%1").arg(number, 6, 10, QLatin1Char('0')); }

qint64 highestPaymentNumber(const QSqlDatabase& db) {
    // Ordered by the expression of its ext_ index: the highest is one step away.
    return firstNumberOf(run(db, QStringLiteral("SELECT CAST(voucher_number AS INTEGER) FROM payment_vouchers "
                                                "ORDER BY CAST(voucher_number AS INTEGER) DESC LIMIT 1")));
}

qint64 highestReceiptNumber(const QSqlDatabase& db) {
    // The highest number, not the last row's: a number typed by hand or brought
    // over earlier would otherwise be handed out twice.
    return firstNumberOf(run(db, QStringLiteral("SELECT CAST(substr(voucher_number, 4) AS INTEGER) FROM receipt_vouchers "
                                                "WHERE voucher_number LIKE 'RV-%' "
                                                "ORDER BY CAST(substr(voucher_number, 4) AS INTEGER) DESC LIMIT 1")));
}

SavedVoucher saveWithEntry(const std::function<QVariantMap()>& save,
                           const std::function<void(const QVariantMap& saved)>& post) {
    SavedVoucher out;
    UnitOfWork work(SqliteService::db());
    out.result = save();
    if (out.result.value(QStringLiteral("status")).toString() != QLatin1String("success")) return out;
    if (post) {
        try {
            post(out.result);
        } catch (const SqlRunner::Error& e) {
            out.entryError = e.message();
        } catch (const std::exception& e) {
            out.entryError = QString::fromUtf8(e.what());
        }
    }
    if (work.isOpen() && !work.commit())
        out.result = {{QStringLiteral("status"), QStringLiteral("failure")}, {QStringLiteral("message"), work.lastError()}};
    return out;
}

}  // namespace VoucherSaving
