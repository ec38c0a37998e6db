/*
 * Takes one closure from the company's details to the result dialog. A caller first obtains a
 * Company, directly from localCompany() or through the callback of onlineCompany(), and hands it
 * to print(), which picks the layout, fills the input, builds the document and passes it to the
 * output step. Errors thrown while building and errors reported by the output step end in the same
 * fail lambda.
 */
#include "documents/closure_print/closure_report_print.h"


#include "documents/print/paper_choice.h"

#include "core/class/custom_default_dialogs.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "data/data_source/local/company_info/local_company_info_data.h"
#include "data/data_source/remote/company_info/company_info_remote.h"
#include "dynamic_currency_image/load_dynamic_currency_image.h"
#include "documents/closure_print/closure_report_document.h"
#include "documents/report_docs/local_advanced_print_helper.h"
#include "documents/print/print_format.h"
#include "documents/print/print_helper.h"
#include "documents/sales_register_print/register_print_output.h"

namespace ClosureReportPrint {

// An empty id leaves just the prefix and ".pdf"; the dash printed on the report is not used in the
// name.
QString fileName(const QString& closureId) { return txt("684") + closureId + QStringLiteral(".pdf"); }

Company localCompany() {
    Company c;
    const std::optional<CompanyInfoModel> info = LocalCompanyInfoData::readableCompanyRecord();
    if (!info) return c;
    c.name = info->paperName();
    c.address = info->address.value_or(QString());
    c.logo = LocalAdvancedPrintHelper::_loadLogo(info);
    return c;
}

// Without a record or a logo name, done runs before this function returns; otherwise it runs from
// the logo callback. Callers must cope with both orders.
void onlineCompany(const std::optional<CompanyInfoModel>& info, QObject* receiver, std::function<void(Company)> done) {
    Company c;
    if (!info) {
        done(c);
        return;
    }
    c.name = info->paperName();
    c.address = info->address.value_or(QString());
    const QString logo = info->logo.value_or(QString());
    if (logo.isEmpty()) {
        done(c);
        return;
    }
    // A failed load is logged and does not stop the report: done still gets the name and address.
    // Bytes that are no image leave the logo null too, and both layouts then keep its place blank.
    CompanyInfoRemote::loadLogo(logo, receiver, [c, done](const QByteArray& bytes, const QString& error) mutable {
        if (!error.isEmpty()) Console::print(QStringLiteral("Error loading logo: ") + error);
        if (!bytes.isEmpty()) c.logo = QImage::fromData(bytes);
        done(c);
    });
}

void print(const ClosureRecord& closure, const QString& closureId, const Company& company, std::function<void(bool)> done,
           bool historyCopy) {
    const auto fail = [done](const QString& why) {
        Console::print(QStringLiteral("Error in printClosureReport: ") + why);
        CustomDefaultDialogs::error(txt("105"), txt("686") + why);
        if (done) done(false);
    };
    try {
        // Read once and used for both the layout and the output step, so the two cannot disagree.
        const bool thermal = Print::thermalChosen();
        const Print::PrintFont font = PrintHelper::loadArabicFont();
        ClosureReportInput in;
        in.closure = closure;
        in.closureId = closureId;
        in.companyName = company.name;
        in.address = company.address;
        in.logo = company.logo;
        in.currency = QImage::fromData(loadDynamicCurrencyImage());
        in.employee = prefs().getString(QStringLiteral("name"));
        in.historyCopy = historyCopy;
        const Print::PrintDocument doc =
            thermal ? ClosureReportDocument::thermal(in, font) : ClosureReportDocument::a4(in, font);
        // The callback may run after the try block has ended, where the catches below no longer
        // help, so it reports a failed outcome through fail itself.
        RegisterPrintOutput::deliver(doc, thermal, fileName(closureId), [fail, done](const PrintOutcome& o) {
            if (!o.ok) {
                fail(o.error);
                return;
            }
            CustomDefaultDialogs::success(txt("24"), txt("685"));
            if (done) done(true);
        });
    } catch (const PrintError& e) {
        fail(e.message());
    } catch (const std::exception& e) {
        fail(QString::fromUtf8(e.what()));
    }
}

}  // namespace ClosureReportPrint
