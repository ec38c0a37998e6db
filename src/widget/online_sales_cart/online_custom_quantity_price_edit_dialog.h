#pragma once

#include "widget/sales/cart_dialogs/custom_quantity_price_edit_dialog.h"

// The online register's quantity and price dialog for a saved sales line is
// the till's: a fractional quantity is kept as typed, and a quantity or
// price not above 0 is refused ("106") before the caller is asked.
using OnlineCustomQuantityPriceEditDialog = CustomQuantityPriceEditDialog;
