#pragma once

#include "controller/returns/return_entry_controller.h"

// The purchase return entry page's controller: reasons and refund methods
// come in the interface language of the moment they are asked for.
class LocalReturnsPurchasesInvoiceAddControllerImp : public ReturnEntryController {
    Q_OBJECT
public:
    explicit LocalReturnsPurchasesInvoiceAddControllerImp(QObject* parent = nullptr);
    QStringList returnReasons() const override;
    QStringList returnRefundMethod() const override;

protected:
    QString storedUserId() const override { return {}; }
};
using LocalReturnsPurchasesInvoiceAddController = LocalReturnsPurchasesInvoiceAddControllerImp;
