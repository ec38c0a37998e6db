#pragma once

#include "controller/local_controller/vouchers/local_voucher_form.h"
#include "core/localization/my_translation.h"
#include "data/data_source/local/parties/local_customers_data.h"
#include "data/data_source/local/vouchers/local_receipt_voucher_data.h"

// The receipt voucher form: money into a cash box or bank from a customer
// (on account or against an unpaid sales invoice), an employee or another payer.
class LocalReceiptVoucherAddController : public LocalVoucherForm<LocalReceiptVoucherData, LocalCustomersData> {
    Q_OBJECT
public:
    explicit LocalReceiptVoucherAddController(QObject* parent = nullptr)
        : LocalVoucherForm(true, [] { return txt("2032"); }, parent) {}
    QString partyListKind() const override { return QStringLiteral("customer"); }
    bool showsAccountPicker() const override { return m_kind == QLatin1String("other"); }
    void onPaymentFromChanged(const std::optional<QString>& kind) { onPartyKindChanged(kind); }
    void onCustomerChanged(const std::optional<QString>& id) { onPartyChanged(id); }
    QVariantMap saveMap() const override;

protected:
    void loadAccounts() override;
    void postEntry(double amount) const override;
    QString listRoute() const override { return QStringLiteral("/local-receipt-voucher-view"); }
    QString missingPartyKey() const override { return QStringLiteral("2123"); }
    QString failedSaveKey() const override { return QStringLiteral("2035"); }
    QString printErrorKey() const override { return QStringLiteral("2029"); }
};

class LocalReceiptVoucherAddControllerImp : public LocalReceiptVoucherAddController {
    Q_OBJECT
public:
    explicit LocalReceiptVoucherAddControllerImp(QObject* parent = nullptr) : LocalReceiptVoucherAddController(parent) {}
};
