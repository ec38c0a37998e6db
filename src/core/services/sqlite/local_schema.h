#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The shape of the local database at the current schema version: every table
// as a column list, and the secondary indexes. Table and column names here are
// the only ones the service ever splices into SQL.
namespace LocalSchema {

inline constexpr int kVersion = 21;

struct TableDef {
    const char* name;
    // What goes between the parentheses of CREATE TABLE.
    const char* columns;
};

struct IndexDef {
    const char* name;
    const char* table;
    // Column list, with DESC where an index sorts descending.
    const char* columns;
};

// The tables grouped by subject, each list in creation order.
const QList<TableDef>& usersAndLogsTables();
const QList<TableDef>& companyAndEInvoicingTables();
const QList<TableDef>& catalogueTables();
const QList<TableDef>& partiesAndMoneyTables();
const QList<TableDef>& salesAndPurchasesTables();
const QList<TableDef>& quotesAndPayrollTables();
const QList<TableDef>& accountingTables();

// Table names in the order a new database creates them. The e-invoicing
// settings row goes in right after `kSettingsRowAfter`.
const QStringList& creationOrder();
inline constexpr const char* kSettingsRowAfter = "zatca_queue";

// "CREATE TABLE <as> (<columns of table>)"; `as` defaults to the table's own
// name. Empty when the table is unknown.
QString createTableSql(const QString& table, const QString& as = QString());
// Splits a column list at the commas that are not inside parentheses.
QStringList topLevelItems(const QString& columns);
// The column names of a table in definition order (empty when unknown).
QStringList columnNames(const QString& table);
// The column names of a column list as CREATE TABLE takes it.
QStringList columnNamesIn(const QString& columns);

// A table's link to another, as its FOREIGN KEY clause writes it; cascades
// when the row goes with its parent (ON DELETE CASCADE): the row is part of
// its parent (a line of an invoice), not only a reference to it.
struct ForeignKey {
    QString column;
    QString parent;
    QString parentColumn;
    bool cascades = false;
};
QList<ForeignKey> foreignKeys(const QString& table);
// The same, of a column list as CREATE TABLE takes it.
QList<ForeignKey> foreignKeysIn(const QString& columns);

// In creation order.
const QList<IndexDef>& indexes();
QString createIndexSql(const IndexDef& index);

}  // namespace LocalSchema
