#include "data/model/cash_movement_statistics.h"

#include "core/functions/json_read.h"

CashMovementStatistics CashMovementStatistics::fromJson(const QVariantMap& json) {
    CashMovementStatistics s;
    s.totalIn = JsonRead::realOrNull(json, QStringLiteral("total_in")).value_or(0.0);
    s.totalOut = JsonRead::realOrNull(json, QStringLiteral("total_out")).value_or(0.0);
    s.netBalance = JsonRead::realOrNull(json, QStringLiteral("net_balance")).value_or(0.0);
    s.transactionCount = int(JsonRead::parsedIntegerOr(json, QStringLiteral("transaction_count"), 0));
    return s;
}

QVariantMap CashMovementStatistics::toJson() const {
    return {{QStringLiteral("total_in"), totalIn},
            {QStringLiteral("total_out"), totalOut},
            {QStringLiteral("net_balance"), netBalance},
            {QStringLiteral("transaction_count"), transactionCount}};
}
