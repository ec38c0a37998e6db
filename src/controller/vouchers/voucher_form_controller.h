#pragma once

#include "core/functions/app_clock.h"
#include "core/class/controller.h"
#include "core/class/form_key.h"
#include "core/class/status_request.h"
#include "core/class/text_editing_controller.h"
#include "core/functions/money.h"
#include "data/services/cost_center_service.h"
#include "data/data_source/local/vouchers/voucher_saving.h"
#include "documents/print/voucher_print_data.h"

#include <QDateTime>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>

// What the payment and receipt voucher forms share: the pick lists (cash
// boxes, banks, parties, accounts, the party's unpaid invoices), the choices,
// the checks before a save, the save with its automatic entry, the paper
// question and the print, and the way back to the register.
class VoucherFormController : public Controller {
    Q_OBJECT
public:
    static inline const QString kUnderAccount = QStringLiteral("__under_account__");
    static inline const QString kJournalKey = QStringLiteral("journal_auto_vouchers");

    // Asks for the paper ("A4", "A5", "حراري") of the voucher with that
    // number; nullopt is "Skip". The page sets the real dialog.
    using PaperAnswer = std::function<void(const std::optional<QString>& paper)>;
    using PaperAsker = std::function<void(const QString& voucherNumber, PaperAnswer answer)>;

    explicit VoucherFormController(bool receipt, QObject* parent = nullptr);

    TextEditingController voucherNumber, amount, partyName, expenseType, description, notes;
    FormKey formKey;

    bool isReceipt() const { return m_receipt; }
    StatusRequest statusRequest() const { return m_status; }
    bool isSaving() const { return m_status == StatusRequest::loading; }
    bool isPrinting() const { return m_printing; }
    QDateTime voucherDate() const { return m_date; }
    QString paymentMethod() const { return m_method; }
    // "supplier"/"customer", "employee", "expense" (payments only) or "other".
    QString partyKind() const { return m_kind; }
    // The kind whose party is picked from a list and owes invoices.
    virtual QString partyListKind() const = 0;
    bool isPartyKind() const { return m_kind == partyListKind(); }
    // Whether the accounting account picker is shown for the current kind.
    virtual bool showsAccountPicker() const = 0;

    const QVariantList& treasuries() const { return m_treasuries; }
    const QVariantList& banks() const { return m_banks; }
    const QVariantList& parties() const { return m_parties; }
    const QVariantList& accounts() const { return m_accounts; }
    const QVariantList& unpaidInvoices() const { return m_unpaid; }
    std::optional<QString> selectedTreasuryId() const { return m_treasuryId; }
    std::optional<QString> selectedBankId() const { return m_bankId; }
    std::optional<QString> selectedPartyId() const { return m_partyId; }
    std::optional<QString> selectedInvoiceId() const { return m_invoiceId; }
    std::optional<qint64> selectedAccountId() const { return m_accountId; }
    std::optional<qint64> selectedCostCenterId() const { return m_costCenterId; }
    QString voucherId() const { return m_voucherId; }
    // A party payment not against an invoice.
    bool isUnderAccount() const { return !m_invoiceId || *m_invoiceId == kUnderAccount; }

    void onPartyKindChanged(const std::optional<QString>& kind);
    void onPartyChanged(const std::optional<QString>& id);
    // Choosing an invoice puts what is due on it (after payments and
    // returns) into the amount field, with two decimals.
    void onInvoiceChanged(const std::optional<QString>& id);
    void onAccountChanged(const std::optional<qint64>& id);
    void onPaymentMethodChanged(const std::optional<QString>& method);
    void onTreasuryChanged(const std::optional<QString>& id);
    void onBankChanged(const std::optional<QString>& id);
    void onCostCenterChanged(const std::optional<qint64>& id);
    void setVoucherDate(const QDate& date);
    void setPaperAsker(PaperAsker asker) { m_askPaper = std::move(asker); }
    // Where the cost center picker reads the active cost centers.
    virtual CostCenterService::Loader costCenterLoader() const { return CostCenterService::localLoader(); }

