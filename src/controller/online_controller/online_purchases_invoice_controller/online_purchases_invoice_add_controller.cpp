#include "controller/online_controller/online_purchases_invoice_controller/online_purchases_invoice_add_controller.h"

#include "controller/items/item_add_controller.h"
#include "controller/parties/party_list_controller.h"
#include "controller/purchases/purchases_cart_controller.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"

#include <QPointer>

OnlinePurchasesInvoiceAddControllerImp::OnlinePurchasesInvoiceAddControllerImp(QObject* parent)
    : OnlinePurchasesEntry(parent), m_data(Crud::get()) {}

OnlinePurchasesInvoiceAddControllerImp::~OnlinePurchasesInvoiceAddControllerImp() = default;

void OnlinePurchasesInvoiceAddControllerImp::onInit() {
    watchFocus(&searchFocusNode);
    QPointer<OnlinePurchasesInvoiceAddControllerImp> self(this);
    m_lists.branches().ensureBranchesInitialized([self] {
        if (!self) return;
        self->getCategories();
        self->showAllItems();
    });
}

Crud::FormFields OnlinePurchasesInvoiceAddControllerImp::requestFields() const { return m_lists.requestFields(); }

// ---- loads ----

void OnlinePurchasesInvoiceAddControllerImp::showAllItems() {
    m_categoryIndex.reset();
    m_categoryId.reset();
    showHeldItems();
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    m_lists.requestAll(m_data, requestFields(), this, [this](const CrudResult& r) { takeAllItemsReply(r); });
}

void OnlinePurchasesInvoiceAddControllerImp::takeAllItemsReply(const CrudResult& r) {
    OnlineItemLists::Read read = OnlineItemLists::readAllItems(r, StatusRequest::serverFailure);
    setStatus(read.status);
    if (read.items) {
        m_lists.hold(std::move(*read.items));
        showHeldItems();
    }
    Q_EMIT changed();
}

void OnlinePurchasesInvoiceAddControllerImp::showHeldItems() {
    if (!searchQuery().isEmpty()) {
        searchNow();
        return;
    }
    dropSearch();
    m_shownSearch.clear();
    m_rows.setRows(m_lists.held());
}

void OnlinePurchasesInvoiceAddControllerImp::runSearch(const QString& text, quint64 token) {
    if (text.isEmpty()) {
        m_shownSearch.clear();
        m_rows.setRows(m_lists.held());
        Q_EMIT changed();
        return;
    }
    m_lists.searchHeld(this, searchGate(), text,
                            [this, token, text](QList<ItemsModel> found) {
                                if (!isNewestSearch(token)) return;
                                m_shownSearch = text;
                                m_rows.setRows(std::move(found));
                                Q_EMIT changed();
                            });
}

std::optional<ItemsModel> OnlinePurchasesInvoiceAddControllerImp::itemWithBarcode(const QString& code) {
    return m_lists.heldWithBarcode(code);
}

void OnlinePurchasesInvoiceAddControllerImp::getCategories() {
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    m_data.getCategoriesData(requestFields(), this, [this](const CrudResult& r) {
        QList<QVariantMap> categories;
        setStatus(OnlineItemLists::readCategories(r, categories));
        for (const QVariantMap& category : categories) m_categories.append(category);
        Q_EMIT changed();
    });
}

void OnlinePurchasesInvoiceAddControllerImp::getItems(const QString& categoryId) {
    dropSearch();
    m_shownSearch.clear();
    m_rows.setRows({});
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    m_lists.requestCategory(m_data, requestFields(), categoryId, this, [this](const CrudResult& r) {
        OnlineItemLists::Read read = OnlineItemLists::readCategoryItems(r);
        setStatus(read.status);
        if (read.items) {
            // A search waiting or running never replaces the category's items.
            dropSearch();
            m_shownSearch.clear();
            m_rows.setRows(std::move(*read.items));
        }
        Q_EMIT changed();
    });
}

// ---- the line dialogs ----

void OnlinePurchasesInvoiceAddControllerImp::showAddToCartDialog(const ItemsModel& item) {
    // One item at a time: the loader takes every input until its units came.
    if (m_loadingUnits) return;
    // The purchase's route registers the item form the units come from.
    ItemAddController* form = Services::find<ItemAddController>();
    if (!form) return;
    pauseBarcodeListener();
    m_loadingUnits = true;
    if (m_loader) m_loader(true);
    QPointer<OnlinePurchasesInvoiceAddControllerImp> self(this);
    QPointer<ItemAddController> formGuard(form);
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
