#pragma once

#include "controller/branches/branches_mixin.h"
#include "controller/treasury/cash_form_controller.h"
#include "data/data_source/remote/treasury/online_treasury_data.h"

// The four online cash box and bank forms: the local forms' fields and
// checks, with the branch of the record, the accounts of the company server
// and the save sent to it. A save that is refused or gets no answer leaves
// the form filled and usable, to be corrected and sent again.
class OnlineCashFormController : public CashFormController {
    Q_OBJECT
public:
    OnlineCashFormController(CashKind kind, bool edit, QObject* parent = nullptr);

    BranchesMixin& branches() { return m_branches; }
    BranchesMixin* branchesMixin() override { return &m_branches; }
    const std::optional<QString>& selectedBranchId() const { return m_branches.selectedBranchId(); }
    void onBranchChanged(const std::optional<QString>& id) override { m_branches.onBranchChanged(id); }

    void onInit() override;
    // Asks the server for the branch's asset accounts; a failure keeps the list.
    void _loadAccounts() override;
    bool unchanged() const override;
    QString listRoute() const override;

    // The fields of the save, in the order they are sent.
    Crud::FormFields addFields() const;
    Crud::FormFields editFields() const;

protected:
    void saveAdd() override;
    void saveEdit() override;

private:
    void send(bool edit);

    BranchesMixin m_branches{this};
    OnlineTreasuryData m_treasuryData;
    OnlineBankData m_bankData;
};

class OnlineTreasuryAddControllerImp : public OnlineCashFormController {
    Q_OBJECT
public:
    explicit OnlineTreasuryAddControllerImp(QObject* parent = nullptr)
        : OnlineCashFormController(CashKind::Treasury, false, parent) {}
    void addTreasury() { save(); }
};

class OnlineTreasuryEditControllerImp : public OnlineCashFormController {
    Q_OBJECT
public:
    explicit OnlineTreasuryEditControllerImp(QObject* parent = nullptr)
        : OnlineCashFormController(CashKind::Treasury, true, parent) {}
    void editTreasury() { save(); }
};

class OnlineBankAddControllerImp : public OnlineCashFormController {
    Q_OBJECT
public:
    explicit OnlineBankAddControllerImp(QObject* parent = nullptr) : OnlineCashFormController(CashKind::Bank, false, parent) {}
    void addBank() { save(); }
};

class OnlineBankEditControllerImp : public OnlineCashFormController {
    Q_OBJECT
public:
    explicit OnlineBankEditControllerImp(QObject* parent = nullptr) : OnlineCashFormController(CashKind::Bank, true, parent) {}
    void editBank() { save(); }
};
