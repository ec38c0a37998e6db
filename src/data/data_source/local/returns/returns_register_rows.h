#pragma once

#include "data/data_source/local/returns/return_side.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

// One return of a register's list: what the cards, the filters, the figures
// and the list printout read. A shop's whole history stays in memory, so a
// row holds plain values rather than a column map. A null text is a column
// that was NULL (the cards tell "missing" from "empty").
struct ReturnRegisterRow {
    qint64 id = 0;
    qint64 originalInvoiceId = 0;
    double totalReturnAmount = 0;
    double taxReturnPercent = 0;
    double finalReturnAmount = 0;
    QString returnReason;
    QString notes;
    QString refundMethod;
    QString createdAt;
    // Absent when the returned invoice's row is gone.
    std::optional<qint64> originalInvoiceNumber;
    QString originalInvoiceDate;
    double originalInvoiceAmount = 0;
    qint64 itemsCount = 0;
    // The invoice's customer (sales) or supplier (purchases); null when it has none.
    QString partyName;
    QString partyTaxNumber;

    // The row as the printouts take it: keyed by the list query's column
    // names, the party under customer_name / supplier_name.
    QVariantMap toMap(ReturnSide side) const;
};

// The figures of a side's whole return table.
struct ReturnRegisterStatistics {
    qint64 totalReturns = 0;
    double totalAmount = 0;
    qint64 todayReturns = 0;
};

// The registers' reads: the list of every return of a side, newest first,
// its figures, and one return with its lines for the details dialog.
namespace ReturnsRegisterRows {

// nullopt, with why in error, when the read failed.
std::optional<QList<ReturnRegisterRow>> readAll(ReturnSide side, QString* error = nullptr);

// "Today" is the local calendar date: created_at is written in local time,
// and a shop closing after midnight UTC must still see tonight's returns.
std::optional<ReturnRegisterStatistics> statistics(ReturnSide side, QString* error = nullptr);

// {"status": "success", "return_info": row + original_invoice_*,
//  "return_details": lines (sales lines with name_ar, name_en, barcode)}
// or {"status": "error", "message": ...}; "606" when no return has that id.
QVariantMap getReturnDetails(ReturnSide side, const QString& returnId);

}  // namespace ReturnsRegisterRows
