/*
 * Forwards each supplier request: the full list comes from LocalPartyRows, while insert, update
 * and unpaid invoices go through the shared LocalPartyTable::suppliers() description, so table and
 * column names are kept there.
 */
#include "data/data_source/local/parties/local_supplier_data.h"

#include "data/data_source/local/parties/local_party_rows.h"
#include "data/data_source/local/parties/local_party_table.h"

QVariantList LocalSupplierData::getData() const { return LocalPartyRows::suppliers(); }

qint64 LocalSupplierData::addData(const QVariantMap& values) const { return LocalPartyTable::suppliers().insert(values); }

int LocalSupplierData::editData(const QVariantMap& values) const { return LocalPartyTable::suppliers().update(values); }

QVariantList LocalSupplierData::getUnpaidInvoices(const QString& partyId) const {
    return LocalPartyTable::suppliers().unpaidInvoices(partyId);
}
