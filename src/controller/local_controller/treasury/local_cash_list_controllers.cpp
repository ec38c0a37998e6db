#include "controller/local_controller/treasury/local_bank_controller.h"
#include "controller/local_controller/treasury/local_treasury_controller.h"

#include "core/services/service_registry.h"

QList<TreasuryModel> LocalTreasuryControllerImp::filteredTreasuries() const {
    QList<TreasuryModel> out;
    for (int i : m_shown) out.append(TreasuryModel::fromJson(m_all.at(i)));
    return out;
}

LocalTreasuryControllerImp* LocalTreasuryControllerImp::findOrCreate() {
    if (auto* c = Services::find<LocalTreasuryControllerImp>()) return c;
    return Services::put<LocalTreasuryControllerImp>(new LocalTreasuryControllerImp);
}

QList<BankModel> LocalBankControllerImp::filteredBanks() const {
    QList<BankModel> out;
    for (int i : m_shown) out.append(BankModel::fromJson(m_all.at(i)));
    return out;
}

LocalBankControllerImp* LocalBankControllerImp::findOrCreate() {
    if (auto* c = Services::find<LocalBankControllerImp>()) return c;
    return Services::put<LocalBankControllerImp>(new LocalBankControllerImp);
}
