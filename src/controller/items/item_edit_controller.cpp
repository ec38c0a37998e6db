/*
 * Runs the form that edits a stored item. load keeps the item as the baseline and fills the form
 * from it; editItems compares the two, and either goes back to the list with a warning or sends a
 * draft to the store. After a save, showSaved picks between a list opened a little later and one
 * reloaded at once, depending on how the store's list is read.
 */
#include "controller/items/item_edit_controller.h"

#include "controller/branches/branches_mixin.h"
#include "controller/items/items_view_controller.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"

#include <QPointer>
#include <QTimer>

#include <memory>

namespace {

constexpr int kEditedItemListDelayMs = 1000;

// A branch id as the item carries it; the record reads a missing one as "null".
std::optional<QString> itemBranchOf(const ItemsModel& item) {
    if (!item.branchId || item.branchId->isEmpty() || *item.branchId == QLatin1String("null")) return std::nullopt;
    return item.branchId;
}

// The item the route was opened with.
ItemsModel routeItem() {
    Navigator* nav = Navigator::get();
    // Without a navigator or an argument the map is empty, and the item is read from that empty
    // map.
    const QVariantMap args = nav ? nav->arguments().toMap() : QVariantMap();
    return ItemsModel::fromJson(args.value(QStringLiteral("itemsModel")).toMap());
}

// The list alone on the stack and loaded again; the success message comes
// once the load has ended.
void showReloadedList(const QString& route) {
    Navigator* nav = Navigator::get();
    if (!nav) return;
    nav->offAllNamed(route);
    ItemsViewController* list = Services::find<ItemsViewController>();
    if (!list) {
        CustomDefaultDialogs::success(txt("24"), txt("25"));
        return;
    }
    list->getData();
    // The connection is known only after connect returns, so the callback reaches it through a
    // shared holder to cut itself off.
    auto link = std::make_shared<QMetaObject::Connection>();
    QPointer<ItemsViewController> guard(list);
    *link = QObject::connect(list, &Controller::changed, list, [guard, link] {
        // Signals during the load are passed over. The first one with any other status, failure
        // included, shows the message, and only once.
        if (!guard || guard->statusRequest() == StatusRequest::loading) return;
        QObject::disconnect(*link);
        CustomDefaultDialogs::success(txt("24"), txt("25"));
    });
}

}  // namespace

ItemEditController::ItemEditController(std::unique_ptr<ItemsStore> store, QObject* parent)
    : ItemFormController(std::move(store), parent) {}

void ItemEditController::onInit() {
    load(routeItem());
    getCategorise();
    initializeFocusNodes();
    requestInitialFocus(focus1());
    if (m_branches) {
        QPointer<ItemEditController> self(this);
        m_branches->ensureBranchesInitialized([self] {
            if (self) Q_EMIT self->changed();
        });
    }
}

void ItemEditController::load(const ItemsModel& item) {
    m_item = item;
    loadItemFields(item);
    if (m_branches) m_branches->setSelectedBranchId(itemBranchOf(item));
    Q_EMIT rowsChanged();
    Q_EMIT changed();
}

bool ItemEditController::isUnchanged() const {
    // A branch of "null", an empty one and a missing one all count as no branch, so such an item
    // with nothing selected is unchanged.
    return sameItemFields(m_item) && (!m_branches || m_branches->selectedBranchId() == itemBranchOf(m_item));
}

void ItemEditController::editItems() {
    if (isUnchanged()) {
        // Nothing to save: back to the list with the warning.
        if (Navigator* nav = Navigator::get()) nav->off(listRoute());
        CustomDefaultDialogs::warning(txt("24"), txt("35"));
        return;
    }
    setStatus(StatusRequest::loading);
    ItemDraft item = draft(barcodeController.text());
    // draft() knows only the form, so the id and the stored image come from the baseline.
    item.id = m_item.itemsId.value_or(QString());
    item.storedImage = m_item.itemsImage.value_or(QString());
    if (m_branches) item.branchId = m_branches->selectedBranchId().value_or(QString());
    m_store->edit(item, StoreReply<>(this, [this](StoreAnswer<> a) {
        if (!a.ok()) {
            setStatusQuiet(a.status());
            Q_EMIT changed();
            return;
        }
        showSaved();
    }));
}

void ItemEditController::showSaved() {
    if (m_store->readsAsShown()) {
        CustomDefaultDialogs::success(txt("24"), txt("25"));
        showListAfter(kEditedItemListDelayMs);
        Q_EMIT changed();
        return;
    }
    setStatusQuiet(StatusRequest::success);
    Q_EMIT changed();
    // From the navigator's own timer: the route change releases this controller.
    if (Navigator* nav = Navigator::get())
        QTimer::singleShot(0, nav, [route = listRoute()] { showReloadedList(route); });
}
