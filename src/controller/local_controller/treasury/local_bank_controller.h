#pragma once

#include "controller/treasury/cash_list_controller.h"

// The bank list of "/local-bank-view".
class LocalBankControllerImp : public CashListController {
    Q_OBJECT
public:
    explicit LocalBankControllerImp(QObject* parent = nullptr) : CashListController(CashKind::Bank, parent) {}
};

using LocalBankController = LocalBankControllerImp;
