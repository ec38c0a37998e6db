#pragma once

#include "controller/treasury/cash_list_controller.h"
#include "data/model/treasury_model.h"

// The cash box list of "/local-treasury-view".
class LocalTreasuryControllerImp : public CashListController {
    Q_OBJECT
public:
    explicit LocalTreasuryControllerImp(QObject* parent = nullptr) : CashListController(CashKind::Treasury, parent) {}

    int getActiveTreasuriesCount() const { return getActiveCount(); }
    void goToAddTreasury() const { goToAdd(); }
    void goToEditTreasury(int index) const { goToEdit(index); }
    void deleteTreasury(const QString& id) { deleteRecord(id); }

protected:
    QVariantMap recordJson(const QVariantMap& row) const override { return TreasuryModel::fromJson(row).toJson(); }
};

using LocalTreasuryController = LocalTreasuryControllerImp;
