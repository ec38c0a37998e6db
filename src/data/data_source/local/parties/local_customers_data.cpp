#include "data/data_source/local/parties/local_customers_data.h"

#include "data/data_source/local/parties/local_party_rows.h"
#include "data/data_source/local/parties/local_party_table.h"

QVariantList LocalCustomersData::getData() const { return LocalPartyRows::customers(); }

qint64 LocalCustomersData::addData(const QVariantMap& values) const { return LocalPartyTable::customers().insert(values); }

int LocalCustomersData::editData(const QVariantMap& values) const { return LocalPartyTable::customers().update(values); }

QVariantList LocalCustomersData::getUnpaidInvoices(const QString& partyId) const {
    return LocalPartyTable::customers().unpaidInvoices(partyId);
}
