#include "controller/local_controller/treasury/local_bank_controller.h"
#include "controller/local_controller/treasury/local_treasury_controller.h"

#include "core/services/service_registry.h"

LocalTreasuryControllerImp* LocalTreasuryControllerImp::findOrCreate() {
    if (auto* c = Services::find<LocalTreasuryControllerImp>()) return c;
    return Services::put<LocalTreasuryControllerImp>(new LocalTreasuryControllerImp);
}

LocalBankControllerImp* LocalBankControllerImp::findOrCreate() {
    if (auto* c = Services::find<LocalBankControllerImp>()) return c;
    return Services::put<LocalBankControllerImp>(new LocalBankControllerImp);
}
