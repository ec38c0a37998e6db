#pragma once

#include "controller/treasury/cash_list_controller.h"

// The cash box list of "/local-treasury-view".
class LocalTreasuryControllerImp : public CashListController {
    Q_OBJECT
public:
    explicit LocalTreasuryControllerImp(QObject* parent = nullptr) : CashListController(CashKind::Treasury, parent) {}
};

using LocalTreasuryController = LocalTreasuryControllerImp;
