/*
 * Prints a sale accepted by the server on the point-of-sale printer, after fetching what the
 * papers need. The steps form a chain of callbacks: print checks for an output, withCompany loads
 * the company and its logo, gather makes the print data, withCategories finds the categories for
 * department copies, and run starts the inner printer. Company, logo and category reads that fail
 * do not stop the chain. m_underWay marks a print in progress, and end clears it and reports the
 * result through ended.
 */
#include "documents/sales_print/online_pos_sales_invoice_printer.h"

#include "core/functions/app_clock.h"

#include "core/constant/settings_keys.h"
#include "data/services/branch_manager.h"
#include "core/class/crud.h"
#include "core/class/crud_outcome.h"
#include "core/class/custom_default_dialogs.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "core/services/error_log_service.h"
#include "core/services/my_services.h"
#include "core/services/preferences.h"
#include "data/data_source/remote/categories_data/online_categories_data.h"
#include "data/data_source/remote/company_info/company_info_remote.h"
#include "documents/print/print_output.h"
#include "documents/sales_register_print/register_invoice_qr.h"
#include "zatca_settings/services/zatca_tlv.h"

#include <QJsonArray>
#include <QPointer>

namespace {

bool onlineArabic() { return MyTranslation::currentLanguage() == QLatin1String("ar"); }

}  // namespace

OnlinePosSalesInvoicePrinter::OnlinePosSalesInvoicePrinter(QObject* parent, OpenCategories openCategories)
    : OnlineSalesInvoicePrinter(parent),
      m_pos(std::make_unique<PosSalesInvoicePrinter>()),
      m_openCategories(std::move(openCategories)) {
    // Qt calls directly connected slots in the order of connection, so listeners hear finished
    // before ended. Keep this relay first if they rely on that order.
    connect(m_pos.get(), &PosSalesInvoicePrinter::finished, this, &OnlinePosSalesInvoicePrinter::finished);
    connect(m_pos.get(), &PosSalesInvoicePrinter::finished, this, [this](const QString& failure) {
        // A run counts as printed only when it has neither a failure nor a cancellation;
        // cancelling gives ended(false) even with an empty failure text.
        end(failure.isEmpty() && !m_pos->lastRunCancelled());
    });
}

void OnlinePosSalesInvoicePrinter::end(bool printed) {
    // Lets ended go out once per print, although a run can be closed both by the inner printer's
    // finished signal and by a failure returned to run. The flag is cleared before the signal, so
    // a listener may start another print from it.
    if (!m_underWay) return;
    m_underWay = false;
    Q_EMIT ended(printed);
}

OnlinePosSalesInvoicePrinter::~OnlinePosSalesInvoicePrinter() = default;

void OnlinePosSalesInvoicePrinter::setWaitsForTesting(int cashierWaitMs, int copyWaitMs) {
    m_pos->setWaitsForTesting(cashierWaitMs, copyWaitMs);
}

PosSalePrintData OnlinePosSalesInvoicePrinter::gather(const SavedSale& sale, const CompanyInfoModel& company,
                                                      const QImage& logo) {
    PosSalePrintData d = PosSalePrintData::fromSaleRecord(sale);
    // The server answers no time of its own: the record holds the moment it
    // accepted the sale, so a reprint shows (and encodes) the same time.
    const QDateTime at = QDateTime::fromString(sale.createdAt, Qt::ISODateWithMs);
    // An unreadable time falls back to the current one. A valid one is turned into local time for
    // the paper.
    d.createdAt = at.isValid() ? at.toLocalTime() : AppClock::now();
    // H and m have no leading zeros, so five past nine prints as 9:5.
    d.dateTimeFormat = QStringLiteral("yyyy-MM-dd H:m");
    d.departmentLabelsInLanguage = true;
    d.nameCompany(company);
    d.logo = logo;
    // Comes after the time and the company are set, because the code is made from those fields of
    // d and must agree with what is printed.
    d.qrText = RegisterInvoiceQr::local(
        ZatcaTlv::sellerName(company.nameAr.value_or(QString()), company.nameEn.value_or(QString())), d.companyTaxNumber,
        d.createdAt, d.finalAmount, d.taxAmount);
    return d;
}

QString OnlinePosSalesInvoicePrinter::print(const SavedSale& sale) {
    // This is the one failure print itself returns. Nothing was started, so ended is not emitted
    // for it. An empty result means the chain has begun, not that paper came out.
    if (!PrintOutput::get())
        return onlineArabic() ? QStringLiteral("لا توجد طابعة") : QStringLiteral("No printer available");
    // Must be set before the chain starts, since end ignores a result while the flag is off.
    m_underWay = true;
    withCompany(sale);
    return {};
}

