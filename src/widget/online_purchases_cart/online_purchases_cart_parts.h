#pragma once

#include "widget/purchases/barcode_mode/custom_purchases_invoice_cart_barcode_mode.h"
#include "widget/purchases/custom_barcode_listener_input.h"
#include "widget/purchases/custom_purchases_invoice_cart_summary.h"
#include "widget/purchases/custom_purchases_supplier_dialog.h"

// The online purchase entry page's parts are the purchase parts of both
// systems, working on the online cart and entry controller through their
// shared bases; these are their online names.
using OnlineCustomPurchasesInvoiceCartSummary = CustomPurchasesInvoiceCartSummary;
using OnlineCustomBarcodeListenerInput = CustomBarcodeListenerInput;
using OnlineCustomPurchasesSupplierDialog = CustomPurchasesSupplierDialog;
using OnlineCustomPurchasesInvoiceCartBarcodeMode = CustomPurchasesInvoiceCartBarcodeMode;
