#pragma once

#include "data/model/quote_invoice_model.h"

#include <QList>
#include <QString>
#include <QVariantList>

// The sale a quotation becomes, as both systems' conversions make it.
namespace QuoteSale {

// The lines a quotation's sale keeps, as the till keeps a sale's: with
// prices entered with their tax (the quotation's flag), each unit price
// as entered and each amount the line's entered amount, together the
// quotation's subtotal and tax, so that the sale is kept with its flag
// and every later reader (its return, its paper) reads its stored
// amounts instead of working the divided prices out again; otherwise
// the quotation's lines as stored.
QList<QuoteInvoiceDetailModel> soldLines(const QuoteInvoiceModel& quote, const QList<QuoteInvoiceDetailModel>& lines);
// The sale keeps the quotation's prices with their tax.
bool soldWithTaxIncluded(const QuoteInvoiceModel& quote);
// The invoice lines of a conversion: the quotation's lines with their
// add-on totals and no add-on rows.
QVariantList invoiceLines(const QList<QuoteInvoiceDetailModel>& lines);
// The Arabic words in Arabic, the English ones otherwise.
QString arEn(const char* ar, const char* en);

}  // namespace QuoteSale
