/*
 * Prints from the register, either a copy of the invoice shown or the working list as a report.
 * Both paths raise their busy flag, make a finish callback, fetch the company's logo and compose
 * the document only when that fetch has ended. Later exits go through finish, where an empty text
 * stands for no error and any other text is the reason of the failure. The logo may arrive after
 * the register is closed, so a QPointer is checked before it is used.
 */
#include "controller/online_controller/online_sales_invoice_controller/online_sales_invoice_view_controller.h"

#include "documents/print/paper_choice.h"

#include "controller/invoice_register/invoice_register_actions.h"
#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/shared/invoice_register_rules.h"
#include "data/data_source/remote/company_info/company_info_remote.h"
#include "dynamic_currency_image/load_dynamic_currency_image.h"
#include "documents/print/print_format.h"
#include "documents/print/print_helper.h"
#include "documents/sales_print/online_pos_sales_invoice_printer.h"
#include "documents/sales_print/sale_paper.h"
#include "documents/sales_register_print/register_list_print.h"
#include "documents/sales_register_print/register_print_output.h"

#include <QDebug>
#include <QPointer>

#include <exception>

namespace {

// The company's logo from the server; a failed fetch only drops it.
void onlineRegisterLogo(const std::optional<CompanyInfoModel>& company, QObject* receiver,
                        std::function<void(const QImage&)> next) {
    const QString name = company ? company->logo.value_or(QString()) : QString();
    // Without a logo name next runs right here, before this function returns; with one it runs
    // when the reply comes. Callers must be ready for both.
    if (name.isEmpty()) {
        next(QImage());
        return;
    }
    CompanyInfoRemote::loadLogo(name, receiver, [next](const QByteArray& bytes, const QString& error) {
        if (!error.isEmpty()) qDebug().noquote() << QStringLiteral("Error loading logo: ") + error;
        // Also reached after an error: bytes that hold no picture give a null QImage, so the print
        // goes on without a logo.
        next(QImage::fromData(bytes));
    });
}

}  // namespace

void OnlineSalesInvoiceViewControllerImp::printInvoice(std::function<void()> done) {
    // The busy flag is not raised yet, so there is nothing for finish to end; done is still called
    // so that the caller can go on.
    if (!currentInvoice) {
        if (done) done();
        return;
    }
    isPrinting = true;
    Q_EMIT changed();
    QPointer<OnlineSalesInvoiceViewControllerImp> self(this);
    // done is handed over here. From this line on each exit must call finish, not done, or the
    // print would not be ended properly.
    const auto finish = printFinish(&InvoiceRegisterController::isPrinting, QStringLiteral("خطأ في طباعة الفاتورة: "),
                                    InvoiceRegisterActions::invoicePrintFailed, std::move(done));
    if (!companyInfo) {
        finish(QStringLiteral("no company record loaded"));
        return;
    }
    // A copy without some of its lines would be a wrong invoice on paper.
    if (currentInvoice->unreadableDetails > 0) {
        finish(txt("7502").arg(currentInvoice->unreadableDetails));
        return;
    }
    // Copies, because the user may move to another invoice while the logo is on its way; the paper
    // must still show the one that was asked for.
    const SalesInvoiceModel invoice = *currentInvoice;
    const CompanyInfoModel company = *companyInfo;
    onlineRegisterLogo(company, this, [self, invoice, company, finish](const QImage& logo) {
        // The register is gone: the same empty text as after a good print, so no error is passed
        // on.
        if (!self) return finish(QString());
        try {
            // The sale the server keeps, on the till's own paper; the
            // invoice's own time, so every reprint carries the same code.
            SavedSale sale = SavedSale::fromStoredInvoice(invoice.toJson());
            // The stored time is read and written again as ISO text with milliseconds, such as
            // 2024-05-01T14:30:00.000, which gives the printer one form whatever the server sent.
            // A time that cannot be read is replaced by the register's current time.
            const QDateTime created = InvoiceRegisterRules::readCreatedAt(sale.createdAt);
            sale.createdAt = (created.isValid() ? created : self->now()).toString(Qt::ISODateWithMs);
            const PosSalePrintData d = OnlinePosSalesInvoicePrinter::gather(sale, company, logo);
            const Print::PrintDocument doc =
                SalePaper::reprint(d, PosPrintSettings::read(), PrintHelper::loadArabicFont());
            RegisterPrintOutput::deliverOnItsPage(doc, SalePaper::fileName(d),
                                                  [finish](const PrintOutcome& o) { finish(o.ok ? QString() : o.error); });
        } catch (const std::exception& e) {
            // Gathering or composing may throw. Caught here, the failure reaches finish; otherwise
            // it would leave a callback that Qt's event loop may have called.
            finish(QString::fromUtf8(e.what()));
        }
    });
}

void OnlineSalesInvoiceViewControllerImp::printFilteredInvoices(std::function<void()> done) {
    // A flag of its own, apart from isPrinting, so a page can tell the report from a single copy.
    isPrintingList = true;
    Q_EMIT changed();
    QPointer<OnlineSalesInvoiceViewControllerImp> self(this);
    const auto finish = printFinish(&InvoiceRegisterController::isPrintingList, QStringLiteral("خطأ في طباعة التقرير: "),
                                    InvoiceRegisterActions::listPrintFailed, std::move(done));
    if (!companyInfo) {
        finish(QStringLiteral("no company record loaded"));
        return;
    }
    const CompanyInfoModel company = *companyInfo;
    onlineRegisterLogo(company, this, [self, company, finish](const QImage& logo) {
        if (!self) return finish(QString());
        try {
            RegisterListPrintData d;
            d.invoices.reserve(self->filteredInvoices.size());
            // Unlike the single copy, the rows and dates are read once the logo has arrived, so
            // the report holds the list as it is narrowed at that moment. std::as_const keeps the
            // loop from detaching the shared QList.
            for (const OnlineInvoiceRow& row : std::as_const(self->filteredInvoices)) d.invoices.append(row.registerRow());
            d.fromDate = self->fromDate;
            d.toDate = self->toDate;
            d.companyName = company.paperName();
            d.address = company.address.value_or(QString());
            d.phone = company.phone.value_or(QString());
            d.returnDays = company.returnDate.value_or(QString());
            d.logo = logo;
            d.currency = QImage::fromData(loadDynamicCurrencyImage());
            d.employee = prefs().getString(QStringLiteral("name"));
            const Print::PrintFont font = PrintHelper::loadArabicFont();
            // Read once and used for both the layout and the delivery, so a document built for the
            // roll cannot be delivered as A4 if the setting changes in between.
            const bool thermal = Print::thermalChosen();
            const Print::PrintDocument doc =
                thermal ? RegisterListPrint::buildRoll(d, font) : RegisterListPrint::buildA4(d, font);
            RegisterPrintOutput::deliver(doc, thermal, RegisterListPrint::fileName(),
                                         [finish](const PrintOutcome& o) { finish(o.ok ? QString() : o.error); });
        } catch (const std::exception& e) {
            finish(QString::fromUtf8(e.what()));
        }
    });
}
