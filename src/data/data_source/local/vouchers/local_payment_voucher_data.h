#pragma once

#include <QString>
#include <QVariantList>
#include <QVariantMap>

// The local payment vouchers. addData writes the voucher, the supplier's
// stored balance and payment row, and the cash box's or bank's balance with
// its movement in one unit of work; it checks no balance (the callers do)
// and posts no entry (the callers do, after it committed).
class LocalPaymentVoucherData {
public:
    // The next number ("000001"). Throws SqlRunner::Error.
    QString generateVoucherNumber() const;
    // Every voucher row, newest first. Throws SqlRunner::Error.
    QVariantList getData() const;
    // {"status": "success", "message", "voucher_id", "voucher_number"} or
    // {"status": "failure", "message"}. The number is taken again inside the
    // unit of work (two forms opened together both save); "voucher_number"
    // is the number saved, which the form prints.
    QVariantMap addData(const QVariantMap& values) const;
};
