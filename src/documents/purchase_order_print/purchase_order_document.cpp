/*
 * Turns a purchase order into the data of a printed document, and sends a finished document to
 * paper. data() takes the price divisor from divisor() and fills lines and amounts with it, while
 * print() works on a document already laid out and follows the auto-print and configured flags of
 * its route.
 */
#include "documents/purchase_order_print/purchase_order_document.h"

#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "documents/print/print_route.h"
#include "documents/print/taxed_document_print.h"

namespace PurchaseOrderDocument {

double divisor(const PurchaseOrderModel& order) { return TaxedDocumentPrint::taxDivisor(order, order.items); }

DocumentPrintData data(const PurchaseOrderModel& order, const std::optional<CompanyInfoModel>& company, bool local,
                       const std::optional<QByteArray>& logoBytes) {
    DocumentPrintData d;
    d.title = translateDatabase("أمر شراء", "Purchase Order");
    // The order number comes first, then the id, then blank. An order with id 12 and no number is
    // headed 12, though shareName() still gives purchase_order.pdf.
    d.number = order.orderNumber ? *order.orderNumber : (order.id ? QString::number(*order.id) : QString());
    d.date = order.orderDate.value_or(QString());
    d.partyCaption = translateDatabase("المورد", "Supplier");
    d.partyName = order.supplierName.value_or(QString());
    TaxedDocumentPrint::fillLinesAndAmounts(d, order, order.items, divisor(order));
    d.detailed = prefs().getString(QStringLiteral("invoice_template_type")) == QLatin1String("detailed");
    d.notes = order.notes.value_or(QString());
    const CompanyInfoModel c = company.value_or(CompanyInfoModel());
    d.companyName = c.paperName();
    d.phone = c.phone.value_or(QString());
    d.address = c.address.value_or(QString());
    d.taxNumber = c.taxNumber.value_or(QString());
    if (local) {
        if (c.logo) d.logoPath = *c.logo;
    } else {
        d.logoBytes = logoBytes;
    }
    return d;
}

QString shareName(const PurchaseOrderModel& order) {
    return (order.orderNumber ? *order.orderNumber : QStringLiteral("purchase_order")) + QStringLiteral(".pdf");
}

void print(const Print::PrintDocument& document, PrintOutput::Done done) {
    // done is moved into the route, so from here on the outcome is reported through finish.
    const std::optional<PrintRoute> route = PrintRoute::start(std::move(done));
    if (!route) return;
    const auto& [out, autoPrint, configured, finish] = *route;
    if (!autoPrint || !configured) {
        Print::PrintDocument forDialog = document;
        // The margin is 2 cm in points: 72 / 2.54 * 2 is about 56.7.
        forDialog.format = Print::PageFormat::a4(72.0 / 2.54 * 2);
        out->printWithDialog(forDialog, [finish, autoPrint](const PrintOutcome& o) {
            // With auto_print off the flag stays as it was, however often the dialog prints.
            if (autoPrint && o.ok) prefs().setBool(QStringLiteral("printer_configured"), true);
            finish(o);
        });
        return;
    }
    printOnDefaultPrinter(*out, document, PrintOutcome::failure(QStringLiteral("لا توجد طابعات متاحة.")), finish);
}

}  // namespace PurchaseOrderDocument
