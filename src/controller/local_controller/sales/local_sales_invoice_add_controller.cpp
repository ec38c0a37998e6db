#include "controller/local_controller/sales/local_sales_invoice_add_controller.h"

#include "core/class/crud_outcome.h"
#include "data/data_source/local/items/pos_item_catalogue.h"
#include "core/services/my_services.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite_service.h"

#include <QVariant>
#include <QVariantList>

#include <exception>

LocalSalesInvoiceAddControllerImp::LocalSalesInvoiceAddControllerImp(QObject* parent)
    : PosItemBrowser(parent), m_data(MyServices::instance()) {}

LocalSalesInvoiceAddControllerImp::~LocalSalesInvoiceAddControllerImp() = default;

void LocalSalesInvoiceAddControllerImp::onInit() {
    getCategories();
    showAllItems();
}

void LocalSalesInvoiceAddControllerImp::getCategories() {
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    try {
        const QVariantMap reply = m_data.getCategories();
        setStatus(StatusRequest::success);
        if (CrudOutcome::succeeded(reply)) {
            for (const QVariant& row : reply.value(QStringLiteral("categories")).toList()) m_categories.append(row.toMap());
        } else {
            setStatus(StatusRequest::failure);
        }
    } catch (const std::exception&) {
        setStatus(StatusRequest::serverFailure);
    }
    Q_EMIT changed();
}

void LocalSalesInvoiceAddControllerImp::showAllItems() {
    m_categoryIndex.reset();
    m_categoryId.reset();
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    try {
        // The catalogue kept since the last opening, unless items or
        // categories changed since.
        PosItemCatalogue::Snapshot catalogue = PosItemCatalogue::current(SqliteService::db());
        setStatus(StatusRequest::success);
        m_allItems = std::move(catalogue.items);
        m_keys = std::move(catalogue.keys);
        m_keyStarts = std::move(catalogue.keyStarts);
        filterData();
    } catch (const SqlRunner::Error&) {
        // The read failed: the cashier keeps the items loaded before.
        setStatus(StatusRequest::failure);
    } catch (const std::exception&) {
        setStatus(StatusRequest::serverFailure);
    }
    Q_EMIT changed();
}

void LocalSalesInvoiceAddControllerImp::changeCategories(int index, const QString& categoryId) {
    m_categoryIndex = index;
    m_categoryId = categoryId;
    getItems(categoryId);
    Q_EMIT changed();
}

void LocalSalesInvoiceAddControllerImp::getItems(const QString& categoryId) {
    m_showingCategory = true;
    m_categoryItems.clear();
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    bool ok = false;
    const qint64 id = categoryId.toLongLong(&ok);
    if (!ok) {
        setStatus(StatusRequest::serverFailure);
        Q_EMIT changed();
        return;
    }
    try {
        const QVariantMap reply = m_data.getItemsByCategory(id);
        setStatus(StatusRequest::success);
        if (!CrudOutcome::succeeded(reply)) {
            setStatus(StatusRequest::failure);
        } else {
            const QVariant data = reply.value(QStringLiteral("data"));
            if (data.typeId() == QMetaType::QVariantList) {
                for (const QVariant& row : data.toList()) m_categoryItems.append(ItemsModel::fromJson(row.toMap()));
            } else if (data.typeId() == QMetaType::QVariantMap) {
                m_categoryItems.append(ItemsModel::fromJson(data.toMap()));
            }
        }
    } catch (const std::exception&) {
        setStatus(StatusRequest::serverFailure);
    }
    Q_EMIT changed();
}
