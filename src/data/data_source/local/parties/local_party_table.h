#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

// What the customer and supplier tables share: one insert, one update and the
// unpaid credit invoices of a party (what is still due after the payments
// against each invoice and its returns). The table and column names come from the
// two fixed descriptions below, never from a caller; a caller's keys only
// choose among the writable columns. No operation catches a database error:
// it reaches the caller as SqlRunner::Error.
struct LocalPartyTable {
    QString table;
    QStringList writableColumns;
    QString invoiceTable;
    QString invoicePartyColumn;
    QString paymentsTable;
    QString returnsTable;

    static const LocalPartyTable& customers();
    static const LocalPartyTable& suppliers();

    qint64 insert(const QVariantMap& values) const;
    int update(const QVariantMap& values) const;
    QVariantList unpaidInvoices(const QString& partyId) const;
};
