/*
 * Drives the Excel export and import of items between the store, the dialogs and the screens that
 * show them. An export asks the store for categories, lets the user pick, then gathers the items
 * and passes them to saveExport; an import picks a workbook, reads it and starts writing its
 * content to a sink from the store. Each step continues in a callback, so a QPointer is checked
 * before the controller is used again. The running state is mirrored to the item add form, if one
 * is registered.
 */
#include "controller/items_excel/items_excel_controller.h"

#include "controller/items_excel/items_category_exporter.h"
#include "controller/items/item_add_controller.h"
#include "controller/items/items_view_controller.h"
#include "core/class/custom_default_dialogs.h"
#include "core/excel/items_excel_texts.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "documents/barcode/ean13_code.h"

#include <QPointer>

ItemsExcelController::ItemsExcelController(std::unique_ptr<ItemsExcelStore> store, BranchesMixin* branches,
                                           QObject* parent)
    : ItemsExcelControllerBase(parent), m_store(std::move(store)), m_branches(branches) {}

// Gives each owner one controller, kept as its direct child and deleted with it. When one exists
// already, the store passed in is dropped unused. Only an online items list lends its branches;
// for other owners the pointer stays null.
ItemsExcelController* ItemsExcelController::ownedBy(QObject* owner, std::unique_ptr<ItemsExcelStore> store) {
    if (!owner) return nullptr;
    if (auto* existing = owner->findChild<ItemsExcelController*>(QString(), Qt::FindDirectChildrenOnly)) return existing;
    auto* list = qobject_cast<ItemsViewController*>(owner);
    return new ItemsExcelController(std::move(store), list && list->online() ? &list->branches() : nullptr, owner);
}

// The item add form follows the import and export.
void ItemsExcelController::mirrorImportState(bool on, const QString& progress) {
    if (auto* add = Services::find<ItemAddController>()) add->setImportState(on, progress);
}

void ItemsExcelController::mirrorExportState(bool on, const QString& progress) {
    if (auto* add = Services::find<ItemAddController>()) add->setExportState(on, progress);
}

void ItemsExcelController::reloadItemsList() {
    if (auto* list = Services::find<ItemsViewController>()) list->getData();
}

// Answers with an empty list when the store fails, so the receiver cannot tell a failure from a
// branch without categories. If the receiver is gone, or null from the start, done is not called.
void ItemsExcelController::fetchCategoriesForBranch(const QString& branchId, QObject* receiver, Categories done) {
    QPointer<QObject> alive(receiver);
    m_store->branchCategories(branchId, StoreReply<QList<CategoriesModel>>(this, [alive, done](auto a) {
                                  if (!alive || !done) return;
                                  done(a.ok() ? a.value : QList<CategoriesModel>{});
                              }));
}

QList<CategoriesModel> ItemsExcelController::fetchAllCategories() {
    QList<CategoriesModel> out;
    fetchCategoriesForBranch(QString(), this, [&out](const QList<CategoriesModel>& list) { out = list; });
    return out;
}

// ---- export -------------------------------------------------------------

void ItemsExcelController::exportItemsToExcel() {
    if (isExporting()) return;
    if (m_store->exportBranchUnchosen()) {
        CustomDefaultDialogs::error(txt("105"), txt("1351"), QStringLiteral("1351"));
        return;
    }
    QPointer<ItemsExcelController> self(this);
    m_store->exportCategories(StoreReply<QList<CategoriesModel>>(this, [self](StoreAnswer<QList<CategoriesModel>> a) {
        if (!self) return;
        // Only these two outcomes count as failures here. Any other goes on with the list it
        // brought, and an empty one is left to warnedNoCategories.
        if (a.outcome == StoreOutcome::refused || a.outcome == StoreOutcome::unreachable) return self->exportFailed(a.message);
        const QList<CategoriesModel> categories = a.value;
        if (warnedNoCategories(categories)) return;
        ItemsCategoryExporter::pickCategory(categories, [self, categories](const std::optional<QString>& choice) {
            // The export state is set only in exportWith, so another export can begin while this
            // picker is open; the second check stops this one then. Cancelling needs no reset for
            // the same reason.
            if (!self || !choice || self->isExporting()) return;
            self->exportWith(categories, *choice);
        });
    }));
}

// Takes the items from the loaded online list or from the store, then saves them. The exporter
// selects by category itself, so the items are passed on unfiltered.
void ItemsExcelController::exportWith(const QList<CategoriesModel>& categories, const QString& choice) {
    setExport(true, ItemsExcelTexts::pick("جاري التصدير...", "Exporting..."));
    QPointer<ItemsExcelController> self(this);
    const auto save = [self, categories, choice](const QList<ItemsModel>& items) {
        if (!self) return;
        if (self->isOnline()) {
            QStringList firstThree;
            // Logs up to three items as item id/category id, for example "12/3, 15/3, 18/4", to
            // show which records the export was given.
            for (int i = 0; i < items.size() && i < 3; ++i)
                firstThree << items[i].itemsId.value_or(QString()) + QLatin1Char('/') + items[i].categoriesId.value_or(QString());
            Console::print(QStringLiteral("ℹ️ export: %1 items (%2)").arg(items.size()).arg(firstThree.join(QStringLiteral(", "))));
        }
        self->saveExport(categories, choice, items);
    };
    // The online list's loaded items, before its branch and category filters.
    if (isOnline())
        if (auto* list = Services::find<ItemsViewController>(); list && !list->items().isEmpty())
            return save(list->items());
    m_store->exportItems(StoreReply<QList<ItemsModel>>(this, [self, save](StoreAnswer<QList<ItemsModel>> a) {
        if (!self) return;
        if (!a.ok()) return self->exportFailed(a.message);
        save(a.value);
    }));
}

// ---- import -------------------------------------------------------------

void ItemsExcelController::importItemsFromExcel(const QString& branchId, const QString& categoryId) {
    // Checked only on entry; the steps below follow one another through callbacks.
    if (isImporting()) return;
    QPointer<ItemsExcelController> self(this);
    pickWorkbook([self, branchId, categoryId](const QString& path) {
        if (!self) return;
        // The barcode generator is handed over as a function and not called here.
        self->readWorkbook(path, &Ean13Code::random, [self, branchId, categoryId](ItemsExcelContent content) {
            if (!self) return;
            // Must stay ahead of startWriting, which is given the content by move.
            if (self->isOnline())
                Console::print(QStringLiteral("ℹ️ import: %1 items, %2 units").arg(content.items.size()).arg(content.units.size()));
            // The sink is requested only once the workbook has been read, so a cancelled or failed
            // pick asks nothing of the store.
            self->startWriting(std::move(content), self->m_store->importSink(branchId, categoryId, self));
        });
    });
}
