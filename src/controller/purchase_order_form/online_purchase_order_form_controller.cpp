/*
 * Runs the purchase order form against the server. The branch is settled first, because the
 * supplier and item requests both depend on it; their replies then fill the lists and, in edit
 * mode, complete the order's supplier and lines. A save sends the header as text fields and the
 * lines as one JSON text: a new order goes through the sent-once guard, an edit as a plain
 * request, and the answers of both end in one handler. Replies can arrive after the form is
 * closed, so the callbacks hold it through a QPointer and test that first.
 */
#include "controller/purchase_order_form/online_purchase_order_form_controller.h"

#include "data/data_source/remote/sent_once/sent_once_kind.h"
#include "controller/online_controller/purchase_orders/online_purchase_orders_view_controller.h"
#include "core/class/crud_outcome.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "data/data_source/remote/items_data/online_items_data.h"
#include "data/data_source/remote/parties/online_party_data.h"
#include "core/functions/json_read.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>

namespace {

// A missing navigator, argument or matching type gives a default-built model, not an error.
PurchaseOrderModel onlineOrderArgument() {
    const QVariantMap args = Navigator::get() ? Navigator::get()->arguments().toMap() : QVariantMap();
    return args.value(QStringLiteral("order")).value<PurchaseOrderModel>();
}

QString onlineFormUserType(const QString& fallback) {
    const QString t = prefs().getString(QStringLiteral("userType"));
    return t.isEmpty() ? fallback : t;
}

// QJsonDocument holds only an array or object at its top, so the value is wrapped in a one-element
// array and the two brackets are cut off again. Compact output has no spaces or line end, so
// exactly one character goes at each side: 2.5 becomes [2.5] and then 2.5. Quotes and control
// characters in texts come out escaped.
QByteArray jsonScalar(const QVariant& v) {
    const QByteArray doc = QJsonDocument(QJsonArray{QJsonValue::fromVariant(v)}).toJson(QJsonDocument::Compact);
    return doc.mid(1, doc.size() - 2);
}

// The fallback serves only for an absent or null message; an empty text from the server is
// returned as it is.
QString onlineReplyMessage(const QJsonObject& reply, const QString& fallback) {
    const QJsonValue m = reply.value(QStringLiteral("message"));
    if (m.isUndefined() || m.isNull()) return fallback;
    return m.isString() ? m.toString() : JsonRead::textOf(m.toVariant());
}

}  // namespace

void OnlinePurchaseOrderFormController::startLoads() {
    QPointer<OnlinePurchaseOrderFormController> self(this);
    m_branches.ensureBranchesInitialized([self] {
        if (!self) return;
        // Both loads read the selected branch, so a missing or empty choice is replaced by the
        // first branch before they start. Without branches the choice stays unset or empty and the
        // loads still run.
        const auto& chosen = self->m_branches.selectedBranchId();
        if ((!chosen || chosen->isEmpty()) && !self->m_branches.branches().isEmpty())
            self->m_branches.setSelectedBranchId(self->m_branches.branches().first().id);
        self->_loadSuppliers();
        self->_loadItems();
        Q_EMIT self->changed();
    });
}

void OnlinePurchaseOrderFormController::_loadSuppliers() {
    const QVariantMap fields{{QStringLiteral("user_type"), prefs().getString(QStringLiteral("userType"))},
                             {QStringLiteral("branch_id"), m_branches.selectedBranchId().value_or(QString())}};
    QPointer<OnlinePurchaseOrderFormController> self(this);
    OnlineSupplierData(Crud::get()).getData(fields, this, [self](const CrudResult& r) {
        if (!self) return;
        // A failed request is only noted on the console, and a reply that does not report success
        // changes nothing; in both cases the earlier suppliers stay.
        if (!r.isSuccess()) {
            Console::print(txt("263") + QStringLiteral(": ") + r.error);
        } else if (CrudOutcome::succeeded(r.data)) {
            self->suppliers.clear();
            for (const QJsonValue& v : r.data.value(QStringLiteral("data")).toArray())
                self->suppliers.append(SupplierModel::fromJson(v.toObject().toVariantMap()));
            Q_EMIT self->changed();
        }
        // Outside the branches above, so the order's supplier is looked up after a failure too, in
        // the list as it stands.
        if (self->isEdit()) self->selectOrderSupplier();
    });
}

