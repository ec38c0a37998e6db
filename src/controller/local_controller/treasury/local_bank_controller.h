#pragma once

#include "controller/treasury/cash_list_controller.h"
#include "data/model/bank_model.h"

// The bank list of "/local-bank-view".
class LocalBankControllerImp : public CashListController {
    Q_OBJECT
public:
    explicit LocalBankControllerImp(QObject* parent = nullptr) : CashListController(CashKind::Bank, parent) {}

    int getActiveBanksCount() const { return getActiveCount(); }
    void goToAddBank() const { goToAdd(); }
    void goToEditBank(int index) const { goToEdit(index); }
    void deleteBank(const QString& id) { deleteRecord(id); }

protected:
    QVariantMap recordJson(const QVariantMap& row) const override { return BankModel::fromJson(row).toJson(); }
};

using LocalBankController = LocalBankControllerImp;
