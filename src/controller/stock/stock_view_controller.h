#pragma once

#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "core/class/text_editing_controller.h"
#include "data/model/branches_model.h"
#include "data/model/company_info_model.h"
#include "data/model/managers_model.h"
#include "data/model/stock_model.h"
#include "data/store/stock_store.h"
#include "documents/stock/stock_report_print_helper.h"

#include <QImage>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The stock screen of either system over its store: the rows, the low-stock
// band and the search over what passes with the statistics of what is shown,
// the manual change of a row's quantity through the update dialog, and the
// stock report. Where the store holds several branches (online()), the rows
// are narrowed to what the signed-in user may see (an administrator chooses
// a branch or all), the roles come from the server's own record of the user,
// loaded here, not from what sign-in stored, and stock moves between branches
// through the transfer dialog.
class StockViewController : public Controller {
    Q_OBJECT
public:
    static inline const QString kLocalRoute = QStringLiteral("/localStockView");
    static inline const QString kLocalHistoryRoute = QStringLiteral("/local_stock_adjustments_history_view");
    static inline const QString kRoute = QStringLiteral("/onlineStockView");
    static inline const QString kAdjustmentsRoute = QStringLiteral("/online_stock_adjustments_history_view");
    static inline const QString kTransfersRoute = QStringLiteral("/online_stock_transfers_history_view");

    // Low stock is this quantity or less (a fixed band, not a preference).
    static constexpr double kLowStock = 5;

    struct Reason {
        QString key;
        QString textKey;
    };

    // The reasons of a manual change, in the order the update dialog lists
    // them; the transfers in and out only where stock moves between branches.
    static const QList<Reason>& manualReasons(bool withTransfers);

    // "5/3/2024 07:08": day and month without leading zeros.
    static QString _formatDate(const QDateTime& when);
    // Whether text is an unsigned decimal number (digits with at most one point).
    static bool isQuantityText(const QString& text);

    explicit StockViewController(std::unique_ptr<StockStore> store, QObject* parent = nullptr);
    ~StockViewController() override;

    const StockStore& store() const { return *m_store; }
    // The reasons the update dialog lists, in its order.
    const QList<Reason>& reasons() const { return manualReasons(m_branches); }

    void onInit() override;
    // Opened again over an older local stock page: the rows and their
    // statistics are read afresh.
    void onRevisit() override;

    // done (optional) runs once the list load has ended, however it ended.
    void getData(std::function<void()> done = {});
    void refreshData(std::function<void()> done) { getData(std::move(done)); }
    void refreshData() { getData(); }
    // The end of a list load.
    void takeAnswer(const StoreAnswer<QList<StockModel>>& answer);
    void getBranches();
    void loadCurrentManager();

    bool canViewAllBranches() const;
    bool canUpdateStock() const;
    void filterByBranch(const std::optional<QString>& branchId);

    void search(const QString& text);
    void filterByLowStock();

    // The update dialog; online, refused without the stock role.
    void showUpdateDialog(const StockModel& record);
    bool isUpdateDialogOpen() const { return m_updateRecord.has_value(); }
    const std::optional<StockModel>& updateDialogRecord() const { return m_updateRecord; }
    QString selectedReason() const { return m_updateReason; }
    // Takes key when it is one of the manual reasons.
    void setSelectedReason(const QString& key);

    void showTransferDialog(const StockModel& record);
    const std::optional<StockModel>& transferDialogRecord() const { return m_transferRecord; }
    // Every branch but the row's own.
    QList<BranchesModel> transferTargets() const;
    std::optional<QString> targetBranchId() const { return m_targetBranchId; }
    void setTargetBranchId(const std::optional<QString>& id);
    void submitTransferDialog();
    void closeTransferDialog();

    void updateStock(const StockModel& record, const QString& quantityText, const QString& reason,
                     const QString& notes);
    void transferStock(const StockModel& record, const QString& targetBranchId, const QString& quantityText,
                       const QString& notes);

    // The company's name and logo, then the report of the shown rows.
    void printStockReport();
    void loadCompanyInfo(std::function<void()> done = {});
    const std::optional<CompanyInfoModel>& companyInfo() const { return m_companyInfo; }

