#include "documents/report_docs/local_advanced_print_helper.h"

#include "core/localization/my_translation.h"
#include "data/data_source/local/company_info/local_company_info_data.h"
#include "documents/print/print_format.h"
#include "documents/report_docs/report_background_build.h"
#include "core/services/sqlite_service.h"

#include <QDebug>
#include <QFile>

namespace {

QImage logoAt(const QString& path) {
    if (path.isEmpty()) return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QImage::fromData(file.readAll());
}

}  // namespace

std::optional<QVariantMap> LocalAdvancedPrintHelper::_loadCompanyInfo() {
    QVariantMap row;
    try {
        row = LocalCompanyInfoData::companyRow(SqliteService::db());
    } catch (const SqlRunner::Error& e) {
        qDebug().noquote() << QStringLiteral("⚠️ تعذر قراءة بيانات الشركة: ") + e.message();
        return std::nullopt;
    }
    if (row.isEmpty()) return std::nullopt;
    return row;
}

QImage LocalAdvancedPrintHelper::_loadLogo(const std::optional<QVariantMap>& row) {
    return logoAt(row ? row->value(QStringLiteral("logo")).toString() : QString());
}

std::optional<CompanyInfoModel> LocalAdvancedPrintHelper::companyRecord() {
    return LocalCompanyInfoData::readableCompanyRecord();
}

QImage LocalAdvancedPrintHelper::_loadLogo(const std::optional<CompanyInfoModel>& company) {
    return logoAt(company ? company->logo.value_or(QString()) : QString());
}

void LocalAdvancedPrintHelper::printReport(const ReportPrintRequest& request, ReportPrintDone done) {
    const std::optional<CompanyInfoModel> company = companyRecord();
    // Without a logo the report prints all the same, its place left empty.
    const QImage logo = _loadLogo(company);
    const QString name = company ? translateDatabase(company->nameAr.value_or(QString()), company->nameEn.value_or(QString()))
                                 : QString();
    ReportBackgroundBuild::printWith(request, name, logo, std::move(done));
}

QString LocalAdvancedPrintHelper::_catName(const QString& code) {
    return FixedAssetsDocument::categoryTitleName(code, Print::isArabic());
}
