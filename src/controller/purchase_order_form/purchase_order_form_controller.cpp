/*
 * Keeps the state of a purchase order form, its lines, supplier, percentages and texts, and moves
 * it to and from a PurchaseOrdersStore. Opening the form first fills that state and then starts
 * the loads, whose answers fill the lists and, in edit mode, find the order's supplier and the
 * units of its lines. Amounts are not kept but worked out from the lines on request. A save packs
 * the state into a draft, and the store's answer decides whether the form stays open or leaves for
 * the register.
 */
#include "controller/purchase_order_form/purchase_order_form_controller.h"

#include "core/functions/app_clock.h"

#include "controller/purchase_orders/purchase_orders_view_controller.h"
#include "core/class/controller_field.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/dialog_presenter.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "data/model/item_unit.h"

#include <QDate>
#include <QPointer>
#include <QTimer>

// Takes over the store, which must not be null because it is used at once. m_branches exists only
// for a store that works with branches, so the other methods test it before use.
PurchaseOrderFormController::PurchaseOrderFormController(std::unique_ptr<PurchaseOrdersStore> store, QObject* parent)
    : Controller(parent), m_store(std::move(store)) {
    if (m_store->branches()) m_branches = std::make_unique<BranchesMixin>(this);
}

PurchaseOrderModel PurchaseOrderFormController::orderArgument() {
    const QVariantMap args = Navigator::get() ? Navigator::get()->arguments().toMap() : QVariantMap();
    return args.value(QStringLiteral("order")).value<PurchaseOrderModel>();
}

void PurchaseOrderFormController::startLoads() {
    // Without branches there is nothing to wait for, but the loads are still queued, so onInit
    // returns before they run.
    if (!m_branches) {
        QTimer::singleShot(0, this, [this] {
            _loadSuppliers();
            _loadItems();
        });
        return;
    }
    QPointer<PurchaseOrderFormController> self(this);
    m_branches->ensureBranchesInitialized([self] {
        // The branches may be ready only after the form was closed, hence the test before the
        // members are touched.
        if (!self) return;
        BranchesMixin& b = *self->m_branches;
        // Both loads read the chosen branch, so the first one is taken here when none is chosen.
        // With an empty branch list the loads run without a choice.
        if ((!b.selectedBranchId() || b.selectedBranchId()->isEmpty()) && !b.branches().isEmpty())
            b.setSelectedBranchId(b.branches().first().id);
        self->_loadSuppliers();
        self->_loadItems();
        Q_EMIT self->changed();
    });
}

void PurchaseOrderFormController::_loadSuppliers() {
    const QString branch = m_branches ? m_branches->selectedBranchId().value_or(QString()) : QString();
    m_store->suppliers(branch, StoreReply<QList<SupplierModel>>(this, [this](StoreAnswer<QList<SupplierModel>> a) {
        // On failure the earlier suppliers stay and no dialog is shown. The search for the order's
        // supplier comes after this line because it reads the new list.
        if (a.ok()) suppliers = a.value;
        Q_EMIT changed();
        if (isEdit()) selectOrderSupplier();
    }));
}

void PurchaseOrderFormController::_loadItems() {
    Q_EMIT changed();
    // Stays unset when the user may view all branches or none is chosen, which is distinct from
    // the empty text the supplier request uses.
    std::optional<QString> branch;
    if (m_branches) {
        const auto& chosen = m_branches->selectedBranchId();
        if (!m_branches->canViewAllBranches() && chosen && !chosen->isEmpty()) branch = *chosen;
    }
    m_store->catalogue(branch, StoreReply<QList<ItemsModel>>(this, [this](StoreAnswer<QList<ItemsModel>> a) {
        if (a.ok()) {
            allItems = std::move(a.value);
        } else if (a.outcome == StoreOutcome::empty) {
            // An empty catalogue is an answer, not an error, so no dialog is shown.
            allItems.clear();
        } else {
            // Only an unreachable store empties the list; after other failures the items read
            // earlier stay. The error is shown in both cases.
            if (a.outcome == StoreOutcome::unreachable) allItems.clear();
            CustomDefaultDialogs::error(txt("105"), txt("217"));
        }
        if (isEdit()) _enrichItemsWithUnits();
        Q_EMIT changed();
    }));
}

