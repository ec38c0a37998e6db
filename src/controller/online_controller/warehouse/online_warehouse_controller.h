#pragma once

#include "controller/branches/branches_mixin.h"
#include "controller/warehouse/warehouse_controller_base.h"
#include "data/data_source/remote/warehouse/online_warehouse_data.h"

// The online store-room screen's controller: the same screen over the
// company server, with the branch of BranchesMixin sent on every list
// request and the device's default branch on every add.
class OnlineWarehouseControllerImp : public WarehouseControllerBase {
    Q_OBJECT
public:
    explicit OnlineWarehouseControllerImp(QObject* parent = nullptr);

    // Settles the branches, warns when the device has none, then loads.
    void onInit() override;
    // Opened again while an earlier visit lies in the stack: the guard again.
    void onRevisit() override;
    bool isOnline() const override { return true; }

    void loadAllData() override { loadAllData({}); }
    void loadAllData(std::function<void()> done);
    // Everything but the branch list; done runs at the end.
    void refreshData(std::function<void()> done = {});
    void refresh() override { refreshData(); }
    void getBranches(std::function<void()> next);
    void getCategories(std::function<void()> next);
    void getData(std::function<void()> next);
    void getTransactions(std::function<void()> next);
    void getInventoryReports(std::function<void()> next);

    void filterByBranch(const std::optional<QString>& branchId);
    void resetFilters() override;
    const std::optional<QString>& selectedBranchFilter() const { return m_selectedBranchFilter; }
    const QList<BranchesModel>& branches() const { return m_branchList; }

    // The device's default branch, "1" when none is stored.
    static QString getCurrentBranchId();
    // No default branch on the device: a warning that leads away.
    void checkBranchAvailability();
    void showLogoutDialog();

    void addCategory(const QString& color) override;
    void addItem(const QString& categoryId) override;
    void saveInventoryReport(const QList<WarehouseItemModel>& items, const QString& notes,
                             std::function<void(bool)> done) override;
    void loadReportItems(qint64 reportId, std::function<void(QList<InventoryReportItemModel>)> done) override;
    void deleteInventoryReport(qint64 reportId) override;

    BranchesMixin& branchState() { return m_branches; }

protected:
    void performUpdateItem(const QVariantMap& fields) override;
    void performDeleteItem(const QString& id) override;
    bool readyToAdd() override;
    std::optional<QString> branchFilter() const override { return m_selectedBranchFilter; }

private:
    QVariantMap listFields(bool branchOnlyWhenSelected) const;
    // A write's answer: success, or the message to show (empty: the fallback text).
    static bool writeSucceeded(const CrudResult& r, QString* message);
    void afterWrite(bool ok);

    BranchesMixin m_branches{this};
    OnlineWarehouseData m_data;
    OnlineBranchesData m_branchesData;
    QList<BranchesModel> m_branchList;
    std::optional<QString> m_selectedBranchFilter;
};

using OnlineWarehouseController = OnlineWarehouseControllerImp;
