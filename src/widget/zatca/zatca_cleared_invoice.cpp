/*
 * Shows the cleared invoice's XML in a dialog and prints it as a laid-out document. Both paths
 * refuse an invoice without cleared content and otherwise start from decodedXml. Printing then
 * parses the XML, builds the document with the optional logo and hands it to the print output,
 * whose callback reports the result. One flag shared by all callers allows a single print at a
 * time.
 */
#include "widget/zatca/zatca_cleared_invoice.h"

#include "core/class/custom_default_dialogs.h"
#include "core/services/my_services.h"
#include "data/data_source/local/company_info/local_company_info_data.h"
#include "documents/print/print_output.h"
#include "documents/zatca_print/zatca_cleared_invoice_print.h"
#include "core/localization/my_translation.h"
#include "widget/general/dialog_host.h"
#include "widget/general/kit_palette.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QFile>
#include <QImage>
#include <QVBoxLayout>

namespace ZatcaClearedInvoice {

// Base64 is plain ASCII, so toLatin1 loses nothing; the decoded bytes are then read as UTF-8,
// which keeps Arabic text intact. For example "PGE+" becomes "<a>". A missing value gives an empty
// string, so callers test clearedInvoice first to tell it from empty content.
QString decodedXml(const ZatcaInvoice& invoice) {
    if (!invoice.clearedInvoice) return {};
    return QString::fromUtf8(QByteArray::fromBase64(invoice.clearedInvoice->toLatin1()));
}

void viewClearedInvoice(const ZatcaInvoice& invoice, QWidget* from) {
    if (!invoice.clearedInvoice) {
        CustomDefaultDialogs::warning(translateDatabase("تنبيه", "Notice"),
                                      translateDatabase("الفاتورة المعتمدة غير متوفرة", "Cleared invoice is not available"));
        return;
    }
    const QString xml = decodedXml(invoice);
    auto* d = new QDialog;
    d->setObjectName(QStringLiteral("zatcaXmlDialog"));
    // The dialog is shown with open(), which does not wait, so it has to delete itself when
    // closed.
    d->setAttribute(Qt::WA_DeleteOnClose);
    auto* col = new QVBoxLayout(d);
    auto* title = new QLabel(translateDatabase("الفاتورة المعتمدة XML", "Cleared Invoice XML"));
    QFont tf = title->font();
    tf.setPointSize(18);
    tf.setBold(true);
    title->setFont(tf);
    col->addWidget(title);
    auto* text = new QPlainTextEdit(xml);
    text->setObjectName(QStringLiteral("zatcaXmlText"));
    text->setReadOnly(true);
    // XML reads left to right even when the application's layout is right to left.
    text->setLayoutDirection(Qt::LeftToRight);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSize(11);
    text->setFont(mono);
    text->setFixedSize(700, 500);
    text->setStyleSheet(QStringLiteral("QPlainTextEdit { background: %1; }").arg(KitPalette::css(KitPalette::alpha(KitPalette::gold, 0.08))));
    col->addWidget(text);
    auto* row = new QHBoxLayout;
    auto* copy = new QPushButton(translateDatabase("نسخ XML", "Copy XML"));
    copy->setObjectName(QStringLiteral("zatcaCopyXml"));
    auto* close = new QPushButton(translateDatabase("إغلاق", "Close"));
    close->setObjectName(QStringLiteral("zatcaCloseXml"));
    close->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; }").arg(KitPalette::css(KitPalette::navy)));
    row->addWidget(copy);
    row->addWidget(close);
    row->addStretch();
    // Only now do the two buttons get the dialog as their parent; until then the row stands alone.
    col->addLayout(row);
    QObject::connect(close, &QPushButton::clicked, d, &QDialog::accept);
    // The XML is captured by value because the click comes after this function has returned.
    // accept() schedules the dialog's deletion, so nothing after it uses d.
    QObject::connect(copy, &QPushButton::clicked, d, [d, xml] {
        QApplication::clipboard()->setText(xml);
        d->accept();
        CustomDefaultDialogs::info(translateDatabase("تم النسخ", "Copied"),
                                   translateDatabase("تم نسخ XML إلى الحافظة", "XML copied to clipboard"));
    });
    embedInWindow(d, from);
    dimBehind(d);
    d->open();
}

namespace {
bool g_printing = false;

// The local company logo, when the company record names a readable file.
QImage localLogo() {
    if (prefs().getString(QStringLiteral("mode")) != QLatin1String("local")) return {};
    const QString path = LocalCompanyInfoData::readableCompanyRow().value(QStringLiteral("logo")).toString();
    if (path.isEmpty()) return {};
    // A file that is missing or cannot be decoded gives a null image, the same result as having no
    // logo.
    QImage img(path);
    return img;
}
}  // namespace

bool isPrinting() { return g_printing; }

// done runs once the print has ended, failed or been refused for lack of content. A call made
// while another print is running returns without a message and without calling done.
void printClearedInvoice(const ZatcaInvoice& invoice, QWidget* from, std::function<void()> done) {
    Q_UNUSED(from);
    // Holds done by value, since the print callback may run after this function has returned. The
    // flag is cleared first, so done sees isPrinting() as false and may start another print.
    auto finish = [done] {
        g_printing = false;
        if (done) done();
    };
    if (!invoice.clearedInvoice) {
        CustomDefaultDialogs::warning(translateDatabase("تنبيه", "Notice"),
                                      translateDatabase("الفاتورة المعتمدة غير متوفرة", "Approved invoice is not available"));
        // Calls done directly instead of finish: this call never set the flag, and clearing it
        // could release a print that is still running.
        if (done) done();
        return;
    }
    if (g_printing) return;
    g_printing = true;
    const QString failed = translateDatabase("فشل طباعة الفاتورة: ", "Failed to print invoice: ");
    const QString errorTitle = translateDatabase("خطأ", "Error");
    try {
        const ZatcaClearedInvoiceData data = ZatcaClearedInvoicePrint::parseXmlInvoice(decodedXml(invoice));
        const Print::PrintDocument doc = ZatcaClearedInvoicePrint::buildDocument(data, invoice.invoiceId, localLogo());
        PrintOutput* out = PrintOutput::get();
        // Thrown so that a missing output ends in the same handler as a parsing error; the user
        // sees "Failed to print invoice: no print output".
        if (!out) throw std::runtime_error("no print output");
        const QString okTitle = translateDatabase("نجح", "Success");
        const QString okText = translateDatabase("تم إعداد الفاتورة للطباعة", "Invoice prepared for printing");
        out->printWithDialog(doc, [finish, okTitle, okText, failed, errorTitle](const PrintOutcome& o) {
            if (!o.ok) CustomDefaultDialogs::error(errorTitle, failed + o.error);
            else CustomDefaultDialogs::success(okTitle, okText);
            finish();
        });
    } catch (const std::exception& e) {
        CustomDefaultDialogs::error(errorTitle, failed + QString::fromUtf8(e.what()));
        // Without this, an exception would leave g_printing set and block every later print.
        finish();
    }
}

}  // namespace ZatcaClearedInvoice
