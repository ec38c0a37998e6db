#pragma once

#include "routes/app_route.h"

// The quotation registers of both systems.
namespace QuoteRoutes {

AppRoute localQuoteInvoiceView();
AppRoute onlineQuoteInvoiceView();

}  // namespace QuoteRoutes
