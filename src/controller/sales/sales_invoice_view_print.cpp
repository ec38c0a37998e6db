/*
 * Prints the shown invoice and the working list. Both raise their own flag, signal the change, and
 * ask the store for what the paper needs; the document is built and delivered inside the answer.
 * Whatever happens after that ends in the finish callback, where an empty text means success and
 * any other text is the error. The invoice is printed from the sale the store returns, the list
 * from the rows held here.
 */
#include "controller/sales/sales_invoice_view_controller.h"

#include "controller/invoice_register/invoice_register_actions.h"
#include "core/services/my_services.h"
#include "documents/print/paper_choice.h"
#include "documents/print/print_format.h"
#include "documents/print/print_helper.h"
#include "documents/sales_print/online_pos_sales_invoice_printer.h"
#include "documents/sales_print/sale_paper.h"
#include "documents/sales_register_print/register_list_print.h"
#include "documents/sales_register_print/register_print_output.h"
#include "dynamic_currency_image/load_dynamic_currency_image.h"

#include <exception>

void SalesInvoiceViewControllerImp::printInvoice(std::function<void()> done) {
    // With nothing shown there is nothing to print, yet done is still called, so that a caller
    // waiting for the end is not left hanging.
    if (!currentInvoice) {
        if (done) done();
        return;
    }
    isPrinting = true;
    Q_EMIT changed();
    // Takes over done, which must not be used after this line.
    const auto finish = printFinish(&InvoiceRegisterController::isPrinting, QStringLiteral("خطأ في طباعة الفاتورة: "),
                                    InvoiceRegisterActions::invoicePrintFailed, std::move(done));
    m_store->reprint(*currentInvoice, now(), StoreReply<SalesInvoiceReprint>(this, [finish](StoreAnswer<SalesInvoiceReprint> a) {
                         if (!a.ok()) return finish(a.message);
                         // The try stands inside the reply because an answer may come after
                         // printInvoice has returned, when a try around the request would no
                         // longer catch anything.
                         try {
                             // The sale as its store keeps it, on the till's own paper.
                             const SalesInvoiceReprint& r = a.value;
                             // An answer that brings the server's company is gathered with that
                             // company and its logo; otherwise the saved sale supplies the data by
                             // itself.
                             const PosSalePrintData d = r.serverCompany
                                                            ? OnlinePosSalesInvoicePrinter::gather(r.sale, *r.serverCompany, r.logo)
                                                            : PosSalePrintData::fromSavedSale(r.sale);
                             const Print::PrintDocument doc =
                                 SalePaper::reprint(d, PosPrintSettings::read(), PrintHelper::loadArabicFont());
                             // Delivery reports through its own callback, so finish waits for the
                             // outcome instead of being called once the document is built.
                             RegisterPrintOutput::deliverOnItsPage(doc, SalePaper::fileName(d), [finish](const PrintOutcome& o) {
                                 finish(o.ok ? QString() : o.error);
                             });
                         } catch (const std::exception& e) {
                             finish(QString::fromUtf8(e.what()));
                         }
                     }));
}

void SalesInvoiceViewControllerImp::printFilteredInvoices(std::function<void()> done) {
    isPrintingList = true;
    Q_EMIT changed();
    const auto finish = printFinish(&InvoiceRegisterController::isPrintingList, QStringLiteral("خطأ في طباعة التقرير: "),
                                    InvoiceRegisterActions::listPrintFailed, std::move(done));
    m_store->paperHead(StoreReply<SalesRegisterPaperHead>(this, [this, finish](StoreAnswer<SalesRegisterPaperHead> a) {
        if (!a.ok()) return finish(a.message);
        try {
            RegisterListPrintData d;
            // Read when the paper's head arrives, not when printing was asked for: a filter
            // changed in between shows in the printed rows and dates alike.
            d.invoices = filteredInvoices.all();
            d.fromDate = fromDate;
            d.toDate = toDate;
            d.companyName = a.value.companyName;
            d.address = a.value.address;
            d.phone = a.value.phone;
            d.returnDays = a.value.returnDays;
            d.logo = a.value.logo;
            d.currency = QImage::fromData(loadDynamicCurrencyImage());
            d.employee = prefs().getString(QStringLiteral("name"));
            const Print::PrintFont font = PrintHelper::loadArabicFont();
            // Read once and used for both the layout and the delivery, so that a roll document
            // cannot be sent as an A4 one.
            const bool thermal = Print::thermalChosen();
            const Print::PrintDocument doc =
                thermal ? RegisterListPrint::buildRoll(d, font) : RegisterListPrint::buildA4(d, font);
            RegisterPrintOutput::deliver(doc, thermal, RegisterListPrint::fileName(),
                                         [finish](const PrintOutcome& o) { finish(o.ok ? QString() : o.error); });
        } catch (const std::exception& e) {
            finish(QString::fromUtf8(e.what()));
        }
    }));
}
