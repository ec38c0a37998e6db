#pragma once

#include "controller/warehouse/warehouse_controller.h"
#include "controller/warehouse_vouchers/warehouse_vouchers_base.h"
#include "data/data_source/remote/warehouse/online_warehouse_data.h"

#include <optional>

// The voucher side of the online store-room screen. The dialog's store-room
// picker decides which branch a voucher belongs to; it starts where the
// screen's branch filter stands.
class OnlineWarehouseVouchers : public WarehouseVouchersBase {
    Q_OBJECT
public:
    explicit OnlineWarehouseVouchers(WarehouseController& controller, QObject* parent = nullptr);

    void showAddTransactionDialog(const QString& type) override;
    bool addTransaction(const QString& type) override;
    void deleteTransaction(const QString& id) override;

    bool picksBranch() const override { return true; }
    QList<BranchesModel> branches() const override { return m_controller.branches(); }
    // The picker's branch: the screen's filter, else the first branch, else the device's.
    std::optional<QString> pickedBranchId() const override { return m_pickedBranch; }
    void pickBranch(const QString& id) override { m_pickedBranch = id; }
    bool canFilterBranches() const override;
    bool showsBranchColumn() const override;
    std::optional<QString> selectedBranchFilter() const override { return m_controller.selectedBranchFilter(); }
    void filterByBranch(const std::optional<QString>& id) override { m_controller.filterByBranch(id); }

protected:
    WarehouseVoucherDocument::Options printOptions(const WarehouseTransactionModel& voucher) const override;

private:
    void finish(const CrudResult& r, const QString& successKey, const QString& fallbackKey);

    WarehouseController& m_controller;
    OnlineWarehouseData m_data;
    std::optional<QString> m_pickedBranch;
};
