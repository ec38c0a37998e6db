#include "controller/online_controller/online_sales_invoice_controller/online_sales_invoice_add_controller.h"

#include "data/data_source/local/items/pos_item_catalogue.h"
#include "core/functions/console_print.h"
#include "core/services/my_services.h"

#include <QPointer>

OnlineSalesInvoiceAddControllerImp::OnlineSalesInvoiceAddControllerImp(QObject* parent)
    : PosItemBrowser(parent), m_data(Crud::get()) {}

OnlineSalesInvoiceAddControllerImp::~OnlineSalesInvoiceAddControllerImp() = default;

void OnlineSalesInvoiceAddControllerImp::onInit() {
    QPointer<OnlineSalesInvoiceAddControllerImp> self(this);
    m_lists.branches().ensureBranchesInitialized([self] {
        if (!self) return;
        self->getCategories();
        self->showAllItems();
    });
}

Crud::FormFields OnlineSalesInvoiceAddControllerImp::requestFields() const {
    const Crud::FormFields f = m_lists.requestFields();
    QStringList shown;
    for (const auto& [k, v] : f) shown.append(k + QLatin1Char('=') + v.toString());
    Console::print(QStringLiteral("📦 item request: ") + shown.join(QLatin1Char(' ')));
    return f;
}

void OnlineSalesInvoiceAddControllerImp::showAllItems() {
    m_categoryIndex.reset();
    m_categoryId.reset();
    // The items read before stay shown, filtered, until the new ones come.
    filterData();
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    m_lists.requestAll(m_data, requestFields(), this, [this](const CrudResult& r) { takeAllItemsReply(r); });
}

void OnlineSalesInvoiceAddControllerImp::takeAllItemsReply(const CrudResult& r) {
    OnlineItemLists::Read read = OnlineItemLists::readAllItems(r, StatusRequest::serverException);
    setStatus(read.status);
    if (read.items && read.status == StatusRequest::success && m_showingCategory) {
        // A category was chosen meanwhile: it stays shown, and the
        // scanner and the search find every item all the same.
        QString keys;
        QList<qsizetype> starts;
        PosItemCatalogue::buildKeys(*read.items, keys, starts);
        m_allItems = std::move(*read.items);
        m_keys = std::move(keys);
        m_keyStarts = std::move(starts);
    } else if (read.items) {
        takeAllItems(std::move(*read.items));
    }
    Q_EMIT changed();
}

void OnlineSalesInvoiceAddControllerImp::getCategories() {
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    m_data.getCategoriesData(requestFields(), this, [this](const CrudResult& r) {
        setStatus(OnlineItemLists::readCategories(r, m_categories));
        Q_EMIT changed();
    });
}

void OnlineSalesInvoiceAddControllerImp::changeCategories(int index, const QString& categoryId) {
    m_categoryIndex = index;
    m_categoryId = categoryId;
    getItems(categoryId);
}

void OnlineSalesInvoiceAddControllerImp::getItems(const QString& categoryId) {
    m_showingCategory = true;
    m_categoryItems.clear();
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    m_lists.requestCategory(m_data, requestFields(), categoryId, this, [this](const CrudResult& r) {
        OnlineItemLists::Read read = OnlineItemLists::readCategoryItems(r);
        setStatus(read.status);
        if (read.items) m_categoryItems = std::move(*read.items);
        Q_EMIT changed();
    });
}
