/*
 * Turns the shared online voucher form into the one for outgoing money by answering its questions:
 * which parties to list, which messages to show and which list it belongs to. The work itself
 * stays in the base class, which calls these overrides while it loads, checks and saves.
 */
#pragma once

#include "controller/online_controller/online_vouchers/online_voucher_form_controller.h"

// The online payment voucher form "/online-payment-voucher-add": money out of
// a cash box or bank to a supplier (against an unpaid purchase invoice or on
// account), an employee, an expense or another payee.
class OnlinePaymentVoucherAddControllerImp : public OnlineVoucherFormController {
    Q_OBJECT
public:
    explicit OnlinePaymentVoucherAddControllerImp(QObject* parent = nullptr);
    QString partyListKind() const override { return QStringLiteral("supplier"); }
    // Decides more than the display: postSummary asks it too before it sends an expense account.
    bool showsAccountPicker() const override {
        return m_kind == QLatin1String("expense") || m_kind == QLatin1String("other");
    }
    void onPaymentToChanged(const std::optional<QString>& kind) { onPartyKindChanged(kind); }
    void onSupplierChanged(const std::optional<QString>& id) { onPartyChanged(id); }

protected:
    void loadAccounts() override;
    bool extraChecks(double amount) override;
    Crud::FormFields allFields() const override;
    void postSummary(double amount, const QString& voucherId,
                     std::function<void(bool ok, const QString& error)> done) override;
    QString branchMissingKey() const override { return QStringLiteral("2004"); }
    QString voucherKindText() const override;
    // Has to agree with the false given to the base constructor, which picks the supplier data
    // from that flag.
    OnlinePartyData::Kind partyDataKind() const override { return OnlinePartyData::Kind::Suppliers; }
    QString listRoute() const override { return QStringLiteral("/online-payment-voucher-view"); }
    QString missingPartyKey() const override { return QStringLiteral("2007"); }
    QString failedSaveKey() const override { return QStringLiteral("2009"); }
    QString printErrorKey() const override { return QStringLiteral("2029"); }
};
using OnlinePaymentVoucherAddController = OnlinePaymentVoucherAddControllerImp;
