/*
 * Fills the category list of the sale screen, then shows all items. A standard exception while
 * reading categories ends as a status, so the items are still asked for.
 */
#include "controller/local_controller/sales/local_sales_invoice_add_controller.h"

#include "core/class/crud_outcome.h"
#include "core/services/my_services.h"

#include <QVariant>

#include <exception>

LocalSalesInvoiceAddControllerImp::LocalSalesInvoiceAddControllerImp(QObject* parent)
    : LocalItemPages(parent), m_data(MyServices::instance()) {}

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
        // Provisional: an unsuccessful reply turns it into failure and an exception into
        // serverFailure before the last signal announces the result.
        setStatus(StatusRequest::success);
        if (CrudOutcome::succeeded(reply)) {
            // Rows are added to those already held, so this relies on being called once.
            for (const QVariant& row : reply.value(QStringLiteral("categories")).toList()) m_categories.append(row.toMap());
        } else {
            setStatus(StatusRequest::failure);
        }
    } catch (const std::exception&) {
        setStatus(StatusRequest::serverFailure);
    }
    Q_EMIT changed();
}
