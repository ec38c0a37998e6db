/*
 * Gathers the values of a printed purchase invoice into one PurchasePrintData, so that the
 * builders need no settings, store or tax logic. There are four ways in, chosen by overload: a
 * snapshot or a stored invoice, each with the local company record (an optional) or the server's
 * (a plain record with its logo). Each path reads the print preferences and company first, then
 * the lines and amounts, and the QR text last, because that text is made from the seller, tax
 * number and amounts set before it. The stored paths also set their dates after the lines, while
 * the snapshot paths take them from the clock.
 */
#include "documents/purchases_print/purchase_print_data.h"

#include "core/functions/app_clock.h"

#include "core/constant/settings_keys.h"
#include "core/functions/document_totals.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/preferences.h"
#include "data/domain/document_time/document_time.h"
#include "data/model/purchase_invoice_model.h"
#include "data/model/purchase_invoice_snapshot.h"
#include "dynamic_currency_image/load_dynamic_currency_image.h"
#include "documents/report_docs/local_advanced_print_helper.h"
#include "documents/print/print_format.h"
#include "zatca_settings/services/zatca_tlv.h"

#include <cmath>

namespace {

// With no paper size saved the invoice goes to A4, with no template saved it is the standard one,
// and the stamp is on until it is turned off.
void readPurchasePrintPrefs(PurchasePrintData& d) {
    namespace K = SettingsKeys;
    const Preferences& p = prefs();
    // The Arabic word is the stored setting value, not a label, so it must not be translated or go
    // through txt(); any other value means A4.
    d.thermal = p.getString(K::paperSize, QStringLiteral("A4")) == QStringLiteral("حراري");
    d.wideRoll = p.getString(K::thermalPaperSize) == QLatin1String("80mm");
    d.detailed = p.getString(K::invoiceTemplateType, QStringLiteral("standard")) == QLatin1String("detailed");
    d.stampOn = p.getBool(K::useStamp, true);
}

// Missing company fields become empty strings, which the builders test with isEmpty() to leave a
// line out. The printed name goes through translateDatabase(), while the QR seller is worked out
// separately from both names.
void readPurchaseCompany(PurchasePrintData& d, const CompanyInfoModel& company) {
    const QString nameAr = company.nameAr.value_or(QString());
    const QString nameEn = company.nameEn.value_or(QString());
    d.companyName = translateDatabase(nameAr, nameEn);
    d.qrSeller = ZatcaTlv::sellerName(nameAr, nameEn);
    d.companyPhone = company.phone.value_or(QString());
    d.companyTaxNumber = company.taxNumber.value_or(QString());
    d.companyAddress = company.address.value_or(QString());
    d.logo = LocalAdvancedPrintHelper::_loadLogo(std::optional<CompanyInfoModel>(company));
    d.currency = QImage::fromData(loadDynamicCurrencyImage());
}

// One code per invoice: the time is the invoice's saved moment, whichever
// print carries it; an unreadable one falls back to now.
QString purchaseQr(const PurchasePrintData& d, const QString& createdAt) {
    // Call this after the company and the amounts are in d; called earlier it would encode an
    // empty seller or zero amounts. The moment is turned into UTC for the code, whatever zone the
    // saved text was in.
    QDateTime at = PurchasePrintData::savedMoment(createdAt);
    if (!at.isValid()) at = AppClock::now();
    return ZatcaTlv::qrText(d.qrSeller, d.companyTaxNumber, at.toUTC(), d.finalAmount, d.taxAmount);
}

}  // namespace

// Tries the formats in turn and stops at the first that reads; the last one takes a plain date and
// time with a space between them. Empty text fits none of them and gives an invalid QDateTime,
// which callers must check before use.
QDateTime PurchasePrintData::savedMoment(const QString& createdAt) {
    const QString text = createdAt.trimmed();
    QDateTime at = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!at.isValid()) at = QDateTime::fromString(text, Qt::ISODate);
    if (!at.isValid()) at = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return at;
}

QString PurchasePrintData::dateTimeLabel(const QDateTime& at) {
    // Hour and minute are written as plain numbers without leading zeros, so 14:00 becomes 14:0.
    return at.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ') + QString::number(at.time().hour()) +
           QLatin1Char(':') + QString::number(at.time().minute());
}

