#pragma once

#include "controller/expenses/expense_form_base.h"
#include "core/functions/money.h"
#include "data/model/bank_model.h"
#include "data/model/treasury_model.h"

#include <QList>
#include <QString>
#include <QVariantList>

#include <optional>

// What the local and online expense entry forms share beyond every expense
// form's fields: the payment and tax state, the tax split, and the checks a
// save runs before it writes or sends anything. Their save (the form's
// button) is addExpense with its defaults.
class ExpenseEntryForm : public ExpenseFormBase {
    Q_OBJECT
public:
    explicit ExpenseEntryForm(QObject* parent = nullptr);

    TextEditingController taxPercentController;

    bool useTax = false;
    bool isTaxInclusive = false;
    QString paymentMethod = QStringLiteral("cash");
    QList<TreasuryModel> treasuries;
    QList<BankModel> banks;
    QVariantList expenseAccounts;  // maps with at least id, code, name_ar, name_en
    std::optional<QString> selectedTreasuryId, selectedBankId;
    std::optional<qint64> selectedAccountId;
    std::optional<QString> selectedAccountName;
    std::optional<qint64> costCenterId;

    // The tax split, computed afresh from the texts and flags at every call.
    double _enteredAmount() const;
    double _taxPercent() const;
    double netAmount() const;
    double taxAmount() const;
    double finalAmount() const;
    // expense_amount: the total with two decimals with tax, else the amount as typed.
    QString storedAmountText() const;
    // What is stored beside it: before tax, tax, percent (0, 0 without tax).
    double storedNet() const;
    double storedTax() const;
    double storedPercent() const;

    void toggleUseTax();
    void toggleTaxInclusive();
    virtual void onAccountChanged(const std::optional<qint64>& id);
    void onTreasuryChanged(const std::optional<QString>& id);
    void onBankChanged(const std::optional<QString>& id);
    void onPaymentMethodChanged(const std::optional<QString>& method);
    void setExpenseDate(const std::optional<QDate>& date);
    void setCostCenterId(const std::optional<qint64>& id);

    // The chosen cash box's (bank's) balance as loaded; nullopt when none is chosen.
    std::optional<double> chosenBalance() const;
    // The line under the cash-box or bank choice for paying the expense's
    // total (Money::balanceHint); nullopt when none is chosen.
    std::optional<Money::BalanceHint> balanceHint() const;
    // The amount field's rule: a number of 1 to 10 characters above 0.
    static std::optional<QString> amountRule(const QString& text);
    // "يجب أن يكون أكبر من صفر" / "Must be greater than zero".
    static QString notAboveZeroText();

    // An account id of a row: a number or a text that reads as one.
    static std::optional<qint64> accountIdOf(const QVariant& v);

protected:
    // The save's checks in order; each refusal shows its dialog. False stops the save.
    bool passesChecks();
    // Preselects the account coded 5600, else the first one; named by the interface language.
    void preselectAccount();
};
