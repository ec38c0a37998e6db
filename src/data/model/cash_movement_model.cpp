#include "data/model/cash_movement_model.h"

#include "core/functions/json_read.h"

#include <utility>

namespace {

// A text field of a movement record and its key in a row: one table serves
// both reading a row and writing it back.
template <class Model>
using TextField = std::pair<std::optional<QString> Model::*, QString>;

const QList<TextField<CashMovementModel>>& commonFields() {
    using M = CashMovementModel;
    static const QList<TextField<M>> fields = {
        {&M::id, QStringLiteral("id")},
        {&M::transactionType, QStringLiteral("transaction_type")},
        {&M::amount, QStringLiteral("amount")},
        {&M::referenceType, QStringLiteral("reference_type")},
        {&M::referenceId, QStringLiteral("reference_id")},
        {&M::balanceBefore, QStringLiteral("balance_before")},
        {&M::balanceAfter, QStringLiteral("balance_after")},
        {&M::description, QStringLiteral("description")},
        {&M::createdAt, QStringLiteral("created_at")},
        {&M::referenceNumber, QStringLiteral("reference_number")},
    };
    return fields;
}

const QList<TextField<TreasuryTransactionModel>>& treasuryFields() {
    using M = TreasuryTransactionModel;
    static const QList<TextField<M>> fields = {
        {&M::treasuryId, QStringLiteral("treasury_id")},
        {&M::treasuryName, QStringLiteral("treasury_name")},
    };
    return fields;
}

const QList<TextField<BankTransactionModel>>& bankFields() {
    using M = BankTransactionModel;
    static const QList<TextField<M>> fields = {
        {&M::bankId, QStringLiteral("bank_id")},
        {&M::bankNameAr, QStringLiteral("bank_name_ar")},
        {&M::accountNumber, QStringLiteral("account_number")},
    };
    return fields;
}

// A record of one kind: the common fields, then its own.
template <class Model>
Model movementOf(const QVariantMap& json, const QList<TextField<Model>>& own) {
    Model r;
    for (const auto& [member, key] : commonFields()) r.*member = JsonRead::textOrNull(json, key);
    for (const auto& [member, key] : own) r.*member = JsonRead::textOrNull(json, key);
    return r;
}

template <class Model>
QVariantMap jsonOf(const Model& movement, const QList<TextField<Model>>& own) {
    QVariantMap m;
    for (const auto& [member, key] : commonFields()) m.insert(key, JsonRead::value(movement.*member));
    for (const auto& [member, key] : own) m.insert(key, JsonRead::value(movement.*member));
    return m;
}

}  // namespace

TreasuryTransactionModel TreasuryTransactionModel::fromJson(const QVariantMap& json) {
    return movementOf(json, treasuryFields());
}

QVariantMap TreasuryTransactionModel::toJson() const { return jsonOf(*this, treasuryFields()); }

BankTransactionModel BankTransactionModel::fromJson(const QVariantMap& json) { return movementOf(json, bankFields()); }

QVariantMap BankTransactionModel::toJson() const { return jsonOf(*this, bankFields()); }
