/*
 * Builds the routes of the cash box, bank and transfer screens, each through one template that
 * joins a page, a controller and a store. Lists, forms and movement screens exist for both systems
 * with the same controller classes; the store type decides whose data they work on. The transfer
 * screen is local and has a store of its own. No state is kept here: every call returns a newly
 * built AppRoute.
 */
#include "routes/treasury_routes.h"

#include "controller/treasury/cash_form_controller.h"
#include "controller/treasury/cash_list_controller.h"
#include "controller/treasury/cash_movements_controller.h"
#include "controller/treasury/transfer_controller.h"
#include "data/data_source/local/treasury/local_cash_store.h"
#include "data/data_source/local/treasury/local_transfer_store.h"
#include "data/data_source/remote/treasury/online_cash_store.h"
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

// A cash box, bank or transfer screen: its one controller over the system's store.
template <class Page, class C, class Store>
AppRoute cashOver(const char* name, const char* pageClass) {
    // The order of the type arguments is page, controller, store. Both strings are plain ASCII, so
    // Latin-1 decoding is enough. The closing empty braces leave the route without middleware, the
    // place where the administrators' routes put their guard.
    return {QString::fromLatin1(name), QString::fromLatin1(pageClass), BindingKind::Single, {controllerOver<C, Store>()},
            pageOf<Page>(), {}};
}

}  // namespace

AppRoute localTreasuryView() {
    // The hyphens in the name matter beyond navigation: the title table finds this screen by
    // "-treasury-view", the part after "/local", so renaming the route means changing that key as
    // well.
    return cashOver<LocalTreasuryView, TreasuryControllerImp, LocalCashStore>("/local-treasury-view", "LocalTreasuryView");
}
AppRoute localTreasuryAdd() {
    return cashOver<LocalTreasuryAdd, TreasuryAddControllerImp, LocalCashStore>("/local-treasury-add", "LocalTreasuryAdd");
}
AppRoute localTreasuryEdit() {
    return cashOver<LocalTreasuryEdit, TreasuryEditControllerImp, LocalCashStore>("/local-treasury-edit", "LocalTreasuryEdit");
}
AppRoute localTreasuryTransactions() {
    // The movement screens have a controller of their own instead of reusing the list's, though
    // both run over LocalCashStore.
    return cashOver<LocalTreasuryTransactionsView, TreasuryTransactionsControllerImp, LocalCashStore>(
        "/local-treasury-transactions", "LocalTreasuryTransactionsView");
}
// The bank routes use the same LocalCashStore as the cash boxes. What separates the two kinds is
// the controller class, so a treasury controller placed here would not be caught by the store
// type.
AppRoute localBankView() { return cashOver<LocalBankView, BankControllerImp, LocalCashStore>("/local-bank-view", "LocalBankView"); }
AppRoute localBankAdd() { return cashOver<LocalBankAdd, BankAddControllerImp, LocalCashStore>("/local-bank-add", "LocalBankAdd"); }
AppRoute localBankEdit() { return cashOver<LocalBankEdit, BankEditControllerImp, LocalCashStore>("/local-bank-edit", "LocalBankEdit"); }
AppRoute localBankTransactions() {
    return cashOver<LocalBankTransactionsView, BankTransactionsControllerImp, LocalCashStore>("/local-bank-transactions",
                                                                                   "LocalBankTransactionsView");
}
AppRoute localTransferView() {
    // The one route here over LocalTransferStore. Its name is in camel case, unlike its hyphenated
    // neighbours, and the title table accordingly lists it as "TransferView".
    return cashOver<LocalTransferView, TransferControllerImp, LocalTransferStore>("/localTransferView", "LocalTransferView");
}

AppRoute onlineTreasuryView() {
    // From here on the controllers are those of the local routes, and only the page, the store and
    // the names change. A change to TreasuryControllerImp therefore reaches both systems.
    return cashOver<OnlineTreasuryView, TreasuryControllerImp, OnlineCashStore>("/online-treasury-view", "OnlineTreasuryView");
}
AppRoute onlineBankView() {
    return cashOver<OnlineBankView, BankControllerImp, OnlineCashStore>("/online-bank-view", "OnlineBankView");
}
AppRoute onlineTreasuryAdd() {
    return cashOver<OnlineTreasuryAdd, TreasuryAddControllerImp, OnlineCashStore>("/online-treasury-add", "OnlineTreasuryAdd");
}
AppRoute onlineTreasuryEdit() {
    // The edit form has a controller class separate from the add form's, as on the local side.
    return cashOver<OnlineTreasuryEdit, TreasuryEditControllerImp, OnlineCashStore>("/online-treasury-edit", "OnlineTreasuryEdit");
}
AppRoute onlineBankAdd() { return cashOver<OnlineBankAdd, BankAddControllerImp, OnlineCashStore>("/online-bank-add", "OnlineBankAdd"); }
AppRoute onlineBankEdit() {
    return cashOver<OnlineBankEdit, BankEditControllerImp, OnlineCashStore>("/online-bank-edit", "OnlineBankEdit");
}
AppRoute onlineTreasuryTransactions() {
    return cashOver<OnlineTreasuryTransactionsView, TreasuryTransactionsControllerImp, OnlineCashStore>(
        "/online-treasury-transactions", "OnlineTreasuryTransactionsView");
}
AppRoute onlineBankTransactions() {
    // The page class text repeats the template's page type by hand; nothing ties the two together,
    // so they must be changed in step.
    return cashOver<OnlineBankTransactionsView, BankTransactionsControllerImp, OnlineCashStore>("/online-bank-transactions",
                                                                                     "OnlineBankTransactionsView");
}

}  // namespace TreasuryRoutes