namespace {

// With prices that hold the tax, the standard lines print as the detailed
// ones share them out: before tax, adding up to the subtotal.
void standardLinesBeforeTax(PurchasePrintData& d, double divisor) {
    // A divisor of 1 means the entered prices are already before tax, and the standard lines stay
    // as they are. Otherwise this must run after TaxInvoiceLines::share(), since it copies the
    // prices and totals which that call has settled. The two lists are filled in the same loop, so
    // equal indexes mean the same product.
    if (divisor <= 1) return;
    for (qsizetype i = 0; i < d.lines.size() && i < d.detailedLines.size(); ++i) {
        d.lines[i].price = d.detailedLines[i].price;
        d.lines[i].total = d.detailedLines[i].total;
    }
}

void readCartLines(PurchasePrintData& d, const PurchaseInvoiceSnapshot& s) {
    d.invoiceNumber = s.invoiceNumber;
    // The clock is read once, so the header and the stamp cannot show different days when printing
    // runs past midnight.
    const QDateTime now = AppClock::now();
    d.headerDate = PurchasePrintData::dateTimeLabel(now);
    d.stampDate = now.toString(QStringLiteral("yyyy-MM-dd"));
    const bool arabic = Print::isArabic();
    // At 15 percent with tax included the divisor is 1.15, so an entered price of 115 becomes 100
    // before tax. With tax excluded, or a rate of 0, it is 1 and the division changes nothing.
    const double divisor = s.taxInclusive && s.taxPercent > 0 ? 1 + s.taxPercent / 100 : 1;
    for (const CartItemsModel& l : s.lines) {
        const QString name = (arabic ? l.items.itemsNameAr : l.items.itemsNameEn).value_or(QString());
        const QString unit = l.unit.value_or(QString());
        d.lines.append({name, unit, l.quantity, l.price, l.total()});
        d.detailedLines.append({.name = name, .unit = unit, .quantity = l.quantity, .price = l.price / divisor,
                                .total = l.total() / divisor});
    }
    d.detailedRate = s.taxPercent;
    if (s.supplier) {
        d.supplierName = s.supplier->name.value_or(QString());
        d.supplierTaxNumber = s.supplier->taxNumber.value_or(QString());
    }
    d.paymentMethod = s.paymentMethod;
    // Here the QR code follows the tax switch, so it is printed even when the tax comes to 0; a
    // stored invoice goes by its tax amount instead.
    d.showQr = s.taxEnabled;
    // The rate as text is preferred, and the number is used when that text is null; a text that is
    // empty but not null is kept.
    d.taxRateText = s.taxPercentText.isNull() ? QString::number(s.taxPercent) : s.taxPercentText;
    d.totalAmount = s.totalAmount;
    d.taxAmount = s.taxAmount;
    d.discountAmount = s.discountAmount;
    d.finalAmount = s.finalAmount;
    TaxInvoiceLines::share(d.detailedLines, d.totalAmount, d.taxAmount, divisor);
    standardLinesBeforeTax(d, divisor);
}

// Fills everything except headerDate, stampDate and qrText, which the two fromStored() overloads
// set afterwards because they read the creation time differently. Setting reprint also changes
// when the supplier's tax number is shown.
void readStoredLines(PurchasePrintData& d, const PurchaseInvoiceModel& inv) {
    d.reprint = true;
    // An invoice without an id is printed as number 0, and its file name carries the same number.
    d.invoiceNumber = QString::number(inv.id.value_or(0));
    const double rate = inv.taxPercent.value_or(0);
    const double subtotal = inv.totalAmount.value_or(0);
    double sum = 0;
    // The sum has to be complete before the lines are built, because the divisor it decides
    // applies to all of them. At 15 percent, lines adding up to 115 against a subtotal of 100 hold
    // the tax and are divided by 1.15; lines adding up to 100 are not.
    for (const PurchaseInvoiceDetailModel& l : inv.details) sum += l.totalPrice.value_or(0);
    // Whether the stored line amounts hold the tax is read from the amounts
    // themselves: a line sum clearly above the subtotal does.
    const double divisor = DocumentTotals::keptPricesIncludeTax(std::nullopt, subtotal, sum, rate) ? 1 + rate / 100 : 1;
    for (const PurchaseInvoiceDetailModel& l : inv.details) {
        const QString name = l.productName.value_or(QStringLiteral("-"));
        const QString unit = l.unit.value_or(QString());
        const double quantity = l.quantity.value_or(0);
        const double price = l.unitPrice.value_or(0);
        // A stored total wins even when it is 0; price times quantity is used only when none was
        // stored, so 3 pieces at 2.5 give 7.5.
        const double total = l.totalPrice ? *l.totalPrice : price * quantity;
        d.lines.append({name, unit, quantity, price, total});
        d.detailedLines.append(
            {.name = name, .unit = unit, .quantity = quantity, .price = price / divisor, .total = total / divisor});
    }
    d.detailedRate = rate;
    d.supplierName = inv.supplierName.value_or(QString());
    d.supplierTaxNumber = inv.supplierTaxNumber.value_or(QString());
    d.paymentMethod = inv.selectedPaymentMethod.value_or(QString());
    d.totalAmount = subtotal;
    d.taxAmount = inv.taxAmount.value_or(0);
    d.discountAmount = inv.discountAmount.value_or(0);
    d.finalAmount = inv.finalAmount.value_or(0);
    TaxInvoiceLines::share(d.detailedLines, d.totalAmount, d.taxAmount, divisor);
    standardLinesBeforeTax(d, divisor);
    d.showQr = d.taxAmount != 0;
    // The shown rate is rounded to a whole number, halves upwards: 14.5 becomes 15 and 7.4 becomes
    // 7. detailedRate keeps the unrounded rate for the detailed table.
    d.taxRateText = QString::number(static_cast<qint64>(std::floor(rate + 0.5)));
}

void readServerCompany(PurchasePrintData& d, const CompanyInfoModel& company, const QImage& logo) {
    d.companyName = company.paperName();
    // As every code of the shop names it, whatever the paper's language.
    d.qrSeller = ZatcaTlv::sellerName(company.nameAr.value_or(QString()), company.nameEn.value_or(QString()));
    d.companyPhone = company.phone.value_or(QString());
    d.companyTaxNumber = company.taxNumber.value_or(QString());
    d.companyAddress = company.address.value_or(QString());
    d.logo = logo;
    d.currency = QImage::fromData(loadDynamicCurrencyImage());
}

// Takes a moment already read, unlike purchaseQr(), and falls back to the present when it is
// invalid. It too needs the company and amounts filled in first.
QString onlineQr(const PurchasePrintData& d, const QDateTime& at) {
    return ZatcaTlv::qrText(d.qrSeller, d.companyTaxNumber, (at.isValid() ? at : AppClock::now()).toUTC(),
                            d.finalAmount, d.taxAmount);
}

// What every local printout starts from: the print preferences and the stored company.
PurchasePrintData localStart(const CompanyInfoModel& company) {
    PurchasePrintData d;
    readPurchasePrintPrefs(d);
    readPurchaseCompany(d, company);
    return d;
}

// What every online printout starts from: the print preferences and the server's company.
PurchasePrintData onlineStart(const CompanyInfoModel& company, const QImage& logo) {
    PurchasePrintData d;
    d.online = true;
    readPurchasePrintPrefs(d);
    readServerCompany(d, company, logo);
    return d;
}

}  // namespace

