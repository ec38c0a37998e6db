/*
 * Moves items between Excel workbooks and the server. An export fetches the branch's categories,
 * lets the user pick one, and then takes the items from the open items list or, failing that, from
 * the server. An import picks a workbook, reads it and writes its content through a sink bound to
 * one branch and category. Picking, reading and requests all finish in callbacks, which check that
 * the controller still exists before going on. Progress is mirrored to the add-item page when that
 * is registered.
 */
#include "controller/online_controller/items_excel/online_items_excel_controller.h"

#include "controller/online_controller/items_excel/online_items_import_sink.h"
#include "data/data_source/remote/categories_data/online_categories_store.h"
#include "controller/online_controller/online_items_controller/online_items_add_controller.h"
#include "controller/online_controller/online_items_controller/online_items_view_controller.h"
#include "core/class/crud_outcome.h"
#include "data/services/branch_manager.h"
#include "core/class/custom_default_dialogs.h"
#include "controller/items_excel/items_category_exporter.h"
#include "core/excel/items_excel_texts.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "data/data_source/remote/crud_access.h"
#include "core/functions/json_read.h"
#include "documents/barcode/ean13_code.h"

#include <QJsonArray>
#include <QTimer>

#include <memory>

namespace {

// Why a list request gave nothing usable, for the export's error dialog.
QString onlineReplyFailure(const CrudResult& r) {
    if (!r.isSuccess())
        return ItemsExcelTexts::pick("تعذّر الوصول إلى الخادم", "The server could not be reached") +
               (r.error.isEmpty() ? QString() : QStringLiteral(": ") + r.error);
    // Empty text tells the callers to go on. Only a failed request counts as a failure here; a
    // reply that arrives without a data array goes through and reads as an empty list.
    return QString();
}

QList<CategoriesModel> onlineCategoriesOf(const QJsonObject& reply) {
    QList<CategoriesModel> out;
    for (const QJsonValue& v : reply.value(QStringLiteral("data")).toArray()) {
        // The try block sits inside the loop, so one unreadable record costs only itself: ten
        // records with one bad one give nine categories.
        try {
            out.append(CategoriesModel::fromJson(v.toObject().toVariantMap()));
        } catch (const JsonRead::RecordReadError& e) {
            JsonRead::console(QStringLiteral("❌ category skipped: ") + e.message());
        }
    }
    return out;
}

}  // namespace

OnlineItemsExcelControllerImp::OnlineItemsExcelControllerImp(BranchesMixin* branches, QObject* parent)
    : ItemsExcelControllerBase(parent),
      m_branches(branches),
      m_crud(sharedCrudOr(this)),
      m_categoriesData(m_crud),
      m_itemsData(m_crud) {}

