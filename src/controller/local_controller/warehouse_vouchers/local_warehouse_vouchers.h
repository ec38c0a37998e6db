#pragma once

#include "controller/local_controller/warehouse/local_warehouse_controller.h"
#include "controller/local_controller/warehouse_vouchers/warehouse_voucher_form.h"
#include "core/class/status_request.h"

#include <QObject>

// The voucher side of the local store-room screen: the add dialog's state,
// its checks and the save and delete through the screen's controller, which
// reloads its lists after each success.
class LocalWarehouseVouchers : public QObject {
    Q_OBJECT
public:
    explicit LocalWarehouseVouchers(LocalWarehouseControllerImp& controller, QObject* parent = nullptr)
        : QObject(parent), m_controller(controller) {}

    void showAddTransactionDialog(const QString& type);
    QString _generateNextInvoiceNumber(const QString& type) const;
    // false: a refusal was shown and the dialog stays open.
    bool addTransaction(const QString& type);
    // Asks first; deletes on confirmation.
    void deleteTransaction(const QString& id);

    StatusRequest statusRequest() const { return m_status; }
    WarehouseVoucherForm form;

Q_SIGNALS:
    void addTransactionDialogRequested(const QString& type);
    void dialogCloseRequested();
    void changed();

private:
    void setStatus(StatusRequest status);
    void finish(const QVariantMap& answer, const QString& successKey, const QString& fallbackKey);

    LocalWarehouseControllerImp& m_controller;
    StatusRequest m_status = StatusRequest::none;
};
