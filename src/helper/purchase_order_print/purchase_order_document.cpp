#include "helper/purchase_order_print/purchase_order_document.h"

#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "helper/print/default_printer.h"

namespace PurchaseOrderDocument {

double divisor(const PurchaseOrderModel& order) {
    const double r = order.taxPercent;
    const double s = order.totalAmount;
    double g = 0;
    for (const PurchaseOrderItemModel& l : order.items) g += l.totalPrice;
    if (r > 0 && s > 0 && g > 0 && g / s > 1 + r / 200) return 1 + r / 100;
    return 1;
}

DocumentPrintData data(const PurchaseOrderModel& order, const QVariantMap& company, bool local,
                       const std::optional<QByteArray>& logoBytes) {
    DocumentPrintData d;
    d.title = translateDatabase("أمر شراء", "Purchase Order");
    d.number = order.orderNumber ? *order.orderNumber : (order.id ? QString::number(*order.id) : QString());
    d.date = order.orderDate.value_or(QString());
    d.partyCaption = translateDatabase("المورد", "Supplier");
    d.partyName = order.supplierName.value_or(QString());
    const double div = divisor(order);
    for (const PurchaseOrderItemModel& l : order.items) {
        TaxInvoiceLine line;
        line.name = l.productName.value_or(QString());
        line.unit = l.unit.value_or(QString());
        line.quantity = l.quantity;
        line.price = l.unitPrice / div;
        line.total = l.totalPrice / div;
        d.lines.append(line);
    }
    d.taxPercent = order.taxPercent;
    d.subtotal = order.totalAmount;
    d.discount = order.discountAmount;
    d.taxAmount = order.taxAmount;
    d.total = order.finalAmount;
    d.detailed = prefs().getString(QStringLiteral("invoice_template_type")) == QLatin1String("detailed");
    d.notes = order.notes.value_or(QString());
    d.companyName = translateDatabase(company.value(QStringLiteral("name_ar")).toString(),
                                      company.value(QStringLiteral("name_en")).toString());
    d.phone = company.value(QStringLiteral("phone")).toString();
    d.address = company.value(QStringLiteral("address")).toString();
    d.taxNumber = company.value(QStringLiteral("tax_number")).toString();
    if (local) {
        if (company.contains(QStringLiteral("logo")) && !company.value(QStringLiteral("logo")).isNull())
            d.logoPath = company.value(QStringLiteral("logo")).toString();
    } else {
        d.logoBytes = logoBytes;
    }
    return d;
}

QString shareName(const PurchaseOrderModel& order) {
    return (order.orderNumber ? *order.orderNumber : QStringLiteral("purchase_order")) + QStringLiteral(".pdf");
}

void print(const Print::PrintDocument& document, PrintOutput::Done done) {
    const auto finish = [done](const PrintOutcome& o) {
        if (done) done(o);
    };
    PrintOutput* out = PrintOutput::get();
    if (!out) {
        finish(PrintOutcome::failure(QStringLiteral("no print output is registered")));
        return;
    }
    const bool autoPrint = prefs().getBool(QStringLiteral("auto_print"), false);
    const bool configured = prefs().getBool(QStringLiteral("printer_configured"), false);
    if (!autoPrint || !configured) {
        Print::PrintDocument forDialog = document;
        forDialog.format = Print::PageFormat::a4(72.0 / 2.54 * 2);
        out->printWithDialog(forDialog, [finish, autoPrint](const PrintOutcome& o) {
            if (autoPrint && o.ok) prefs().setBool(QStringLiteral("printer_configured"), true);
            finish(o);
        });
        return;
    }
    printOnDefaultPrinter(*out, document, finish, PrintOutcome::failure(QStringLiteral("لا توجد طابعات متاحة.")));
}

}  // namespace PurchaseOrderDocument
