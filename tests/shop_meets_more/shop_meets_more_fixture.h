#pragma once

#include "purchases_print/purchase_print_fixture.h"

// A saved purchase, a recording output and recorded dialogs: what the shop
// meets when it prints or pays.
class WhatTheShopMeets : public PurchasePrintTest {};
