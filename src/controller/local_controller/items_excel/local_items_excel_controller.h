#pragma once

#include "controller/items_excel/items_excel_controller_base.h"
#include "data/model/categories_model.h"

#include <QList>
#include <QString>

// The Excel export and import of the local items list: the list's toolbar
// buttons show and start them. isImporting/importProgress and
// isExporting/exportProgress are the buttons' labels and locks; every change
// of them is signalled at once, without a refresh of the list.
class LocalItemsExcelControllerImp : public ItemsExcelControllerBase {
    Q_OBJECT
public:
    explicit LocalItemsExcelControllerImp(QObject* parent = nullptr) : ItemsExcelControllerBase(parent) {}

    // The one owned by owner (the items list's controller, so that an import
    // lives as long as the list's route), made on first use.
    static LocalItemsExcelControllerImp* ownedBy(QObject* owner);

    // Picker, save or folder dialog, writing, then a dialog with the outcome.
    void exportItemsToExcel() override;
    // File picker, reading, writing into categoryId, then the summary.
    void importItemsFromExcel(const QString& categoryId);
    // Every local category; empty on a read error.
    QList<CategoriesModel> fetchAllCategories() const;

protected:
    void mirrorImportState(bool on, const QString& progress) override;
    void mirrorExportState(bool on, const QString& progress) override;
    void reloadItemsList() override;
};

using LocalItemsExcelController = LocalItemsExcelControllerImp;
