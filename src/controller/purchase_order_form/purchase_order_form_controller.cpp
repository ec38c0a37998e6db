#include "controller/purchase_order_form/purchase_order_form_controller.h"

#include "core/functions/app_clock.h"

#include "core/class/controller_field.h"
#include "data/model/item_unit.h"

#include <QDate>

PurchaseOrderFormController::PurchaseOrderFormController(QObject* parent) : Controller(parent) {}

void PurchaseOrderFormController::onClose() {
    // The texts go with the controller; nothing is pending on them.
    orderDateCtrl.blockSignals(true);
    deliveryDateCtrl.blockSignals(true);
    notesCtrl.blockSignals(true);
}

void PurchaseOrderFormController::startNew() {
    orderDateCtrl.setText(AppClock::today().toString(QStringLiteral("yyyy-MM-dd")));
}

void PurchaseOrderFormController::startFrom(const PurchaseOrderModel& order, bool keepTaxInclusive) {
    m_order = order;
    taxPercent = order.taxPercent;
    discountPercent = order.discountPercent;
    isTaxInclusive = keepTaxInclusive && order.taxInclusive;
    setItems(order.items);
    orderDateCtrl.setText(order.orderDate.value_or(QString()));
    deliveryDateCtrl.setText(order.expectedDeliveryDate.value_or(QString()));
    notesCtrl.setText(order.notes.value_or(QString()));
}

void PurchaseOrderFormController::setItems(const QList<PurchaseOrderItemModel>& lines) {
    items = lines;
    m_lineKeys.clear();
    for (qsizetype i = 0; i < lines.size(); ++i) m_lineKeys.append(m_nextKey++);
}

void PurchaseOrderFormController::setSaveState(StatusRequest status) { setAndRepaint(*this, statusRequest, status); }

namespace {

// A line as the order keeps it: its total in halalas.
PurchaseOrderItemModel inHalalas(PurchaseOrderItemModel line) {
    line.totalPrice = DocumentTotals::lineAmount(line.totalPrice);
    return line;
}

}  // namespace

void PurchaseOrderFormController::addItem(const PurchaseOrderItemModel& line) {
    items.append(inHalalas(line));
    m_lineKeys.append(m_nextKey++);
    Q_EMIT changed();
}

void PurchaseOrderFormController::updateItem(int index, const PurchaseOrderItemModel& line) {
    if (index < 0 || index >= items.size()) return;
    items[index] = inHalalas(line);
    Q_EMIT changed();
}

void PurchaseOrderFormController::removeItem(int index) {
    if (index < 0 || index >= items.size()) return;
    items.removeAt(index);
    m_lineKeys.removeAt(index);
    Q_EMIT changed();
}

void PurchaseOrderFormController::toggleTaxInclusive(bool value) { setAndRepaint(*this, isTaxInclusive, value); }

void PurchaseOrderFormController::selectSupplier(const SupplierModel& supplier) {
    setAndRepaint(*this, selectedSupplier, supplier);
}

void PurchaseOrderFormController::setTaxPercent(double value) { setAndRepaint(*this, taxPercent, value); }

void PurchaseOrderFormController::setDiscountPercent(double value) { setAndRepaint(*this, discountPercent, value); }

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
            if (item.itemsId.value_or(QString()) != id) continue;
            if (item.units) line.availableUnits = unitNamesOf(item);
            break;
        }
    }
    Q_EMIT changed();
}

void PurchaseOrderFormController::selectOrderSupplier() {
    if (!m_order) return;
    selectedSupplier.reset();
    const QString id = m_order->supplierId.value_or(QString());
    for (const SupplierModel& s : suppliers) {
        if (s.id.value_or(QString()) == id && m_order->supplierId) {
            selectedSupplier = s;
            break;
        }
    }
    Q_EMIT changed();
}

QString PurchaseOrderFormController::supplierIdText() const {
    if (selectedSupplier) return selectedSupplier->id.value_or(QString());
    return m_order ? m_order->supplierId.value_or(QString()) : QString();
}

QString PurchaseOrderFormController::supplierNameText() const {
    if (selectedSupplier) return selectedSupplier->name.value_or(QString());
    return m_order ? m_order->supplierName.value_or(QString()) : QString();
}
