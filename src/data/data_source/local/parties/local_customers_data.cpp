/*
 * Passes the customers' reads and writes on to the party helpers, with the customers table chosen,
 * and runs only the name-ordered list itself.
 */
#include "data/data_source/local/parties/local_customers_data.h"

#include "data/data_source/local/parties/local_party_rows.h"
#include "data/data_source/local/parties/local_party_table.h"

#include "core/services/sqlite/bound_query.h"
#include "core/services/sqlite/open_local_database.h"
#include "core/services/sqlite/sql_runner.h"

#include <QSqlQuery>

QVariantList LocalCustomersData::getData() const { return LocalPartyRows::customers(); }

QList<QVariantMap> LocalCustomersData::getByName() const {
    QSqlQuery q(openLocalDatabase());
    // The statement has to run before rows() can step through q; a failure leaves here as an
    // exception, so an empty list means an empty table.
    SqlRunner::runForward(q, QStringLiteral("SELECT * FROM customers ORDER BY name ASC"));
    return SqlRunner::rows(q);
}

qint64 LocalCustomersData::addData(const QVariantMap& values) const { return LocalPartyTable::customers().insert(values); }

int LocalCustomersData::editData(const QVariantMap& values) const { return LocalPartyTable::customers().update(values); }

QVariantList LocalCustomersData::getUnpaidInvoices(const QString& partyId) const {
    return LocalPartyTable::customers().unpaidInvoices(partyId);
}
