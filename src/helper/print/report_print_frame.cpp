#include "helper/print/report_print_request.h"

#include "core/class/custom_default_dialogs.h"
#include "core/class/dialog_presenter.h"
#include "core/class/dialog_request.h"
#include "core/class/navigator.h"
#include "core/services/error_log_service.h"
#include "helper/print/print_format.h"

namespace ReportPrintFrame {

void showFailure(const QString& description) {
    CustomDefaultDialogs::error(Print::arEn(QStringLiteral("خطأ"), QStringLiteral("Error")),
                                Print::arEn(QStringLiteral("فشل الطباعة: "), QStringLiteral("Print failed: ")) + description);
}

QString missingLogo() {
    return Print::arEn(QStringLiteral("تُطبع التقارير بشعار الشركة، ولا يوجد شعار محفوظ لها. أضف الشعار في صفحة "
                                      "معلومات الشركة ثم أعد الطباعة."),
                       QStringLiteral("Reports are printed with the company logo, and no logo is saved. Add the logo on "
                                      "the company information page, then print again."));
}

void showMissingLogo(const QString& companyInfoRoute) {
    const QString title = Print::arEn(QStringLiteral("لا يوجد شعار للشركة"), QStringLiteral("No company logo"));
    const QString message = missingLogo();
    ErrorLogService::logError(QStringLiteral("Dialog"), title + QStringLiteral(" \u2014 ") + message);
    DialogPresenter* presenter = DialogPresenter::get();
    if (!presenter) return;
    const DialogPresenter::Request r = dialogRequest(
        DialogPresenter::Kind::Error, title, message,
        Print::arEn(QStringLiteral("فتح معلومات الشركة"), QStringLiteral("Open Company Information")),
        Print::arEn(QStringLiteral("إغلاق"), QStringLiteral("Close")), QStringLiteral("report_missing_logo"));
    presenter->show(r, [companyInfoRoute](bool open) {
        if (!open) return;
        if (Navigator* nav = Navigator::get()) nav->to(companyInfoRoute);
    });
}

void printWith(const ReportPrintRequest& request, const QString& companyName, const QImage& logo,
               ReportPrintDone done) {
    Print::PrintFont font;
    try {
        font = PrintHelper::loadArabicFont();
    } catch (const PrintError& e) {
        showFailure(e.message());
        if (done) done();
        return;
    }
    PrintHelper::generateAndPrint(request.body, companyName, request.fileName, logo, request.title, font,
                                  [done](const PrintOutcome& outcome) {
                                      if (!outcome.ok) showFailure(outcome.error);
                                      if (done) done();
                                  },
                                  request.extras);
}

}  // namespace ReportPrintFrame