std::optional<PurchasePrintData> PurchasePrintData::fromSnapshot(const PurchaseInvoiceSnapshot& s,
                                                                 const std::optional<CompanyInfoModel>& company,
                                                                 const QString& storedCreatedAt) {
    if (!company) return std::nullopt;
    PurchasePrintData d = localStart(*company);
    readCartLines(d, s);
    // The printed header date is the time of printing, while the code carries the stored time, so
    // the two can differ.
    d.qrText = purchaseQr(d, storedCreatedAt);
    return d;
}

std::optional<PurchasePrintData> PurchasePrintData::fromStored(const PurchaseInvoiceModel& inv,
                                                               const std::optional<CompanyInfoModel>& company) {
    // Both names must be present, though they may be empty; the snapshot overload above asks only
    // for the record itself.
    if (!company || !company->nameAr || !company->nameEn) return std::nullopt;
    PurchasePrintData d = localStart(*company);
    readStoredLines(d, inv);
    const QString created = inv.createdAt.value_or(QString());
    d.headerDate = DocumentTime::text(created);
    const QDateTime at = DocumentTime::read(created);
    // When the creation time cannot be read, the stamp repeats the header text rather than staying
    // empty.
    d.stampDate = at.isValid() ? at.date().toString(QStringLiteral("yyyy-MM-dd")) : d.headerDate;
    d.qrText = purchaseQr(d, created);
    return d;
}

PurchasePrintData PurchasePrintData::fromSnapshot(const PurchaseInvoiceSnapshot& s, const CompanyInfoModel& company,
                                                  const QImage& logo) {
    PurchasePrintData d = onlineStart(company, logo);
    readCartLines(d, s);
    d.qrText = onlineQr(d, s.savedAt);
    return d;
}

PurchasePrintData PurchasePrintData::fromStored(const PurchaseInvoiceModel& inv, const CompanyInfoModel& company,
                                                const QImage& logo) {
    PurchasePrintData d = onlineStart(company, logo);
    readStoredLines(d, inv);
    d.headerDate = inv.createdAt.value_or(QString());
    const QDateTime at = savedMoment(d.headerDate);
    // The header shows the date as sent, but the stamp shows the local day: 2025-03-07T22:30Z is
    // stamped 2025-03-08 on a machine three hours ahead of UTC. An unreadable date leaves the
    // stamp date empty.
    d.stampDate = at.isValid() ? at.toLocalTime().toString(QStringLiteral("yyyy-MM-dd")) : QString();
    d.qrText = onlineQr(d, at);
    return d;
}

QString PurchasePrintData::fileName() const { return txt("179") + invoiceNumber + QStringLiteral(".pdf"); }

QString PurchasePrintData::paymentText() const { return cash() ? txt("142") : txt("143"); }

QString PurchasePrintData::title() const { return taxAmount > 0 ? txt("181") : txt("180"); }

// A first print shows whatever number was entered; a reprint shows it only when tax was charged.
bool PurchasePrintData::supplierTaxOnA4() const {
    if (supplierTaxNumber.isEmpty()) return false;
    return !reprint || taxAmount > 0;
}

bool PurchasePrintData::supplierTaxOnRoll() const {
    if (supplierTaxNumber.isEmpty()) return false;
    if (reprint) return taxAmount > 0;
    // Only a whole number above 0; anything else (letters, too many digits) is left out.
    bool ok = false;
    // The number is parsed only to decide whether the line appears; the text itself is what gets
    // printed. A 15-digit number passes, while one of 20 digits overflows, leaves ok false and
    // drops the line.
    const qlonglong n = supplierTaxNumber.trimmed().toLongLong(&ok);
    return ok && n > 0;
}
