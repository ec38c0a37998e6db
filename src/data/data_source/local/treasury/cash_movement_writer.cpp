#include "data/data_source/local/treasury/cash_movement_writer.h"

#include "core/services/sqlite/sql_runner.h"

#include <QDateTime>
#include <QSqlQuery>

std::optional<CashMove> CashMovementWriter::move(const QSqlDatabase& db, CashKind kind, qint64 ownerId,
                                                 const CashMovement& m) {
    const CashTables& t = CashTables::of(kind);
    const QVariant stored =
        SqlRunner::scalar(db, QStringLiteral("SELECT COALESCE(current_balance, 0) FROM %1 WHERE id = ?").arg(t.table),
                          {ownerId});
    if (!stored.isValid()) return std::nullopt;
    bool ok = false;
    double before = stored.toString().toDouble(&ok);
    if (!ok) before = 0;
    const double after = m.direction == QLatin1String("in") ? before + m.amount : before - m.amount;
    SqlRunner::exec(db, QStringLiteral("UPDATE %1 SET current_balance = ? WHERE id = ?").arg(t.table), {after, ownerId});
    SqlRunner::exec(db,
                    QStringLiteral("INSERT INTO %1 (%2, transaction_type, amount, reference_type, reference_id, "
                                   "balance_before, balance_after, description, created_at) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
                        .arg(t.movementTable, t.ownerColumn),
                    {ownerId, m.direction, m.amount, m.referenceType, m.referenceId, before, after, m.description,
                     m.createdAt.isNull() ? QVariant(nowText()) : m.createdAt});
    return CashMove{before, after};
}

QString CashMovementWriter::nowText() {
    const QDateTime now = QDateTime::currentDateTime();
    return now.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + QStringLiteral("000");
}
