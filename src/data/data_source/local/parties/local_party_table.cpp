#include "data/data_source/local/parties/local_party_table.h"

#include "core/services/sqlite/bound_query.h"
#include "core/services/sqlite/open_local_database.h"
#include "core/services/sqlite/return_settlement.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/local_row_columns.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

QStringList partyTextColumns() {
    return {QStringLiteral("name"),          QStringLiteral("address"),          QStringLiteral("phone"),
            QStringLiteral("tax_number"),    QStringLiteral("commercial_register"), QStringLiteral("building_number"),
            QStringLiteral("street_name"),   QStringLiteral("district"),         QStringLiteral("city"),
            QStringLiteral("postal_code"),   QStringLiteral("additional_number"), QStringLiteral("email"),
            QStringLiteral("opening_balance")};
}

}  // namespace

const LocalPartyTable& LocalPartyTable::customers() {
    static const LocalPartyTable t{QStringLiteral("customers"), partyTextColumns() << QStringLiteral("credit_limit"),
                                   QStringLiteral("sales_invoices"), QStringLiteral("customer_id"),
                                   QStringLiteral("customers_payments"), QStringLiteral("returns_sales_invoices")};
    return t;
}

const LocalPartyTable& LocalPartyTable::suppliers() {
    static const LocalPartyTable t{QStringLiteral("supplier"), partyTextColumns(), QStringLiteral("purchases_invoices"),
                                   QStringLiteral("supplier_id"), QStringLiteral("supplier_payments"),
                                   QStringLiteral("returns_purchases_invoices")};
    return t;
}

qint64 LocalPartyTable::insert(const QVariantMap& values) const {
    const LocalRowColumns written = LocalRowColumns::of(values, writableColumns);
    QSqlQuery q(openLocalDatabase());
    SqlRunner::runForward(q, written.insertOrDefaultSql(table), written.values);
    const qint64 id = q.lastInsertId().toLongLong();
    // The stored balance starts where the derived one does: at the opening
    // balance (a text that reads as no number counts 0, as there).
    if (values.contains(QStringLiteral("opening_balance"))) {
        QSqlQuery b(openLocalDatabase());
        SqlRunner::runForward(
            b,
            QStringLiteral("UPDATE %1 SET balance = COALESCE(balance, 0) + COALESCE(opening_balance, 0) WHERE id = ?")
                .arg(table),
            {id});
    }
    return id;
}

int LocalPartyTable::update(const QVariantMap& values) const {
    QStringList sets;
    QVariantList bound;
    // A changed opening balance moves the stored balance by the change (the
    // right-hand sides read the row as it was).
    if (values.contains(QStringLiteral("opening_balance"))) {
        sets.append(QStringLiteral("balance = COALESCE(balance, 0) - COALESCE(opening_balance, 0) + COALESCE(?, 0)"));
        bound.append(values.value(QStringLiteral("opening_balance")));
    }
    const LocalRowColumns written = LocalRowColumns::of(values, writableColumns);
    sets += written.assignments();
    bound += written.values;
    // The id written back onto itself lets a map of the id alone still tell
    // whether the row exists.
    sets.append(QStringLiteral("id = id"));
    bound.append(values.value(QStringLiteral("id")));
    QSqlQuery q(openLocalDatabase());
    SqlRunner::runForward(
        q, QStringLiteral("UPDATE %1 SET %2 WHERE id = ?").arg(table, sets.join(QStringLiteral(", "))), bound);
    return q.numRowsAffected();
}

QVariantList LocalPartyTable::unpaidInvoices(const QString& partyId) const {
    // What is due is the final amount less the payments against the invoice
    // and less the returns the settlement rule takes off it, as the party's
    // balance and the journal count them (a supplier's cash refund takes
    // nothing off); in cents, so that 70.15 - 13.80 reads 56.35 and a
    // settled invoice 0.
    const QString returned =
        QStringLiteral("COALESCE((SELECT SUM(r.amount) FROM (") +
        ReturnSettlement::offInvoiceReturnsSql(returnsTable == QLatin1String("returns_sales_invoices")
                                                   ? ReturnSettlement::Side::Sales
                                                   : ReturnSettlement::Side::Purchases) +
        QStringLiteral(") r WHERE r.invoice_id = i.id), 0)");
    const QString paid = QStringLiteral("COALESCE((SELECT SUM(p.paid_amount) FROM %1 p WHERE p.invoice_id = i.id), 0)")
                             .arg(paymentsTable);
    const QString sql = QStringLiteral("SELECT * FROM (SELECT i.id AS id, i.final_amount AS final_amount, "
                                       "i.created_at AS created_at, ") +
                        paid + QStringLiteral(" AS paid, ") + returned + QStringLiteral(" AS returned, ROUND(i.final_amount - ") +
                        paid + QStringLiteral(" - ") + returned +
                        QStringLiteral(", 2) AS remaining FROM %1 i WHERE i.%2 = ? AND i.selected_payment_method = 'deferred') "
                                       "WHERE remaining > 0.005 ORDER BY id")
                            .arg(invoiceTable, invoicePartyColumn);
    QSqlQuery q(openLocalDatabase());
    SqlRunner::runForward(q, sql, {partyId});
    return SqlRunner::rowList(q);
}
