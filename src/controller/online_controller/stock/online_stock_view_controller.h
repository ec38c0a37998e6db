#pragma once

#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "core/class/text_editing_controller.h"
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
class OnlineStockViewControllerImp : public Controller {
    Q_OBJECT
public:
    static inline const QString kRoute = QStringLiteral("/onlineStockView");
    static inline const QString kAdjustmentsRoute = QStringLiteral("/online_stock_adjustments_history_view");
    static inline const QString kTransfersRoute = QStringLiteral("/online_stock_transfers_history_view");
    static constexpr double kLowStock = 5;

    struct Reason {
        QString key;
        QString textKey;
    };
    static const QList<Reason>& _getReasons();

    explicit OnlineStockViewControllerImp(QObject* parent = nullptr);

    void onInit() override;

    // done (optional) runs once the list load has ended, however it ended.
    void getData(std::function<void()> done = {});
    void refreshData(std::function<void()> done = {}) { getData(std::move(done)); }
    void getBranches();
    void loadCurrentManager();

    bool canViewAllBranches() const;
    bool canUpdateStock() const;

    void search(const QString& text);
    void filterByBranch(const std::optional<QString>& branchId);
    void filterByLowStock();

    // The update dialog's state lives here so that the page only draws it.
    void showUpdateDialog(const StockModel& record);
    const std::optional<StockModel>& updateDialogRecord() const { return m_updateRecord; }
    QString selectedReason() const { return m_selectedReason; }
    void setSelectedReason(const QString& key);
    void submitUpdateDialog();
    void closeUpdateDialog();

    void showTransferDialog(const StockModel& record);
    const std::optional<StockModel>& transferDialogRecord() const { return m_transferRecord; }
    // Every branch but the row's own.
    QList<BranchesModel> transferTargets() const;
    std::optional<QString> targetBranchId() const { return m_targetBranchId; }
    void setTargetBranchId(const std::optional<QString>& id);
    void submitTransferDialog();
    void closeTransferDialog();

    void updateStock(const StockModel& record, const QString& quantityText, const QString& reason, const QString& notes);
    void transferStock(const StockModel& record, const QString& targetBranchId, const QString& quantityText,
                       const QString& notes);

    // Company and logo from the server, then the report of the shown rows.
    void printStockReport();
    void loadCompanyInfo(std::function<void()> done = {});
    const std::optional<CompanyInfoModel>& companyInfo() const { return m_companyInfo; }

    void openAdjustmentLog(const StockModel& record);
    void openTransferLog(const StockModel& record);

    StatusRequest statusRequest() const { return m_status; }
    const QList<StockModel>& stockList() const { return m_stockList; }
    const QList<StockModel>& filteredStock() const { return m_filtered; }
    const QList<StockModel>& displayedStock() const { return m_displayed; }
    const QList<BranchesModel>& branches() const { return m_branches; }
    const std::optional<ManagersModel>& currentManager() const { return m_currentManager; }
    std::optional<QString> selectedBranchId() const { return m_selectedBranchId; }
    bool showLowStockOnly() const { return m_lowOnly; }
    bool isPrinting() const { return m_printing; }
    void setPrinting(bool on);
    int totalItems() const { return m_totalItems; }
    int totalEntries() const { return m_totalEntries; }
    int lowStockCount() const { return m_lowCount; }
    int outOfStockCount() const { return m_outCount; }
    QString searchText() const { return searchController.text(); }

    // The end of a list load: the reply's bytes, read as they stand (no JSON
    // document in between), rows that cannot be read skipped.
    void takeListReply(QByteArrayView body);

    TextEditingController searchController;
    TextEditingController quantityController;
    TextEditingController notesController;

Q_SIGNALS:
    void dialogsChanged();

private:
    struct SearchKey {
        std::optional<QString> nameAr, nameEn, branchAr, barcode;
        QString unit;
    };
    static SearchKey searchKeyOf(const StockModel& m);

    void takeList(const QString& status, QList<StockModel> rows);
    void _applyFilters();
    void _calculateStatistics(const QList<StockModel>& rows);
    // Shared end of an update or a transfer.
    void finishChange(const CrudResult& r, const QString& doneKey, const QString& failKey);
    QString scopeBranchId() const;

    OnlineStockData m_stockData;
    OnlineBranchesData m_branchesData;
    OnlineManagersData m_managersData;
    QList<StockModel> m_stockList;
    QList<SearchKey> m_stockKeys;
    QList<StockModel> m_filtered;
    QList<SearchKey> m_filteredKeys;
    QList<StockModel> m_displayed;
    QList<BranchesModel> m_branches;
    std::optional<ManagersModel> m_currentManager;
    std::optional<QString> m_selectedBranchId;
    StatusRequest m_status = StatusRequest::none;
    bool m_lowOnly = false;
    bool m_printing = false;
    int m_totalItems = 0;
    int m_totalEntries = 0;
    int m_lowCount = 0;
    int m_outCount = 0;
    std::optional<StockModel> m_updateRecord;
    QString m_selectedReason;
    std::optional<StockModel> m_transferRecord;
    std::optional<QString> m_targetBranchId;
    std::optional<CompanyInfoModel> m_companyInfo;
};

using OnlineStockViewController = OnlineStockViewControllerImp;
