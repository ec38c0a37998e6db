#pragma once

#include "controller/returns/return_entry_controller.h"

// The sales return entry page's controller: reasons and refund methods are
// the fixed Arabic lists in both interface languages (the shift closure
// matches the stored labels), and the return records the signed-in user.
class LocalReturnsSalesInvoiceAddControllerImp : public ReturnEntryController {
    Q_OBJECT
public:
    explicit LocalReturnsSalesInvoiceAddControllerImp(QObject* parent = nullptr);
    QStringList returnReasons() const override;
    QStringList returnRefundMethod() const override;

protected:
    QString storedUserId() const override;
};
using LocalReturnsSalesInvoiceAddController = LocalReturnsSalesInvoiceAddControllerImp;
