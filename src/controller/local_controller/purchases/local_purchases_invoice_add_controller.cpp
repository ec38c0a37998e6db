#include "controller/local_controller/purchases/local_purchases_invoice_add_controller.h"

#include "controller/items/item_add_controller.h"
#include "controller/parties/party_list_controller.h"
#include "controller/purchases/purchases_cart_controller.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite/sql_runner.h"
#include "data/data_source/local/categories/local_categories_data.h"

#include <QVariant>

LocalPurchasesInvoiceAddControllerImp::LocalPurchasesInvoiceAddControllerImp(QObject* parent)
    : LocalItemPages(parent) {}

LocalPurchasesInvoiceAddControllerImp::~LocalPurchasesInvoiceAddControllerImp() = default;

void LocalPurchasesInvoiceAddControllerImp::onInit() {
    watchFocus(&searchFocusNode);
    getCategories();
    showAllItems();
}

// ---- loads ----

void LocalPurchasesInvoiceAddControllerImp::getCategories() {
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    try {
        for (const QVariant& row : LocalCategoriesData().getData()) m_categories.append(row.toMap());
        setStatus(StatusRequest::success);
    } catch (const SqlRunner::Error& e) {
        Console::print(QStringLiteral("❌ Error in getCategories: ") + e.message());
        setStatus(StatusRequest::serverFailure);
    }
    Q_EMIT changed();
}

// ---- the line dialogs ----

void LocalPurchasesInvoiceAddControllerImp::setDialogOpeners(AddToCartOpener addToCart, EditLineOpener editLine) {
    setLineDialogOpeners(std::move(addToCart), [editLine = std::move(editLine)](PurchaseCartBase* cart, int index) {
        if (editLine) editLine(qobject_cast<PurchasesCartController*>(cart), index);
    });
}

void LocalPurchasesInvoiceAddControllerImp::showAddToCartDialog(const ItemsModel& item) {
    // The purchase's route registers the item form the units come from.
    ItemAddController* form = Services::find<ItemAddController>();
    if (!form) return;
    pauseBarcodeListener();
    form->getUnitsForItem(item.itemsId.value_or(QString()));
    const QList<ItemUnit>& units = form->itemUnits();
    if (!units.isEmpty()) {
        // Named as the chooser names its entries, so the first one shows chosen.
        form->setSelectedUnit(translateDatabase(units.first().unitNameAr, units.first().unitNameEn));
    } else {
        form->setSelectedUnit(std::nullopt);
    }
    opensAddToCart(item);
}
