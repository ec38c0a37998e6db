#pragma once

#include <QString>
#include <QTypeInfo>
#include <QVariant>

// One movement row as a screen or a statement uses it. The numbers stay as
// SQLite gave them and become text only when a row is drawn: a box with half
// a million movements opens without formatting a million and a half numbers.
struct CashMovementRow {
    QVariant id, amount, referenceId, balanceBefore, balanceAfter;
    QString transactionType, referenceType, description, createdAt;

    // A stored value as text; null as the empty text.
    static QString text(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }
};
// Its members all move as plain bytes, so a growing list moves rows by memcpy.
Q_DECLARE_TYPEINFO(CashMovementRow, Q_RELOCATABLE_TYPE);
