#pragma once

#include "controller/branches/branches_mixin.h"
#include "controller/vouchers/loaded_voucher_list_model.h"
#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "core/functions/joined_search_text.h"
#include "data/data_source/local/vouchers/voucher_register_data.h"
#include "data/store/vouchers_store.h"
#include "documents/print/voucher_print_data.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class VoucherFormController;

// The payment or receipt register of both systems, over the vouchers store
// of its system: the list narrowed by payment method, payee/payer kind and
// (administrators, where vouchers belong to branches) branch; the delete
// (asked first); the reprint; the way to the form. A store that reads the
// register as it is shown pages it from SQL; else the whole list of the
// branch is read once and narrowed here.
class VoucherRegisterController : public Controller {
    Q_OBJECT
public:
    VoucherRegisterController(VoucherRegisterKind kind, std::unique_ptr<VouchersStore> store, QObject* parent = nullptr);
    ~VoucherRegisterController() override;

    VouchersStore& store() const { return *m_store; }
    VoucherRegisterKind kind() const { return m_kind; }
    bool isPayment() const { return m_kind == VoucherRegisterKind::Payment; }
    // The company server's list (its page sits in the online frame).
    bool isOnline() const { return m_store->online(); }
    BranchesMixin& branches() { return m_branches; }
    StatusRequest statusRequest() const { return m_status; }
    QString paymentMethodFilter() const { return m_method; }
    QString partyFilter() const { return m_party; }
    QString branchFilter() const { return m_branch; }
    // The kinds the register's kind filter offers after "all".
    QStringList partyKinds() const;
    // The header texts.
    QStringList columns() const;
    // The register read as it is shown (made at the first load), else nullptr.
    VoucherRegisterModel* model() const { return m_model; }
    // What the page's table shows.
    KitTableModel* tableModel() const;
    // The shown voucher with this id, or nullptr.
    const QVariantMap* voucherById(const QString& id) const;

    void onInit() override;
    // Opened again over an older page of its route: the list is read again.
    void onRevisit() override { getData(); }
    // Headers and rows again in the new language.
    void retranslate() override;
    void getData();
    void goToAddVoucher();
    void applyPaymentMethodFilter(const QString& value);
    void applyPartyFilter(const QString& value);
    void clearFilters();
    // The branch filter of administrators: its choices after "all" as id
    // and name; none hides it.
    QList<std::pair<QString, QString>> branchChoices() const;
    void applyBranchFilter(const QString& value);
    QString getBranchName(const QString& branchId) const;
    // The vouchers whose number or name holds the text (any case); empty
    // text: all. A list read whole only.
    void search(const QString& text);
    // Asks "Do you want to delete this voucher?" and deletes on "Yes".
    void askDelete(const QString& id);
    void deleteVoucher(const QString& id);
    // Asks for the paper of a reprint; nullopt is "Skip". The page sets the real dialog.
    using PaperAnswer = std::function<void(const std::optional<QString>& paper)>;
    using PaperAsker = std::function<void(const QString& voucherNumber, PaperAnswer answer)>;
    void setPaperAsker(PaperAsker asker) { m_askPaper = std::move(asker); }
    // Prints a saved voucher again in the paper the user picks.
    void printVoucherFromModel(const QVariantMap& voucher);
    // The id of the voucher being reprinted, "" when none.
    QString printingVoucherId() const { return m_printingId; }
    // What the printed voucher shows, read from the saved row.
    static VoucherPrintData printDataOf(const QVariantMap& voucher, bool receipt);
    // The same from the row alone: no names of cash box, bank or company.
    static VoucherPrintData rowPrintData(const QVariantMap& voucher, bool receipt);

    // Label of a stored payee/payer kind; "-" for anything else.
    QString kindText(const QString& kind) const;
    // "-" for none; a date or date-time as "yyyy-MM-dd"; other text unchanged.
    static QString fmtDate(const QString& text);
    TableRow buildRow(const QVariantMap& voucher) const;

    // A list read whole: the loaded vouchers, and as maps, made on each
    // call (for a few rows, never a whole list).
    const VoucherRows& loadedVouchers() const { return m_all; }
    QList<QVariantMap> allVouchers() const;
    QList<QVariantMap> shownVouchers() const;
    // A whole list's read as the register's rows and status (the load's last step).
    void takeList(StoreAnswer<VoucherRows> answer);

private:
    void loadWhole();
    // Every loaded voucher shown, the filter choices kept.
    void showAll();
    // The loaded vouchers (or the SQL rows) under the filters.
    void narrow();
    bool showsBranches() const;
    void reprintThroughForm(const QVariantMap& voucher);
    void markPrinting(const QString& id);
    void endPrinting(const QString& id);
    QString printErrorText() const;
    // The form controller of this voucher kind, created and registered when absent.
    VoucherFormController* formController();
    QString partyField() const { return isPayment() ? QStringLiteral("payment_to") : QStringLiteral("payment_from"); }
    QString nameField() const { return isPayment() ? QStringLiteral("payee_name") : QStringLiteral("payer_name"); }

    std::unique_ptr<VouchersStore> m_store;
    VoucherRegisterKind m_kind;
    BranchesMixin m_branches{this};
    StatusRequest m_status = StatusRequest::none;
    QString m_method = QStringLiteral("all");
    QString m_party = QStringLiteral("all");
    QString m_branch = QStringLiteral("all");
    PaperAsker m_askPaper;
    QString m_printingId;
    QPointer<VoucherRegisterModel> m_model;
    VoucherRows m_all;
    // Number and name of every loaded voucher, made at the first keystroke
    // after a load or a delete.
    JoinedSearchText m_searchText;
    bool m_searchTextStale = true;
    LoadedVoucherListModel* m_loaded = nullptr;
};

class PaymentVoucherRegisterController : public VoucherRegisterController {
    Q_OBJECT
public:
    explicit PaymentVoucherRegisterController(std::unique_ptr<VouchersStore> store, QObject* parent = nullptr)
        : VoucherRegisterController(VoucherRegisterKind::Payment, std::move(store), parent) {}
    void applyPaymentToFilter(const QString& value) { applyPartyFilter(value); }
};

class ReceiptVoucherRegisterController : public VoucherRegisterController {
    Q_OBJECT
public:
    explicit ReceiptVoucherRegisterController(std::unique_ptr<VouchersStore> store, QObject* parent = nullptr)
        : VoucherRegisterController(VoucherRegisterKind::Receipt, std::move(store), parent) {}
    void applyPaymentFromFilter(const QString& value) { applyPartyFilter(value); }
};
