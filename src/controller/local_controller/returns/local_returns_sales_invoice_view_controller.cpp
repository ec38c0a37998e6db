#include "controller/local_controller/returns/local_returns_sales_invoice_view_controller.h"

#include "core/localization/my_translation.h"

LocalReturnsSalesInvoiceViewControllerImp::LocalReturnsSalesInvoiceViewControllerImp(QObject* parent)
    : ReturnsRegisterController(ReturnSide::Sales, parent) {}

QString LocalReturnsSalesInvoiceViewControllerImp::loadFailureMessage(const QString& why) const {
    return txt("502") + why;
}

QString LocalReturnsSalesInvoiceViewControllerImp::detailsMissingMessage() const { return txt("503"); }
