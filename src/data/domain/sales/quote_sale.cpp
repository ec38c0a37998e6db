/*
 * Turns a quotation's lines into the lines of a sale, and those into the maps an invoice is built
 * from. soldLines settles the prices and amounts; invoiceLines does no arithmetic and passes on
 * whatever amounts its lines hold.
 */
#include "data/domain/sales/quote_sale.h"

#include "core/functions/document_totals.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"

#include <QVariantMap>

#include <cmath>

namespace QuoteSale {

QString arEn(const char* ar, const char* en) {
    return MyTranslation::currentLanguage() == QLatin1String("ar") ? QString::fromUtf8(ar) : QString::fromUtf8(en);
}

// The flag alone is not enough: at 0 percent there is no tax to put back, so soldLines returns
// such a quotation's lines unchanged.
bool soldWithTaxIncluded(const QuoteInvoiceModel& quote) {
    return quote.taxInclusive && quote.taxPercent > 0;
}

QList<QuoteInvoiceDetailModel> soldLines(const QuoteInvoiceModel& quote, const QList<QuoteInvoiceDetailModel>& lines) {
    if (!soldWithTaxIncluded(quote)) return lines;
    const double factor = 1.0 + quote.taxPercent / 100.0;
    QList<QuoteInvoiceDetailModel> out = lines;
    QList<double> amounts;
    amounts.reserve(out.size());
    double sum = 0;
    for (QuoteInvoiceDetailModel& d : out) {
        // The quotation keeps the entered price divided; a price entered in
        // halalas comes back as it was typed.
        const double entered = d.unitPrice * factor;
        // At 15 percent, a stored 8.6956521 gives 9.999999915, within 1e-6 of 10, so 10 is kept.
        // An entered 3.3333 is 0.0033 away from 3.33 and stays as it is.
        const double inHalalas = Money::round(entered);
        d.unitPrice = std::abs(entered - inHalalas) < 1e-6 ? inHalalas : entered;
        amounts.append(DocumentTotals::lineAmount(d.unitPrice * d.quantity + d.addonsPrice));
        sum += amounts.last();
    }
    // The lines hold what the quotation charged, its subtotal and tax, to
    // the halala.
    const double charged = Money::round(quote.totalAmount + quote.taxAmount);
    // Amounts rounded line by line can miss the charge: a sum of 10.01 against 10.00 is a gap of
    // 0.01, so shareOut works the amounts out again from the charge. The unit prices are left
    // alone.
    if (std::abs(Money::round(sum) - charged) >= 0.005) amounts = DocumentTotals::shareOut(charged, amounts);
    for (qsizetype i = 0; i < out.size(); ++i) out[i].totalPrice = amounts.at(i);
    return out;
}

QVariantList invoiceLines(const QList<QuoteInvoiceDetailModel>& lines) {
    QVariantList out;
    out.reserve(lines.size());
    for (const QuoteInvoiceDetailModel& d : lines)
        out.append(QVariantMap{{QStringLiteral("product_id"), d.productId.value_or(QStringLiteral(""))},
                               {QStringLiteral("product_name"), d.productName.value_or(QStringLiteral(""))},
                               {QStringLiteral("quantity"), d.quantity},
                               {QStringLiteral("unit_price"), d.unitPrice},
                               {QStringLiteral("total_price"), d.totalPrice},
                               {QStringLiteral("unit"), d.unit},
                               {QStringLiteral("addons"), QVariantList()},
                               {QStringLiteral("addons_price"), d.addonsPrice}});
    return out;
}

}  // namespace QuoteSale
