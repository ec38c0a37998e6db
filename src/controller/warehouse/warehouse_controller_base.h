#pragma once

#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "core/class/text_editing_controller.h"
#include "data/model/inventory_report_item_model.h"
#include "data/model/inventory_report_model.h"
#include "data/model/warehouse_category_model.h"
#include "data/model/warehouse_item_model.h"
#include "data/model/warehouse_transaction_model.h"

#include <QDateTime>
#include <QList>
#include <QStringList>

#include <functional>
#include <optional>

// What the store-room screen of either system holds: the loaded lists, their
// filters and search, the dashboard figures, and the department and item
// flows up to the data source, which each system supplies. The dialogs are
// the page's: the controller asks for them with a signal and the page calls
// the matching save, whose false answer keeps the dialog open.
class WarehouseControllerBase : public Controller {
    Q_OBJECT
public:
    explicit WarehouseControllerBase(QObject* parent = nullptr);

    // Loads departments, items, vouchers and counts in that order, then the figures.
    virtual void loadAllData() = 0;
    // What the Update action runs (online: everything but the branch list).
    virtual void refresh() { loadAllData(); }
    virtual bool isOnline() const = 0;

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
    virtual void resetFilters();
    // day/month/year without leading zeros (5/3/2024).
    static QString formatDate(const QDateTime& value);

    // Departments. The dialog's colour is its own; the rest is held here.
    static const QStringList& colorPalette();
    static const QStringList& iconNames();
    void showAddCategoryDialog();
    // The dialog's Save: false (an error shown) keeps the dialog open.
    bool saveCategoryDialog(const QString& color);
    // The save itself; the dialog is already closed.
    virtual void addCategory(const QString& color) = 0;

    // Coded items.
    void showAddItemDialog();
    bool saveAddItemDialog(const std::optional<QString>& categoryId);
    virtual void addItem(const QString& categoryId) = 0;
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
    virtual void saveInventoryReport(const QList<WarehouseItemModel>& items, const QString& notes,
                                     std::function<void(bool)> done) = 0;
    virtual void loadReportItems(qint64 reportId, std::function<void(QList<InventoryReportItemModel>)> done) = 0;
    virtual void deleteInventoryReport(qint64 reportId) = 0;
    // One count line per item, as both data sources take them.
    static QVariantList inventoryLines(const QList<WarehouseItemModel>& items);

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

protected:
    virtual void performUpdateItem(const QVariantMap& fields) = 0;
    virtual void performDeleteItem(const QString& id) = 0;
    // Online: a device without a branch refuses adds before anything is sent.
    virtual bool readyToAdd() { return true; }
    // Online: the branch filter of items and vouchers; empty: all.
    virtual std::optional<QString> branchFilter() const { return std::nullopt; }

    void setStatus(StatusRequest status);
    void rebuildItemFilters();
    void rebuildVoucherFilters();
    void calculateStatistics();
    // The department fields the dialog gathered (prefix upper-cased once more).
    QVariantMap categoryFields(const QString& color) const;
    void showWriteResult(bool ok, const QString& successMessage, const QString& message, const QString& fallbackKey);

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
