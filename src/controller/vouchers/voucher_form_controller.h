#pragma once

#include "controller/branches/branches_mixin.h"
#include "core/class/controller.h"
#include "core/class/form_key.h"
#include "core/class/status_request.h"
#include "core/class/text_editing_controller.h"
#include "core/functions/app_clock.h"
#include "core/functions/money.h"
#include "data/services/cost_center_service.h"
#include "data/store/vouchers_store.h"
#include "documents/print/voucher_print_data.h"

#include <QDateTime>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

// The payment or receipt voucher form of both systems, over the vouchers
// store of its system: the pick lists (cash boxes, banks, parties,
// accounts, the party's unpaid invoices), the choices, the checks before a
// save, the save, the paper question and the print, and the way back to the
// register. Where vouchers belong to branches (the store says so) the form
// offers one and a new branch brings its own number and lists.
class VoucherFormController : public Controller {
    Q_OBJECT
public:
    static inline const QString kUnderAccount = QStringLiteral("__under_account__");
    static inline const QString kJournalKey = QStringLiteral("journal_auto_vouchers");

    // Asks for the paper ("A4", "A5", "حراري") of the voucher with that
    // number; nullopt is "Skip". The page sets the real dialog.
    using PaperAnswer = std::function<void(const std::optional<QString>& paper)>;
    using PaperAsker = std::function<void(const QString& voucherNumber, PaperAnswer answer)>;

    VoucherFormController(bool receipt, std::unique_ptr<VouchersStore> store, QObject* parent = nullptr);
    ~VoucherFormController() override;

    TextEditingController voucherNumber, amount, partyName, expenseType, description, notes;
    FormKey formKey;

    VouchersStore& store() const { return *m_store; }
    bool isReceipt() const { return m_receipt; }
    StatusRequest statusRequest() const { return m_status; }
    bool isSaving() const { return m_status == StatusRequest::loading; }
    bool isPrinting() const { return m_printing; }
    QDateTime voucherDate() const { return m_date; }
    QString paymentMethod() const { return m_method; }
    // "supplier"/"customer", "employee", "expense" (payments only) or "other".
    QString partyKind() const { return m_kind; }
    // The kind whose party is picked from a list and owes invoices.
    QString partyListKind() const { return m_receipt ? QStringLiteral("customer") : QStringLiteral("supplier"); }
    bool isPartyKind() const { return m_kind == partyListKind(); }
    // Whether the accounting account picker is shown for the current kind.
    bool showsAccountPicker() const;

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
    bool hasCompanyInfo() const { return m_company.has_value(); }
    // A party payment not against an invoice.
    bool isUnderAccount() const { return !m_invoiceId || *m_invoiceId == kUnderAccount; }

    // The branches the form offers (vouchers of a store with branches).
    BranchesMixin& branches() { return m_branches; }
    std::optional<QString> selectedBranchId() const;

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
    // A new branch: a new number and that branch's cash boxes, banks and
    // parties; a party (and its invoice) the new branch lacks is cleared.
    void onBranchChanged(const std::optional<QString>& branchId);
    void setVoucherDate(const QDate& date);
    void setPaperAsker(PaperAsker asker) { m_askPaper = std::move(asker); }
    // Where the cost center picker reads the active cost centers.
    CostCenterService::Loader costCenterLoader() const;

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
    void onClose() override;

    // The checks, the save, the entry, the paper question, the print, then the register.
    void addVoucher();
    // Asks for the paper and prints the voucher on the form; then runs done.
    void printVoucher(std::function<void()> done = {});
    VoucherPrintData buildVoucherData() const;
    // Prints a listed voucher again on paper, with this form's cash boxes,
    // banks, company and logo (fetched first when missing); done gets the
    // error, empty when it printed.
    void printStoredVoucher(const QVariantMap& voucher, const QString& paper, std::function<void(const QString& error)> done);
    // The voucher as the form holds it now, as the store saves it.
    VoucherDraft draft() const;

    void generateVoucherNumber();
    void loadTreasuriesAndBanks(bool keepChoices = false);
    void loadCompanyInfo();
    void _loadUnpaidInvoices();

Q_SIGNALS:
    // The pick lists (cash boxes, banks, parties, accounts) were replaced.
    void listsChanged();

private:
    void loadAll();
    void loadLists(bool keepChoices, std::function<void()> then);
    void loadParties();
    void loadAccounts();
    // Brings what the print needs (company, lists, logo), then runs ready.
    void preparePrint(std::function<void()> ready);
    // The payment's check: the chosen box (bank) holds the amount, unless
    // negative balances are allowed.
    bool balanceCovers(double amount) const;
    void afterSubmit(const StoreAnswer<VoucherSaved>& answer);
    void afterSave();
    void leaveForList();
    void setStatus(StatusRequest s);
    // The error dialog "105" with that text.
    static void showError(const QString& message);
    QString fieldText(const TextEditingController& f) const;
    // The amount as the voucher keeps it: a typed number in halalas, any
    // other text as typed (the checks refuse it).
    QString amountText() const;
    QString listRoute() const;
    QString printErrorText() const;

    bool m_receipt;
    std::unique_ptr<VouchersStore> m_store;
    BranchesMixin m_branches{this};
    StatusRequest m_status = StatusRequest::none;
    bool m_printing = false;
    bool m_closed = false;
    int m_generation = 0;  // a reply for an earlier branch (or a closed form) is dropped
    QDateTime m_date = AppClock::now();
    QString m_method = QStringLiteral("cash");
    QString m_kind;
    std::optional<QString> m_treasuryId, m_bankId, m_partyId, m_invoiceId;
    std::optional<qint64> m_accountId, m_costCenterId;
    QVariantList m_treasuries, m_banks, m_parties, m_accounts, m_unpaid;
    std::optional<QVariantMap> m_company;
    VoucherLogo m_logo;
    QString m_voucherId;
    PaperAsker m_askPaper;
};

// The payment voucher form: money out of a cash box or bank to a supplier
// (on account or against an unpaid purchase invoice), an employee, an
// expense or another payee. Refuses an outflow above the liquid balance
// while negative balances are not allowed.
class PaymentVoucherFormController : public VoucherFormController {
    Q_OBJECT
public:
    explicit PaymentVoucherFormController(std::unique_ptr<VouchersStore> store, QObject* parent = nullptr)
        : VoucherFormController(false, std::move(store), parent) {}
    void onPaymentToChanged(const std::optional<QString>& kind) { onPartyKindChanged(kind); }
    void onSupplierChanged(const std::optional<QString>& id) { onPartyChanged(id); }
};

// The receipt voucher form: money into a cash box or bank from a customer
// (on account or against an unpaid sales invoice), an employee or another payer.
class ReceiptVoucherFormController : public VoucherFormController {
    Q_OBJECT
public:
    explicit ReceiptVoucherFormController(std::unique_ptr<VouchersStore> store, QObject* parent = nullptr)
        : VoucherFormController(true, std::move(store), parent) {}
    void onPaymentFromChanged(const std::optional<QString>& kind) { onPartyKindChanged(kind); }
    void onCustomerChanged(const std::optional<QString>& id) { onPartyChanged(id); }
};
