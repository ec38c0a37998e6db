#pragma once

#include "core/class/controller.h"
#include "core/class/focus_node_mixin.h"
#include "core/class/form_key.h"
#include "core/class/status_request.h"
#include "core/class/text_editing_controller.h"
#include "data/model/bank_model.h"
#include "data/model/treasury_model.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

// What the local and online expense entry forms share: the form's state,
// the tax split, the invoice image picked or dropped, and the checks a save
// runs before it writes or sends anything.
class ExpenseEntryForm : public Controller, public FocusNodeMixin {
    Q_OBJECT
public:
    explicit ExpenseEntryForm(QObject* parent = nullptr);

    TextEditingController titleController, descriptionController, amountController, taxPercentController;
    FormKey formKey;

    bool useTax = false;
    bool isTaxInclusive = false;
    std::optional<QString> selectedCategory;
    std::optional<QDate> expenseDate;
    QString paymentMethod = QStringLiteral("cash");
    QList<TreasuryModel> treasuries;
    QList<BankModel> banks;
    QVariantList expenseAccounts;  // maps with at least id, code, name_ar, name_en
    std::optional<QString> selectedTreasuryId, selectedBankId;
    std::optional<qint64> selectedAccountId;
    std::optional<QString> selectedAccountName;
    std::optional<qint64> costCenterId;
    std::optional<QString> invoiceImage;  // the picked file's path

    StatusRequest statusRequest() const { return m_status; }

    static const QStringList& expenseCategories();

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
    void setCategory(const std::optional<QString>& key);
    void setExpenseDate(const std::optional<QDate>& date);
    void setCostCenterId(const std::optional<qint64>& id);

    // The invoice image: the picker's answer replaces the pick (a cancel drops it).
    void chooseInvoiceImage();
    void setInvoiceImage(const std::optional<QString>& path);
    void _removeInvoice() { setInvoiceImage(std::nullopt); }
    // A drop from the desktop: only the first item counts, and only with an
    // accepted ending (".png", ".jpg", ".jpeg", ".pdf", lower case). True when taken.
    bool acceptDroppedPaths(const QStringList& paths);
    static bool isAcceptedDrop(const QString& path);

    // The chosen cash box's (bank's) balance as loaded; nullopt when none is chosen.
    std::optional<double> chosenBalance() const;
    // 1500 -> "1500.0", 250.5 -> "250.5".
    static QString balanceText(double value);
    // The amount field's rule: a number of 1 to 10 characters above 0.
    static std::optional<QString> amountRule(const QString& text);
    // "يجب أن يكون أكبر من صفر" / "Must be greater than zero".
    static QString notAboveZeroText();

    void notify() { Q_EMIT changed(); }
    // The form's button: addExpense with its defaults.
    virtual void save() = 0;
    // An account id of a row: a number or a text that reads as one.
    static std::optional<qint64> accountIdOf(const QVariant& v);

protected:
    // The save's checks in order; each refusal shows its dialog. False stops the save.
    bool passesChecks();
    // Preselects the account coded 5600, else the first one; named by the interface language.
    void preselectAccount();
    void setStatus(StatusRequest s);

    StatusRequest m_status = StatusRequest::none;
};
