#include "data/data_source/local/parties/local_party_rows.h"

#include "core/services/sqlite/open_database.h"
#include "core/services/sqlite/sql_runner.h"
#include "helper/posting/derived_balance_helper.h"

namespace {

QVariantList asPartyVariantList(const QList<QVariantMap>& rows) {
    QVariantList out;
    out.reserve(rows.size());
    for (const QVariantMap& r : rows) out.append(r);
    return out;
}

}  // namespace

namespace LocalPartyRows {

QVariantList customers() { return asPartyVariantList(DerivedBalanceHelper::customersWithBalance(SqlRunner::openDatabase())); }

QVariantList suppliers() { return asPartyVariantList(DerivedBalanceHelper::suppliersWithBalance(SqlRunner::openDatabase())); }

}  // namespace LocalPartyRows
