#pragma once

#include "widget/returns/return_barcode_listener_input.h"

// The online sales entry's hidden scanner field is the entry page's own.
using OnlineReturnsSalesBarcodeListenerInput = ReturnBarcodeListenerInput;
