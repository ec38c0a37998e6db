#include "controller/local_controller/purchases/local_purchases_invoice_add_controller.h"

#include "controller/local_controller/items/local_add_items_controller.h"
#include "controller/local_controller/parties/local_view_supplier_controller.h"
#include "controller/local_controller/purchases/local_purchases_cart_controller.h"
#include "core/class/crud_outcome.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite/sql_runner.h"
#include "data/data_source/local/categories/local_categories_data.h"

#include <QVariantList>

LocalPurchasesInvoiceAddControllerImp::LocalPurchasesInvoiceAddControllerImp(QObject* parent)
    : LocalPurchasesEntry(parent) {}

LocalPurchasesInvoiceAddControllerImp::~LocalPurchasesInvoiceAddControllerImp() = default;

void LocalPurchasesInvoiceAddControllerImp::onInit() {
    watchFocus(&searchFocusNode);
    getCategories();
    showAllItems();
}

QList<ItemsModel> LocalPurchasesInvoiceAddControllerImp::itemsOf(const QVariant& rows) {
    QList<ItemsModel> out;
    const QVariantList list = rows.toList();
    out.reserve(list.size());
    for (const QVariant& row : list) out.append(ItemsModel::fromJson(row.toMap()));
    return out;
}

// ---- loads ----

void LocalPurchasesInvoiceAddControllerImp::getCategories() {
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    try {
        for (const QVariant& row : LocalCategoriesData().getData()) appendCategory(row.toMap());
        setStatus(StatusRequest::success);
    } catch (const SqlRunner::Error& e) {
        Console::print(QStringLiteral("❌ Error in getCategories: ") + e.message());
        setStatus(StatusRequest::serverFailure);
    }
    Q_EMIT changed();
}

void LocalPurchasesInvoiceAddControllerImp::showAllItems() {
    chooseCategory(std::nullopt, std::nullopt);
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    const QVariantMap reply = m_data.getAllItems();
    if (CrudOutcome::succeeded(reply)) {
        setStatus(StatusRequest::success);
        setLoadedItems(itemsOf(reply.value(QStringLiteral("data"))));
    } else {
        Console::print(QStringLiteral("❌ Error in showAllItems: ") + reply.value(QStringLiteral("message")).toString());
        setStatus(StatusRequest::serverFailure);
    }
    Q_EMIT changed();
}

void LocalPurchasesInvoiceAddControllerImp::getItems(const QString& categoryId) {
    setShownItems({});
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    const QVariantMap reply = m_data.getItemsByCategory(categoryId.toLongLong());
    if (CrudOutcome::succeeded(reply)) {
        setStatus(StatusRequest::success);
        setShownItems(itemsOf(reply.value(QStringLiteral("data"))));
    } else {
        Console::print(QStringLiteral("❌ Error in getItems: ") + reply.value(QStringLiteral("message")).toString());
        setStatus(StatusRequest::serverFailure);
    }
    Q_EMIT changed();
}

// ---- the line dialogs ----

void LocalPurchasesInvoiceAddControllerImp::setDialogOpeners(AddToCartOpener addToCart, EditLineOpener editLine) {
    setLineDialogOpeners(std::move(addToCart), [editLine = std::move(editLine)](PurchaseCartBase* cart, int index) {
        if (editLine) editLine(qobject_cast<LocalPurchasesCartController*>(cart), index);
    });
}

void LocalPurchasesInvoiceAddControllerImp::showAddToCartDialog(const ItemsModel& item) {
    // The purchase's route registers the item form the units come from.
    LocalAddItemsControllerImp* form = Services::find<LocalAddItemsControllerImp>();
    if (!form) return;
    pauseBarcodeListener();
    form->getUnitsForItemLocal(item.itemsId.value_or(QString()));
    const QList<ItemUnit>& units = form->itemUnits();
    if (!units.isEmpty()) {
        // Named as the chooser names its entries, so the first one shows chosen.
        form->setSelectedUnit(translateDatabase(units.first().unitNameAr, units.first().unitNameEn));
    } else {
        form->setSelectedUnit(std::nullopt);
    }
    opensAddToCart(item);
}