    // The amount field's rule: a number of 1 to 20 characters above 0.
    static std::optional<QString> amountRule(const QString& text);
    // The stored balance of a cash box or bank row as a number (0 when unreadable).
    static double balanceOf(const QVariantMap& row);
    // The chosen cash box's (bank's) row from the lists loaded at start.
    std::optional<QVariantMap> chosenLiquidRow() const;
    // The line under the chosen cash box or bank for paying the typed amount
    // (Money::balanceHint); nullopt for a receipt or with none chosen.
    std::optional<Money::BalanceHint> balanceHint() const;

    void onInit() override;
    void onClose() override { m_closed = true; }

    // The checks, the save, the entry, the paper question, the print, then the register.
    void addVoucher();
    // Asks for the paper and prints the voucher on the form; then runs done.
    void printVoucher(std::function<void()> done = {});
    virtual VoucherPrintData buildVoucherData() const;
    // The save and, switch on, the automatic entry under one commit (no checks, no dialogs).
    VoucherSaving::SavedVoucher saveAndPost(double amountValue);

    virtual void generateVoucherNumber();
    virtual void loadTreasuriesAndBanks(bool keepChoices = false);
    virtual void loadCompanyInfo();
    virtual void _loadUnpaidInvoices();

    // How a save ended: stored (with the number and id it got, and why its
    // automatic entry failed, if it did), refused with the reason, left
    // without any reply (message: what the user is told), or let go by the
    // user at a question before anything was sent.
    struct SubmitOutcome {
        enum class Kind { Saved, Refused, NoReply, Cancelled } kind = Kind::Saved;
        QString message{};
        QString voucherId{};
        QString voucherNumber{};
        QString entryError{};
    };
    using SubmitDone = std::function<void(const SubmitOutcome&)>;

Q_SIGNALS:
    // The pick lists (cash boxes, banks, parties, accounts) were replaced.
    void listsChanged();

protected:
    // Sends the checked voucher; the local form saves it at once.
    virtual void submit(double amountValue, SubmitDone done);
    // Checks that come before all others (the online branch); false stops the save.
    virtual bool preChecks() { return true; }
    // Brings what the print needs (company, lists, logo), then runs ready.
    virtual void preparePrint(std::function<void()> ready);
    // A refused save leaves the form as it is, usable (online); the local
    // form keeps its failure state.
    bool m_unlockAfterRefusal = false;
    std::optional<QString> m_treasuryId, m_bankId, m_partyId, m_invoiceId;
    std::optional<QVariantMap> m_company;
    bool m_closed = false;

    virtual void loadParties() = 0;
    virtual void loadAccounts() = 0;
    virtual QString nextNumber() const = 0;
    virtual QVariantList unpaidFor(const QString& partyId) const = 0;
    // Checks of one kind only (the payment's balance check); false stops the save.
    virtual bool extraChecks(double amount) { return (void)amount, true; }
    virtual QVariantMap saveMap() const = 0;
    virtual QVariantMap save(const QVariantMap& values) const = 0;
    // Posts the automatic entry; throws on failure.
    virtual void postEntry(double amount) const = 0;
    virtual QString listRoute() const = 0;
    virtual QString missingPartyKey() const = 0;
    virtual QString failedSaveKey() const = 0;
    virtual QString printErrorKey() const = 0;

    void setStatus(StatusRequest s);
    // The error dialog "105" with that text.
    static void showError(const QString& message);
    QString fieldText(const TextEditingController& f) const;
    // The amount as the voucher keeps it: a typed number in halalas, any
    // other text as typed (the checks refuse it).
    QString amountText() const;
    // The save map's fields that both kinds fill alike, the party's under the
    // kind's own keys ("payment_to", "supplier_id", "payee_name" or
    // "payment_from", "customer_id", "payer_name").
    QVariantMap sharedSaveMap() const;

    QVariantList m_treasuries, m_banks, m_parties, m_accounts, m_unpaid;
    QString m_kind;
    std::optional<qint64> m_accountId;

private:
    void afterSave();
    void afterSubmit(const SubmitOutcome& out);
    void leaveForList();

    bool m_receipt;
    StatusRequest m_status = StatusRequest::none;
    bool m_printing = false;
    QDateTime m_date = AppClock::now();
    QString m_method = QStringLiteral("cash");
    std::optional<qint64> m_costCenterId;
    QString m_voucherId;
    PaperAsker m_askPaper;
};
