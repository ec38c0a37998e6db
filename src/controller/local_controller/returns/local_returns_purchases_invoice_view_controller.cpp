#include "controller/local_controller/returns/local_returns_purchases_invoice_view_controller.h"

#include "core/localization/my_translation.h"

LocalReturnsPurchasesInvoiceViewControllerImp::LocalReturnsPurchasesInvoiceViewControllerImp(QObject* parent)
    : ReturnsRegisterController(ReturnSide::Purchases, parent) {}

QString LocalReturnsPurchasesInvoiceViewControllerImp::loadFailureMessage(const QString& why) const {
    Q_UNUSED(why);
    return txt("479");
}

QString LocalReturnsPurchasesInvoiceViewControllerImp::detailsMissingMessage() const { return txt("502"); }
