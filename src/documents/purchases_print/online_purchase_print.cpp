/*
 * Prints an online purchase invoice, either from the snapshot kept at saving or from an invoice
 * read back from the server. Both ways run as a chain of callbacks: the company record first, then
 * its logo, then the print data, the layout and the output. Each step starts inside the answer of
 * the one before, so the arguments are captured by value and a failure ends the chain through a
 * local finish. The caller's ended is held behind a QPointer to the receiver and is dropped once
 * that object is gone.
 */
#include "documents/purchases_print/online_purchase_print.h"

#include "core/class/custom_default_dialogs.h"
#include "core/constant/app_link.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "data/data_source/remote/company_info/company_info_remote.h"
#include "documents/print/print_format.h"
#include "documents/print/print_helper.h"
#include "documents/purchases_print/purchase_invoice_a4.h"
#include "documents/purchases_print/purchase_invoice_roll.h"
#include "documents/purchases_print/purchase_print_data.h"
#include "documents/sales_register_print/register_print_output.h"

#include <QPointer>

#include <exception>

namespace {

using Print::arEn;

QString noCompanyText() {
    return arEn(QStringLiteral("لم يتم العثور على معلومات الشركة. يرجى إضافة معلومات الشركة أولاً"),
                QStringLiteral("Company information not found. Please add company information first"));
}

// The company record given, or asked of the server once more when none.
void withCompany(const std::optional<CompanyInfoModel>& company, QObject* receiver,
                 std::function<void(const std::optional<CompanyInfoModel>&)> then) {
    // A record already at hand is passed on at once, so then may run before this function returns.
    if (company) {
        then(company);
        return;
    }
    CompanyInfoRemote::viewCompanyInfo(receiver, [then](const std::optional<CompanyInfoModel>& info, const QString& error) {
        // A failed request is logged here and then still runs with no record, which leaves each
        // caller to end its own print.
        if (!info) Console::print(QStringLiteral("⚠️ company information: ") + error);
        then(info);
    });
}

// Lays the sheet out and hands it to the output; done gets how the output
// ended (a dialog closed without printing or saving: cancelled).
void layOutAndDeliver(const PurchasePrintData& d, const std::function<void(const PrintOutcome&)>& done) {
    Print::PrintDocument doc;
    // Font loading and layout share one try block, so an exception from either becomes a failure
    // outcome and done still hears of it.
    try {
        const Print::PrintFont font = PrintHelper::loadArabicFont();
        doc = d.thermal ? PurchaseInvoiceRoll::build(d, font) : PurchaseInvoiceA4::build(d, font);
    } catch (const std::exception& e) {
        done(PrintOutcome::failure(QString::fromUtf8(e.what())));
        return;
    }
    RegisterPrintOutput::deliver(doc, d.thermal, d.fileName(), [done](const PrintOutcome& o) { done(o); });
}

}  // namespace

namespace OnlinePurchasePrint {

void loadLogo(const std::optional<CompanyInfoModel>& company, QObject* receiver, std::function<void(const QImage&)> done) {
    const QString name = company ? company->logo.value_or(QString()).trimmed() : QString();
    // Only a real server address is asked: never while "api_url" is unset.
    const bool ask = !name.isEmpty() && AppLink::imageLogo().startsWith(QLatin1String("http"));
    // The call is made even when there is nothing to ask for, with a blank name, so done is
    // reached by one path. The ask flag keeps that case out of the console.
    CompanyInfoRemote::loadLogo(ask ? name : QString(), receiver, [ask, done](const QByteArray& bytes, const QString& why) {
        if (ask && bytes.isEmpty()) Console::print(QStringLiteral("Error loading logo: ") + why);
        // Bytes that are empty or not a readable picture give a null QImage, and the sheet is then
        // laid out without a logo.
        done(QImage::fromData(bytes));
    });
}

// The checks run in order and the first gap is returned. The tax amount must come first because
// the next check dereferences it. With a tax of 15 and no percent a roll is refused but an A4
// sheet passes; with a tax of 0 the roll passes too.
QString missingForPrint(const PurchaseInvoiceModel& inv, bool thermal, bool stamped) {
    if (!inv.taxAmount) return QStringLiteral("the invoice has no tax_amount");
    if (thermal && *inv.taxAmount > 0 && !inv.taxPercent) return QStringLiteral("the invoice has no tax_percent");
    if (stamped && !inv.finalAmount) return QStringLiteral("the invoice has no final_amount");
    if (stamped && !PurchasePrintData::savedMoment(inv.createdAt.value_or(QString())).isValid())
        return QStringLiteral("the invoice's created_at is not a date: ") + inv.createdAt.value_or(QString());
    return {};
}

void printSaved(const PurchaseInvoiceSnapshot& saved, const std::optional<CompanyInfoModel>& company,
                QObject* receiver, std::function<void(const PrintOutcome&)> ended) {
    QPointer<QObject> guard(receiver);
    const auto finish = [guard, ended](const PrintOutcome& o) {
        if (guard && ended) ended(o);
    };
    withCompany(company, receiver, [saved, receiver, finish](const std::optional<CompanyInfoModel>& info) {
        if (!info) {
            finish(PrintOutcome::failure(noCompanyText()));
            return;
        }
        loadLogo(info, receiver, [saved, info, finish](const QImage& logo) {
            layOutAndDeliver(PurchasePrintData::fromSnapshot(saved, *info, logo), finish);
        });
    });
}

void reprint(const PurchaseInvoiceModel& invoice, const std::optional<CompanyInfoModel>& company, QObject* receiver,
             std::function<void(bool)> ended) {
    QPointer<QObject> guard(receiver);
    // An empty string means success here. A failure is logged and shown even when the receiver is
    // gone; the guard covers ended alone.
    const auto finish = [guard, ended](const QString& failure) {
        if (!failure.isEmpty()) {
            Console::print(QStringLiteral("خطأ في طباعة الفاتورة: ") + failure);
            CustomDefaultDialogs::error(txt("105"), arEn(QStringLiteral("خطأ في طباعة الفاتورة"),
                                                         QStringLiteral("Invoice print error")));
        }
        if (guard && ended) ended(failure.isEmpty());
    };
    withCompany(company, receiver, [invoice, receiver, finish](const std::optional<CompanyInfoModel>& info) {
        if (!info) {
            finish(QStringLiteral("no company information"));
            return;
        }
        loadLogo(info, receiver, [invoice, info, finish](const QImage& logo) {
            const PurchasePrintData d = PurchasePrintData::fromStored(invoice, *info, logo);
            // This check has to follow fromStored(), since the paper kind and the stamp are read
            // from the print data, not from the invoice.
            if (const QString gap = missingForPrint(invoice, d.thermal, d.stamped()); !gap.isEmpty()) {
                finish(gap);
                return;
            }
            layOutAndDeliver(d, [finish](const PrintOutcome& o) { finish(o.ok ? QString() : o.error); });
        });
    });
}

}  // namespace OnlinePurchasePrint
