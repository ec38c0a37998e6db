#include "controller/local_controller/returns/local_returns_sales_invoice_add_controller.h"

#include "core/services/my_services.h"
#include "data/model/returns/return_choices.h"

LocalReturnsSalesInvoiceAddControllerImp::LocalReturnsSalesInvoiceAddControllerImp(QObject* parent)
    : ReturnEntryController(ReturnSide::Sales, parent) {}

QStringList LocalReturnsSalesInvoiceAddControllerImp::returnReasons() const {
    static const QStringList fixed = ReturnChoices::reasons(true);
    return fixed;
}

QStringList LocalReturnsSalesInvoiceAddControllerImp::returnRefundMethod() const {
    static const QStringList fixed = ReturnChoices::refundMethods(true);
    return fixed;
}

QString LocalReturnsSalesInvoiceAddControllerImp::storedUserId() const { return prefs().getString(QStringLiteral("id")); }
