/*
 * Prints a report after fetching the company record and then its logo from the server. The record
 * is held for the whole process and shared by the name, the logo and outside readers. The steps
 * are chained through callbacks, because the logo's name is known only once the record has been
 * answered.
 */
#include "documents/report_docs/online_advanced_print_helper.h"

#include "core/localization/my_translation.h"
#include "core/services/app_end.h"
#include "documents/report_docs/report_background_build.h"
#include "data/data_source/remote/company_info/company_info_remote.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPointer>

namespace {

// Returned by reference so that loading and resetting change the one held record; it is empty
// until a first load succeeds.
std::optional<CompanyInfoModel>& heldOnlineCompany() {
    static std::optional<CompanyInfoModel> held;
    return held;
}

// Requests of one print live on an object of their own, freed when the
// print ends (or at the start of the application's end, with its client).
QObject* newPrintContext() { return new QObject(AppEnd::owner()); }

}  // namespace

std::optional<CompanyInfoModel> OnlineAdvancedPrintHelper::heldCompanyInfo() { return heldOnlineCompany(); }

void OnlineAdvancedPrintHelper::reset() { heldOnlineCompany().reset(); }

QString OnlineAdvancedPrintHelper::_companyName() {
    const std::optional<CompanyInfoModel>& held = heldOnlineCompany();
    if (!held) return {};
    return held->paperName();
}

void OnlineAdvancedPrintHelper::loadCompanyInfo(std::function<void()> done) {
    QObject* ctx = newPrintContext();
    CompanyInfoRemote::viewCompanyInfo(ctx, [ctx, done](const std::optional<CompanyInfoModel>& info, const QString& error) {
        if (info) {
            heldOnlineCompany() = info;
        } else {
            qDebug().noquote() << QStringLiteral("❌ خطأ تحميل بيانات الشركة: ") + error;
        }
        // Released on success and failure alike, and deferred rather than deleted at once because
        // this callback still belongs to the request made with it.
        ctx->deleteLater();
        if (done) done();
    });
}

void OnlineAdvancedPrintHelper::_loadLogo(std::function<void(const QImage&)> done) {
    const std::optional<CompanyInfoModel>& held = heldOnlineCompany();
    const QString name = held ? held->logo.value_or(QString()) : QString();
    // With no record or no logo name there is nothing to request, so done runs at once, before
    // this function returns.
    if (name.isEmpty()) {
        if (done) done(QImage());
        return;
    }
    QObject* ctx = newPrintContext();
    CompanyInfoRemote::loadLogo(name, ctx, [ctx, done](const QByteArray& bytes, const QString& error) {
        if (!error.isEmpty()) qDebug().noquote() << QStringLiteral("❌ خطأ تحميل الشعار: ") + error;
        ctx->deleteLater();
        if (done) done(bytes.isEmpty() ? QImage() : QImage::fromData(bytes));
    });
}

void OnlineAdvancedPrintHelper::printReport(const ReportPrintRequest& request, ReportPrintDone done) {
    // Request and done are captured by value, since the answers may arrive after the caller's
    // objects are gone. The name is read only in the innermost step, after the reload has had its
    // chance to replace the record.
    loadCompanyInfo([request, done] {
        // Without a logo the report prints all the same, its place left empty.
        _loadLogo([request, done](const QImage& logo) {
            ReportBackgroundBuild::printWith(request, _companyName(), logo, done);
        });
    });
}

QString OnlineAdvancedPrintHelper::_catName(const QString& code) { return FixedAssetsDocument::categoryTitleName(code, true); }
