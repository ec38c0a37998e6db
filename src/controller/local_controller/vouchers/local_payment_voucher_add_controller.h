#pragma once

#include "controller/local_controller/vouchers/voucher_form_controller.h"
#include "data/data_source/local/vouchers/local_payment_voucher_data.h"

// The payment voucher form: money out of a cash box or bank to a supplier
// (on account or against an unpaid purchase invoice), an employee, an
// expense or another payee. Refuses an outflow above the liquid balance
// while negative balances are not allowed.
class LocalPaymentVoucherAddController : public VoucherFormController {
    Q_OBJECT
public:
    explicit LocalPaymentVoucherAddController(QObject* parent = nullptr) : VoucherFormController(false, parent) {}
    QString partyListKind() const override { return QStringLiteral("supplier"); }
    bool showsAccountPicker() const override {
        return m_kind == QLatin1String("expense") || m_kind == QLatin1String("other");
    }
    void onPaymentToChanged(const std::optional<QString>& kind) { onPartyKindChanged(kind); }
    void onSupplierChanged(const std::optional<QString>& id) { onPartyChanged(id); }
    QVariantMap saveMap() const override;

protected:
    void loadParties() override;
    void loadAccounts() override;
    QString nextNumber() const override;
    QVariantList unpaidFor(const QString& partyId) const override;
    bool extraChecks(double amount) override;
    QVariantMap save(const QVariantMap& values) const override;
    void postEntry(double amount) const override;
    QString listRoute() const override { return QStringLiteral("/local-payment-voucher-view"); }
    QString missingPartyKey() const override { return QStringLiteral("2007"); }
    QString failedSaveKey() const override { return QStringLiteral("2009"); }
    QString printErrorKey() const override { return QStringLiteral("2014"); }

private:
    LocalPaymentVoucherData m_data;
};

class LocalPaymentVoucherAddControllerImp : public LocalPaymentVoucherAddController {
    Q_OBJECT
public:
    explicit LocalPaymentVoucherAddControllerImp(QObject* parent = nullptr) : LocalPaymentVoucherAddController(parent) {}
};
