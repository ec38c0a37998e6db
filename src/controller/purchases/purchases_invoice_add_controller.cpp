/*
 * Starts the item reading of the purchase entry page and answers the shared entry rules' questions
 * about cart, units and suppliers. Those parts are looked up in the service registry on each call
 * and none is held here, so a part registered or dropped later is noticed at once. An item chosen
 * for the cart goes through showAddToCartDialog: the item form loads its units, the first becomes
 * the chosen one, and then the base class opens the dialog. Whichever reader is in use, the local
 * or the online one, decides the routes.
 */
#include "controller/purchases/purchases_invoice_add_controller.h"

#include "controller/items/item_add_controller.h"
#include "controller/parties/party_list_controller.h"
#include "controller/purchases/purchases_cart_controller.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"

#include <QPointer>

PurchasesInvoiceAddControllerImp::PurchasesInvoiceAddControllerImp(std::unique_ptr<ItemBrowse> browse, QObject* parent)
    : PurchaseEntryController(std::move(browse), parent) {}

PurchasesInvoiceAddControllerImp::~PurchasesInvoiceAddControllerImp() = default;

void PurchasesInvoiceAddControllerImp::onInit() {
    watchFocus(&searchFocusNode);
    // startBrowse may run its callback later, when the page is already gone; the guarded pointer
    // turns that run into nothing.
    QPointer<PurchasesInvoiceAddControllerImp> self(this);
    startBrowse([self] {
        if (!self) return;
        self->getCategories();
        self->showAllItems();
    });
}

// ---- the page's parts, as its route registers them ----

PurchasesCartController* PurchasesInvoiceAddControllerImp::cart() { return Services::find<PurchasesCartController>(); }
PurchaseCartBase* PurchasesInvoiceAddControllerImp::purchaseCart() const { return cart(); }

QStringList PurchasesInvoiceAddControllerImp::offeredUnits() const {
    // Without a registered item form there are no units to offer, which is an empty list here and
    // no chosen unit in chosenUnit.
    auto* form = Services::find<ItemAddController>();
    return form ? unitNames(form->itemUnits()) : QStringList();
}

std::optional<QString> PurchasesInvoiceAddControllerImp::chosenUnit() const {
    auto* form = Services::find<ItemAddController>();
    return form ? form->selectedUnit() : std::nullopt;
}

void PurchasesInvoiceAddControllerImp::chooseUnit(const QString& unit) {
    if (auto* form = Services::find<ItemAddController>()) form->setSelectedUnit(unit);
}

SupplierViewController* PurchasesInvoiceAddControllerImp::supplierList() const {
    return Services::find<SupplierViewController>();
}

QString PurchasesInvoiceAddControllerImp::supplierAddRoute() const {
    return online() ? QStringLiteral("/onlineSupplierAdd") : QStringLiteral("/localSupplierAdd");
}

bool PurchasesInvoiceAddControllerImp::zeroBalanceInOrange() const { return online(); }

// ---- the line dialogs ----

void PurchasesInvoiceAddControllerImp::setDialogOpeners(AddToCartOpener addToCart, EditLineOpener editLine) {
    // The base class knows only PurchaseCartBase, so the opener is wrapped and the cart cast back.
    // The cast gives null for a cart of another class, and an opener that was never set is
    // skipped.
    setLineDialogOpeners(std::move(addToCart), [editLine = std::move(editLine)](PurchaseCartBase* cart, int index) {
        if (editLine) editLine(qobject_cast<PurchasesCartController*>(cart), index);
    });
}

void PurchasesInvoiceAddControllerImp::showAddToCartDialog(const ItemsModel& item) {
    // One item at a time: the loader takes every input until its units came.
    if (m_loadingUnits) return;
    // The purchase's route registers the item form the units come from.
    ItemAddController* form = Services::find<ItemAddController>();
    // Leaving here, before the listener is paused and the flag raised, means a missing form
    // changes nothing on the page.
    if (!form) return;
    pauseBarcodeListener();
    // Raised before the units are asked for, because a local answer arrives inside that call.
    // Raised afterwards, the flag would stay true and every later item would be turned away at the
    // top.
    m_loadingUnits = true;
    if (m_loader) m_loader(true);
    QPointer<PurchasesInvoiceAddControllerImp> self(this);
    QPointer<ItemAddController> formGuard(form);
    // The shop's file answers before this returns, the server later.
    form->getUnitsForItem(item.itemsId.value_or(QString()), [self, formGuard, item] {
        if (!self) return;
        self->m_loadingUnits = false;
        if (self->m_loader) self->m_loader(false);
        // The form can go while the server is still answering, separately from this controller.
        // The dialog then opens all the same, with no unit chosen here.
        if (formGuard) {
            const QList<ItemUnit>& units = formGuard->itemUnits();
            // Named as the chooser names its entries, so the first one shows chosen.
            formGuard->setSelectedUnit(units.isEmpty() ? std::nullopt
                                                       : std::optional<QString>(translateDatabase(
                                                             units.first().unitNameAr, units.first().unitNameEn)));
        }
        self->opensAddToCart(item);
    });
}
