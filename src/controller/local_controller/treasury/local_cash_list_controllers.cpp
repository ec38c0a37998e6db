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

void LocalBankControllerImp::search(const QString& text) {
    if (text.isEmpty()) {
        showEverything();
    } else {
        const QString lower = text.toLower();
        m_shown.clear();
        for (int i = 0; i < m_all.size(); ++i)
            if (matchesName(m_all.at(i), lower)) m_shown.append(i);
    }
    Q_EMIT changed();
}

LocalBankControllerImp* LocalBankControllerImp::findOrCreate() {
    if (auto* c = Services::find<LocalBankControllerImp>()) return c;
    return Services::put<LocalBankControllerImp>(new LocalBankControllerImp);
}