// Gives each owner one controller: a direct child of this type is reused, otherwise a new one is
// created with the owner as its Qt parent, which also deletes it. Only an items list can supply
// its branches; for other owners the pointer is null. A null owner gives null, since nothing would
// own the controller.
OnlineItemsExcelControllerImp* OnlineItemsExcelControllerImp::ownedBy(QObject* owner) {
    if (!owner) return nullptr;
    if (auto* existing = owner->findChild<OnlineItemsExcelControllerImp*>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    auto* list = qobject_cast<OnlineItemsViewControllerImp*>(owner);
    return new OnlineItemsExcelControllerImp(list ? &list->branches() : nullptr, owner);
}

void OnlineItemsExcelControllerImp::mirrorImportState(bool on, const QString& progress) {
    // The add page may not be open; then nothing is found and the state is simply not mirrored.
    if (auto* add = Services::find<OnlineItemsAddControllerImp>()) add->setImportState(on, progress);
}

void OnlineItemsExcelControllerImp::mirrorExportState(bool on, const QString& progress) {
    if (auto* add = Services::find<OnlineItemsAddControllerImp>()) add->setExportState(on, progress);
}

void OnlineItemsExcelControllerImp::reloadItemsList() {
    if (auto* list = Services::find<OnlineItemsViewControllerImp>()) list->getData();
}

void OnlineItemsExcelControllerImp::fetchCategoriesForBranch(const QString& branchId, QObject* receiver,
                                                             Categories done) {
    QPointer<QObject> alive(receiver);
    m_categoriesData.getData({{QStringLiteral("branch_id"), branchId}}, this, [alive, done](const CrudResult& r) {
        // Nothing is delivered once the receiver is gone, and a null receiver counts as gone from
        // the start, so done is not called for it either.
        if (!alive || !done) return;
        const bool ok = CrudOutcome::accepted(r);
        // A refused or failed request gives an empty list, so done cannot tell it from a branch
        // that has no categories.
        done(ok ? onlineCategoriesOf(r.data) : QList<CategoriesModel>{});
    });
}

// ---- export -------------------------------------------------------------

void OnlineItemsExcelControllerImp::exportItemsToExcel() {
    if (isExporting()) return;
    const QString branchId = OnlineCategoriesStore::currentBranchId();
    // Branch id "1" is accepted only when a branch has really been selected; otherwise the export
    // stops with an error before any request.
    if (branchId == QLatin1String("1") && !BranchManager::hasSelectedBranch()) {
        CustomDefaultDialogs::error(txt("105"), txt("1351"), QStringLiteral("1351"));
        return;
    }
    QPointer<OnlineItemsExcelControllerImp> self(this);
    m_categoriesData.getData({{QStringLiteral("branch_id"), branchId}}, this, [self](const CrudResult& r) {
        if (!self) return;
        const QString failure = onlineReplyFailure(r);
        if (!failure.isEmpty()) return self->exportFailed(failure);
        const QList<CategoriesModel> categories = onlineCategoriesOf(r.data);
        if (warnedNoCategories(categories)) return;
        ItemsCategoryExporter::pickCategory(categories, [self, categories](const std::optional<QString>& choice) {
            // No choice means the user left the picker. The export state is tested again because
            // it is raised only in exportWith, so another export may have begun while the picker
            // was open.
            if (!self || !choice || self->isExporting()) return;
            self->exportWith(categories, *choice);
        });
    });
}

void OnlineItemsExcelControllerImp::exportWith(const QList<CategoriesModel>& categories, const QString& choice) {
    setExport(true, ItemsExcelTexts::pick("جاري التصدير...", "Exporting..."));
    QPointer<OnlineItemsExcelControllerImp> self(this);
    // Both sources of items end in this function, so the log line and the call to saveExport are
    // the same for loaded and fetched items.
    const auto save = [self, categories, choice](const QList<ItemsModel>& items) {
        if (!self) return;
        QStringList firstThree;
        // The log shows up to three items as item id and category id: item 15 in category 4
        // appears as "15/4", and a missing id leaves its side of the slash empty.
        for (int i = 0; i < items.size() && i < 3; ++i)
            firstThree << items[i].itemsId.value_or(QString()) + QLatin1Char('/') + items[i].categoriesId.value_or(QString());
        Console::print(QStringLiteral("ℹ️ export: %1 items (%2)").arg(items.size()).arg(firstThree.join(QStringLiteral(", "))));
        self->saveExport(categories, choice, items);
    };
    // The list's loaded items, before its branch and category filters.
    if (auto* list = Services::find<OnlineItemsViewControllerImp>(); list && !list->items().isEmpty())
        return save(list->items());
    // Reached when the items list is not registered or holds no items, so they are asked for from
    // the server. A missing user type is sent as "user".
    QString userType = prefs().getString(QStringLiteral("userType"));
    if (userType.isEmpty()) userType = QStringLiteral("user");
    const QVariantMap fields{{QStringLiteral("user_type"), userType},
                             {QStringLiteral("branch_id"), OnlineCategoriesStore::currentBranchId()}};
    m_itemsData.getData(fields, this, [self, save](const CrudResult& r) {
        if (!self) return;
        const QString failure = onlineReplyFailure(r);
        // The export state is already raised here, so a failed request has to go through
        // exportFailed and not just return.
        if (!failure.isEmpty()) return self->exportFailed(failure);
        QList<ItemsModel> items;
        for (const QJsonValue& v : r.data.value(QStringLiteral("data")).toArray()) {
            try {
                // As with the categories, an unreadable item is logged and left out while the
                // others are still exported.
                items.append(ItemsModel::fromJson(v.toObject().toVariantMap()));
            } catch (const JsonRead::RecordReadError& e) {
                JsonRead::console(QStringLiteral("❌ item skipped: ") + e.message());
            }
        }
        save(items);
    });
}

// ---- import -------------------------------------------------------------

void OnlineItemsExcelControllerImp::importItemsFromExcel(const QString& branchId, const QString& categoryId) {
    if (isImporting()) return;
    QPointer<OnlineItemsExcelControllerImp> self(this);
    // The branch and category are copied into the callbacks, so the import keeps its target even
    // if the selection changes while the workbook is being picked or read.
    pickWorkbook([self, branchId, categoryId](const QString& path) {
        if (!self) return;
        self->readWorkbook(path, &Ean13Code::random, [self, branchId, categoryId](ItemsExcelContent content) {
            if (!self) return;
            // The counts must be logged before startWriting, because the content is moved into
            // that call. The sink is handed over with it as a unique_ptr, so this method keeps
            // neither.
            Console::print(QStringLiteral("ℹ️ import: %1 items, %2 units").arg(content.items.size()).arg(content.units.size()));
            self->startWriting(std::move(content),
                               std::make_unique<OnlineItemsImportSink>(self->m_crud, self, branchId, categoryId));
        });
    });
}