void OnlinePurchaseOrderFormController::_loadItems() {
    Q_EMIT changed();
    // Here an unset user type is sent as "user", while the supplier request sends the stored text
    // unchanged.
    QVariantMap fields{{QStringLiteral("user_type"), onlineFormUserType(QStringLiteral("user"))}};
    // The branch narrows the catalogue only for a user who may not view all branches. Otherwise
    // the field is left out altogether, not sent empty.
    const auto& branch = m_branches.selectedBranchId();
    if (!m_branches.canViewAllBranches() && branch && !branch->isEmpty())
        fields.insert(QStringLiteral("branch_id"), *branch);
    QPointer<OnlinePurchaseOrderFormController> self(this);
    OnlineItemsData(Crud::get()).getData(fields, this, [self](const CrudResult& r) {
        if (!self) return;
        const StatusRequest status = CrudOutcome::ofList(r);
        if (status == StatusRequest::success) {
            QList<ItemsModel> loaded;
            const QJsonArray rows = r.data.value(QStringLiteral("data")).toArray();
            loaded.reserve(rows.size());
            for (const QJsonValue& v : rows) loaded.append(ItemsModel::fromJson(v.toObject().toVariantMap()));
            self->allItems = std::move(loaded);
        } else if (status == StatusRequest::empty) {
            // An empty catalogue is a valid answer: the list is cleared without an error dialog,
            // unlike the failure below.
            self->allItems.clear();
        } else {
            Console::print(r.error.isEmpty() ? CrudOutcome::word(r) : r.error);
            self->allItems.clear();
            CustomDefaultDialogs::error(txt("105"), txt("217"));
        }
        if (self->isEdit()) self->_enrichItemsWithUnits();
        Q_EMIT self->changed();
    });
}

// The text is put together by hand because QJsonObject sorts its keys, which would lose the order
// that orderedJson() gives. Names and values pass through jsonScalar, so they are escaped. Two
// lines give [{...},{...}], no lines give [].
QString OnlinePurchaseOrderFormController::_encodeItems() const {
    QByteArray out = "[";
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i) out += ',';
        out += '{';
        bool first = true;
        for (const auto& [key, value] : items[i].orderedJson()) {
            if (!first) out += ',';
            first = false;
            out += jsonScalar(key);
            out += ':';
            out += value.isNull() || !value.isValid() ? QByteArray("null") : jsonScalar(value);
        }
        out += '}';
    }
    out += ']';
    return QString::fromUtf8(out);
}

// A new order takes its supplier from the selection and adds branch and creator; an edit sends the
// id and falls back on the order's own supplier. No amounts are among the fields, only the
// percentages and the tax flag.
Crud::FormFields OnlinePurchaseOrderFormController::requestFields(bool asNew) const {
    Crud::FormFields f;
    QString supplierId;
    QString supplierName;
    if (asNew) {
        supplierId = selectedSupplier ? selectedSupplier->id.value_or(QString()) : QString();
        supplierName = selectedSupplier ? selectedSupplier->name.value_or(QString()) : QString();
        f.append({QStringLiteral("branch_id"), m_branches.selectedBranchId().value_or(QString())});
    } else {
        supplierId = supplierIdText();
        supplierName = supplierNameText();
        f.append({QStringLiteral("id"),
                  m_order && m_order->id ? QString::number(*m_order->id) : QString()});
    }
    // Without an id the field is left out, while the supplier's name is sent even when empty.
    if (!supplierId.isEmpty()) f.append({QStringLiteral("supplier_id"), supplierId});
    f.append({QStringLiteral("supplier_name"), supplierName});
    f.append({QStringLiteral("order_date"), orderDateCtrl.text()});
    // Sent even when empty, so a date cleared in an edit reaches the server as an empty text.
    f.append({QStringLiteral("expected_delivery_date"), deliveryDateCtrl.text()});
    f.append({QStringLiteral("tax_percent"), OnlinePurchaseOrdersData::percentText(taxPercent)});
    f.append({QStringLiteral("discount_percent"), OnlinePurchaseOrdersData::percentText(discountPercent)});
    f.append({QStringLiteral("tax_inclusive"), isTaxInclusive ? QStringLiteral("1") : QStringLiteral("0")});
    f.append({QStringLiteral("notes"), notesCtrl.text()});
    if (asNew)
        f.append({QStringLiteral("created_by"), prefs().getString(QStringLiteral("id"), QStringLiteral("1"))});
    f.append({QStringLiteral("items"), _encodeItems()});
    return f;
}

