#pragma once

#include <QString>
#include <QVariantList>
#include <QVariantMap>

// The local receipt vouchers ("RV-" numbers). addData writes the voucher, the
// cash box's or bank's balance with its movement, and the customer's stored
// balance and payment row in one unit of work; it checks nothing and posts no
// entry (the form does both).
class LocalReceiptVoucherData {
public:
    // "RV-" and the highest "RV-" number + 1, 6 digits at least. Throws SqlRunner::Error.
    QString generateVoucherNumber() const;
    // Every voucher row, voucher date and id descending. Throws SqlRunner::Error.
    QVariantList getData() const;
    // {"status": "success", "voucher_id", "voucher_number"} or {"status": "failure", "message"}.
    // The number is taken again inside the unit of work; "voucher_number" is the one saved.
    QVariantMap addData(const QVariantMap& values) const;
};
