#include "data/data_source/local/parties/local_party_table.h"

#include "core/services/sqlite/bound_query.h"
#include "core/services/sqlite/open_database.h"
#include "core/services/sqlite/sql_runner.h"
#include "data/data_source/local/local_row_update.h"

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
    QStringList columns;
    QVariantList bound;
    for (const QString& c : writableColumns) {
        if (!values.contains(c)) continue;
        columns.append(c);
        bound.append(values.value(c));
    }
    QSqlQuery q(SqlRunner::openDatabase());
    const QString sql = columns.isEmpty()
        ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table)
        : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
              .arg(table, columns.join(QStringLiteral(", ")),
                   QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
    SqlRunner::runForward(q, sql, bound);
    const qint64 id = q.lastInsertId().toLongLong();
    // The stored balance starts where the derived one does: at the opening
    // balance (a text that reads as no number counts 0, as there).
    if (values.contains(QStringLiteral("opening_balance"))) {
        QSqlQuery b(SqlRunner::openDatabase());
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
    return LocalRowUpdate::byId(table, writableColumns, values, sets, bound);
}

QVariantList LocalPartyTable::unpaidInvoices(const QString& partyId) const {
    // What is due is the final amount less the payments against the invoice
    // and less its returns, as the party's derived balance counts them; in
    // cents, so that 70.15 - 13.80 reads 56.35 and a settled invoice 0.
    const QString sql = QStringLiteral(
        "SELECT * FROM ("
        "SELECT i.id AS id, i.final_amount AS final_amount, i.created_at AS created_at, "
        "COALESCE((SELECT SUM(p.paid_amount) FROM %2 p WHERE p.invoice_id = i.id), 0) AS paid, "
        "COALESCE((SELECT SUM(r.final_return_amount) FROM %4 r WHERE r.original_invoice_id = i.id), 0) AS returned, "
        "ROUND(i.final_amount - COALESCE((SELECT SUM(p.paid_amount) FROM %2 p WHERE p.invoice_id = i.id), 0) "
        "- COALESCE((SELECT SUM(r.final_return_amount) FROM %4 r WHERE r.original_invoice_id = i.id), 0), 2) AS remaining "
        "FROM %1 i WHERE i.%3 = ? AND i.selected_payment_method = 'deferred') "
        "WHERE remaining > 0.005 ORDER BY id")
        .arg(invoiceTable, paymentsTable, invoicePartyColumn, returnsTable);
    QSqlQuery q(SqlRunner::openDatabase());
    SqlRunner::runForward(q, sql, {partyId});
    return SqlRunner::rowList(q);
}
