#pragma once

#include "core/table/sql_paged_rows.h"
#include "data/data_source/local/returns/return_side.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

// One return of a register's list: what the cards, the filters, the figures
// and the list printout read, as plain values rather than a column map. A
// null text is a column that was NULL (the cards tell "missing" from "empty").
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

    // The row keyed by the list query's column names, the party under
    // customer_name / supplier_name.
    QVariantMap toMap(ReturnSide side) const;
};

// The figures of a side's whole return table.
struct ReturnRegisterStatistics {
    qint64 totalReturns = 0;
    double totalAmount = 0;
    qint64 todayReturns = 0;
};

// What narrows a register's list: returns saved after a local time (a
// return whose time does not read stays), of one refund method (the
// purchases side also takes its English label), of an invoice whose number
// contains the text. An empty field narrows nothing.
struct ReturnRegisterFilters {
    std::optional<qint64> after;  // localKey
    std::optional<QString> refundMethod;
    QString search;
    // Today's returns are those saved after this local time (localKey).
    qint64 todayFrom = 0;
};

// The registers' reads: the list of a side, newest first, as paged queries
// (its filters and figures in SQL), the figures of the whole table, and one
// return with its lines for the details dialog.
namespace ReturnsRegisterRows {

// Every return, newest first, read through filtered(); nullopt, with why
// in error, when the read failed.
std::optional<QList<ReturnRegisterRow>> readAll(ReturnSide side, QString* error = nullptr);
// The returns that pass the filters, newest first (by created_at, then
// number). Registers the time function on db's connection.
SqlRowsQuery filtered(const QSqlDatabase& db, ReturnSide side, const ReturnRegisterFilters& f = {});
// The row at the statement's current position.
ReturnRegisterRow read(const QSqlQuery& q);
// The figures of the returns that pass the filters, today's counted from
// f.todayFrom; nullopt, with why in error, when the read failed.
std::optional<ReturnRegisterStatistics> filteredStatistics(const QSqlDatabase& db, ReturnSide side,
                                                           const ReturnRegisterFilters& f, QString* error = nullptr);

// created_at as a point on the local clock in microseconds, comparable
// with localKey(QDateTime); nullopt when the text is no date.
std::optional<qint64> localKey(const QString& createdAt);
qint64 localKey(const QDateTime& at);

// "Today" is the local calendar date: created_at is written in local time,
// and a shop closing after midnight UTC must still see tonight's returns.
std::optional<ReturnRegisterStatistics> statistics(ReturnSide side, QString* error = nullptr);

// {"status": "success", "return_info": row + original_invoice_*,
//  "return_details": lines (sales lines with name_ar, name_en, barcode)}
// or {"status": "error", "message": ...}; "606" when no return has that id.
QVariantMap getReturnDetails(ReturnSide side, const QString& returnId);

}  // namespace ReturnsRegisterRows
