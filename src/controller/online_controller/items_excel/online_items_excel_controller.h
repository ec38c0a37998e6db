#pragma once

#include "controller/items_excel/items_excel_controller_base.h"
#include "data/data_source/remote/categories_data/online_categories_data.h"
#include "data/data_source/remote/items_data/online_items_data.h"
#include "data/model/categories_model.h"
#include "data/model/items_model.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

class BranchesMixin;

// The Excel export and import of the online items list: the list's toolbar
// buttons show and start them. The export writes the items the list has
// loaded (whatever its filters show), or asks the server when the list has
// none; the import posts every item of the workbook to the server into the
// branch and category chosen in its dialog. isImporting/importProgress and
// isExporting/exportProgress are the buttons' labels and locks.
class OnlineItemsExcelControllerImp : public ItemsExcelControllerBase {
    Q_OBJECT
public:
    using Categories = std::function<void(const QList<CategoriesModel>&)>;

    // branches: the branch state the import dialog offers (the list's).
    explicit OnlineItemsExcelControllerImp(BranchesMixin* branches, QObject* parent = nullptr);

    // The one owned by owner (the items list's controller, whose branch state
    // it uses, so that an import lives as long as the list's route).
    static OnlineItemsExcelControllerImp* ownedBy(QObject* owner);

    BranchesMixin* branches() const { return m_branches; }

    // Branch guard, categories of the installation's branch, picker, items,
    // save or folder dialog, then a dialog with the outcome.
    void exportItemsToExcel() override;
    // File picker, reading, one request per item, then the summary.
    void importItemsFromExcel(const QString& branchId, const QString& categoryId);
    // The categories of a branch; an empty list on any failure, without a dialog.
    void fetchCategoriesForBranch(const QString& branchId, QObject* receiver, Categories done);

protected:
    void mirrorImportState(bool on, const QString& progress) override;
    void mirrorExportState(bool on, const QString& progress) override;
    void reloadItemsList() override;

private:
    void exportWith(const QList<CategoriesModel>& categories, const QString& choice);

    BranchesMixin* m_branches;
    Crud* m_crud;
    OnlineCategoriesData m_categoriesData;
    OnlineItemsData m_itemsData;
};

using OnlineItemsExcelController = OnlineItemsExcelControllerImp;
