#include "routes/treasury_routes.h"

#include "controller/treasury/cash_movements_controller.h"
#include "controller/local_controller/treasury/local_bank_controller.h"
#include "controller/local_controller/treasury/local_cash_form_controllers.h"
#include "controller/treasury/transfer_controller.h"
#include "controller/local_controller/treasury/local_treasury_controller.h"
#include "controller/online_controller/online_treasury_and_bank_controller/online_cash_form_controllers.h"
#include "controller/online_controller/online_treasury_and_bank_controller/online_cash_list_controllers.h"
#include "controller/online_controller/online_treasury_and_bank_controller/online_cash_movements_controllers.h"
#include "screen/local_screen/treasury/local_bank_add.h"
#include "screen/local_screen/treasury/local_bank_edit.h"
#include "screen/local_screen/treasury/local_bank_transactions_view.h"
#include "screen/local_screen/treasury/local_bank_view.h"
#include "screen/local_screen/treasury/local_transfer_view.h"
#include "screen/local_screen/treasury/local_treasury_add.h"
#include "screen/local_screen/treasury/local_treasury_edit.h"
#include "screen/local_screen/treasury/local_treasury_transactions_view.h"
#include "screen/local_screen/treasury/local_treasury_view.h"
#include "screen/online_screen/online_treasury_and_bank/online_bank_add.h"
#include "screen/online_screen/online_treasury_and_bank/online_bank_edit.h"
#include "screen/online_screen/online_treasury_and_bank/online_bank_transactions_view.h"
#include "screen/online_screen/online_treasury_and_bank/online_bank_view.h"
#include "screen/online_screen/online_treasury_and_bank/online_treasury_transactions_view.h"
#include "screen/online_screen/online_treasury_and_bank/online_treasury_add.h"
#include "screen/online_screen/online_treasury_and_bank/online_treasury_edit.h"
#include "screen/online_screen/online_treasury_and_bank/online_treasury_view.h"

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
    return cashRoute<LocalTransferView, TransferControllerImp>("/localTransferView", "LocalTransferView");
}

AppRoute onlineTreasuryView() {
    return cashRoute<OnlineTreasuryView, OnlineTreasuryControllerImp>("/online-treasury-view", "OnlineTreasuryView");
}
AppRoute onlineBankView() {
    return cashRoute<OnlineBankView, OnlineBankControllerImp>("/online-bank-view", "OnlineBankView");
}
AppRoute onlineTreasuryAdd() {
    return cashRoute<OnlineTreasuryAdd, OnlineTreasuryAddControllerImp>("/online-treasury-add", "OnlineTreasuryAdd");
}
AppRoute onlineTreasuryEdit() {
    return cashRoute<OnlineTreasuryEdit, OnlineTreasuryEditControllerImp>("/online-treasury-edit", "OnlineTreasuryEdit");
}
AppRoute onlineBankAdd() { return cashRoute<OnlineBankAdd, OnlineBankAddControllerImp>("/online-bank-add", "OnlineBankAdd"); }
AppRoute onlineBankEdit() {
    return cashRoute<OnlineBankEdit, OnlineBankEditControllerImp>("/online-bank-edit", "OnlineBankEdit");
}
AppRoute onlineTreasuryTransactions() {
    return cashRoute<OnlineTreasuryTransactionsView, OnlineTreasuryTransactionsControllerImp>(
        "/online-treasury-transactions", "OnlineTreasuryTransactionsView");
}
AppRoute onlineBankTransactions() {
    return cashRoute<OnlineBankTransactionsView, OnlineBankTransactionsControllerImp>("/online-bank-transactions",
                                                                                     "OnlineBankTransactionsView");
}

}  // namespace TreasuryRoutes
