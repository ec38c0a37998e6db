/*
 * Reads the print settings and copies a saved sale into the flat record that the layouts print
 * from. fromSaleRecord() takes over what the sale holds, plus the currency image and the user name
 * from the preferences; fromSavedSale() builds on it with time, company, logo and QR text. Prices
 * are copied as entered, and the effective functions take the tax out only when a layout asks.
 */
#include "documents/sales_print/pos_sale_print_data.h"

#include "core/functions/app_clock.h"

#include "core/constant/settings_keys.h"
#include "core/functions/console_print.h"
#include "core/functions/document_totals.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/preferences.h"
#include "dynamic_currency_image/load_dynamic_currency_image.h"
#include "documents/print/paper_choice.h"
#include "documents/report_docs/local_advanced_print_helper.h"
#include "documents/sales_register_print/register_invoice_qr.h"
#include "zatca_settings/services/zatca_tlv.h"

#include <algorithm>
#include <exception>

namespace {

// Tries ISO text with and without milliseconds, then the plain form with a space. Text that fits
// none gives an invalid time, which savedTimeOf() relies on.
QDateTime timeOf(const QString& stored) {
    const QString text = stored.trimmed();
    for (Qt::DateFormat f : {Qt::ISODateWithMs, Qt::ISODate}) {
        QDateTime at = QDateTime::fromString(text, f);
        // A time with Z or an offset is moved to local time: "2025-03-07T09:05:00Z" becomes 12:05
        // where the clock is three hours ahead. One without an offset is taken as local already.
        if (at.isValid()) return at.timeSpec() == Qt::LocalTime ? at : at.toLocalTime();
    }
    return QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// The invoice's time as the sale holds it; a sale whose time cannot be read
// prints with the moment of printing.
QDateTime savedTimeOf(const SavedSale& sale) {
    const QDateTime kept = timeOf(sale.createdAt);
    return kept.isValid() ? kept : AppClock::now();
}


}  // namespace

PosPrintSettings PosPrintSettings::read() {
    namespace K = SettingsKeys;
    const Preferences& p = prefs();
    PosPrintSettings s;
    // The stored value must equal this Arabic word exactly; anything else, or no value, means A4.
    s.thermal = p.getString(K::paperSize, QStringLiteral("A4")) == QStringLiteral("حراري");
    s.wideRoll = Print::wideRollChosen();
    s.detailed = p.getString(K::invoiceTemplateType, QStringLiteral("standard")) == QLatin1String("detailed");
    s.autoPrint = p.getBool(K::autoPrint, false);
    s.printerConfigured = p.getBool(K::printerConfigured, false);
    // A stored 0 or negative number still prints one copy.
    s.a4Copies = std::max(1, p.getInt(K::numberOfA4Copies, 1));
    s.rollCopies = std::max(1, p.getInt(K::numberOfCopies, 1));
    s.cashierCopy = p.getBool(K::printCashierCopy, true);
    s.customerFirst = p.getBool(K::printCustomerCopyFirst, true);
    // Department copies go with roll paper only, so thermal has to be read before this.
    s.kitchen = s.thermal && p.getBool(K::enableDepartmentPrinting, false);
    s.barcode = p.getBool(K::useInvoiceBarcode, true);
    s.stamp = p.getBool(K::useStamp, true);
    s.additions = p.getBool(K::useAdditions, true);
    s.returnPolicy = p.getBool(K::printReturnPolicy, true);
    return s;
}

// Time, company, logo and QR text are left unset here; the caller has to fill them before
// printing.
PosSalePrintData PosSalePrintData::fromSaleRecord(const SavedSale& sale) {
    PosSalePrintData d;
    d.invoiceNumber = sale.invoiceNumber();
    for (const SaleLine& l : sale.lines) {
        PosPrintLine line;
        line.name = l.productName;
        line.categoryId = l.categoryId;
        line.unit = l.unit;
        line.quantity = l.quantity;
        // Do not take tax out here: effectiveUnitPrice() and _detailedTaxLines() divide later, and
        // the tax would come off twice.
        line.price = l.unitPrice;
        line.addonsTotal = l.addonsPrice;
        for (const SaleLineAddon& a : l.addons) line.addons.append({a.name, a.price, a.quantity});
        d.lines.append(line);
    }
    // Without a customer both texts stay empty, and the A4 invoice then leaves its customer box
    // out.
    if (sale.customer) {
        d.customerName = sale.customer->name.value_or(QString());
        d.customerTaxNumber = sale.customer->taxNumber.value_or(QString());
    }
    d.paymentMethod = sale.paymentMethod;
    d.paymentKind = sale.paymentKind;
    d.deliveryNumber = sale.deliveryNumber;
    d.taxRate = sale.taxPercent;
    d.taxEnabled = sale.taxEnabled;
    d.taxInclusive = sale.taxInclusive;
    d.totalAmount = sale.totalAmount;
    d.taxAmount = sale.taxAmount;
    d.discountAmount = sale.discountAmount;
    d.finalAmount = sale.finalAmount;
    d.currency = QImage::fromData(loadDynamicCurrencyImage());
    d.userName = prefs().getString(QStringLiteral("name"));
    return d;
}

PosSalePrintData PosSalePrintData::fromSavedSale(const SavedSale& sale) {
    PosSalePrintData d = fromSaleRecord(sale);
    d.createdAt = savedTimeOf(sale);

    const CompanyInfoModel named = sale.company.value_or(CompanyInfoModel());
    // This has to come before the QR text, which uses the companyTaxNumber set here, as well as
    // the createdAt set above.
    d.nameCompany(named);
    d.logo = LocalAdvancedPrintHelper::_loadLogo(sale.company);
    d.qrText = RegisterInvoiceQr::make(ZatcaTlv::sellerName(named.nameAr.value_or(QString()), named.nameEn.value_or(QString())),
                                       d.companyTaxNumber, d.createdAt, d.finalAmount, d.taxAmount);
    return d;
}

// A missing field becomes empty text, which the layouts take as a sign to leave its line out.
void PosSalePrintData::nameCompany(const CompanyInfoModel& company) {
    companyName = company.paperName();
    companyPhone = company.phone.value_or(QString());
    companyTaxNumber = company.taxNumber.value_or(QString());
    companyAddress = company.address.value_or(QString());
    returnDays = company.returnDate.value_or(QString()).trimmed();
}

double PosSalePrintData::effectiveUnitPrice(const PosPrintLine& line) const {
    // At 15 %, a price of 115.00 that holds the tax gives 100.00.
    return dividesTax() ? line.price / (1.0 + taxRate / 100.0) : line.price;
}

double PosSalePrintData::effectiveTotal(const PosPrintLine& line) const {
    // A line of this sale prints its share of the sale's stored subtotal,
    // so the lines add up to it; a line copied out of it (a department's
    // copy) its own amount, divided when the prices hold the tax.
    qsizetype at = -1;
    // Compares addresses, not contents, because two lines of a sale may be alike in every field.
    for (qsizetype i = 0; i < lines.size() && at < 0; ++i)
        if (&lines[i] == &line) at = i;
    if (at < 0) return dividesTax() ? line.enteredTotal() / (1.0 + taxRate / 100.0) : line.enteredTotal();
    QList<double> amounts;
    amounts.reserve(lines.size());
    for (const PosPrintLine& l : lines) amounts.append(l.enteredTotal());
    // The shares are worked out from all the lines' amounts together, then this line's is picked
    // by position.
    return DocumentTotals::keptLineNets(totalAmount, amounts, dividesTax()).value(at);
}

QString PosSalePrintData::paymentText() const {
    // Deferred is tested first, so paymentKind does not matter for such a sale. Otherwise any kind
    // but cash_payment, even an empty one, prints text 442.
    if (paymentMethod == QLatin1String("deferred")) return txt("143");
    return paymentKind == QLatin1String("cash_payment") ? txt("292") : txt("442");
}
