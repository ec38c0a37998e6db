#pragma once

#include "controller/local_controller/warehouse_vouchers/warehouse_voucher_form.h"
#include "controller/online_controller/warehouse/online_warehouse_controller.h"
#include "core/class/status_request.h"
#include "data/data_source/remote/warehouse/online_warehouse_data.h"

#include <QObject>

#include <optional>

// The voucher side of the online store-room screen. The dialog's store-room
// picker decides which branch a voucher belongs to; it starts where the
// screen's branch filter stands.
class OnlineWarehouseVouchers : public QObject {
    Q_OBJECT
public:
    explicit OnlineWarehouseVouchers(OnlineWarehouseControllerImp& controller, QObject* parent = nullptr);

    void showAddTransactionDialog(const QString& type);
    QString _generateNextInvoiceNumber(const QString& type) const;
    // false: a refusal was shown and the dialog stays open.
    bool addTransaction(const QString& type);
    void deleteTransaction(const QString& id);

    // The picker's branch: the screen's filter, else the first branch, else the device's.
    const std::optional<QString>& pickedBranchId() const { return m_pickedBranch; }
    void pickBranch(const QString& id) { m_pickedBranch = id; }

    StatusRequest statusRequest() const { return m_status; }
    WarehouseVoucherForm form;

Q_SIGNALS:
    void addTransactionDialogRequested(const QString& type);
    void dialogCloseRequested();
    void changed();

private:
    void setStatus(StatusRequest status);
    void finish(const CrudResult& r, const QString& successKey, const QString& fallbackKey);

    OnlineWarehouseControllerImp& m_controller;
    OnlineWarehouseData m_data;
    std::optional<QString> m_pickedBranch;
    StatusRequest m_status = StatusRequest::none;
};
