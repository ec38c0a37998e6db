/*
 * Turns the form of a stored return into a SavedReturn, gathers a print setup and delivers the
 * built document. print calls withSetup, which uses the company it is given or asks the server,
 * and setupWithLogo then loads the logo before the callback builds anything. A failure arrives
 * either as a null setup with a text or as an exception, and print turns both into a failed
 * PrintOutcome.
 */
#include "documents/returns_print/online_return_invoice_print.h"

#include "data/data_source/remote/company_info/company_info_remote.h"
#include "documents/print/print_format.h"
#include "documents/returns_print/return_invoice_document.h"
#include "documents/returns_print/return_print_setup.h"
#include "documents/sales_register_print/register_print_output.h"

#include <QDebug>
#include <QPointer>

#include <exception>

namespace OnlineReturnInvoicePrint {

// The return's total is summed from the picked items, not from the invoice lines: picked amounts
// of 10 and 5.50 give a totalReturnAmount of 15.50.
SavedReturn savedOf(const Form& f) {
    SavedReturn r;
    r.purchases = f.purchases;
    // Makes the document list invoice lines with a returned quantity of 0 as well.
    r.everyInvoiceLine = true;
    // toLongLong gives 0 when the trimmed text is not a number.
    r.id = f.returnId.trimmed().toLongLong();
    double total = 0;
    for (const ReturnInvoiceItemModel& m : f.picked) {
        total += m.amount();
        SavedReturnLine line;
        line.originalItemId = m.originalItemId;
        line.returnQuantity = m.quantity;
        line.returnAmount = m.amount();
        r.lines.append(line);
    }
    // These carry name, unit and price only; the document looks up the returned quantity and
    // amount by line id among the lines added above.
    for (const ReturnInvoiceLine& l : f.lines) {
        ReturnedInvoiceLine line;
        line.id = l.id;
        line.productName = l.productName;
        line.unit = l.unit.value_or(QString());
        line.unitPrice = l.unitPrice;
        r.invoiceLines.append(line);
    }
    const ReturnInvoiceView& inv = f.invoice;
    r.originalInvoiceNumber = inv.id;
    r.originalInvoiceDate = inv.createdAt.value_or(QString());
    r.totalReturnAmount = total;
    r.invoiceTaxPercent = inv.taxPercent;
    r.invoiceTaxAmount = inv.taxAmount;
    r.invoiceTaxInclusive = f.pricesIncludeTax;
    r.invoiceDiscountAmount = inv.discountAmount;
    r.invoiceTotalAmount = inv.totalAmount;
    // Two invoice amounts travel side by side: totalAmount becomes the invoice net in
    // ReturnFigures, finalAmount the stored final one. Swapping them would change the discount
    // share and the whole-invoice case.
    r.originalInvoiceAmount = inv.finalAmount;
    r.partyName = f.purchases ? inv.supplierName : inv.customerName;
    r.partyTaxNumber = f.purchases ? inv.supplierTaxNumber : inv.customerTaxNumber;
    if (!f.purchases) r.deliveryNumber = inv.deliveryNumber;
    r.refundMethod = f.refundMethod;
    r.returnReason = f.returnReason;
    r.notes = f.notes;
    return r;
}

namespace {

void setupWithLogo(const CompanyInfoModel& company, QObject* receiver, SetupDone done) {
    CompanyInfoRemote::loadLogo(company.logo.value_or(QString()), receiver,
                                [company, done](const QByteArray& bytes, const QString& error) {
                                    // A failed logo does not stop the print; the setup is still
                                    // made from the bytes received.
                                    if (!error.isEmpty()) qDebug() << "Error loading logo:" << error;
                                    try {
                                        const ReturnPrintSetup setup = ReturnPrintSetup::fromCompany(company, bytes);
                                        // The setup is a local of this callback, so done must
                                        // finish with the pointer before it returns or take a
                                        // copy.
                                        done(&setup, QString());
                                    } catch (const std::exception& e) {
                                        done(nullptr, QString::fromUtf8(e.what()));
                                    }
                                });
}

}  // namespace

void withSetup(const std::optional<CompanyInfoModel>& company, QObject* receiver, SetupDone done) {
    if (company) {
        setupWithLogo(*company, receiver, std::move(done));
        return;
    }
    CompanyInfoRemote::viewCompanyInfo(
        receiver, [receiver = QPointer<QObject>(receiver), done](const std::optional<CompanyInfoModel>& info,
                                                                const QString& error) {
            // The documents name the seller: without the company there is none.
            if (!info) {
                done(nullptr, error.isEmpty() ? QStringLiteral("company information unavailable") : error);
                return;
            }
            // The receiver may have been destroyed while the request ran; the QPointer then reads
            // null and no logo is asked for.
            if (receiver) setupWithLogo(*info, receiver, done);
        });
}

void print(const Form& form, const std::optional<CompanyInfoModel>& company, QObject* receiver, PrintOutput::Done done) {
    // The form is captured by value because the callback may run after print has returned.
    withSetup(company, receiver, [form, done](const ReturnPrintSetup* setup, const QString& error) {
        if (!setup) {
            done(PrintOutcome::failure(error));
            return;
        }
        try {
            const SavedReturn r = savedOf(form);
            const Print::PrintDocument doc = ReturnInvoiceDocument::build(r, *setup);
            RegisterPrintOutput::deliverOnItsPage(doc, ReturnInvoiceDocument::fileName(r), done);
        } catch (const std::exception& e) {
            done(PrintOutcome::failure(QString::fromUtf8(e.what())));
        }
    });
}

}  // namespace OnlineReturnInvoicePrint
