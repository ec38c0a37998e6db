/*
 * Runs the purchase order form on the local database: it loads suppliers and catalogue items,
 * turns the form's fields into a map of values and hands that map with the lines to the local
 * store. Both onInit methods fill the form before they queue the loads, because in edit mode the
 * loads match their results against the order's supplier and lines. A save runs in one go: the
 * store is called directly, failures come back as exceptions, and a timer later leaves for the
 * register.
 */
#include "controller/purchase_order_form/local_purchase_order_form_controller.h"

#include "controller/local_controller/purchase_orders/local_purchase_orders_view_controller.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/dialog_presenter.h"
#include "core/class/navigator.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/sqlite/local_clock.h"
#include "core/services/service_registry.h"
#include "data/data_source/local/parties/local_supplier_data.h"
#include "data/data_source/local/purchases/local_purchases_invoice_data.h"
#include "core/functions/latin_digits.h"

#include <QDateTime>
#include <QPointer>
#include <QTimer>

#include <exception>

namespace {

// PurchaseOrderError carries its text in message(), so it is tried before what(). The cast is on a
// pointer, which gives null for other exceptions instead of throwing.
QString localFormErrorText(const std::exception& e) {
    if (const auto* po = dynamic_cast<const PurchaseOrderError*>(&e)) return po->message();
    return QString::fromUtf8(e.what());
}

// With no navigator, no "order" argument or one of another type, value() yields a default-built
// model, so the caller gets an order in each case, though perhaps one without an id.
PurchaseOrderModel orderArgument() {
    const QVariantMap args = Navigator::get() ? Navigator::get()->arguments().toMap() : QVariantMap();
    return args.value(QStringLiteral("order")).value<PurchaseOrderModel>();
}

}  // namespace

void LocalPurchaseOrderFormController::startLoads() {
    // After the page has shown: a large catalogue never holds the form back.
    QTimer::singleShot(0, this, [this] {
        // The timer has this as its context, so the call is dropped if the controller is destroyed
        // before the event loop runs.
        _loadSuppliers();
        _loadItems();
    });
}

void LocalPurchaseOrderFormController::_loadSuppliers() {
    try {
        // Read before the list is cleared: if the query throws, the suppliers loaded earlier stay.
        const QVariantList rows = LocalSupplierData().getData();
        suppliers.clear();
        for (const QVariant& row : rows) suppliers.append(SupplierModel::fromJson(row.toMap()));
    } catch (const std::exception& e) {
        Console::print(txt("263") + QStringLiteral(": ") + QString::fromUtf8(e.what()));
    }
    Q_EMIT changed();
    // Also runs after a failed read, and then searches whatever suppliers the form still holds.
    if (isEdit()) selectOrderSupplier();
}

void LocalPurchaseOrderFormController::_loadItems() {
    Q_EMIT changed();
    try {
        const QVariantMap reply = LocalPurchasesInvoiceData().getItemsAndUnit();
        const QVariantList rows = reply.value(QStringLiteral("data")).toList();
        QList<ItemsModel> loaded;
        loaded.reserve(rows.size());
        for (const QVariant& row : rows) loaded.append(ItemsModel::fromJson(row.toMap()));
        // The new list is built apart and moved in once each row is converted, so a throw on the
        // way leaves the earlier catalogue whole.
        allItems = std::move(loaded);
        Q_EMIT changed();
    } catch (const std::exception& e) {
        Console::print(QString::fromUtf8(e.what()));
        CustomDefaultDialogs::error(txt("105"), txt("217"));
    }
    if (isEdit()) _enrichItemsWithUnits();
    Q_EMIT changed();
}

