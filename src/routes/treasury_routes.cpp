#include "routes/treasury_routes.h"

#include "controller/local_controller/treasury/cash_movements_controller.h"
#include "controller/local_controller/treasury/local_bank_controller.h"
#include "controller/local_controller/treasury/local_cash_form_controllers.h"
#include "controller/local_controller/treasury/local_transfer_controller.h"
#include "controller/local_controller/treasury/local_treasury_controller.h"
#include "screen/local_screen/treasury/local_bank_add.h"
#include "screen/local_screen/treasury/local_bank_edit.h"
#include "screen/local_screen/treasury/local_bank_transactions_view.h"
#include "screen/local_screen/treasury/local_bank_view.h"
#include "screen/local_screen/treasury/local_transfer_view.h"
#include "screen/local_screen/treasury/local_treasury_add.h"
#include "screen/local_screen/treasury/local_treasury_edit.h"
#include "screen/local_screen/treasury/local_treasury_transactions_view.h"
#include "screen/local_screen/treasury/local_treasury_view.h"

namespace TreasuryRoutes {

namespace {

template <class Page, class C>
AppRoute cashRoute(const char* name, const char* pageClass) {
    return {QString::fromLatin1(name), QString::fromLatin1(pageClass), BindingKind::Single, {controllerOf<C>()},
            pageOf<Page>(), {}};
}

}  // namespace

AppRoute localTreasuryView() {
    return cashRoute<LocalTreasuryView, LocalTreasuryControllerImp>("/local-treasury-view", "LocalTreasuryView");
}
AppRoute localTreasuryAdd() {
    return cashRoute<LocalTreasuryAdd, LocalTreasuryAddControllerImp>("/local-treasury-add", "LocalTreasuryAdd");
}
AppRoute localTreasuryEdit() {
    return cashRoute<LocalTreasuryEdit, LocalTreasuryEditControllerImp>("/local-treasury-edit", "LocalTreasuryEdit");
}
AppRoute localTreasuryTransactions() {
    return cashRoute<LocalTreasuryTransactionsView, LocalTreasuryTransactionsControllerImp>(
        "/local-treasury-transactions", "LocalTreasuryTransactionsView");
}
AppRoute localBankView() { return cashRoute<LocalBankView, LocalBankControllerImp>("/local-bank-view", "LocalBankView"); }
AppRoute localBankAdd() { return cashRoute<LocalBankAdd, LocalBankAddControllerImp>("/local-bank-add", "LocalBankAdd"); }
AppRoute localBankEdit() { return cashRoute<LocalBankEdit, LocalBankEditControllerImp>("/local-bank-edit", "LocalBankEdit"); }
AppRoute localBankTransactions() {
    return cashRoute<LocalBankTransactionsView, LocalBankTransactionsControllerImp>("/local-bank-transactions",
                                                                                   "LocalBankTransactionsView");
}
AppRoute localTransferView() {
    return cashRoute<LocalTransferView, LocalTransferControllerImp>("/localTransferView", "LocalTransferView");
}

}  // namespace TreasuryRoutes
