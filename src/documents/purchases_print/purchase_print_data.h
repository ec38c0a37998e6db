#pragma once

#include "data/model/company_info_model.h"
#include "documents/print/tax_invoice_line.h"

#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QString>

#include <optional>
#include "core/constant/kit_palette.h"

struct PurchaseInvoiceSnapshot;
class PurchaseInvoiceModel;

// One printed purchase line: the price as entered, the total with add-ons.
struct PurchasePrintLine {
    QString name;
    QString unit;  // empty when none
    double quantity = 0;
    double price = 0;
    double total = 0;
};

// The palette of the printed purchase documents.
namespace PurchasePalette {
inline const QColor navy = KitPalette::navy;
inline const QColor navyDark = KitPalette::darkNavy;
inline const QColor gold = KitPalette::gold;
inline const QColor bgLight = KitPalette::cream;
inline const QColor textMuted = KitPalette::grey;      // the first print's
inline const QColor reprintMuted = KitPalette::Tailwind::gray500;   // the register's documents
}  // namespace PurchasePalette

// Everything a printed purchase invoice shows, gathered once per print:
// from the snapshot the save committed (the first print) or from the stored
// rows (a reprint). The builders read only this, so the two prints differ
// only where these values do.
struct PurchasePrintData {
    bool reprint = false;
    bool online = false;  // the company server's invoice: its number's barcode heads the sheet and the roll
    bool thermal = false;
    bool wideRoll = false;
    bool detailed = false;
    bool stampOn = true;

    QString invoiceNumber;
    QString headerDate;  // the first print's date-time label, a reprint's stored date
    QString stampDate;   // yyyy-MM-dd
    QList<PurchasePrintLine> lines;
    QList<TaxInvoiceLine> detailedLines;  // prices before tax
    double detailedRate = 0;

    QString supplierName;
    QString supplierTaxNumber;
    QString paymentMethod;
    bool showQr = false;
    QString taxRateText;  // inside the roll's "Tax (…%):"
    double totalAmount = 0;
    double taxAmount = 0;
    double discountAmount = 0;
    double finalAmount = 0;

    QString companyName;
    QString qrSeller;  // the seller its QR code names, as the sales' codes do
    QString companyPhone;
    QString companyTaxNumber;
    QString companyAddress;
    QImage logo;
    QImage currency;
    QString qrText;

    // The first print of a just-saved purchase with the stored company
    // record and the invoice's stored created_at (its tax code's time; now
    // when unreadable); nullopt without a company record.
    static std::optional<PurchasePrintData> fromSnapshot(const PurchaseInvoiceSnapshot& saved,
                                                         const std::optional<CompanyInfoModel>& company,
                                                         const QString& storedCreatedAt);
    // A stored invoice with its lines, as the store reads it, with the stored
    // company record; nullopt when the record or its names are missing.
    static std::optional<PurchasePrintData> fromStored(const PurchaseInvoiceModel& invoice,
                                                       const std::optional<CompanyInfoModel>& company);

    // The online purchase just stored by the company server, with the
    // server's company record and logo; tax QR time: its acceptance.
    static PurchasePrintData fromSnapshot(const PurchaseInvoiceSnapshot& saved, const CompanyInfoModel& company,
                                          const QImage& logo);
    // An invoice as the company server sends it, with the server's company
    // record and logo: the date as sent, the QR time its created_at.
    static PurchasePrintData fromStored(const PurchaseInvoiceModel& invoice, const CompanyInfoModel& company,
                                        const QImage& logo);

    // "Purchase_Invoice_12.pdf" in the interface language.
    QString fileName() const;
    // Key "142" for cash, "143" otherwise.
    QString paymentText() const;
    bool cash() const { return paymentMethod == QLatin1String("cash"); }
    bool stamped() const { return cash() && stampOn; }
    // The supplier's tax number line on A4 and on the roll.
    bool supplierTaxOnA4() const;
    bool supplierTaxOnRoll() const;
    // Key "181" when tax was charged, else "180".
    QString title() const;

    // A stored created_at as a moment (local when it has no zone); invalid when unreadable.
    static QDateTime savedMoment(const QString& createdAt);
    // The first print's date-time label: "2025-03-07 9:5".
    static QString dateTimeLabel(const QDateTime& at);
};
