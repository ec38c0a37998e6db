#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

// One expense of either system: a row of the local table "expenses" or an
// element of the server's list answer. Amounts are held as text: the REAL
// columns in their shortest form with ".0" when whole, expense_amount as it
// was stored.
class ExpensesModel {
public:
    QString id;
    std::optional<QString> branchId;
    std::optional<QString> expenseTitle;
    std::optional<QString> expenseDescription;
    QString expenseAmount;
    std::optional<QString> expenseCategory;
    std::optional<QString> expenseDate;
    std::optional<QString> expenseInvoice;
    std::optional<QString> expenseCreatedAt;
    std::optional<QString> expenseUpdatedAt;
    std::optional<qint64> accountId;
    std::optional<QString> accountName;
    std::optional<QString> netAmount;
    std::optional<QString> taxAmount;
    std::optional<QString> taxPercent;

    static ExpensesModel fromJson(const QVariantMap& json);
    QVariantMap toJson() const;

    // A stored amount text read as a decimal number; 0 when missing or not a number.
    static double amountOf(const std::optional<QString>& text);
    double amount() const { return amountOf(expenseAmount); }
};
Q_DECLARE_METATYPE(ExpensesModel)
