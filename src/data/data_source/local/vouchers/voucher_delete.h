#pragma once

#include <QString>
#include <QVariantMap>

// Deleting a payment or receipt voucher: everything its save did to the
// party, the cash box or bank and the journal is undone in ONE unit of work
// (the reversing entry is written through the posting core inside it), then
// the voucher goes. Only an administrator or an accountant may delete; an
// expense's voucher goes only with its expense.
//
// Answers {"status", "message"}: "success"; "denied" (the caller shows the
// permission-denied dialog); "failure" (payment) or "error" (receipt) with
// the text to show. Nothing is written unless the answer is "success".
class VoucherDelete {
public:
    static QVariantMap deletePayment(const QString& voucherId);
    static QVariantMap deleteReceipt(const QString& voucherId);

    // The user types allowed to delete a voucher.
    static bool mayDelete(const QString& userType);
};
