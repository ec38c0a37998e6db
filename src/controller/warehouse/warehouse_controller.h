#pragma once

#include "controller/branches/branches_mixin.h"
#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "core/class/text_editing_controller.h"
#include "data/model/inventory_report_item_model.h"
#include "data/model/inventory_report_model.h"
#include "data/model/warehouse_category_model.h"
#include "data/model/warehouse_item_model.h"
#include "data/model/warehouse_transaction_model.h"
#include "data/store/warehouse_store.h"

#include <QDateTime>
#include <QList>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// The store-room screen of either system: the loaded lists, their filters
// and search, the dashboard figures, and the department, item and count
// flows over its store (the SQLite file or the company server). The dialogs
// are the page's: the controller asks for them with a signal and the page
// calls the matching save, whose false answer keeps the dialog open. Where
// the store has branches the screen settles them first, warns a device that
// has none, and filters its lists by branch.
class WarehouseController : public Controller {
    Q_OBJECT
public:
    explicit WarehouseController(std::unique_ptr<WarehouseStore> store, QObject* parent = nullptr);

    // Settles the branches (a device without one is warned and led away), then loads.
    void onInit() override;
    // Opened again while an earlier visit lies in the stack: the guard again.
    void onRevisit() override;

    WarehouseStore& store() const { return *m_store; }

    // The branch list, then departments, items, vouchers and counts in that
    // order, then the figures; done runs at the end.
    void loadAllData(std::function<void()> done = {});
    // Everything but the branch list: what the Update action and a saved
    // write run.
    void refreshData(std::function<void()> done = {});
    void refresh() { refreshData(); }

    const QList<WarehouseItemModel>& items() const { return m_items; }
    const QList<WarehouseItemModel>& preSearchItems() const { return m_preSearchItems; }
    const QList<WarehouseItemModel>& filteredItems() const { return m_filteredItems; }
    const QList<WarehouseCategoryModel>& categories() const { return m_categories; }
    const QList<WarehouseTransactionModel>& transactions() const { return m_transactions; }
    const QList<WarehouseTransactionModel>& filteredTransactions() const { return m_filteredTransactions; }
    const QList<InventoryReportModel>& inventoryReports() const { return m_inventoryReports; }
    StatusRequest statusRequest() const { return m_statusRequest; }
    bool isLoadingReports() const { return m_isLoadingReports; }
    const std::optional<QString>& selectedCategory() const { return m_selectedCategory; }
    const std::optional<QString>& selectedTransactionType() const { return m_selectedTransactionType; }

    int totalItems() const { return m_totalItems; }
    int totalCategories() const { return m_totalCategories; }
    int lowStockCount() const { return m_lowStockCount; }
    int outOfStockCount() const { return m_outOfStockCount; }
    double totalIn() const { return m_totalIn; }
    double totalOut() const { return m_totalOut; }

    void search(const QString& text);
    // A department's name as shown in the interface language; empty or absent: all.
    void filterByCategory(const std::optional<QString>& name);
    void filterByTransactionType(const std::optional<QString>& type);
    void resetFilters();
    // day/month/year without leading zeros (5/3/2024).
    static QString formatDate(const QDateTime& value);

    // Departments. The dialog's colour is its own; the rest is held here.
    static const QStringList& colorPalette();
    static const QStringList& iconNames();
    void showAddCategoryDialog();
    // The dialog's Save: false (an error shown) keeps the dialog open.
    bool saveCategoryDialog(const QString& color);
    // The save itself; the dialog is already closed.
    void addCategory(const QString& color);

