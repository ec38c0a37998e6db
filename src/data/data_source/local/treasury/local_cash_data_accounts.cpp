/*
 * Looks up, by id in the kind's table, the account a cash box or bank is linked to.
 */
#include "data/data_source/local/treasury/local_cash_data.h"

#include "core/services/sqlite/open_local_database.h"
#include "core/services/sqlite/sql_runner.h"

std::optional<qint64> LocalCashData::linkedAccount(const QString& id) const {
    const QVariant v = SqlRunner::scalar(
        openLocalDatabase(),
        QStringLiteral("SELECT account_id FROM %1 WHERE id = ? LIMIT 1").arg(CashTables::of(m_kind).table), {id});
    // A missing row, a NULL column and an empty text all mean no account.
    if (!v.isValid() || v.isNull() || v.toString().isEmpty()) return std::nullopt;
    return v.toLongLong();
}
