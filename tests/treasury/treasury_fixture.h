/*
 * Adds treasury shortcuts to the local shop fixture: movements are written through
 * CashMovementWriter, while balances and default flags are read back with plain SQL. The tests
 * thus compare what the writer did with what the tables really hold.
 */
#pragma once

#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/treasury/cash_movement_writer.h"
#include "data/data_source/local/treasury/local_cash_data.h"
#include "documents/print/print_output.h"
#include "support/navo_test.h"
#include "support/shop_kit.h"

#include <QSqlError>
#include <QSqlQuery>

// The local shop with its seeded chart and a signed-in admin, with its cash
// boxes, banks and their movements.
class TreasuryTest : public LocalShopTest {
protected:
    // An empty time is passed on as a null value and not as an empty string, so the writer can
    // tell "no time given" from a text.
    static void move(CashKind kind, qint64 id, const QString& direction, double amount, const QString& at = QString(),
                     const QString& referenceType = QStringLiteral("adjustment")) {
        CashMovementWriter::move(SqliteService::db(), kind, id,
                                 {direction, amount, referenceType, QVariant(), QStringLiteral("test"),
                                  at.isEmpty() ? QVariant() : QVariant(at)});
    }
    static double balance(CashKind kind, qint64 id) {
        // A placeholder can stand only for a value, so the table name is put in with arg and the
        // id is bound.
        return scalar(QStringLiteral("SELECT current_balance FROM %1 WHERE id = ?").arg(CashTables::of(kind).table), {id})
            .toDouble();
    }
    static QList<int> flagged(CashKind kind) {
        QList<int> out;
        QSqlQuery q = run(QStringLiteral("SELECT id FROM %1 WHERE is_default = 1 ORDER BY id").arg(CashTables::of(kind).table));
        while (q.next()) out.append(q.value(0).toInt());
        return out;
    }
};
