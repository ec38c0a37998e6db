#pragma once

#include "data/data_source/local/returns/return_entry_input.h"
#include "data/data_source/local/returns/return_side.h"

#include <QSqlDatabase>
#include <QString>

// The automatic journal entry of one stored return: the returns account, the
// tax and the counter account (the default cash box's account, customers or
// suppliers), the accounts' balances and, when the money goes through the
// default cash box, its balance and movement row. Written through the posting
// core's one writer inside the unit of work the caller holds open, numbered
// inside it.
//
// Throws PostingError when an account is missing or the entry does not
// balance; the caller then stores no return.
class ReturnJournalPosting {
public:
    struct Invoice {
        QString number;         // the returned invoice's id as text
        QString paymentMethod;  // its selected_payment_method
    };

    static void write(const QSqlDatabase& db, ReturnSide side, qint64 returnId, const Invoice& invoice,
                      const QString& refundMethod, const ReturnEntryInput& input);

    // What the user reads when a return is refused because its entry could not be made.
    static QString refusedText(const QString& why);
    // The refused-balance text ("قيد مرتجع مبيعات غير متوازن (فاتورة: …") for these sums.
    static QString unbalancedText(ReturnSide side, const QString& invoiceNumber, double debit, double credit);
};
