#pragma once

#include "data/data_source/local/treasury/cash_kind.h"

#include <QString>
#include <QVariantMap>

// The cash box or bank account as its movement statement names it. Read from
// the record the list handed on, whatever its values' kinds: a statement
// prints wherever the record has something to show, and an absent or null
// value prints as nothing.
struct CashStatementHolder {
    QString id;
    QString nameAr;
    QString nameEn;
    QString accountNumber;  // a bank's; a cash box has none

    // A cash box's name_ar/name_en, a bank's bank_name_ar/bank_name_en.
    static CashStatementHolder fromJson(CashKind kind, const QVariantMap& record);
};