    // Coded items.
    void showAddItemDialog();
    bool saveAddItemDialog(const std::optional<QString>& categoryId);
    void addItem(const QString& categoryId);
    void showEditItemDialog(const WarehouseItemModel& item);
    const WarehouseItemModel& editedItem() const { return m_editedItem; }
    bool saveEditItemDialog(const WarehouseItemModel& item, const std::optional<QString>& categoryId);
    // Checks the fields once more ("1567", false: the dialog stays open), then saves.
    bool updateItem(const WarehouseItemModel& item, const QString& categoryId);
    // Asks first; deletes on confirmation.
    void deleteItem(const QString& id);
    // The department whose id this is, if loaded.
    std::optional<WarehouseCategoryModel> categoryById(const QString& id) const;

    // Inventory counts. done gets the outcome; the caller shows the messages.
    // A count the file refused with its words throws them (SqlRunner::Error)
    // to the count's dialog, which shows them.
    void saveInventoryReport(const QList<WarehouseItemModel>& items, const QString& notes,
                             std::function<void(bool)> done);
    void loadReportItems(qint64 reportId, std::function<void(QList<InventoryReportItemModel>)> done);
    void deleteInventoryReport(qint64 reportId);
    // One count line per item, as both data sources take them.
    static QVariantList inventoryLines(const QList<WarehouseItemModel>& items);

    // The branches (a store with branches only).
    void filterByBranch(const std::optional<QString>& branchId);
    const std::optional<QString>& selectedBranchFilter() const { return m_selectedBranchFilter; }
    const QList<BranchesModel>& branches() const { return m_branchList; }
    BranchesMixin& branchState() { return m_branches; }
    // No default branch on the device: a warning that leads away.
    void checkBranchAvailability();
    void showLogoutDialog();

    TextEditingController searchController;
    TextEditingController itemNameArController;
    TextEditingController itemNameEnController;
    TextEditingController invoiceNumberController;
    TextEditingController notesController;
    TextEditingController categoryNameArController;
    TextEditingController categoryNameEnController;
    TextEditingController prefixController;
    TextEditingController iconController;

Q_SIGNALS:
    void addCategoryDialogRequested();
    void addItemDialogRequested();
    void editItemDialogRequested();
    // An accepted save closes the open dialog before the data layer answers.
    void dialogCloseRequested();

private:
    void getBranches(std::function<void()> next);
    void getCategories(std::function<void()> next);
    void getData(std::function<void()> next);
    void getTransactions(std::function<void()> next);
    void getInventoryReports(std::function<void()> next);
    // A device the store refuses adds from says why before anything is sent.
    bool readyToAdd();
    // A write's outcome shown; a saved one reloads everything but the branches.
    void afterWrite(const StoreAnswer<>& answer, const QString& successMessage, const QString& fallbackKey);

    void setStatus(StatusRequest status);
    void rebuildItemFilters();
    void rebuildVoucherFilters();
    void calculateStatistics();
    // The department fields the dialog gathered (prefix upper-cased once more).
    WarehouseDepartmentInput categoryFields(const QString& color) const;
    void showWriteResult(bool ok, const QString& successMessage, const QString& message, const QString& fallbackKey);

    std::unique_ptr<WarehouseStore> m_store;
    BranchesMixin m_branches{this};
    QList<BranchesModel> m_branchList;
    std::optional<QString> m_selectedBranchFilter;

    QList<WarehouseItemModel> m_items;
    QList<WarehouseItemModel> m_preSearchItems;
    QList<WarehouseItemModel> m_filteredItems;
    QList<WarehouseCategoryModel> m_categories;
    QList<WarehouseTransactionModel> m_transactions;
    QList<WarehouseTransactionModel> m_filteredTransactions;
    QList<InventoryReportModel> m_inventoryReports;
    StatusRequest m_statusRequest = StatusRequest::none;
    bool m_isLoadingReports = false;
    std::optional<QString> m_selectedCategory;
    std::optional<QString> m_selectedTransactionType;
    WarehouseItemModel m_editedItem;
    int m_totalItems = 0;
    int m_totalCategories = 0;
    int m_lowStockCount = 0;
    int m_outOfStockCount = 0;
    double m_totalIn = 0;
    double m_totalOut = 0;
};
