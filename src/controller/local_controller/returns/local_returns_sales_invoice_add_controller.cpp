/*
 * Supplies the sales side's choices and the signed-in user's id to the shared return entry
 * controller. The id is read from the preferences at each call, so it follows a change of user.
 */
#include "controller/local_controller/returns/local_returns_sales_invoice_add_controller.h"

#include "core/services/my_services.h"
#include "data/model/returns/return_choices.h"

LocalReturnsSalesInvoiceAddControllerImp::LocalReturnsSalesInvoiceAddControllerImp(QObject* parent)
    : ReturnEntryController(ReturnSide::Sales, parent) {}

QStringList LocalReturnsSalesInvoiceAddControllerImp::returnReasons() const {
    return ReturnChoices::reasonValues();
}

QStringList LocalReturnsSalesInvoiceAddControllerImp::returnRefundMethod() const {
    return ReturnChoices::refundMethodValues();
}

QString LocalReturnsSalesInvoiceAddControllerImp::storedUserId() const { return prefs().getString(QStringLiteral("id")); }