void OnlinePosSalesInvoicePrinter::withCompany(const SavedSale& sale) {
    // The answers may come after this printer is destroyed. The guarded pointer turns null then,
    // and each callback checks it before going on.
    QPointer<OnlinePosSalesInvoicePrinter> self(this);
    CompanyInfoRemote::viewCompanyInfo(this, [self, sale](const std::optional<CompanyInfoModel>& info,
                                                          const QString& error) {
        if (!self) return;
        CompanyInfoModel company;
        if (info) {
            company = *info;
        } else {
            // The copy prints with the names the sale was made with.
            Console::print(QStringLiteral("⚠️ company information for printing: ") + error);
            if (sale.company) {
                company.nameAr = sale.company->nameAr;
                company.nameEn = sale.company->nameEn;
            }
        }
        const QString logoName = info ? info->logo.value_or(QString()) : QString();
        CompanyInfoRemote::loadLogo(logoName, self, [self, sale, company](const QByteArray& bytes, const QString& why) {
            if (!self) return;
            // A company without a logo is a normal case and is not logged. Empty bytes give a null
            // image, and the print goes on with it.
            if (bytes.isEmpty() && why != QLatin1String("no logo"))
                Console::print(QStringLiteral("⚠️ company logo: ") + why);
            self->withCategories(gather(sale, company, QImage::fromData(bytes)));
        });
    });
}

void OnlinePosSalesInvoicePrinter::withCategories(const PosSalePrintData& data) {
    const PosPrintSettings settings = PosPrintSettings::read();
    bool anyCategory = false;
    for (const PosPrintLine& l : data.lines) anyCategory = anyCategory || !l.categoryId.isEmpty();
    // Categories matter only for kitchen copies. With those switched off, or with no line that has
    // a category, the null pointer goes to the inner printer and no request is made.
    if (!settings.kitchen || !anyCategory) return run(data, nullptr);
    const QList<CategoriesModel> open = m_openCategories ? m_openCategories() : QList<CategoriesModel>();
    // A category list that is already open saves the request. An empty one is treated like none
    // and leads to the read below.
    if (!open.isEmpty()) {
        PosSalesInvoicePrinter::Categories categories;
        for (const CategoriesModel& c : open)
            if (c.id) categories.insert(*c.id, c);
        return run(data, &categories);
    }
    // No category list open: the categories are read here, and a failed read
    // still lets the customer copies out.
    QPointer<OnlinePosSalesInvoicePrinter> self(this);
    const QString branch = BranchManager::getSelectedBranchId().value_or(QStringLiteral("1"));
    OnlineCategoriesData(Crud::get()).getData({{QStringLiteral("branch_id"), branch}}, this,
                                              [self, data](const CrudResult& r) {
        if (!self) return;
        PosSalesInvoicePrinter::Categories categories;
        if (CrudOutcome::accepted(r)) {
            for (const QJsonValue& v : r.data.value(QStringLiteral("data")).toArray()) {
                const CategoriesModel c = CategoriesModel::fromJson(v.toObject().toVariantMap());
                if (c.id) categories.insert(*c.id, c);
            }
        } else {
            // Prefers the transport error and uses the server's message when there is none.
            const QString line = QStringLiteral("⚠️ categories for department copies: ") +
                                 (r.error.isEmpty() ? r.data.value(QStringLiteral("message")).toString() : r.error);
            Console::print(line);
            ErrorLogService::logError(QStringLiteral("pos_print"), line);
        }
        // Reached after a failed read as well, then with an empty map.
        self->run(data, &categories);
    });
}

void OnlinePosSalesInvoicePrinter::run(const PosSalePrintData& data,
                                       const PosSalesInvoicePrinter::Categories* categories) {
    // A returned failure is shown here and closes the print as not done. An empty text leaves the
    // ending to the finished signal.
    const QString failure = m_pos->printData(data, categories);
    // A failure after the run's first wait is shown by the run itself.
    if (!failure.isEmpty()) {
        fail(data.invoiceNumber, failure);
        end(false);
    }
}

void OnlinePosSalesInvoicePrinter::fail(const QString& invoiceId, const QString& why) {
    // Says first that the sale is saved, so the cashier does not enter it again. Both values go in
    // through one arg call, so a "%1" inside the failure text is left as it is.
    const QString text = (onlineArabic() ? QStringLiteral("تم حفظ الفاتورة رقم %1 ولكن فشلت الطباعة: %2")
                                         : QStringLiteral("Invoice %1 was saved, but printing failed: %2"))
                             .arg(invoiceId, why);
    CustomDefaultDialogs::error(txt("105"), text);
}
