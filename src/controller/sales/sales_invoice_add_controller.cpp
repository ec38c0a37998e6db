/*
 * Delays the first reading of categories and items until startBrowse calls back, and skips it if
 * the controller has been destroyed by then.
 */
#include "controller/sales/sales_invoice_add_controller.h"

#include <QPointer>

SalesInvoiceAddControllerImp::SalesInvoiceAddControllerImp(std::unique_ptr<ItemBrowse> browse, QObject* parent)
    : PosItemBrowser(std::move(browse), parent) {}

SalesInvoiceAddControllerImp::~SalesInvoiceAddControllerImp() = default;

void SalesInvoiceAddControllerImp::onInit() {
    QPointer<SalesInvoiceAddControllerImp> self(this);
    startBrowse([self] {
        if (!self) return;
        self->getCategories();
        self->showAllItems();
    });
}