    void openAdjustmentLog(const StockModel& record);
    void openTransferLog(const StockModel& record);

    const QList<BranchesModel>& branches() const { return m_branchList; }
    const std::optional<ManagersModel>& currentManager() const { return m_currentManager; }
    std::optional<QString> selectedBranchId() const { return m_selectedBranchId; }

    // The update dialog's Update button: a refused quantity keeps the dialog
    // open; else the dialog closes and the row is updated with its fields.
    void submitUpdateDialog();
    void closeUpdateDialog();

    StatusRequest statusRequest() const { return m_status; }
    const QList<StockModel>& stockList() const { return m_stockList; }
    const QList<StockModel>& filteredStock() const { return m_filtered; }
    const QList<StockModel>& displayedStock() const { return m_displayed; }
    // The shown row with that id, or null.
    const StockModel* displayedRow(qint64 id) const;
    bool showLowStockOnly() const { return m_lowOnly; }
    bool isPrinting() const { return m_printing; }
    void setPrinting(bool on);
    int totalItems() const { return m_figures.totalItems; }
    int totalEntries() const { return m_figures.totalEntries; }
    int lowStockCount() const { return m_figures.lowStockCount; }
    int outOfStockCount() const { return m_figures.outOfStockCount; }
    QString searchText() const { return searchController.text(); }

    TextEditingController searchController;
    TextEditingController quantityController;
    TextEditingController notesController;

Q_SIGNALS:
    // The update or the transfer dialog opened, closed or changed.
    void dialogsChanged();

private:
    // The start of a load: no row of the last one survives it, so no row can
    // appear twice whatever the loads overlap with.
    void beginLoad();
    void takeRows(QList<StockModel> rows);
    void takeEmpty();
    // The test a row must pass besides the low-stock band; empty when every
    // row does. An administrator sees the chosen branch or all; anyone else
    // only their own.
    std::function<bool(const StockModel&)> scopeFilter() const;
    QString scopeBranchId() const;
    void _applyFilters();
    // The quantity a dialog submits: an empty or a signed or lettered text is
    // refused with its message and false.
    static bool acceptQuantity(const QString& text, bool emptyIsError);
    // The statistics and the shown rows, ready for the company's name and logo.
    StockReportData reportData() const;
    // Prints data and, however it ends, says so and leaves the printing state.
    void printReport(const StockReportData& data);

    // The update dialog's state lives here so that a page only draws it;
    // every change of it is told through updateDialogStateChanged.
    // Opens it for record: its quantity, no notes, "manual_adjustment".
    void openUpdateDialog(const StockModel& record);
    // The start of an update or a transfer: refused (with deniedKey's message)
    // without the right to change stock, or for a quantity that is no
    // unsigned decimal.
    bool beginChange(const char* deniedKey, const QString& quantityText);
    // Shared end of an update or a transfer.
    void finishChange(const StoreAnswer<>& answer, const QString& doneKey, const QString& failKey);

    std::unique_ptr<StockStore> m_store;
    std::optional<StockModel> m_updateRecord;
    QString m_updateReason;
    StatusRequest m_status = StatusRequest::none;
    QList<BranchesModel> m_branchList;
    std::optional<ManagersModel> m_currentManager;
    std::optional<QString> m_selectedBranchId;
    std::optional<StockModel> m_transferRecord;
    std::optional<QString> m_targetBranchId;
    std::optional<CompanyInfoModel> m_companyInfo;

    // A row's searchable texts, lower-cased once per load rather than at
    // every keystroke; a missing text never matches.
    struct SearchKey {
        std::optional<QString> nameAr, nameEn, branchAr, barcode;
        QString unit;
    };
    SearchKey searchKeyOf(const StockModel& m) const;
    void _calculateStatistics(const QList<StockModel>& rows);

    bool m_branches;
    QList<StockModel> m_stockList;
    QList<SearchKey> m_stockKeys;     // one per m_stockList row
    QList<StockModel> m_filtered;
    QList<SearchKey> m_filteredKeys;  // one per m_filtered row
    QList<StockModel> m_displayed;
    bool m_lowOnly = false;
    bool m_printing = false;
    StockFigures m_figures;
};
