#pragma once

#include "controller/stock/stock_view_controller_base.h"
#include "data/data_source/remote/branches_data/online_branches_data.h"
#include "data/data_source/remote/crud_list_reader.h"
#include "data/data_source/remote/managers_data/online_managers_data.h"
#include "data/data_source/remote/stock_data/online_stock_data.h"
#include "data/model/branches_model.h"
#include "data/model/company_info_model.h"
#include "data/model/managers_model.h"
#include "data/model/stock_model.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The online stock screen: the server's stock of every branch narrowed to
// what the signed-in user may see, the branch and low-stock filters and the
// search with their statistics, the quantity update and the transfer between
// branches. Roles come from the server's own record of the user, loaded here,
// not from what sign-in stored.
class OnlineStockViewControllerImp : public StockViewControllerBase {
    Q_OBJECT
public:
    static inline const QString kRoute = QStringLiteral("/onlineStockView");
    static inline const QString kAdjustmentsRoute = QStringLiteral("/online_stock_adjustments_history_view");
    static inline const QString kTransfersRoute = QStringLiteral("/online_stock_transfers_history_view");
    static const QList<Reason>& _getReasons() { return manualReasons(true); }

    explicit OnlineStockViewControllerImp(QObject* parent = nullptr);

    void onInit() override;

    // done (optional) runs once the list load has ended, however it ended.
    void getData(std::function<void()> done = {});
    void refreshData(std::function<void()> done) { getData(std::move(done)); }
    void refreshData() override { getData(); }
    void getBranches();
    void loadCurrentManager();

    bool canViewAllBranches() const;
    bool canUpdateStock() const;

    void filterByBranch(const std::optional<QString>& branchId);

    // The update dialog (its state is the base's); refused without the stock role.
    void showUpdateDialog(const StockModel& record);
    const std::optional<StockModel>& updateDialogRecord() const { return m_updateRecord; }
    QString selectedReason() const { return m_updateReason; }
    void setSelectedReason(const QString& key) { chooseUpdateReason(key); }

    void showTransferDialog(const StockModel& record);
    const std::optional<StockModel>& transferDialogRecord() const { return m_transferRecord; }
    // Every branch but the row's own.
    QList<BranchesModel> transferTargets() const;
    std::optional<QString> targetBranchId() const { return m_targetBranchId; }
    void setTargetBranchId(const std::optional<QString>& id);
    void submitTransferDialog();
    void closeTransferDialog();

    void updateStock(const StockModel& record, const QString& quantityText, const QString& reason,
                     const QString& notes) override;
    void transferStock(const StockModel& record, const QString& targetBranchId, const QString& quantityText,
                       const QString& notes);

    // Company and logo from the server, then the report of the shown rows.
    void printStockReport() override;
    void loadCompanyInfo(std::function<void()> done = {});
    const std::optional<CompanyInfoModel>& companyInfo() const { return m_companyInfo; }

    void openAdjustmentLog(const StockModel& record) override;
    void openTransferLog(const StockModel& record);

    const QList<BranchesModel>& branches() const { return m_branches; }
    const std::optional<ManagersModel>& currentManager() const { return m_currentManager; }
    std::optional<QString> selectedBranchId() const { return m_selectedBranchId; }

    // The end of a list load: the reply's bytes, read as they stand (no JSON
    // document in between), rows that cannot be read skipped.
    void takeListReply(QByteArrayView body);

Q_SIGNALS:
    void dialogsChanged();

protected:
    // An administrator sees the chosen branch or all; anyone else only their own.
    std::function<bool(const StockModel&)> scopeFilter() const override;
    void updateDialogStateChanged() override { Q_EMIT dialogsChanged(); }

private:
    void takeList(const QString& status, QList<StockModel> rows);
    // The start of an update or a transfer: refused (with deniedKey's message)
    // without the stock role, or for a quantity that is no unsigned decimal.
    bool beginChange(const char* deniedKey, const QString& quantityText);
    // Shared end of an update or a transfer.
    void finishChange(const CrudResult& r, const QString& doneKey, const QString& failKey);
    QString scopeBranchId() const;

    OnlineStockData m_stockData;
    OnlineBranchesData m_branchesData;
    OnlineManagersData m_managersData;
    QList<BranchesModel> m_branches;
    std::optional<ManagersModel> m_currentManager;
    std::optional<QString> m_selectedBranchId;
    std::optional<StockModel> m_transferRecord;
    std::optional<QString> m_targetBranchId;
    std::optional<CompanyInfoModel> m_companyInfo;
};

using OnlineStockViewController = OnlineStockViewControllerImp;
