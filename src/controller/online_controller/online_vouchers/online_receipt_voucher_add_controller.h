/*
 * Turns the shared online voucher form into the one for incoming money by naming its parties,
 * messages and list route. The base class runs the loading, checking and saving and calls these
 * overrides on the way.
 */
#pragma once

#include "controller/online_controller/online_vouchers/online_voucher_form_controller.h"

// The online receipt voucher form "/online-receipt-voucher-add": money into a
// cash box or bank from a customer (against an unpaid sales invoice or on
// account), an employee or another payer.
class OnlineReceiptVoucherAddControllerImp : public OnlineVoucherFormController {
    Q_OBJECT
public:
    explicit OnlineReceiptVoucherAddControllerImp(QObject* parent = nullptr);
    QString partyListKind() const override { return QStringLiteral("customer"); }
    // A change here has to be repeated in postSummary, which tests the kind itself before it sends
    // an income account.
    bool showsAccountPicker() const override { return m_kind == QLatin1String("other"); }
    void onPaymentFromChanged(const std::optional<QString>& kind) { onPartyKindChanged(kind); }
    void onCustomerChanged(const std::optional<QString>& id) { onPartyChanged(id); }

protected:
    void loadAccounts() override;
    Crud::FormFields allFields() const override;
    void postSummary(double amount, const QString& voucherId,
                     std::function<void(bool ok, const QString& error)> done) override;
    QString branchMissingKey() const override { return QStringLiteral("1979"); }
    QString voucherKindText() const override;
    // Has to agree with the true given to the base constructor: the customer data is picked from
    // that flag, since a virtual call there would not reach this override.
    OnlinePartyData::Kind partyDataKind() const override { return OnlinePartyData::Kind::Customers; }
    QString listRoute() const override { return QStringLiteral("/online-receipt-voucher-view"); }
    QString missingPartyKey() const override { return QStringLiteral("2123"); }
    QString failedSaveKey() const override { return QStringLiteral("2035"); }
    QString printErrorKey() const override { return QStringLiteral("2029"); }
};
using OnlineReceiptVoucherAddController = OnlineReceiptVoucherAddControllerImp;
