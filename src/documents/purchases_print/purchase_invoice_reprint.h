#pragma once

#include <QString>

// Prints a stored purchase invoice again from its saved rows, through the
// registered print output, by the printing preferences (A4 or roll, standard
// or detailed template). Empty when printed or shared, else the text to show
// the user ("Invoice print error" / "خطأ في طباعة الفاتورة"); also empty for
// an empty id. A failure that the output reports later (from its dialog) is
// shown here in the error dialog, since the caller has returned by then.
QString reprintPurchaseInvoice(const QString& invoiceId);
