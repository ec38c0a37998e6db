/*
 * Prints the purchase register's list in two steps: the data is gathered at once, the paper is
 * built only when the logo has arrived. print cuts full invoices down to slim rows and hands over
 * to printRows, which checks the company, asks for the logo and, in the callback, picks roll or A4
 * and passes the document to the output step. Success and failure both end in the one finish
 * lambda, which tells the user and then the caller.
 */
#include "documents/purchases_register_print/online_purchases_list_print.h"

#include "documents/print/paper_choice.h"

#include "core/class/custom_default_dialogs.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "dynamic_currency_image/load_dynamic_currency_image.h"
#include "documents/print/print_format.h"
#include "documents/print/print_helper.h"
#include "documents/purchases_print/online_purchase_print.h"
#include "documents/purchases_register_print/purchases_list_print.h"
#include "documents/sales_register_print/register_print_output.h"

#include <QPointer>

#include <exception>

namespace OnlinePurchasesListPrint {

void print(const QList<PurchaseInvoiceModel>& invoices, const std::optional<QDateTime>& fromDate,
           const std::optional<QDateTime>& toDate, const std::optional<CompanyInfoModel>& company, QObject* receiver,
           std::function<void(bool)> ended) {
    QList<PurchaseRegisterRow> rows;
    rows.reserve(invoices.size());
    for (const PurchaseInvoiceModel& inv : invoices) rows.append(PurchaseRegisterRow::of(inv));
    printRows(rows, fromDate, toDate, company, receiver, std::move(ended));
}

void printRows(const QList<PurchaseRegisterRow>& rows, const std::optional<QDateTime>& fromDate,
               const std::optional<QDateTime>& toDate, const std::optional<CompanyInfoModel>& company, QObject* receiver,
               std::function<void(bool)> ended) {
    QPointer<QObject> guard(receiver);
    // Captures by value, because it runs in callbacks after printRows has returned. An empty text
    // stands for success.
    const auto finish = [guard, ended](const QString& failure) {
        if (!failure.isEmpty()) {
            Console::print(QStringLiteral("خطأ في طباعة التقرير: ") + failure);
            CustomDefaultDialogs::error(txt("105"), txt("1012"));
        }
        // The QPointer turns null once the receiver is destroyed, so ended is then dropped; a null
        // receiver never gets it either.
        if (guard && ended) ended(failure.isEmpty());
    };
    if (!company) {
        finish(QStringLiteral("no company information"));
        return;
    }
    // Rows now: the caller's list may change while the logo is on its way.
    PurchasesListPrintData d;
    d.online = true;
    d.invoices = rows;
    d.fromDate = fromDate;
    d.toDate = toDate;
    d.companyName = company->paperName();
    d.address = company->address.value_or(QString());
    d.phone = company->phone.value_or(QString());
    OnlinePurchasePrint::loadLogo(company, receiver, [d, finish](const QImage& logo) mutable {
        d.logo = logo;
        d.currency = QImage::fromData(loadDynamicCurrencyImage());
        // Asked once, so the layout built and the flag given to the output step agree.
        const bool thermal = Print::thermalChosen();
        Print::PrintDocument doc;
        // A font or layout exception must become a finish call here, or the caller would never
        // learn that the print ended.
        try {
            const Print::PrintFont font = PrintHelper::loadArabicFont();
            doc = thermal ? PurchasesListPrint::buildRoll(d, font) : PurchasesListPrint::buildA4(d, font);
        } catch (const std::exception& e) {
            finish(QString::fromUtf8(e.what()));
            return;
        }
        RegisterPrintOutput::deliver(doc, thermal, PurchasesListPrint::onlineFileName(),
                                     [finish](const PrintOutcome& o) { finish(o.ok ? QString() : o.error); });
    });
}

}  // namespace OnlinePurchasesListPrint
