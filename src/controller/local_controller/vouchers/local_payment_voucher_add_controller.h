#pragma once

#include "controller/local_controller/vouchers/local_voucher_form.h"
#include "data/data_source/local/parties/local_supplier_data.h"
#include "data/data_source/local/vouchers/local_payment_voucher_data.h"

// The payment voucher form: money out of a cash box or bank to a supplier
// (on account or against an unpaid purchase invoice), an employee, an
// expense or another payee. Refuses an outflow above the liquid balance
// while negative balances are not allowed.
class LocalPaymentVoucherAddController : public LocalVoucherForm<LocalPaymentVoucherData, LocalSupplierData> {
    Q_OBJECT
public:
    explicit LocalPaymentVoucherAddController(QObject* parent = nullptr)
        : LocalVoucherForm(false, [] { return QStringLiteral("⚠️ خطأ في تحميل الموردين: "); }, parent) {}
    QString partyListKind() const override { return QStringLiteral("supplier"); }
    bool showsAccountPicker() const override {
        return m_kind == QLatin1String("expense") || m_kind == QLatin1String("other");
    }
    void onPaymentToChanged(const std::optional<QString>& kind) { onPartyKindChanged(kind); }
    void onSupplierChanged(const std::optional<QString>& id) { onPartyChanged(id); }
    QVariantMap saveMap() const override;

protected:
    void loadAccounts() override;
    bool extraChecks(double amount) override;
    void postEntry(double amount) const override;
    QString listRoute() const override { return QStringLiteral("/local-payment-voucher-view"); }
    QString missingPartyKey() const override { return QStringLiteral("2007"); }
    QString failedSaveKey() const override { return QStringLiteral("2009"); }
    QString printErrorKey() const override { return QStringLiteral("2014"); }
};

class LocalPaymentVoucherAddControllerImp : public LocalPaymentVoucherAddController {
    Q_OBJECT
public:
    explicit LocalPaymentVoucherAddControllerImp(QObject* parent = nullptr) : LocalPaymentVoucherAddController(parent) {}
};
