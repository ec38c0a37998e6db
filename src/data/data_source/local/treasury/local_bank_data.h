/*
 * Fixes the shared cash data source to the bank kind, so the inherited methods work on banks, and
 * forwards the bank's movement read.
 */
#pragma once

#include "data/data_source/local/treasury/local_cash_data.h"

// The bank accounts of the local system.
class LocalBankData : public LocalCashData {
public:
    LocalBankData() : LocalCashData(CashKind::Bank) {}
    QVariantMap getBankTransactionsWithDetails(const QString& id, const QString& fromDate = {},
                                               const QString& toDate = {}) const {
        return transactionsWithDetails(id, fromDate, toDate);
    }
};
