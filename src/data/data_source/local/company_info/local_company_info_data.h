#pragma once

#include "core/services/sqlite/sql_runner.h"
#include "data/model/company_info_model.h"

#include <QImage>
#include <QList>
#include <QSqlDatabase>
#include <QVariantMap>

#include <optional>

// The local table company_info on the one database handle. No operation
// catches a database error: it reaches the caller as SqlRunner::Error.
//
// The mailbox app password travels in clear only between the form and this
// class: a write seals it into the secret store inside the same unit of work
// (a store that refuses undoes the row), and the column keeps a reference.
class LocalCompanyInfoData {
public:
    // Every row as stored (a sealed password shows as its reference), in id order.
    QList<QVariantMap> getData() const;
    // The company record every other reader uses: the row with the lowest
    // id, its password in clear; nothing when the table is empty.
    std::optional<CompanyInfoModel> companyRecord() const;
    // The same row as stored, keyed by column (its password sealed: the
    // column's reference), on the application's connection or on db (a
    // worker's own, or one inside a caller's transaction); an empty map when
    // the table is empty. Documents and the checks before a sale read it
    // here, so every heading and check sees one row.
    static QVariantMap companyRow(const QSqlDatabase& db);
    QVariantMap companyRow() const;
    // Whether companyRow(db) has a row, without reading it: the store's own
    // check under a sale that comes from another document.
    static bool hasCompanyRow(const QSqlDatabase& db);
    // Whether the row names the company (in either language) and holds its
    // tax number, trimmed: what an invoice needs before it is made.
    static bool completeForInvoices(const QVariantMap& row);
    // companyRow() on the application's connection, or an empty map also
    // when the database cannot be read: for a heading that then prints
    // blank rather than not at all.
    static QVariantMap readableCompanyRow();
    // readableCompanyRow as the record a paper names, without the mailbox's
    // password; nothing when there is no row or it cannot be read.
    static std::optional<CompanyInfoModel> readableCompanyRecord();
    // A row already read as that record.
    static std::optional<CompanyInfoModel> paperRecordOf(const QVariantMap& row);
    // The logo the record names (a file path), read for a paper; a null
    // image when it names none or the file cannot be read (the paper prints
    // without it).
    static QImage logoOf(const QString& path);
    // Inserts one row from the map's known columns; the new row id.
    qint64 addData(const QVariantMap& row) const;
    // Writes the map's known columns (id included) into the row whose id is
    // row["id"]; the number of changed rows.
    int editData(const QVariantMap& row) const;
};
