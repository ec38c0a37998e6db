/*
 * Builds the parts the staff reports have in common and runs their output. A HeadingInput is
 * filled from the local or the server company, companyLines() and heading() turn such data into
 * the heading block, and document() sets it on every page. print() then calls the report's build
 * function and carries the result to the print dialog or the share step. Failures in building,
 * making the PDF or sharing meet in one handler, which logs the cause, shows the error and tells
 * done.
 */
#include "documents/employees_print/staff_report_parts.h"

#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/worker_threads.h"
#include "data/data_source/local/company_info/local_company_info_data.h"
#include "documents/print/print_format.h"
#include "documents/print/print_helper.h"
#include "documents/print/print_output.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMetaObject>

#include <exception>
#include <memory>
#include "core/constant/kit_palette.h"

namespace StaffReportParts {

QString printDateText(const QDateTime& at) { return Print::stamp(at); }

Print::BlockPtr amount(const QString& amount, const QImage& currency, double size, double symbol, bool bold,
                       QColor color, double spacing) {
    using namespace Print;
    return aligned(row(Blocks{text(amount, {.size = size, .bold = bold, .color = color}, {Qt::AlignHCenter, 1, false}),
                              hgap(spacing), image(currency, symbol, symbol)},
                       Spread::Center),
                   Qt::AlignHCenter);
}

Print::BlockPtr figure(const QString& caption, double captionSize, Print::BlockPtr value) {
    using namespace Print;
    return column({text(caption, {.size = captionSize, .bold = true}, {Qt::AlignHCenter, 0, false}), gap(4), value});
}

LocalCompany readLocalCompany() {
    LocalCompany out;
    const QVariantMap row = LocalCompanyInfoData::readableCompanyRow();
    if (!row.isEmpty()) {
        const auto field = [&row](const char* key) { return row.value(QString::fromLatin1(key)).toString(); };
        out.company = {CompanyInfoModel::paperName(field("name_ar"), field("name_en")), field("address"), field("phone"),
                       field("email")};
        const QString logo = field("logo");
        if (!logo.isEmpty()) out.logo.load(logo);
    }
    return out;
}

// Overwrites the four text fields and the logo, so with no local record whatever the input held is
// cleared; currency and printedAt stay as they are.
void putLocalCompany(HeadingInput& in) {
    LocalCompany local = readLocalCompany();
    in.companyName = local.company.name;
    in.address = local.company.address;
    in.phone = local.company.phone;
    in.email = local.company.email;
    in.logo = std::move(local.logo);
}

void putServerCompany(HeadingInput& in, const std::optional<CompanyInfoModel>& company, const QByteArray& logoBytes) {
    // Without a record the fields keep what the input already held; with one, a missing address,
    // phone or email becomes empty text.
    if (company) {
        in.companyName = company->paperName();
        in.address = company->address.value_or(QString());
        in.phone = company->phone.value_or(QString());
        in.email = company->email.value_or(QString());
    }
    // Decided apart from the record: empty bytes leave the logo as it was, while bytes that do not
    // decode replace it with a null image.
    if (!logoBytes.isEmpty()) in.logo = QImage::fromData(logoBytes);
}

Print::Blocks companyLines(const Company& company, const Print::TextOptions& options, double nameGap) {
    using namespace Print;
    return {text(company.name, {.size = 14, .bold = true}, options), gap(nameGap),
            text(company.address, {.size = 10}, options),
            text(txt("1097") + QStringLiteral(" : ") + company.phone, {.size = 10}, options),
            text(txt("72") + QStringLiteral(" : ") + company.email, {.size = 10}, options)};
}

Print::BlockPtr heading(const Print::Blocks& company, Print::BlockPtr logo, const Print::Blocks& band,
                        const QColor& bandBackground) {
    using namespace Print;
    return box(column({row({RowItem{column(company), 1}, RowItem{std::move(logo), 0}}), gap(8),
                       box(column(band), {.padding = Edges::all(8), .background = bandBackground, .radius = 4})}),
               {.padding = Edges::all(8), .border = KitPalette::Material::grey400, .borderWidth = 0.8, .radius = 6});
}

Print::PrintDocument document(const QString& title, double headerGap, Print::BlockPtr heading) {
    Print::PrintDocument doc;
    doc.format = Print::PageFormat::a4(kReportMargin);
    // A font that cannot be read throws here, so document() belongs inside the build function
    // given to print(), which turns the throw into the error message.
    doc.font = PrintHelper::loadArabicFont();
    doc.title = title;
    doc.headerGap = headerGap;
    // The block is made once and returned for every page, whatever the page context.
    doc.header = [heading = std::move(heading)](const Print::PageContext&) { return heading; };
    return doc;
}

void print(const std::function<Print::PrintDocument()>& build, const Output& output, std::function<void(bool ok)> done) {
    // Holds done by copy, because it may run after print() has returned.
    const auto fail = [done](const QString& why) {
        qWarning().noquote() << QStringLiteral("خطأ في طباعة التقرير: ") + why;
        CustomDefaultDialogs::error(txt("105"), txt("1012"));
        if (done) done(false);
    };
    Print::PrintDocument doc;
    try {
        // Runs on the calling thread in both paths; the worker below only makes the PDF.
        doc = build();
    } catch (const std::exception& e) {
        return fail(QString::fromUtf8(e.what()));
    }
    // Copied out of output because finish can outlive it: a caller may pass a temporary.
    const bool cancelledCounts = output.cancelledCounts;
    const auto finish = [fail, done, cancelledCounts](const PrintOutcome& o) {
        if (!o.ok) return fail(o.error);
        // Nothing was printed when the dialog was closed: no success to tell.
        if (!o.cancelled) CustomDefaultDialogs::success(txt("24"), txt("1011"));
        // A closed dialog gives false by default and true when cancelledCounts is set; a finished
        // output gives true either way.
        if (done) done(!o.cancelled || cancelledCounts);
    };
    const QString name = output.fileName;
    // With auto_print on, shareOffThread has no effect, as the dialog path is taken.
    if (!output.shareOffThread || prefs().getBool(QStringLiteral("auto_print"), false))
        return PrintHelper::dialogOrShare(doc, name, finish);
    QCoreApplication* app = QCoreApplication::instance();
    // The shared pointer lets the worker's lambda be copied without copying the document.
    auto shared = std::make_shared<Print::PrintDocument>(std::move(doc));
    WorkerThreads::start([shared, app, name, finish]() mutable {
        QByteArray pdf;
        QString error;
        try {
            pdf = shared->toPdf();
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        }
        // Lets go of the document on the worker, before the result is queued.
        shared.reset();
        // Queued on app, so finish and its dialogs run in the application object's thread and not
        // on the worker.
        QMetaObject::invokeMethod(
            app,
            [pdf, error, name, finish] {
                // An empty PDF without an error text counts as a failure too and is logged as
                // "PDF".
                if (!error.isEmpty() || pdf.isEmpty())
                    return finish(PrintOutcome::failure(error.isEmpty() ? QStringLiteral("PDF") : error));
                PrintOutput* out = PrintOutput::get();
                if (!out) return finish(PrintOutcome::failure(QStringLiteral("no printer output")));
                out->share(pdf, name, finish);
            },
            Qt::QueuedConnection);
    });
}

Print::BlockPtr columnTitle(const QString& title, const Print::TextStyle& style) {
    return Print::cell(title, style, Print::Edges::all(4), {Qt::AlignHCenter, 2, false});
}

}  // namespace StaffReportParts
