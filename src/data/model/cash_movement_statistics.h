#pragma once

#include <QVariantMap>

// Totals of the movements one load listed: in, out, their difference and how
// many rows there were. A record made without data has all four at 0.
class CashMovementStatistics {
public:
    double totalIn = 0;
    double totalOut = 0;
    double netBalance = 0;
    int transactionCount = 0;

    static CashMovementStatistics fromJson(const QVariantMap& json);
    QVariantMap toJson() const;
};

using TreasuryTransactionStatistics = CashMovementStatistics;
using BankTransactionStatistics = CashMovementStatistics;
