#pragma once

#include <QString>
#include <QVariantList>

// One return as the entry controller hands it to the store: the texts are
// already formatted (final and rate to two decimals, total as a plain
// decimal), items are the line records' toJson maps in picked order.
struct ReturnRequest {
    QString finalAmount;
    QString notes;
    QString invoiceNumber;
    QString refundMethod;
    QVariantList items;
    QString returnReason;
    QString taxPercent;
    QString totalAmount;
    QString userId;  // sales only
};
