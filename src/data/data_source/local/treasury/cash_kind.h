#pragma once

#include <QString>
#include <QStringList>

// Cash boxes and bank accounts are twins: the same rules over two tables.
// Every table and column name the twins put into SQL comes from here, never
// from input.
enum class CashKind { Treasury, Bank };

struct CashTables {
    QString table;          // treasuries / banks
    QString movementTable;  // treasury_transactions / bank_transactions
    QString ownerColumn;    // treasury_id / bank_id
    QString nameArColumn;   // name_ar / bank_name_ar
    QString nameEnColumn;   // name_en / bank_name_en
    // The columns a form may write (no balance among them: only a movement moves one).
    QStringList formColumns;

    static const CashTables& of(CashKind kind);
};