// Copies the form's state by value, so the draft does not change if the form does. A new order has
// a branch but no id; an edit has the order's id, no branch, and falls back on the order's own
// supplier.
PurchaseOrderDraft PurchaseOrderFormController::draft(bool asNew) const {
    PurchaseOrderDraft d;
    d.asNew = asNew;
    if (asNew) {
        d.supplierId = selectedSupplier ? selectedSupplier->id.value_or(QString()) : QString();
        d.supplierName = selectedSupplier ? selectedSupplier->name.value_or(QString()) : QString();
        d.branchId = m_branches ? m_branches->selectedBranchId().value_or(QString()) : QString();
    } else {
        d.id = m_order ? m_order->id : std::nullopt;
        d.supplierId = supplierIdText();
        d.supplierName = supplierNameText();
    }
    d.orderDate = orderDateCtrl.text();
    d.deliveryDate = deliveryDateCtrl.text();
    d.notes = notesCtrl.text();
    d.taxPercent = taxPercent;
    d.discountPercent = discountPercent;
    d.taxInclusive = isTaxInclusive;
    // The four amounts come from the same lines and percentages as the rest of the draft, so they
    // agree with it.
    d.totalAmount = totalAmount();
    d.taxAmount = taxAmount();
    d.discountAmount = discountAmount();
    d.finalAmount = finalAmount();
    d.items = items;
    return d;
}

void PurchaseOrderFormController::write(bool asNew) {
    const bool online = m_store->online();
    if (items.isEmpty()) {
        // Each system words the notice its own way.
        CustomDefaultDialogs::warning(
            online ? translateDatabase("تنبيه", "Warning") : translateDatabase("تنبيه", "Notice"),
            online ? translateDatabase("يرجى إضافة بنود للأمر", "Please add items to the order")
                   : translateDatabase("يرجى إضافة بنود للأمر", "Please add order items"));
        return;
    }
    // One save at a time: until the answer changes the state, further calls return here.
    if (statusRequest == StatusRequest::loading) return;
    setSaveState(StatusRequest::loading);
    QPointer<PurchaseOrderFormController> self(this);
    m_store->save(draft(asNew), StoreReply<QString>(this, [self, online](StoreAnswer<QString> a) {
        // A refusal is a definite no, so the state becomes failure and the store's own message is
        // shown.
        if (a.outcome == StoreOutcome::refused) {
            self->statusRequest = StatusRequest::failure;
            CustomDefaultDialogs::error(translateDatabase("خطأ", "Error"), a.message);
            Q_EMIT self->changed();
            return;
        }
        if (!a.ok()) {
            // The form stays as filled; a lost reply says it may already be saved.
            self->statusRequest = StatusRequest::none;
            // Only a lost answer is reported; the other outcomes that reach this point just free
            // the form for another save.
            if (a.outcome == StoreOutcome::unreachable) CustomDefaultDialogs::error(translateDatabase("خطأ", "Error"), a.message);
            Q_EMIT self->changed();
            return;
        }
        // Copied out of the answer, because the closure below may run after the answer is gone.
        const QString message = a.value;
        if (online) {
            // Back at once; the success shows over the register read again.
            self->statusRequest = StatusRequest::success;
            Navigator::get()->back();
            auto finish = [message] { CustomDefaultDialogs::success(translateDatabase("نجاح", "Success"), message); };
            // The register reads its list again and gets the message as its callback; without one
            // the message shows at once.
            if (auto* reg = Services::find<PurchaseOrdersViewController>())
                reg->load(finish);
            else
                finish();
            return;
        }
        // The success shows for a moment before the form leaves for the register.
        QTimer::singleShot(self->m_leaveDelayMs, self, [] {
            if (DialogPresenter* p = DialogPresenter::get()) p->closeTop();
            Navigator::get()->offAllNamed(QStringLiteral("/local-purchase-orders_view"));
            if (auto* list = Services::find<PurchaseOrdersViewController>()) list->getData();
        });
        CustomDefaultDialogs::success(translateDatabase("نجاح", "Success"), message);
        self->setSaveState(StatusRequest::success);
    }));
}

