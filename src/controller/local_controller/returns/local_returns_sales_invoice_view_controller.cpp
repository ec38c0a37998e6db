/*
 * Ties the shared returns register to the sales side and adds nothing else.
 */
#include "controller/local_controller/returns/local_returns_sales_invoice_view_controller.h"

LocalReturnsSalesInvoiceViewControllerImp::LocalReturnsSalesInvoiceViewControllerImp(QObject* parent)
    : ReturnsRegisterController(ReturnSide::Sales, parent) {}
