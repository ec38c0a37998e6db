#pragma once

#include "widget/returns/return_barcode_listener_input.h"

// The online purchases entry's hidden scanner field is the entry page's own.
using OnlineReturnsPurchasesBarcodeListenerInput = ReturnBarcodeListenerInput;
