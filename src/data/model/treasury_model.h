#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

// One cash box (treasury). Ids, amounts and flags are held as text.
class TreasuryModel {
public:
    std::optional<QString> id;
    std::optional<QString> branchId;
    std::optional<QString> nameAr;
    std::optional<QString> nameEn;
    std::optional<QString> initialBalance;
    std::optional<QString> currentBalance;
    std::optional<QString> description;
    std::optional<QString> isActive;
    std::optional<QString> isDefault;
    std::optional<QString> createdAt;
    std::optional<QString> accountId;  // the cash box's account in the chart of accounts

    static TreasuryModel fromJson(const QVariantMap& json);
    QVariantMap toJson() const;
};
