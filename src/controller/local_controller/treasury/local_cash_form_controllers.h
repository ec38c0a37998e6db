#pragma once

#include "controller/treasury/cash_form_controller.h"

// The four form routes' controllers; each route's binding makes a fresh one.
class LocalTreasuryAddControllerImp : public CashFormController {
    Q_OBJECT
public:
    explicit LocalTreasuryAddControllerImp(QObject* parent = nullptr) : CashFormController(CashKind::Treasury, false, parent) {}
    void addTreasury() { save(); }
};

class LocalTreasuryEditControllerImp : public CashFormController {
    Q_OBJECT
public:
    explicit LocalTreasuryEditControllerImp(QObject* parent = nullptr) : CashFormController(CashKind::Treasury, true, parent) {}
    void editTreasury() { save(); }
};

class LocalBankAddControllerImp : public CashFormController {
    Q_OBJECT
public:
    explicit LocalBankAddControllerImp(QObject* parent = nullptr) : CashFormController(CashKind::Bank, false, parent) {}
    void addBank() { save(); }
};

class LocalBankEditControllerImp : public CashFormController {
    Q_OBJECT
public:
    explicit LocalBankEditControllerImp(QObject* parent = nullptr) : CashFormController(CashKind::Bank, true, parent) {}
    void editBank() { save(); }
};
