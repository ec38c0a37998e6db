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

StoredReturn storedOf(const Form& f) {
    StoredReturn r;
    r.purchases = f.purchases;
    r.everyInvoiceLine = true;
    const QVariantMap& inv = f.invoice.row;
    const auto field = [&inv](const char* key) { return inv.value(QString::fromLatin1(key)); };
    double total = 0;
    for (const ReturnInvoiceItemModel& m : f.picked) {
        total += m.quantity * m.unitPrice;
        r.lines.append(QVariantMap{{QStringLiteral("original_item_id"), m.originalItemId},
                                   {QStringLiteral("return_quantity"), m.quantity}});
    }
    for (const ReturnInvoiceLine& l : f.lines)
        r.invoiceLines.append(QVariantMap{{QStringLiteral("id"), l.id},
                                          {QStringLiteral("product_name"), l.productName},
                                          {QStringLiteral("unit"), l.unit ? QVariant(*l.unit) : QVariant()},
                                          {QStringLiteral("unit_price"), l.unitPrice}});
    r.row = QVariantMap{
        {QStringLiteral("id"), f.returnId},
        {QStringLiteral("original_invoice_number"), QString::number(f.invoice.id)},
        {QStringLiteral("original_invoice_date"), f.invoice.createdAt ? QVariant(*f.invoice.createdAt) : QVariant()},
        {QStringLiteral("total_return_amount"), total},
        {QStringLiteral("invoice_tax_percent"), f.invoice.taxPercent},
        {QStringLiteral("invoice_tax_amount"), f.invoice.taxAmount},
        {QStringLiteral("invoice_tax_inclusive"), f.pricesIncludeTax ? 1 : 0},
        {QStringLiteral("invoice_discount_amount"), f.invoice.discountAmount},
        {QStringLiteral("invoice_total_amount"), f.invoice.totalAmount},
        {QStringLiteral("original_invoice_amount"), f.invoice.finalAmount},
        {QStringLiteral("party_name"), field(f.purchases ? "supplier_name" : "customer_name")},
        {QStringLiteral("party_tax_number"), field(f.purchases ? "supplier_tax_number" : "customer_tax_number")},
        {QStringLiteral("delivery_number"), f.purchases ? QVariant() : field("delivery_number")},
        {QStringLiteral("refund_method"), f.refundMethod},
        {QStringLiteral("return_reason"), f.returnReason},
        {QStringLiteral("notes"), f.notes},
    };
    return r;
}

namespace {

void setupWithLogo(const CompanyInfoModel& company, QObject* receiver, SetupDone done) {
    CompanyInfoRemote::loadLogo(company.logo.value_or(QString()), receiver,
                                [company, done](const QByteArray& bytes, const QString& error) {
                                    if (!error.isEmpty()) qDebug() << "Error loading logo:" << error;
                                    try {
                                        const ReturnPrintSetup setup = ReturnPrintSetup::fromCompany(company, bytes);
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
            if (receiver) setupWithLogo(*info, receiver, done);
        });
}

void print(const Form& form, const std::optional<CompanyInfoModel>& company, QObject* receiver, PrintOutput::Done done) {
    withSetup(company, receiver, [form, done](const ReturnPrintSetup* setup, const QString& error) {
        if (!setup) {
            done(PrintOutcome::failure(error));
            return;
        }
        try {
            const StoredReturn r = storedOf(form);
            const Print::PrintDocument doc = ReturnInvoiceDocument::build(r, *setup);
            RegisterPrintOutput::deliver(doc, setup->thermal, ReturnInvoiceDocument::fileName(r), done);
        } catch (const std::exception& e) {
            done(PrintOutcome::failure(QString::fromUtf8(e.what())));
        }
    });
}

}  // namespace OnlineReturnInvoicePrint
