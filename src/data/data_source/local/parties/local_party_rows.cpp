#include "data/data_source/local/parties/local_party_rows.h"

#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite_service.h"
#include "helper/posting/derived_balance_helper.h"

namespace {

QSqlDatabase partyRowsDb() {
    QSqlDatabase db = SqliteService::db();
    if (!db.isValid() || !db.isOpen()) {
        const QString why = SqliteService::lastError();
        throw SqlRunner::Error(why.isEmpty() ? QStringLiteral("the local database could not be opened") : why);
    }
    return db;
}

QVariantList asPartyVariantList(const QList<QVariantMap>& rows) {
    QVariantList out;
    out.reserve(rows.size());
    for (const QVariantMap& r : rows) out.append(r);
    return out;
}

}  // namespace

namespace LocalPartyRows {

QVariantList customers() { return asPartyVariantList(DerivedBalanceHelper::customersWithBalance(partyRowsDb())); }

QVariantList suppliers() { return asPartyVariantList(DerivedBalanceHelper::suppliersWithBalance(partyRowsDb())); }

}  // namespace LocalPartyRows
