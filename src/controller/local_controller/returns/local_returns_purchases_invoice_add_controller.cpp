/*
 * Supplies the purchase side's choices to the shared return entry controller. Both lists are asked
 * from ReturnChoices on every call and not kept, so a change of language shows next time.
 */
#include "controller/local_controller/returns/local_returns_purchases_invoice_add_controller.h"

#include "data/model/returns/return_choices.h"

LocalReturnsPurchasesInvoiceAddControllerImp::LocalReturnsPurchasesInvoiceAddControllerImp(QObject* parent)
    : ReturnEntryController(ReturnSide::Purchases, parent) {}

QStringList LocalReturnsPurchasesInvoiceAddControllerImp::returnReasons() const { return ReturnChoices::reasonValues(); }

QStringList LocalReturnsPurchasesInvoiceAddControllerImp::returnRefundMethod() const {
    return ReturnChoices::refundMethodValues(true);
}
