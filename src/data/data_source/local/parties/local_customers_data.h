#pragma once

#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

// The local customers table. getData gives every row with "balance" holding the
// balance derived from the documents, not the stored column. No operation
// catches a database error: it reaches the caller as SqlRunner::Error.
class LocalCustomersData {
public:
    QVariantList getData() const;
    // Every row as stored (the stored balance column), by name: a picker's list.
    QList<QVariantMap> getByName() const;
    // values: column -> value. The new row's id.
    qint64 addData(const QVariantMap& values) const;
    // values holds "id". The number of rows changed (0 when none has the id).
    int editData(const QVariantMap& values) const;
    // The party's unpaid credit invoices: id, final_amount, created_at, paid, remaining.
    QVariantList getUnpaidInvoices(const QString& partyId) const;
};
