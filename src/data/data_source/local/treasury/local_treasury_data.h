/*
 * Fixes LocalCashData to cash boxes and opens its transactionsWithDetails under a treasury name;
 * both dates may be left out.
 */
#pragma once

#include "data/data_source/local/treasury/local_cash_data.h"

// The cash boxes of the local system.
class LocalTreasuryData : public LocalCashData {
public:
    LocalTreasuryData() : LocalCashData(CashKind::Treasury) {}
    QVariantMap getTreasuryTransactionsWithDetails(const QString& id, const QString& fromDate = {},
                                                   const QString& toDate = {}) const {
        return transactionsWithDetails(id, fromDate, toDate);
    }
};
