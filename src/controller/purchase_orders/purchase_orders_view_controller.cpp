#include "controller/purchase_orders/purchase_orders_view_controller.h"

#include "core/class/custom_default_dialogs.h"
#include "core/class/dialog_presenter.h"
#include "core/class/navigator.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "core/services/permission_service.h"

#include <QPointer>
#include "core/constant/kit_palette.h"

void PurchaseOrdersViewController::applyFilter(const std::optional<QString>& status,
                                               const std::optional<QString>& start,
                                               const std::optional<QString>& end) {
    statusFilter = status.value_or(QString());
    startDate = start.value_or(QString());
    endDate = end.value_or(QString());
    getData();
}

QColor PurchaseOrdersViewController::getStatusColor(const QString& status) {
    if (status == QLatin1String("sent")) return KitPalette::navy;
    if (status == QLatin1String("confirmed")) return KitPalette::gold;
    if (status == QLatin1String("partial")) return KitPalette::Material::purple500;
    if (status == QLatin1String("received")) return KitPalette::green;
    if (status == QLatin1String("cancelled")) return KitPalette::red;
    return KitPalette::grey;
}

QString PurchaseOrdersViewController::statusVerb(const QString& status) {
    if (status == QLatin1String("sent")) return translateDatabase("إرسال", "Send");
    if (status == QLatin1String("confirmed")) return translateDatabase("تأكيد", "Confirm");
    if (status == QLatin1String("received")) return translateDatabase("استلام", "Receive");
    if (status == QLatin1String("cancelled")) return translateDatabase("إلغاء", "Cancel");
    return status;
}

QString PurchaseOrdersViewController::route(const char* suffix) const {
    return (isLocal() ? QStringLiteral("/local-purchase-orders_") : QStringLiteral("/online-purchase-orders_")) +
           QLatin1String(suffix);
}

void PurchaseOrdersViewController::goToAdd() {
    if (!PermissionService::guard(PermissionService::can(QStringLiteral("can_edit_invoice")))) return;
    Navigator::get()->to(route("add"));
}

void PurchaseOrdersViewController::goToEdit(const PurchaseOrderModel& order) {
    if (!PermissionService::guard(PermissionService::can(QStringLiteral("can_edit_invoice")))) return;
    Navigator::get()->to(route("edit"), QVariantMap{{QStringLiteral("order"), QVariant::fromValue(order)}});
}

void PurchaseOrdersViewController::printOrder(const PurchaseOrderModel& order) {
    Navigator::get()->to(route("print"), QVariantMap{{QStringLiteral("order"), QVariant::fromValue(order)}});
}

std::optional<PurchaseOrderModel> PurchaseOrdersViewController::findOrder(qint64 id) const {
    for (const PurchaseOrderModel& o : orders)
        if (o.id == id) return o;
    return std::nullopt;
}

void PurchaseOrdersViewController::removeOrder(qint64 id) {
    QList<PurchaseOrderModel> kept = orders.all();
    kept.removeIf([id](const PurchaseOrderModel& o) { return o.id == id; });
    orders.setRows(std::move(kept));
    bumpList();
}

void PurchaseOrdersViewController::showSuccess(const QString& message) {
    CustomDefaultDialogs::success(translateDatabase("نجاح", "Success"), message);
}

void PurchaseOrdersViewController::showError(const QString& message) {
    CustomDefaultDialogs::error(translateDatabase("خطأ", "Error"), message);
}

void PurchaseOrdersViewController::deleteOrder(qint64 id) {
    if (!PermissionService::guard(PermissionService::can(QStringLiteral("can_delete_invoice")))) return;
    DialogPresenter::Request r;
    r.kind = DialogPresenter::Kind::Confirm;
    // Each system words the question its own way.
    r.title = isLocal() ? translateDatabase("تأكيد الحذف", "Confirm Delete")
                        : translateDatabase("تأكيد الحذف", "Confirm Deletion");
    r.message = isLocal() ? translateDatabase("هل تريد حذف أمر الشراء؟", "Delete this purchase order?")
                          : translateDatabase("هل تريد حذف أمر الشراء؟", "Do you want to delete this purchase order?");
    r.confirmText = translateDatabase("حذف", "Delete");
    r.cancelText = translateDatabase("إلغاء", "Cancel");
    r.destructive = true;
    r.id = QStringLiteral("purchaseOrderDelete");
    QPointer<PurchaseOrdersViewController> self(this);
    DialogPresenter::get()->show(r, [self, id](bool yes) {
        if (yes && self) self->doDelete(id);
    });
}

void PurchaseOrdersViewController::updateStatus(qint64 id, const QString& status) {
    const QString verb = statusVerb(status);
    const QString question = translateDatabase(QStringLiteral("هل تريد ") + verb + QStringLiteral(" هذا الأمر؟"),
                                               QStringLiteral("Do you want to ") + verb + QStringLiteral(" this order?"));
    QPointer<PurchaseOrdersViewController> self(this);
    DialogPresenter::confirm(
        translateDatabase("تأكيد", "Confirm"), question, translateDatabase("نعم", "Yes"), translateDatabase("لا", "No"),
        [self, id, status](bool yes) {
            if (yes && self) self->doUpdateStatus(id, status);
        },
        QStringLiteral("purchaseOrderStatus"));
}

QList<PurchaseOrdersViewController::PaymentChoice> PurchaseOrdersViewController::paymentChoices() const {
    QList<PaymentChoice> methods{{QStringLiteral("cash"), translateDatabase("نقدي", "Cash")}};
    if (!isLocal()) methods.append({QStringLiteral("bank"), translateDatabase("بنكي", "Bank")});
    methods.append({QStringLiteral("deferred"), translateDatabase("آجل", "Deferred")});
    return methods;
}

void PurchaseOrdersViewController::convertToInvoice(qint64 id) {
    if (!PermissionService::guard(PermissionService::can(QStringLiteral("can_approve_invoice")))) return;
    // The method starts as "cash" every time; the percentages are the
    // order's own as loaded.
    const QString initial = QStringLiteral("cash");
    const std::optional<PurchaseOrderModel> order = findOrder(id);
    const double tax = order ? order->taxPercent : 0;
    const double discount = order ? order->discountPercent : 0;
    if (!m_askPayment) {
        Console::print(QStringLiteral("⚠️ no payment dialog for the conversion"));
        return;
    }
    QPointer<PurchaseOrdersViewController> self(this);
    m_askPayment(paymentChoices(), initial, [self, id, tax, discount](const std::optional<QString>& method) {
        if (method && self) self->doConvert(id, *method, tax, discount);
    });
}
