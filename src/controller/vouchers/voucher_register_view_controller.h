#pragma once

#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "data/data_source/local/vouchers/voucher_register_data.h"

#include "documents/print/voucher_print_data.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <optional>

// What the payment and receipt registers share: the paged list narrowed by
// payment method and payee/payer kind, the delete (asked first, then undone
// with its reversal in one unit of work) and the way to the form. The rows
// are read and built only as the register shows them.
class VoucherRegisterController : public Controller {
    Q_OBJECT
public:
    explicit VoucherRegisterController(VoucherRegisterKind kind, QObject* parent = nullptr);
    ~VoucherRegisterController() override;

    VoucherRegisterKind kind() const { return m_kind; }
    bool isPayment() const { return m_kind == VoucherRegisterKind::Payment; }
    // The company server's list (its page sits in the online frame).
    virtual bool isOnline() const { return false; }
    StatusRequest statusRequest() const { return m_status; }
    QString paymentMethodFilter() const { return m_method; }
    QString partyFilter() const { return m_party; }
    // The kinds the register's kind filter offers after "all".
    QStringList partyKinds() const;
    // The header texts.
    virtual QStringList columns() const;
    // The list the page shows (made at start-up).
    VoucherRegisterModel* model() const { return m_model; }
    // What the page's table shows.
    virtual KitTableModel* tableModel() const { return m_model; }
    // The shown voucher with this id, or nullptr.
    virtual const QVariantMap* voucherById(const QString& id) const;

    void onInit() override { getData(); }
    // Opened again over an older page of its route: the list is read again.
    void onRevisit() override { getData(); }
    // Headers and rows again in the new language.
    void retranslate() override;
    virtual void getData();
    virtual void goToAddVoucher();
    virtual void applyPaymentMethodFilter(const QString& value);
    virtual void applyPartyFilter(const QString& value);
    virtual void clearFilters();
    // The branch filter of administrators (online): its choices after "all"
    // as id and name; none hides it.
    virtual QList<std::pair<QString, QString>> branchChoices() const { return {}; }
    virtual QString branchFilter() const { return QStringLiteral("all"); }
    virtual void applyBranchFilter(const QString& value) { (void)value; }
    // Asks "Do you want to delete this voucher?" and deletes on "Yes".
    void askDelete(const QString& id);
    virtual void deleteVoucher(const QString& id);
    // Asks for the paper of a reprint; nullopt is "Skip". The page sets the real dialog.
    using PaperAnswer = std::function<void(const std::optional<QString>& paper)>;
    using PaperAsker = std::function<void(const QString& voucherNumber, PaperAnswer answer)>;
    void setPaperAsker(PaperAsker asker) { m_askPaper = std::move(asker); }
    // Prints a saved voucher again in the paper the user picks.
    virtual void printVoucherFromModel(const QVariantMap& voucher);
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
    virtual TableRow buildRow(const QVariantMap& voucher) const;

protected:
    void setStatus(StatusRequest s) { m_status = s; }
    QString m_method = QStringLiteral("all");
    QString m_party = QStringLiteral("all");
    PaperAsker m_askPaper;
    QString m_printingId;

private:
    VoucherRegisterKind m_kind;
    StatusRequest m_status = StatusRequest::none;
    QPointer<VoucherRegisterModel> m_model;
};