// A new order takes its supplier from the selection alone and gets a status, creator and creation
// time. An edit carries the order's id and an update time, falls back on the order's own supplier
// and puts no status in the map.
QVariantMap LocalPurchaseOrderFormController::orderMap(bool asNew) const {
    QVariantMap m;
    const QString now = LocalClock::nowText();
    const QString delivery = deliveryDateCtrl.text();
    if (asNew) {
        bool ok = false;
        // ok stays false without a selected supplier and turns false for an id that is no number,
        // so the column gets null and not 0: "17" gives 17, an empty id gives null.
        const qint64 supplierId = selectedSupplier ? selectedSupplier->id.value_or(QString()).toLongLong(&ok) : 0;
        m.insert(QStringLiteral("supplier_id"), ok ? QVariant(supplierId) : QVariant());
        m.insert(QStringLiteral("supplier_name"),
                 selectedSupplier ? selectedSupplier->name.value_or(QString()) : QString());
        m.insert(QStringLiteral("status"), QStringLiteral("draft"));
        bool idOk = false;
        // A missing id reads as "1" through the default, and one that is no number falls back to 1
        // below.
        const int creator = prefs().getString(QStringLiteral("id"), QStringLiteral("1")).toInt(&idOk);
        m.insert(QStringLiteral("created_by"), idOk ? creator : 1);
        m.insert(QStringLiteral("created_at"), now);
    } else {
        m.insert(QStringLiteral("id"), m_order && m_order->id ? QVariant(*m_order->id) : QVariant());
        const std::optional<qint64> supplierId = typedWholeNumber(supplierIdText());
        m.insert(QStringLiteral("supplier_id"), supplierId ? QVariant(*supplierId) : QVariant());
        m.insert(QStringLiteral("supplier_name"), supplierNameText());
        m.insert(QStringLiteral("updated_at"), now);
    }
    m.insert(QStringLiteral("order_date"), orderDateCtrl.text());
    // A missing delivery date is stored as null, while order_date goes as its text even when
    // empty.
    m.insert(QStringLiteral("expected_delivery_date"), delivery.isEmpty() ? QVariant() : QVariant(delivery));
    // The amounts are worked out from the lines and percentages as they stand now, so they agree
    // with the lines written beside them.
    m.insert(QStringLiteral("total_amount"), totalAmount());
    m.insert(QStringLiteral("tax_percent"), taxPercent);
    m.insert(QStringLiteral("tax_amount"), taxAmount());
    m.insert(QStringLiteral("discount_percent"), discountPercent);
    m.insert(QStringLiteral("discount_amount"), discountAmount());
    m.insert(QStringLiteral("final_amount"), finalAmount());
    // An order without notes keeps the empty text, never NULL.
    const QString notes = notesCtrl.text();
    m.insert(QStringLiteral("notes"), notes.isNull() ? QStringLiteral("") : notes);
    // Kept with the order, so that an edit starts from the prices as entered.
    m.insert(QStringLiteral("tax_inclusive"), isTaxInclusive);
    return m;
}

void LocalPurchaseOrderFormController::write(bool asNew) {
    if (items.isEmpty()) {
        CustomDefaultDialogs::warning(translateDatabase("تنبيه", "Notice"),
                                      translateDatabase("يرجى إضافة بنود للأمر", "Please add order items"));
        return;
    }
    // Blocks a second save while the first is under way, for instance if an event is handled in
    // between.
    if (statusRequest == StatusRequest::loading) return;
    setSaveState(StatusRequest::loading);
    try {
        if (asNew) {
            QString number;
            m_store.addNumberedFromForm(items, orderMap(true), &number);
        } else {
            m_store.editFromForm(items, orderMap(false));
        }
    } catch (const std::exception& e) {
        // Leaving the loading state lets the user save again; the lines and fields are untouched.
        statusRequest = StatusRequest::failure;
        CustomDefaultDialogs::error(translateDatabase("خطأ", "Error"), localFormErrorText(e));
        Q_EMIT changed();
        return;
    }
    // Started before the dialog opens, so leaving does not wait for the user to close it. The
    // dialog is closed before the routes are replaced, and the register is looked up last because
    // it may not be registered.
    QTimer::singleShot(m_leaveDelayMs, this, [] {
        if (DialogPresenter* p = DialogPresenter::get()) p->closeTop();
        Navigator::get()->offAllNamed(QStringLiteral("/local-purchase-orders_view"));
        if (auto* list = Services::find<LocalPurchaseOrdersViewControllerImp>()) list->getData();
    });
    CustomDefaultDialogs::success(translateDatabase("نجاح", "Success"),
                                  asNew ? translateDatabase("تم إضافة أمر الشراء بنجاح", "Purchase order added successfully")
                                        : translateDatabase("تم تعديل أمر الشراء بنجاح",
                                                            "Purchase order updated successfully"));
    setSaveState(StatusRequest::success);
}

LocalPurchaseOrdersAddControllerImp::LocalPurchaseOrdersAddControllerImp(QObject* parent)
    : LocalPurchaseOrderFormController(parent) {}

void LocalPurchaseOrdersAddControllerImp::onInit() {
    startNew();
    startLoads();
}

LocalPurchaseOrdersEditControllerImp::LocalPurchaseOrdersEditControllerImp(QObject* parent)
    : LocalPurchaseOrderFormController(parent) {}

void LocalPurchaseOrdersEditControllerImp::onInit() {
    // The local store keeps the tax-inclusive flag: the form starts from it.
    startEditing(orderArgument());
    // Must follow startEditing: the loads look for the supplier of m_order and add units to the
    // lines set there.
    startLoads();
}