PurchaseOrdersAddController::PurchaseOrdersAddController(std::unique_ptr<PurchaseOrdersStore> store, QObject* parent)
    : PurchaseOrderFormController(std::move(store), parent) {}

void PurchaseOrdersAddController::onInit() {
    startNew();
    startLoads();
}

PurchaseOrdersEditController::PurchaseOrdersEditController(std::unique_ptr<PurchaseOrdersStore> store, QObject* parent)
    : PurchaseOrderFormController(std::move(store), parent) {}

void PurchaseOrdersEditController::onInit() {
    // Comes before the loads, whose answers need m_order and its lines to match against.
    startEditing(orderArgument());
    startLoads();
}

void PurchaseOrderFormController::onClose() {
    // The texts go with the controller; nothing is pending on them.
    orderDateCtrl.blockSignals(true);
    // Nothing here lifts the block again, so after closing, edits to these fields reach no
    // listener.
    deliveryDateCtrl.blockSignals(true);
    notesCtrl.blockSignals(true);
}

// Presets only the order date, year first and zero-padded, so that texts sort in date order; the
// delivery date is left alone.
void PurchaseOrderFormController::startNew() {
    orderDateCtrl.setText(AppClock::today().toString(QStringLiteral("yyyy-MM-dd")));
}

void PurchaseOrderFormController::startFrom(const PurchaseOrderModel& order, bool keepTaxInclusive) {
    // Kept beside the editable fields: a save takes the id from it, and the supplier too when none
    // is selected.
    m_order = order;
    taxPercent = order.taxPercent;
    discountPercent = order.discountPercent;
    // The flag needs both: with keepTaxInclusive false, prices count as exclusive of tax whatever
    // the order says.
    isTaxInclusive = keepTaxInclusive && order.taxInclusive;
    setItems(order.items);
    orderDateCtrl.setText(order.orderDate.value_or(QString()));
    deliveryDateCtrl.setText(order.expectedDeliveryDate.value_or(QString()));
    notesCtrl.setText(order.notes.value_or(QString()));
}

// Gives the lines fresh keys, one for each, in the same order. The counter only moves forward, so
// keys of replaced lines do not come back: with the counter at 3, two lines get 3 and 4 and the
// next added line gets 5.
void PurchaseOrderFormController::setItems(const QList<PurchaseOrderItemModel>& lines) {
    items = lines;
    m_lineKeys.clear();
    for (qsizetype i = 0; i < lines.size(); ++i) m_lineKeys.append(m_nextKey++);
}

void PurchaseOrderFormController::setSaveState(StatusRequest status) { setAndRepaint(*this, statusRequest, status); }

namespace {

// A line as the order keeps it: its total in halalas.
PurchaseOrderItemModel inHalalas(PurchaseOrderItemModel line) {
    // The line was passed by value, so the caller's own total is untouched.
    line.totalPrice = DocumentTotals::lineAmount(line.totalPrice);
    return line;
}

}  // namespace

void PurchaseOrderFormController::addItem(const PurchaseOrderItemModel& line) {
    items.append(inHalalas(line));
    // Items and keys grow together; the same index must mean the same line in both lists.
    m_lineKeys.append(m_nextKey++);
    Q_EMIT changed();
}

void PurchaseOrderFormController::updateItem(int index, const PurchaseOrderItemModel& line) {
    // An index outside the list is ignored without a signal. A valid one replaces the line but not
    // its key, so the line keeps its identity after an edit.
    if (index < 0 || index >= items.size()) return;
    items[index] = inHalalas(line);
    Q_EMIT changed();
}

