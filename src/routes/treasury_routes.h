#pragma once

#include "routes/app_route.h"

// The routes of the local cash boxes and bank accounts: lists, forms,
// movement screens, and the transfer page's frame.
namespace TreasuryRoutes {

AppRoute localTreasuryView();
AppRoute localTreasuryAdd();
AppRoute localTreasuryEdit();
AppRoute localTreasuryTransactions();
AppRoute localBankView();
AppRoute localBankAdd();
AppRoute localBankEdit();
AppRoute localBankTransactions();
AppRoute localTransferView();
AppRoute onlineTreasuryView();
AppRoute onlineBankView();
AppRoute onlineTreasuryAdd();
AppRoute onlineTreasuryEdit();
AppRoute onlineBankAdd();
AppRoute onlineBankEdit();
AppRoute onlineTreasuryTransactions();
AppRoute onlineBankTransactions();

}  // namespace TreasuryRoutes
