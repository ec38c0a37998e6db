#pragma once

#include "controller/online_controller/online_vouchers/online_voucher_list_model.h"
#include "controller/vouchers/voucher_register_view_controller.h"
#include "core/class/crud.h"
#include "core/functions/joined_search_text.h"
#include "controller/branches/branches_mixin.h"

class OnlineVoucherFormController;

// The online payment or receipt vouchers list: the whole list of the branch
// read once from the server, narrowed on this side by payment method,
// payee/payer kind and (administrators) branch; a delete goes to the server,
// a reprint through the voucher form's controller.
class OnlineVoucherListController : public VoucherRegisterController {
    Q_OBJECT
public:
    OnlineVoucherListController(VoucherRegisterKind kind, QObject* parent = nullptr);

    BranchesMixin& branches() { return m_branches; }
    bool isOnline() const override { return true; }
    void onInit() override;
    void retranslate() override;

    QStringList columns() const override;
    KitTableModel* tableModel() const override { return m_model; }
    const QVariantMap* voucherById(const QString& id) const override;
    TableRow buildRow(const QVariantMap& voucher) const override;

    void getData() override;
    void goToAddVoucher() override;
    void applyPaymentMethodFilter(const QString& value) override;
    void applyPartyFilter(const QString& value) override;
    void applyBranchFilter(const QString& value) override;
    void clearFilters() override;
    QList<std::pair<QString, QString>> branchChoices() const override;
    QString branchFilter() const override { return m_branch; }
    void applyAllFilters();
    // The vouchers whose number or name holds the text (any case); empty text: all.
    void search(const QString& text);
    QString getBranchName(const QString& branchId) const;
    void deleteVoucher(const QString& id) override;
    void printVoucherFromModel(const QVariantMap& voucher) override;

    const OnlineVoucherRows& loadedVouchers() const { return m_all; }
    // The vouchers as maps, made on each call: for a few rows, never a whole list.
    QList<QVariantMap> allVouchers() const;
    QList<QVariantMap> shownVouchers() const;
    // Reads a list reply's bytes into the loaded vouchers (the load's last
    // step); false, and a server exception, when the bytes are no reply.
    bool takeReply(QByteArrayView json);

protected:
    virtual void sendList(const Crud::FormFields& fields, Crud::Callback done) = 0;
    virtual void sendDelete(const Crud::FormFields& fields, Crud::Callback done) = 0;
    // The form controller of this voucher kind, created and registered when absent.
    virtual OnlineVoucherFormController* formController() = 0;
    virtual QString addRoute() const = 0;
    QString partyField() const { return isPayment() ? QStringLiteral("payment_to") : QStringLiteral("payment_from"); }
    QString nameField() const { return isPayment() ? QStringLiteral("payee_name") : QStringLiteral("payer_name"); }
    // Every loaded voucher shown, the filter choices kept.
    void showAll();

    BranchesMixin m_branches{this};
    QString m_branch = QStringLiteral("all");
    OnlineVoucherRows m_all;
    // Number and name of every loaded voucher, made at the first keystroke
    // after a load or a delete.
    JoinedSearchText m_searchText;
    bool m_searchTextStale = true;
    OnlineVoucherListModel* m_model;
};

class OnlinePaymentVoucherControllerImp : public OnlineVoucherListController {
    Q_OBJECT
public:
    explicit OnlinePaymentVoucherControllerImp(QObject* parent = nullptr)
        : OnlineVoucherListController(VoucherRegisterKind::Payment, parent) {}
    void applyPaymentToFilter(const QString& value) { applyPartyFilter(value); }

protected:
    void sendList(const Crud::FormFields& fields, Crud::Callback done) override;
    void sendDelete(const Crud::FormFields& fields, Crud::Callback done) override;
    OnlineVoucherFormController* formController() override;
    QString addRoute() const override { return QStringLiteral("/online-payment-voucher-add"); }
};

class OnlineReceiptVoucherControllerImp : public OnlineVoucherListController {
    Q_OBJECT
public:
    explicit OnlineReceiptVoucherControllerImp(QObject* parent = nullptr)
        : OnlineVoucherListController(VoucherRegisterKind::Receipt, parent) {}
    void applyPaymentFromFilter(const QString& value) { applyPartyFilter(value); }

protected:
    void sendList(const Crud::FormFields& fields, Crud::Callback done) override;
    void sendDelete(const Crud::FormFields& fields, Crud::Callback done) override;
    OnlineVoucherFormController* formController() override;
    QString addRoute() const override { return QStringLiteral("/online-receipt-voucher-add"); }
};
