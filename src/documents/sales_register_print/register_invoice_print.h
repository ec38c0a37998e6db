#pragma once

#include "data/model/sales_invoice_model.h"
#include "documents/print/print_document.h"
#include "documents/print/print_palette.h"
#include "documents/print/tax_invoice_line.h"

#include <QColor>
#include <QImage>
#include <QString>

// What a reprint of a saved sales invoice is made from, read afresh at
// every reprint.
struct RegisterInvoicePrintData {
    SalesInvoiceModel invoice;
    QString companyName;
    QString address;
    QString phone;
    QString taxNumber;
    QString returnDays;
    QImage logo;
    QImage currency;
    QString qrText;
    QString employee;  // the signed-in user's name
    bool detailed = false;
    bool useAdditions = true;
    bool useStamp = true;
    bool useBarcode = true;
    bool printReturnPolicy = true;

    // The currency mark, the signed-in user's name and the template and
    // print switches as the preferences hold them.
    void readSettings();
};

// The register's own documents of one saved invoice: the A4 invoice and the
// 58 mm receipt (the till prints its sale on its own builders), and the
// pieces the printed list of invoices shares with them. Every quantity is
// printed in its shortest decimal form: a reprint must show 2.5, not 2.
class RegisterInvoicePrint : public SalePdfPalette {
public:
    // "Sales_Invoice12.pdf" / "فاتورة_مبيعات_12.pdf".
    static QString fileName(const SalesInvoiceModel& invoice);
    // The invoice's own date and time (DocumentTime).
    static QString invoiceDate(const SalesInvoiceModel& invoice);

    static Print::PrintDocument buildA4(const RegisterInvoicePrintData& d, const Print::PrintFont& font);
    static Print::PrintDocument buildRoll(const RegisterInvoicePrintData& d, const Print::PrintFont& font);

    static QList<TaxInvoiceLine> _detailedTaxLines(const SalesInvoiceModel& invoice, bool useAdditions);
    static Print::BlockPtr _buildFooter(const QString& phone, const QString& returnDays, bool isA4,
                                        bool showReturnTerms, bool printReturnPolicy, const QString& employee);
    static Print::BlockPtr _buildSummaryRow(const QString& label, double value, const QImage& currency, bool isTotal,
                                            const QColor& color = QColor());
    static Print::BlockPtr _cellViewSimple(const QString& text, double size, bool bold = false, bool alignStart = false);

private:
    static Print::BlockPtr _buildInvoiceHeader(const RegisterInvoicePrintData& d);
    static Print::BlockPtr _buildCustomerSection(const RegisterInvoicePrintData& d);
    static Print::BlockPtr _buildProductTable(const RegisterInvoicePrintData& d);
    static Print::BlockPtr _buildInvoiceSummary(const RegisterInvoicePrintData& d);
    static Print::BlockPtr _buildPaymentCashStamp(const RegisterInvoicePrintData& d, bool roll);
    static Print::BlockPtr _buildThermalInvoice(const RegisterInvoicePrintData& d, const Print::PrintFont& font);
};
