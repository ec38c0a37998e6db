#pragma once

#include "controller/items_excel/items_excel_controller_base.h"
#include "data/store/items_excel_store.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class BranchesMixin;

// The Excel export and import of either system's items list: the list's
// toolbar buttons show and start them. The export writes the items the
// online list has loaded (whatever its filters show), or reads them from the
// store when there are none; the import writes every item of the workbook
// through the store into the chosen category (and, online, branch).
// isImporting/importProgress and isExporting/exportProgress are the buttons'
// labels and locks; every change of them is signalled at once.
class ItemsExcelController : public ItemsExcelControllerBase {
    Q_OBJECT
public:
    using Categories = std::function<void(const QList<CategoriesModel>&)>;

    // branches: the branch state the online import dialog offers (the list's).
    explicit ItemsExcelController(std::unique_ptr<ItemsExcelStore> store, BranchesMixin* branches = nullptr,
                                  QObject* parent = nullptr);

    // The one owned by owner (the items list's controller, so that an import
    // lives as long as the list's route), made over store on first use; the
    // online list lends its branch state.
    static ItemsExcelController* ownedBy(QObject* owner, std::unique_ptr<ItemsExcelStore> store);

    bool isOnline() const { return m_store->online(); }
    BranchesMixin* branches() const { return m_branches; }

    // Branch guard, categories, picker, items, save or folder dialog, then a
    // dialog with the outcome.
    void exportItemsToExcel() override;
    // File picker, reading, writing, then the summary.
    void importItemsFromExcel(const QString& branchId, const QString& categoryId);
    void importItemsFromExcel(const QString& categoryId) { importItemsFromExcel(QString(), categoryId); }
    // The categories of a branch; an empty list on any failure, without a
    // dialog. done runs while receiver lives (at once over the local store).
    void fetchCategoriesForBranch(const QString& branchId, QObject* receiver, Categories done);
    // Every category of the local file; empty on a read error.
    QList<CategoriesModel> fetchAllCategories();

protected:
    void mirrorImportState(bool on, const QString& progress) override;
    void mirrorExportState(bool on, const QString& progress) override;
    void reloadItemsList() override;

private:
    void exportWith(const QList<CategoriesModel>& categories, const QString& choice);

    std::unique_ptr<ItemsExcelStore> m_store;
    BranchesMixin* m_branches;
};