void PurchaseOrderFormController::removeItem(int index) {
    if (index < 0 || index >= items.size()) return;
    items.removeAt(index);
    // Removed at the same index, so the other lines keep their keys: 4, 5, 6 without the middle
    // line leaves 4, 6.
    m_lineKeys.removeAt(index);
    Q_EMIT changed();
}

void PurchaseOrderFormController::toggleTaxInclusive(bool value) { setAndRepaint(*this, isTaxInclusive, value); }

void PurchaseOrderFormController::selectSupplier(const SupplierModel& supplier) {
    setAndRepaint(*this, selectedSupplier, supplier);
}

void PurchaseOrderFormController::setTaxPercent(double value) { setAndRepaint(*this, taxPercent, value); }

void PurchaseOrderFormController::setDiscountPercent(double value) { setAndRepaint(*this, discountPercent, value); }

// Worked out anew on each call, so the amounts cannot lag behind a changed line or percentage.
// lineAmount is applied here as well because lines set through setItems are stored as they came,
// unlike added or updated ones. Without lines the sum is 0.
DocumentTotals PurchaseOrderFormController::totals() const {
    double sum = 0;
    for (const PurchaseOrderItemModel& line : items) sum += DocumentTotals::lineAmount(line.totalPrice);
    DocumentTerms t;
    t.ratePercent = taxPercent;
    t.pricesIncludeTax = isTaxInclusive;
    t.discountPercent = discountPercent;
    t.discountOnSubtotal = true;
    return DocumentTotals::of(sum, t);
}

double PurchaseOrderFormController::totalAmount() const { return totals().total; }

double PurchaseOrderFormController::taxAmount() const { return totals().tax; }

double PurchaseOrderFormController::discountAmount() const { return totals().discount; }

double PurchaseOrderFormController::finalAmount() const { return totals().finalAmount; }

// Units without an Arabic name are skipped, so positions need not match item.units: with the
// second of three names empty, the third unit stands at index 1. An item without units gives an
// empty list.
QStringList PurchaseOrderFormController::unitNamesOf(const ItemsModel& item) {
    QStringList names;
    if (!item.units) return names;
    for (const ItemUnit& u : *item.units)
        if (!u.unitNameAr.isEmpty()) names.append(u.unitNameAr);
    return names;
}

void PurchaseOrderFormController::_enrichItemsWithUnits() {
    for (PurchaseOrderItemModel& line : items) {
        if (!line.productId) continue;
        const QString id = QString::number(*line.productId);
        for (const ItemsModel& item : allItems) {
            // Ids are compared as text: product 42 matches "42" but not "042".
            if (item.itemsId.value_or(QString()) != id) continue;
            // An item that carries no unit list leaves the line's units as they were. The first
            // item with a matching id ends the search.
            if (item.units) line.availableUnits = unitNamesOf(item);
            break;
        }
    }
    Q_EMIT changed();
}

void PurchaseOrderFormController::selectOrderSupplier() {
    if (!m_order) return;
    // Cleared before the search: if the order's supplier is not in the list, nothing is selected
    // and the texts below fall back on the order's own id and name.
    selectedSupplier.reset();
    const QString id = m_order->supplierId.value_or(QString());
    for (const SupplierModel& s : suppliers) {
        // The second test keeps an order without a supplier from matching a listed supplier
        // without an id, since both would read as empty text.
        if (s.id.value_or(QString()) == id && m_order->supplierId) {
            selectedSupplier = s;
            break;
        }
    }
    Q_EMIT changed();
}

// A selected supplier wins even if its id is missing, which gives an empty text and not the
// order's id. supplierNameText chooses in the same way, so id and name come from the same source.
QString PurchaseOrderFormController::supplierIdText() const {
    if (selectedSupplier) return selectedSupplier->id.value_or(QString());
    return m_order ? m_order->supplierId.value_or(QString()) : QString();
}

QString PurchaseOrderFormController::supplierNameText() const {
    if (selectedSupplier) return selectedSupplier->name.value_or(QString());
    return m_order ? m_order->supplierName.value_or(QString()) : QString();
}
