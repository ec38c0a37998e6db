#pragma once

#include "controller/warehouse/warehouse_controller.h"
#include "data/data_source/local/warehouse/local_warehouse_data.h"
#include "controller/warehouse_vouchers/warehouse_vouchers_base.h"

// The voucher side of the local store-room screen: the add dialog's state,
// its checks and the save and delete through the screen's controller, which
// reloads its lists after each success.
class LocalWarehouseVouchers : public WarehouseVouchersBase {
    Q_OBJECT
public:
    explicit LocalWarehouseVouchers(WarehouseController& controller, QObject* parent = nullptr)
        : WarehouseVouchersBase(controller, parent), m_controller(controller) {}

    bool addTransaction(const QString& type) override;
    void deleteTransaction(const QString& id) override;

private:
    void finish(const QVariantMap& answer, const QString& successKey, const QString& fallbackKey);

    WarehouseController& m_controller;
    LocalWarehouseData m_data;
};
