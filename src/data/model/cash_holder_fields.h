#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

// What a cash box (treasury) and a bank account both hold. Ids, amounts and
// flags are held as text as rows and replies give them ("1" and "0" for the
// flags of a row).
class CashHolderFields {
public:
    std::optional<QString> id;
    std::optional<QString> branchId;
    std::optional<QString> initialBalance;
    std::optional<QString> currentBalance;
    std::optional<QString> description;
    std::optional<QString> isActive;
    std::optional<QString> isDefault;
    std::optional<QString> createdAt;
    std::optional<QString> accountId;  // the holder's account in the chart of accounts

protected:
    void readShared(const QVariantMap& json);
    void writeShared(QVariantMap& m) const;
};
