/*
 * Runs the Excel export and import of the local items on top of the shared base class, supplying
 * the local database reads and the sink that imported rows are written to. Both are chains of
 * callbacks: an export picks a category, reads the items and saves; an import picks a workbook,
 * reads it and starts writing. Progress is mirrored to the add-item controller when one is
 * registered.
 */
#include "controller/local_controller/items_excel/local_items_excel_controller.h"

#include "controller/local_controller/items/local_add_items_controller.h"
#include "controller/local_controller/items/local_view_items_controller.h"
#include "data/data_source/local/items/local_items_import_sink.h"
#include "controller/items_excel/items_category_exporter.h"
#include "core/excel/items_excel_texts.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite/sql_runner.h"
#include "data/data_source/local/categories/local_categories_data.h"
#include "data/data_source/local/items/local_items_data.h"

#include <QPointer>

#include <memory>

LocalItemsExcelControllerImp* LocalItemsExcelControllerImp::ownedBy(QObject* owner) {
    if (!owner) return nullptr;
    // Only direct children count, so an instance belonging to some object deeper in the tree is
    // not taken. A new one gets the owner as its Qt parent and is deleted with it.
    if (auto* existing = owner->findChild<LocalItemsExcelControllerImp*>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new LocalItemsExcelControllerImp(owner);
}

void LocalItemsExcelControllerImp::mirrorImportState(bool on, const QString& progress) {
    if (auto* add = Services::find<LocalAddItemsControllerImp>()) add->setImportState(on, progress);
}

void LocalItemsExcelControllerImp::mirrorExportState(bool on, const QString& progress) {
    if (auto* add = Services::find<LocalAddItemsControllerImp>()) add->setExportState(on, progress);
}

void LocalItemsExcelControllerImp::reloadItemsList() {
    if (auto* list = Services::find<LocalViewItemsControllerImp>()) list->getData();
}

QList<CategoriesModel> LocalItemsExcelControllerImp::fetchAllCategories() const {
    QList<CategoriesModel> out;
    try {
        for (const QVariant& row : LocalCategoriesData().getData()) out.append(CategoriesModel::fromJson(row.toMap()));
    } catch (const SqlRunner::Error&) {
        // An error in the middle of the rows gives an empty list, not the part read so far.
        return {};
    }
    return out;
}

void LocalItemsExcelControllerImp::exportItemsToExcel() {
    if (isExporting()) return;
    QList<CategoriesModel> categories;
    try {
        // Read here instead of through fetchAllCategories(), which turns an error into an empty
        // list: a failed read would then be reported as having no categories.
        for (const QVariant& row : LocalCategoriesData().getData()) categories.append(CategoriesModel::fromJson(row.toMap()));
    } catch (const SqlRunner::Error& e) {
        return exportFailed(e.message());
    }
    if (warnedNoCategories(categories)) return;
    QPointer<LocalItemsExcelControllerImp> self(this);
    ItemsCategoryExporter::pickCategory(categories, [self, categories](const std::optional<QString>& choice) {
        // The exporting flag is set only after the choice, so another export may have begun while
        // this picker was open; hence the second check.
        if (!self || !choice || self->isExporting()) return;
        self->setExport(true, ItemsExcelTexts::pick("جاري التصدير...", "Exporting..."));
        QList<ItemsModel> items;
        try {
            items = LocalItemsData().getItems();
        } catch (const SqlRunner::Error& e) {
            return self->exportFailed(e.message());
        }
        self->saveExport(categories, *choice, items);
    });
}

void LocalItemsExcelControllerImp::importItemsFromExcel(const QString& categoryId) {
    if (isImporting()) return;
    QPointer<LocalItemsExcelControllerImp> self(this);
    pickWorkbook([self, categoryId](const QString& path) {
        if (!self) return;
        self->readWorkbook(path, &LocalAddItemsControllerImp::generateRandomBarcode, [self, categoryId](ItemsExcelContent content) {
            // The sink is made once the workbook has been read, and its ownership passes to
            // startWriting(). Each callback checks self again, as the controller can go between
            // any two steps.
            if (self) self->startWriting(std::move(content), std::make_unique<LocalItemsImportSink>(categoryId));
        });
    });
}
