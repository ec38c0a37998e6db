#pragma once

#include "routes/app_route.h"

// The quotation registers and carts of both systems.
namespace QuoteRoutes {

AppRoute localQuoteInvoiceView();
AppRoute onlineQuoteInvoiceView();
AppRoute localQuoteInvoiceAdd();
AppRoute onlineQuoteInvoiceAdd();

}  // namespace QuoteRoutes
