/*
 * Checks that the treasury and bank movement models read each map key into its own field and write
 * the same keys back. Rows go through fromJson, single fields are compared, and toJson is then
 * held against a whole map, so a swapped or lost key shows in either direction. No database is
 * involved.
 */
#include "data/model/cash_movement_model.h"

#include <gtest/gtest.h>

namespace {

// A row with every key of a movement of either kind; each value is its key's
// own text, so a field read from the wrong key shows at once.
QVariantMap fullRow(const QStringList& keys) {
    QVariantMap row;
    // The amount alone is a number, to show that the model turns it into text.
    for (const QString& key : keys) row.insert(key, key == QLatin1String("amount") ? QVariant(250.5) : QVariant(key));
    return row;
}

// The ten keys both kinds share. Each kind adds its own: two for a treasury, three for a bank.
const QStringList kCommonKeys = {
    QStringLiteral("id"),           QStringLiteral("transaction_type"), QStringLiteral("amount"),
    QStringLiteral("reference_type"), QStringLiteral("reference_id"),   QStringLiteral("balance_before"),
    QStringLiteral("balance_after"), QStringLiteral("description"),     QStringLiteral("created_at"),
    QStringLiteral("reference_number"),
};

TEST(CashMovementModelTest, EachFieldReadsItsOwnKeyAndWritesItBack) {
    const QStringList treasuryKeys = kCommonKeys + QStringList{QStringLiteral("treasury_id"), QStringLiteral("treasury_name")};
    const QVariantMap treasuryRow = fullRow(treasuryKeys);
    const TreasuryTransactionModel t = TreasuryTransactionModel::fromJson(treasuryRow);
    EXPECT_EQ(t.transactionType, QStringLiteral("transaction_type"));
    EXPECT_EQ(t.amount, QStringLiteral("250.5")) << "a number is kept as its text";
    EXPECT_EQ(t.balanceAfter, QStringLiteral("balance_after"));
    EXPECT_EQ(t.referenceNumber, QStringLiteral("reference_number"));
    EXPECT_EQ(t.treasuryName, QStringLiteral("treasury_name"));
    // The expected map equals the input except for the amount, which went in as a number and comes
    // back as text.
    QVariantMap treasuryBack = treasuryRow;
    treasuryBack[QStringLiteral("amount")] = QStringLiteral("250.5");
    EXPECT_EQ(t.toJson(), treasuryBack);

    const QStringList bankKeys =
        kCommonKeys + QStringList{QStringLiteral("bank_id"), QStringLiteral("bank_name_ar"), QStringLiteral("account_number")};
    QVariantMap bankRow = fullRow(bankKeys);
    // With the amount already text, one map serves as both input and expected output.
    bankRow[QStringLiteral("amount")] = QStringLiteral("250.5");
    const BankTransactionModel b = BankTransactionModel::fromJson(bankRow);
    EXPECT_EQ(b.referenceId, QStringLiteral("reference_id"));
    EXPECT_EQ(b.accountNumber, QStringLiteral("account_number"));
    EXPECT_EQ(b.toJson(), bankRow);
}

TEST(CashMovementModelTest, AbsentAndNullValuesStayAbsentAndWriteAsNull) {
    // One key is present with a null and the others but id are missing; both cases must end as a
    // field without a value.
    const TreasuryTransactionModel t = TreasuryTransactionModel::fromJson(
        {{QStringLiteral("id"), QStringLiteral("7")}, {QStringLiteral("description"), QVariant()}});
    EXPECT_EQ(t.id, QStringLiteral("7"));
    EXPECT_FALSE(t.description.has_value());
    EXPECT_FALSE(t.treasuryId.has_value());
    const QVariantMap back = t.toJson();
    // Two keys go in and 10 + 2 = 12 come out. The size matters because value() gives a null for a
    // missing key too, so the checks below could not tell the difference.
    EXPECT_EQ(back.size(), kCommonKeys.size() + 2) << "every key is written, absent ones as null";
    EXPECT_TRUE(back.value(QStringLiteral("description")).isNull());
    EXPECT_TRUE(back.value(QStringLiteral("treasury_name")).isNull());
}

}  // namespace
