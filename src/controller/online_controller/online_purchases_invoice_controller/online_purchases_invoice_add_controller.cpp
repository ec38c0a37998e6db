#include "controller/online_controller/online_purchases_invoice_controller/online_purchases_invoice_add_controller.h"

#include "controller/online_controller/online_items_controller/online_items_add_controller.h"
#include "controller/online_controller/online_purchases_cart_controller/online_purchases_cart_controller.h"
#include "controller/online_controller/parties/online_supplier_view_controller.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "data/data_source/remote/items_data/online_items_rows.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

OnlinePurchasesInvoiceAddControllerImp::OnlinePurchasesInvoiceAddControllerImp(QObject* parent)
    : PurchaseEntryController(parent), m_data(Crud::get()) {}

OnlinePurchasesInvoiceAddControllerImp::~OnlinePurchasesInvoiceAddControllerImp() = default;

OnlinePurchasesInvoiceAddControllerImp* OnlinePurchasesInvoiceAddControllerImp::findOrCreate() {
    if (auto* c = Services::find<OnlinePurchasesInvoiceAddControllerImp>()) return c;
    return Services::put<OnlinePurchasesInvoiceAddControllerImp>(new OnlinePurchasesInvoiceAddControllerImp);
}

void OnlinePurchasesInvoiceAddControllerImp::onInit() {
    watchFocus(&searchFocusNode);
    QPointer<OnlinePurchasesInvoiceAddControllerImp> self(this);
    m_branches.ensureBranchesInitialized([self] {
        if (!self) return;
        self->getCategories();
        self->showAllItems();
    });
}

Crud::FormFields OnlinePurchasesInvoiceAddControllerImp::requestFields() const {
    const QString type = prefs().getString(QStringLiteral("userType"));
    Crud::FormFields f{{QStringLiteral("user_type"), type.isEmpty() ? QStringLiteral("user") : type}};
    if (!m_branches.canViewAllBranches() && m_branches.selectedBranchId())
        f.append({QStringLiteral("branch_id"), *m_branches.selectedBranchId()});
    return f;
}

// ---- loads ----

void OnlinePurchasesInvoiceAddControllerImp::showAllItems() {
    chooseCategory(std::nullopt, std::nullopt);
    // A category's reply still on its way is no longer wanted.
    ++m_categoryLoad;
    const quint64 load = ++m_allLoad;
    filterData();
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    m_data.getAllItemsData(requestFields(), this, [this, load](const CrudResult& r) {
        if (load != m_allLoad) return;
        takeAllItemsReply(r);
    });
}

void OnlinePurchasesInvoiceAddControllerImp::takeAllItemsReply(const CrudResult& r) {
    if (!r.isSuccess()) {
        setStatus(r.status);
        Q_EMIT changed();
        return;
    }
    CrudListReader::Outcome outcome;
    QList<ItemsModel> items = OnlineItemsRows::fromReply(QByteArrayView(r.body), &outcome);
    if (!outcome.ok) {
        setStatus(StatusRequest::serverFailure);
    } else if (outcome.envelope.value(QStringLiteral("status")).toString() != QLatin1String("success")) {
        setStatus(StatusRequest::failure);
    } else if (!outcome.dataIsList) {
        setStatus(StatusRequest::failure);
        setLoadedItems({});
    } else {
        setStatus(StatusRequest::success);
        setLoadedItems(std::move(items));
    }
    Q_EMIT changed();
}

void OnlinePurchasesInvoiceAddControllerImp::getCategories() {
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    m_data.getCategoriesData(requestFields(), this, [this](const CrudResult& r) {
        if (!r.isSuccess()) {
            setStatus(r.status);
        } else if (r.data.value(QStringLiteral("status")).toString() != QLatin1String("success")) {
            setStatus(StatusRequest::failure);
        } else {
            setStatus(StatusRequest::success);
            const QJsonValue data = r.data.value(QStringLiteral("categories")).toObject().value(QStringLiteral("data"));
            if (data.isArray())
                for (const QJsonValue& v : data.toArray())
                    if (v.isObject()) appendCategory(v.toObject().toVariantMap());
        }
        Q_EMIT changed();
    });
}

void OnlinePurchasesInvoiceAddControllerImp::getItems(const QString& categoryId) {
    setShownItems({});
    const quint64 load = ++m_categoryLoad;
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    Crud::FormFields f = requestFields();
    f.append({QStringLiteral("id"), categoryId});
    m_data.getItemsData(f, this, [this, load](const CrudResult& r) {
        if (load != m_categoryLoad) return;
        if (!r.isSuccess()) {
            setStatus(r.status);
        } else if (r.data.value(QStringLiteral("status")).toString() != QLatin1String("success")) {
            setStatus(StatusRequest::failure);
        } else {
            setStatus(StatusRequest::success);
            const QJsonValue data = r.data.value(QStringLiteral("data"));
            if (data.isArray())
                setShownItems(OnlineItemsRows::fromArray(data.toArray()));
            else if (data.isObject())
                setShownItems(OnlineItemsRows::fromArray(QJsonArray{data}));
        }
        Q_EMIT changed();
    });
}

// ---- the line dialogs ----

OnlinePurchasesCartController* OnlinePurchasesInvoiceAddControllerImp::cart() {
    if (auto* c = Services::find<OnlinePurchasesCartController>()) return c;
    return Services::put<OnlinePurchasesCartController>(new OnlinePurchasesCartController);
}

PurchaseCartBase* OnlinePurchasesInvoiceAddControllerImp::purchaseCart() const { return cart(); }

PartyListOf<SupplierModel>* OnlinePurchasesInvoiceAddControllerImp::supplierList() const {
    return OnlineSupplierViewControllerImp::findOrCreate();
}

QStringList OnlinePurchasesInvoiceAddControllerImp::offeredUnits() const {
    auto* form = Services::find<OnlineItemsAddControllerImp>();
    return form ? unitNames(form->itemUnits()) : QStringList();
}

std::optional<QString> OnlinePurchasesInvoiceAddControllerImp::chosenUnit() const {
    auto* form = Services::find<OnlineItemsAddControllerImp>();
    return form ? form->selectedUnit() : std::nullopt;
}

void OnlinePurchasesInvoiceAddControllerImp::chooseUnit(const QString& unit) {
    if (auto* form = Services::find<OnlineItemsAddControllerImp>()) form->setSelectedUnit(unit);
}

void OnlinePurchasesInvoiceAddControllerImp::showAddToCartDialog(const ItemsModel& item) {
    // One item at a time: the loader takes every input until its units came.
    if (m_loadingUnits) return;
    pauseBarcodeListener();
    OnlineItemsAddControllerImp* form = OnlineItemsAddControllerImp::findOrCreate();
    m_loadingUnits = true;
    if (m_loader) m_loader(true);
    QPointer<OnlinePurchasesInvoiceAddControllerImp> self(this);
    QPointer<OnlineItemsAddControllerImp> formGuard(form);
    form->getUnitsForItem(item.itemsId.value_or(QString()), [self, formGuard, item] {
        if (!self) return;
        self->m_loadingUnits = false;
        if (self->m_loader) self->m_loader(false);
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
