#pragma once

#include "core/services/sqlite/return_settlement.h"

#include <QString>

// Which invoices a return takes back: the side the settlement rule knows.
// The table and column names a side uses are fixed here, never taken from input.
using ReturnSide = ReturnSettlement::Side;

struct ReturnSideNames {
    const char* invoices;       // sales_invoices / purchases_invoices
    const char* lines;          // sales_invoice_details / purchases_invoice_details
    const char* returns;        // returns_sales_invoices / returns_purchases_invoices
    const char* returnLines;    // returns_sales_invoice_details / returns_purchases_invoice_details
    const char* stockMove;      // return_sale / return_purchase
    const char* stockNote;      // the stock log's words before the invoice number
    const char* stockRefusal;   // the refusal when the stock routine says no
    const char* stockRefusalEn; // the same in English
    const char* entryKind;      // sales_return / purchase_return

    static const ReturnSideNames& of(ReturnSide side);
};

inline const ReturnSideNames& ReturnSideNames::of(ReturnSide side) {
    static const ReturnSideNames sales{"sales_invoices",
                                       "sales_invoice_details",
                                       "returns_sales_invoices",
                                       "returns_sales_invoice_details",
                                       "return_sale",
                                       "مرتجع مبيعات للفاتورة رقم: ",
                                       "فشل في تحديث المخزون للمنتج: ",
                                       "Stock could not be updated for the item: ",
                                       "sales_return"};
    static const ReturnSideNames purchases{"purchases_invoices",
                                           "purchases_invoice_details",
                                           "returns_purchases_invoices",
                                           "returns_purchases_invoice_details",
                                           "return_purchase",
                                           "مرتجع مشتريات للفاتورة رقم: ",
                                           "الكمية غير كافية للصنف: ",
                                           "Not enough of the item in stock: ",
                                           "purchase_return"};
    return side == ReturnSide::Sales ? sales : purchases;
}
