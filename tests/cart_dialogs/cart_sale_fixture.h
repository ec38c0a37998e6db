#pragma once

#include "support/sale_seed_test.h"

// The store's database ready to sell through the cart (see SaleSeedTest):
// "Tea" with the units box at 10 and carton at 100, "Cup" with the unit
// piece at 3, plenty of stock, a default cash box and bank, a signed-in
// administrator; the cart's tax rate is 0 so that the prices are the
// amounts owed, and it prints through nothing.
class CartSaleTest : public SaleSeedTest {};