void OnlinePurchaseOrderFormController::send(bool asNew) {
    if (items.isEmpty()) {
        CustomDefaultDialogs::warning(translateDatabase("تنبيه", "Warning"),
                                      translateDatabase("يرجى إضافة بنود للأمر", "Please add items to the order"));
        return;
    }
    // Keeps a second click from sending the order again while a request is under way.
    if (statusRequest == StatusRequest::loading) return;
    setSaveState(StatusRequest::loading);
    QPointer<OnlinePurchaseOrderFormController> self(this);
    // Shared by adding and editing. It runs after send() has returned, so it keeps its own copies
    // of self and asNew.
    auto done = [self, asNew](const QJsonObject& reply) {
        if (!self) return;
        if (!CrudOutcome::succeeded(reply)) {
            self->statusRequest = StatusRequest::failure;
            CustomDefaultDialogs::error(
                translateDatabase("خطأ", "Error"),
                onlineReplyMessage(reply, asNew ? translateDatabase("فشل الحفظ", "Save failed")
                                                : translateDatabase("فشل التعديل", "Update failed")));
            Q_EMIT self->changed();
            return;
        }
        const QString message =
            asNew ? translateDatabase("أمر الشراء: ", "Purchase order: ") +
                        JsonRead::textOf(reply.value(QStringLiteral("order_number")).toVariant())
                  : translateDatabase("تم تعديل أمر الشراء", "Purchase order updated");
        // Set without a changed signal, since the next line leaves the form.
        self->statusRequest = StatusRequest::success;
        Navigator::get()->back();
        // Holds only the message, by value, because the form may be gone when the register calls
        // it. Without a register it runs at once.
        auto finish = [message] { CustomDefaultDialogs::success(translateDatabase("نجاح", "Success"), message); };
        if (auto* reg = Services::find<OnlinePurchaseOrdersViewControllerImp>())
            reg->load(finish);
        else
            finish();
    };
    if (asNew) {
        // Sent once: an order whose reply was lost is looked for on the
        // server's list of orders before it is sent again.
        const SentOnceKind& kind = SentOnceKinds::purchaseOrder();
        // The callback keeps a reference to kind, so the object behind it has to outlive the
        // request.
        kind.send(requestFields(true), this, [self, done, &kind](const OnlineSaleGuard::Outcome& o) {
            if (!self) return;
            using K = OnlineSaleGuard::Outcome::Kind;
            // Neither outcome tells whether the server accepted the order, so it is not marked as
            // failed; leaving the loading state lets the user save again. A cancelled send stays
            // silent.
            if (o.kind == K::Cancelled || o.kind == K::NoAnswer) {
                // The form stays as filled; a lost reply says it may already be saved.
                self->statusRequest = StatusRequest::none;
                if (o.kind == K::NoAnswer) CustomDefaultDialogs::error(translateDatabase("خطأ", "Error"), kind.unreadText(o));
                Q_EMIT self->changed();
                return;
            }
            // The remaining outcomes are put into the form of a plain reply, so success and
            // refusal are handled as for an edit.
            done(SentOnceKinds::asReply(kind, o).data);
        });
    } else
        m_data.editData(requestFields(false), this, done);
}

OnlinePurchaseOrdersAddControllerImp::OnlinePurchaseOrdersAddControllerImp(QObject* parent)
    : OnlinePurchaseOrderFormController(parent) {}

void OnlinePurchaseOrdersAddControllerImp::onInit() {
    startNew();
    startLoads();
}

OnlinePurchaseOrdersEditControllerImp::OnlinePurchaseOrdersEditControllerImp(QObject* parent)
    : OnlinePurchaseOrderFormController(parent) {}

void OnlinePurchaseOrdersEditControllerImp::onInit() {
    // Sets the order, its lines and its tax flag before the loads, whose replies are matched
    // against them.
    startFrom(onlineOrderArgument(), true);
    startLoads();
}
