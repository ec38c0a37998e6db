#pragma once

#include "core/class/newest_load.h"
#include "controller/branches/branches_mixin.h"
#include "controller/treasury/cash_list_controller.h"
#include "data/data_source/remote/treasury/online_treasury_data.h"

// The cash box and bank lists of the online system: the rows come from the
// company server for the selected branch, the filters and statistics run
// here over what came, and a delete goes to the server. Only the newest
// load started is applied.
class OnlineCashListController : public CashListController {
    Q_OBJECT
public:
    explicit OnlineCashListController(CashKind kind, QObject* parent = nullptr);

    BranchesMixin& branches() { return m_branches; }
    BranchesMixin* branchesMixin() override { return &m_branches; }
    QString routePrefix() const override { return QStringLiteral("/online-"); }

    void onInit() override;
    // Clears the rows and asks the server; the filters stay as they are and
    // every loaded row is shown.
    void getData() override;
    void deleteNow(const QString& id) override;

protected:
    BranchesMixin m_branches{this};
    OnlineTreasuryData m_treasuryData;
    OnlineBankData m_bankData;
    NewestLoad m_loads;
};

// "/online-treasury-view".
class OnlineTreasuryControllerImp : public OnlineCashListController {
    Q_OBJECT
public:
    explicit OnlineTreasuryControllerImp(QObject* parent = nullptr) : OnlineCashListController(CashKind::Treasury, parent) {}
};

// "/online-bank-view".
class OnlineBankControllerImp : public OnlineCashListController {
    Q_OBJECT
public:
    explicit OnlineBankControllerImp(QObject* parent = nullptr) : OnlineCashListController(CashKind::Bank, parent) {}
};

using OnlineTreasuryController = OnlineTreasuryControllerImp;
using OnlineBankController = OnlineBankControllerImp;
