/*
 * Ties the shared returns register to the purchases side and adds nothing else.
 */
#include "controller/local_controller/returns/local_returns_purchases_invoice_view_controller.h"

LocalReturnsPurchasesInvoiceViewControllerImp::LocalReturnsPurchasesInvoiceViewControllerImp(QObject* parent)
    : ReturnsRegisterController(ReturnSide::Purchases, parent) {}
