#pragma once

#include <QSqlDatabase>
#include <QString>

// The entry that undoes a voucher's automatic entry, written through the
// posting core (numbered inside, totals from its lines) when the voucher has
// one not reversed yet: the lines swapped ("عكس: " before each text), dated
// today, and the original marked as reversed by it. Joins the caller's
// unit of work.
namespace VoucherEntryReversal {

struct Options {
    // The lines keep their cost centers (a voucher's delete); an expense's
    // delete writes them without.
    bool keepCostCenters = true;
    // The entry names the signed-in user as its creator.
    bool stampCreator = true;
};

// referenceType: "payment_voucher" or "receipt_voucher".
void write(const QSqlDatabase& db, const QString& referenceType, const QString& voucherId, const QString& description,
           Options options);

}  // namespace VoucherEntryReversal
